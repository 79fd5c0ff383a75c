#include "game/ui/CashUIManager.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "game/framework/Cash.h"

namespace game {

// The handler is not removed: the resource manager drops every handler of Cash when it goes, and
// the label is held weakly, so a handler that outlives it does nothing.
void CashUIManager::Start() {
  Show(Cash::Value());
  engine::Ref<CashUIManager> self(this);
  Cash::Register([self](int amount) {
    if (self) self->Show(amount);
  });
}

void CashUIManager::Show(int amount) {
  if (amountTxt) amountTxt->text = std::to_string(amount);
}

void CashUIManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CashUIManager>("CashUIManager").Field("amountTxt", &CashUIManager::amountTxt);
}

}  // namespace game
