/*
 * Binds the enemy kind's template to the content name "template"; the member carries an underscore
 * because the plain word is a C++ keyword.
 */
#include "game/army/SoliderData_Enemy.h"

#include "engine/assets/ClassRegistry.h"
#include "game/army/Soldier.h"

namespace game {

void SoliderData_Enemy::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoliderData_Enemy>("SoliderData_Enemy")
      .Field("template", &SoliderData_Enemy::template_)
      .Check([](const SoliderData_Enemy& kind, engine::LoadContext& ctx) {
        if (!kind.template_) ctx.Fail("template", "an enemy kind needs the template of the soldier it spawns");
      });
}

}  // namespace game
