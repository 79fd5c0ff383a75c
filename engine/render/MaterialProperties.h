#pragma once
// Named shader properties: floats, colours (RGBA, 0..1), vectors and texture offsets and scales,
// set and read by the names the game uses ("_Color", "_EmissionColor", "_Alpha", "_Fill"...).

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class MaterialProperties {
 public:
  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetColor(const std::string& name, Vec4 value) { colors[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { vectors[name] = value; }
  // Offset and scale of a texture's coordinates (texture units).
  void SetTextureOffset(const std::string& name, Vec2 value) { textureOffsets[name] = value; }
  void SetTextureScale(const std::string& name, Vec2 value) { textureScales[name] = value; }

  // The value set under that name, or nullptr.
  const float* FindFloat(const std::string& name) const;
  const Vec4* FindColor(const std::string& name) const;
  const Vec4* FindVector(const std::string& name) const;
  const Vec2* FindTextureOffset(const std::string& name) const;
  const Vec2* FindTextureScale(const std::string& name) const;

  // The value set under that name, or the fallback.
  float GetFloat(const std::string& name, float fallback = 0.f) const;
  Vec4 GetColor(const std::string& name, Vec4 fallback = Vec4(1.f)) const;
  Vec4 GetVector(const std::string& name, Vec4 fallback = Vec4(0.f)) const;
  Vec2 GetTextureOffset(const std::string& name, Vec2 fallback = Vec2(0.f)) const;
  Vec2 GetTextureScale(const std::string& name, Vec2 fallback = Vec2(1.f)) const;

  bool HasFloat(const std::string& name) const { return FindFloat(name) != nullptr; }
  bool HasColor(const std::string& name) const { return FindColor(name) != nullptr; }
  bool empty() const;
  void Clear();

  // Plain maps, so that content files set them and the inspector lists them.
  std::map<std::string, float> floats;
  std::map<std::string, Vec4> colors;
  std::map<std::string, Vec4> vectors;
  std::map<std::string, Vec2> textureOffsets;
  std::map<std::string, Vec2> textureScales;
};

// Per-renderer overrides of its materials' properties: a value set here wins over the material's,
// for that renderer only (so that flashing one soldier does not flash every soldier).
using MaterialPropertyBlock = MaterialProperties;

// A property as a renderer draws it: the renderer's override, else the material's value, else the
// fallback. Either source may be missing.
class ResolvedProperties {
 public:
  ResolvedProperties(const MaterialPropertyBlock* block, const MaterialProperties* material)
      : block_(block), material_(material) {}
  float Float(const std::string& name, float fallback = 0.f) const;
  Vec4 Color(const std::string& name, Vec4 fallback = Vec4(1.f)) const;
  Vec4 Vector(const std::string& name, Vec4 fallback = Vec4(0.f)) const;
  Vec2 TextureOffset(const std::string& name, Vec2 fallback = Vec2(0.f)) const;
  Vec2 TextureScale(const std::string& name, Vec2 fallback = Vec2(1.f)) const;

 private:
  template <class T, class Find>
  T Pick(Find find, const std::string& name, T fallback) const;
  const MaterialPropertyBlock* block_;
  const MaterialProperties* material_;
};

}  // namespace engine
