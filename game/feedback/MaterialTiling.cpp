#include "game/feedback/MaterialTiling.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

// The renderer's own copy, so that scrolling one object leaves the others of its material alone.
void MaterialTiling::Awake() {
  Rndrer.Reset(object().GetComponent<engine::Renderer>());
  if (Rndrer) TargetMat.Reset(&Rndrer->OwnMaterial());
}

void MaterialTiling::Update() {
  if (!Rndrer || !Rndrer->enabled() || !TargetMat) return;
  Current += Speed * runtime().time().deltaTime();
  TargetMat->SetTextureOffset(kTexture, Current);
}

void MaterialTiling::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<MaterialTiling>("MaterialTiling").Field("Speed", &MaterialTiling::Speed);
}

}  // namespace game
