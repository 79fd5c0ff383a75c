#pragma once
// A number label bound to an integer value asset, shown with an offset (1 shows a zero-based count one-based).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/ScriptableInt.h"

namespace game {

class TextSet_int : public engine::Component {
 public:
  engine::Ref<ScriptableInt> target;
  int offset = 0;  // added before display
  // The label on the same object, found on the first frame.
  engine::Ref<engine::Text> text;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int value);

  engine::ScopedConnection listening_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
