/*
 * Keeps the list of enabled sprite renderers, supplies their fallback material and registers their
 * fields. Joining on enable and leaving on disable is what makes Enabled match the components to
 * draw.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<SpriteRenderer*>& SpriteRenderer::Enabled() { return EnabledList<SpriteRenderer>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void SpriteRenderer::OnEnable() { listed_.Join(this); }
void SpriteRenderer::OnDisable() { listed_.Leave(); }

// Reached through OwnMaterial when no material is set; each call builds a new one that the caller
// owns.
std::unique_ptr<Material> SpriteRenderer::MakeStandardMaterial() const {
  auto m = std::make_unique<Material>();
  m->SetName("Sprite");
  m->shader = ShaderKind::Unlit;
  m->blend = BlendMode::Alpha;
  return m;
}

void SpriteRenderer::RegisterClass(ClassRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Fields("sprite", &SpriteRenderer::sprite, "size", &SpriteRenderer::size, "faceCamera",
              &SpriteRenderer::faceCamera, "sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
