/*
 * Registers the two fields by name, so content can supply an inventory's starting counts per type.
 */
#include "game/items/DefaultValue.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void DefaultValue::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DefaultValue>("DefaultValue").Fields("type", &DefaultValue::type, "value", &DefaultValue::value);
}

}  // namespace game
