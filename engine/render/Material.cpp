/*
 * Looks materials up by path, copies them for objects that need their own values, and settles
 * which blend mode a shader kind really gets. The named properties live in the MaterialProperties
 * base, so copying and registration handle them apart from Material's own fields.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"

namespace engine {

Material* Material::Load(std::string_view path) {
  AssetRegistry* registry = AssetRegistry::Current();
  return registry ? registry->Find<Material>(path) : nullptr;
}

// The settings are copied one by one, so a field added to Material must be added here too, or
// copies keep its default. The caller owns the result; a material named "Rock" yields "Rock
// (Instance)".
std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  copy->SetName(name().empty() ? std::string("Material (Instance)") : name() + " (Instance)");
  copy->shader = shader;
  copy->blend = blend;
  copy->pattern = pattern;
  copy->doubleSided = doubleSided;
  copy->renderQueue = renderQueue;
  // Assigns the base part alone, which replaces all the property maps in one go and leaves the
  // name set above untouched.
  static_cast<MaterialProperties&>(*copy) = static_cast<const MaterialProperties&>(*this);
  return copy;
}

// Overlay and Glow never come out Opaque: each keeps the other see-through mode if it was asked
// for, and otherwise uses its own default. Lit and Unlit take `blend` as set.
BlendMode Material::EffectiveBlend() const {
  switch (shader) {
    case ShaderKind::Overlay: return blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    case ShaderKind::Glow: return blend == BlendMode::Alpha ? BlendMode::Alpha : BlendMode::Additive;
    default: return blend;
  }
}

namespace {
// Material's property maps live in its MaterialProperties base; naming the member type lets the
// registry see them as Material's own fields.
template <class M>
using MaterialField = M Material::*;
}  // namespace

void Material::RegisterClass(ClassRegistry& registry) {
  // The enums go to the global registry, while the class itself goes to the one passed in.
  EnumRegistry::Global().Register<TexturePattern>(
      "TexturePattern",
      {{"None", TexturePattern::None}, {"Stripes", TexturePattern::Stripes}, {"Checker", TexturePattern::Checker}});
  EnumRegistry::Global().Register<BlendMode>(
      "BlendMode", {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
  EnumRegistry::Global().Register<ShaderKind>("ShaderKind", {{"Lit", ShaderKind::Lit},
                                                             {"Unlit", ShaderKind::Unlit},
                                                             {"Overlay", ShaderKind::Overlay},
                                                             {"Glow", ShaderKind::Glow}});
  registry.Register<Material>("Material")
      .Fields("shader", &Material::shader, "blend", &Material::blend, "pattern", &Material::pattern, "doubleSided",
              &Material::doubleSided, "renderQueue", &Material::renderQueue)
      .Field("floats", MaterialField<std::map<std::string, float>>(&Material::floats))
      .Field("colors", MaterialField<std::map<std::string, Vec4>>(&Material::colors))
      .Field("vectors", MaterialField<std::map<std::string, Vec4>>(&Material::vectors))
      .Field("textureOffsets", MaterialField<std::map<std::string, Vec2>>(&Material::textureOffsets))
      .Field("textureScales", MaterialField<std::map<std::string, Vec2>>(&Material::textureScales));
}

}  // namespace engine
