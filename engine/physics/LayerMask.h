#pragma once
// Physics layers (0 to 31: an object's layer) and masks of them, with the names the game gives layers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
struct WriteContext;

inline constexpr int kLayerCount = 32;

struct LayerMask {
  std::uint32_t value = 0;  // bit n set: layer n is in the mask

  constexpr LayerMask() = default;
  // Masks are often written as numbers, as in content files.
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // The mask of one layer (empty outside 0..31).
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : Nothing();
  }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1u) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

  // Mask of the named layers; names no layer has are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // Layer names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names others.
  static int NameToLayer(std::string_view name);  // -1 when no layer has that name
  static std::string LayerToName(int layer);      // "" for an unnamed layer
  static void SetLayerName(int layer, std::string name);

  // Content: a number (the bits), a layer name, or an array of layer names and numbers.
  static void FromJson(LayerMask& mask, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const LayerMask& mask, const WriteContext& wc);
};

}  // namespace engine
