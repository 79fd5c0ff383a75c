/*
 * Keeps one table of layer names for the whole process and turns names, numbers and JSON into
 * layer masks. Reading content goes through ReadLayer, which looks names up in that table, so a
 * name set by SetLayerName must be there before content using it is read. Masks store bits only,
 * so renaming a layer later leaves them unchanged.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"

namespace engine {

namespace {
// The built-in names match the layers that content made for common engines expects.
std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

// There is no return after the last Fail, so this relies on Fail not returning.
int ReadLayer(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const int layer = LayerMask::NameToLayer(j.get<std::string>());
    if (layer < 0) ctx.Fail("no layer is named '" + j.get<std::string>() + "'");
    return layer;
  }
  if (j.is_number_integer()) {
    // Read wide and checked before narrowing, so a huge number cannot wrap into a valid layer.
    const auto layer = j.get<long long>();
    if (layer < 0 || layer >= kLayerCount) ctx.Fail("layer " + std::to_string(layer) + " is not between 0 and 31");
    return static_cast<int>(layer);
  }
  ctx.Fail("expected a layer name or number, found " + JsonKind(j));
}
}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, for which Of returns the empty mask.
  for (std::string_view n : names) mask = mask | Of(NameToLayer(n));
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // Unnamed layers are skipped so that an empty name finds nothing. If two layers share a name,
  // the lower one wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::FromJson(LayerMask& mask, const nlohmann::json& j, LoadContext& ctx) {
  // A bare number is the bits, while a number inside an array is a layer: 4 means layer 2, but [4]
  // means layer 4.
  if (j.is_number_integer()) {
    const auto bits = j.get<long long>();
    // -1 is how "everything" is usually written; anything else must fit 32 bits.
    if (bits < -1 || bits > 0xFFFFFFFFll) ctx.Fail("a layer mask has 32 bits; " + std::to_string(bits) + " does not fit");
    mask = LayerMask(bits == -1 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bits));
    return;
  }
  if (j.is_string()) {
    mask = Of(ReadLayer(j, ctx));
    return;
  }
  if (!j.is_array()) ctx.Fail("expected a layer mask (a number, a layer name or an array of layers), found " + JsonKind(j));
  // Collected apart from mask, so a bad element does not leave it half filled. ["Default", 4]
  // gives bits 1 | 16 = 17.
  LayerMask out;
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Step step(ctx, i);
    out = out | Of(ReadLayer(j[i], ctx));
  }
  mask = out;
}

nlohmann::json LayerMask::ToJson(const LayerMask& mask, const WriteContext&) { return mask.value; }

}  // namespace engine
