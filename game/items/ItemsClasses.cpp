#include "game/items/ItemsClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/items/GeometricFormula.h"

namespace game {

void RegisterItemsClasses(engine::ClassRegistry& r) {
  r.Register<GeometricFormula>("GeometricFormula")
      .Base<engine::Component>()
      .Field("handlerPerc", &GeometricFormula::handlerPerc);
}

}  // namespace game
