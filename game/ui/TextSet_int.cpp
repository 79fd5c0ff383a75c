/*
 * Shows an integer asset's value plus the offset in a text, once at start and again on each
 * change.
 */
#include "game/ui/TextSet_int.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

void TextSet_int::Start() {
  // Looked up before the first Show, which writes nothing while the label is empty.
  text.Reset(object().GetComponent<engine::Text>());
  if (!target) return;
  Show(target->Value());
  listening_ = target->ValueChangeEvent.Add([this](int value) { Show(value); });
}

void TextSet_int::OnDestroy() { listening_.Disconnect(); }

void TextSet_int::Show(int value) {
  if (text) text->text = std::to_string(value + offset);
}

void TextSet_int::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TextSet_int>("TextSet_int").Fields("target", &TextSet_int::target, "offset", &TextSet_int::offset);
}

}  // namespace game
