#pragma once
// The small floating sign that shows which tool is missing and where it is to be had: it opens with
// the tool's picture and a line of text, and closes again after a delay (seconds); opening it again
// keeps it up and restarts the delay.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/DestrcutionType.h"

namespace engine {
class Animation;
class Image;
class TextMesh;
}  // namespace engine

namespace game {

class ToolNotif : public engine::Component {
 public:
  static constexpr const char* kClose = "Close";                // the scheduled close's name
  static constexpr const char* kCloseClip = "ToolNotif_Close";

  // Content.
  engine::Ref<engine::Image> tool_icon;  // the picture on the sign
  std::vector<std::string> icons;        // picture names, indexed by the DestrcutionType value
  engine::Ref<engine::TextMesh> hint_text;  // where the tool is; may be empty
  std::vector<std::string> hints;           // its lines, indexed by the DestrcutionType value

  // Found on the same object when created: its default clip opens the sign.
  engine::Ref<engine::Animation> anim;

  void Open(DestrcutionType type, float closeDelay);
  void Close();

 protected:
  void Awake() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
