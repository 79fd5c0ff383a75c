#include "engine/render/Material.h"

#include "engine/assets/AssetRegistry.h"

namespace engine {

Material* Material::Load(std::string_view path) {
  AssetRegistry* registry = AssetRegistry::Current();
  return registry ? registry->Find<Material>(path) : nullptr;
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  copy->SetName(name().empty() ? std::string("Material (Instance)") : name() + " (Instance)");
  copy->shader = shader;
  copy->blend = blend;
  copy->pattern = pattern;
  copy->doubleSided = doubleSided;
  copy->renderQueue = renderQueue;
  static_cast<MaterialProperties&>(*copy) = static_cast<const MaterialProperties&>(*this);
  return copy;
}

BlendMode Material::EffectiveBlend() const {
  switch (shader) {
    case ShaderKind::Overlay: return blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    case ShaderKind::Glow: return blend == BlendMode::Alpha ? BlendMode::Alpha : BlendMode::Additive;
    default: return blend;
  }
}

}  // namespace engine
