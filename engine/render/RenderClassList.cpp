/*
 * Registers the renderer's classes by handing their types to RegisterClasses as one list.
 */
#include "engine/render/RenderClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/InterpolatedTransform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Silhouette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderClasses(ClassRegistry& registry) {
  // A class goes after its base and after the types its fields hold: Material and Renderer stand
  // before MeshRenderer, and ColorKey before ParticleSystem, whose colorOverLifetime is made of
  // them.
  RegisterClasses<Material, Renderer, MeshRenderer, SpriteRenderer, ColorKey, ParticleSystem, TrailRenderer,
                  LineRenderer, TextMesh, Outline, Camera, InterpolatedTransform, Silhouette>(registry);
}

}  // namespace engine
