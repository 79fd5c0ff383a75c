/*
 * Draws the jump height for a damage number and registers the damage kinds and the fields of their
 * style. Registration also sets the limits: a positive FontSize and a JumpRange of at least 0.
 */
#include "game/army/DamageStruct.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Random.h"

namespace game {

// Equal ends give a fixed height: a range of 1 to 1 yields 1 on every call.
float DamageStruct::JumpHeight(engine::Random& random) const { return random.Range(JumpRange.x, JumpRange.y); }

void DamageStruct::RegisterClass(engine::ClassRegistry& registry) {
  // A new DamageType value needs its name in this list too, besides the enum and kDamageTypeCount.
  engine::EnumRegistry::Global().Register<DamageType>("DamageType", {{"Normal", DamageType::Normal},
                                                                     {"Fire", DamageType::Fire},
                                                                     {"Heal", DamageType::Heal},
                                                                     {"PlayerHit", DamageType::PlayerHit},
                                                                     {"Frost", DamageType::Frost}});
  registry.Register<DamageStruct>("DamageStruct")
      .Fields("Type", &DamageStruct::Type, "FlashColor", &DamageStruct::FlashColor, "PopupColor",
              &DamageStruct::PopupColor)
      .Field("FontSize", &DamageStruct::FontSize, engine::Positive())
      .Field("JumpRange", &DamageStruct::JumpRange, engine::AtLeast(0));
}

}  // namespace game
