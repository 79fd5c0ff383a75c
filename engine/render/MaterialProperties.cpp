/*
 * Looks up named shader properties and layers a renderer's overrides over its material's values.
 * The Find methods report a missing name as nullptr, and both the Get methods and
 * ResolvedProperties build on them, so a value set to zero is never mistaken for an unset one.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

namespace {
// Uses find rather than operator[], so asking for an unknown name adds no entry. The pointer leads
// into the map itself: it survives other insertions, but not the removal of its entry or Clear.
template <class T>
const T* FindIn(const std::map<std::string, T>& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

const float* MaterialProperties::FindFloat(const std::string& name) const { return FindIn(floats, name); }
const Vec4* MaterialProperties::FindColor(const std::string& name) const { return FindIn(colors, name); }
const Vec4* MaterialProperties::FindVector(const std::string& name) const { return FindIn(vectors, name); }
const Vec2* MaterialProperties::FindTextureOffset(const std::string& name) const {
  return FindIn(textureOffsets, name);
}
const Vec2* MaterialProperties::FindTextureScale(const std::string& name) const {
  return FindIn(textureScales, name);
}

float MaterialProperties::GetFloat(const std::string& name, float fallback) const {
  const float* v = FindFloat(name);
  return v ? *v : fallback;
}
Vec4 MaterialProperties::GetColor(const std::string& name, Vec4 fallback) const {
  const Vec4* v = FindColor(name);
  return v ? *v : fallback;
}
Vec4 MaterialProperties::GetVector(const std::string& name, Vec4 fallback) const {
  const Vec4* v = FindVector(name);
  return v ? *v : fallback;
}
Vec2 MaterialProperties::GetTextureOffset(const std::string& name, Vec2 fallback) const {
  const Vec2* v = FindTextureOffset(name);
  return v ? *v : fallback;
}
Vec2 MaterialProperties::GetTextureScale(const std::string& name, Vec2 fallback) const {
  const Vec2* v = FindTextureScale(name);
  return v ? *v : fallback;
}

// A map added to the class must be added here and in Clear as well.
bool MaterialProperties::empty() const {
  return floats.empty() && colors.empty() && vectors.empty() && textureOffsets.empty() && textureScales.empty();
}

// `find` is a pointer to one of the MaterialProperties::Find methods, so this one body serves
// every property type. With "_Alpha" at 0.5 in the block and 1 in the material the result is 0.5;
// without the block's entry it is 1, and with neither it is the fallback.
template <class T, class Find>
T ResolvedProperties::Pick(Find find, const std::string& name, T fallback) const {
  if (block_)
    if (const T* v = (block_->*find)(name)) return *v;
  if (material_)
    if (const T* v = (material_->*find)(name)) return *v;
  return fallback;
}

float ResolvedProperties::Float(const std::string& name, float fallback) const {
  return Pick(&MaterialProperties::FindFloat, name, fallback);
}
Vec4 ResolvedProperties::Color(const std::string& name, Vec4 fallback) const {
  return Pick(&MaterialProperties::FindColor, name, fallback);
}
Vec4 ResolvedProperties::Vector(const std::string& name, Vec4 fallback) const {
  return Pick(&MaterialProperties::FindVector, name, fallback);
}
Vec2 ResolvedProperties::TextureOffset(const std::string& name, Vec2 fallback) const {
  return Pick(&MaterialProperties::FindTextureOffset, name, fallback);
}
Vec2 ResolvedProperties::TextureScale(const std::string& name, Vec2 fallback) const {
  return Pick(&MaterialProperties::FindTextureScale, name, fallback);
}

// Drops the entries, so pointers obtained earlier from the Find methods must not be used
// afterwards.
void MaterialProperties::Clear() {
  floats.clear();
  colors.clear();
  vectors.clear();
  textureOffsets.clear();
  textureScales.clear();
}

}  // namespace engine
