// Layer masks from content: numbers, names and lists of layers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/LoadContext.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

// Feeds JSON values to LayerMask::FromJson and compares the resulting bits, or expects a
// ContentError where the case holds no bits.
struct MaskCase {
  std::string name;
  nlohmann::json json;
  std::optional<std::uint32_t> bits;  // none: the file is refused
};

class LayerMaskFromContent : public ::testing::TestWithParam<MaskCase> {};

TEST_P(LayerMaskFromContent, ReadsTheLayersItNames) {
  const MaskCase& c = GetParam();
  // Names must be registered before parsing. Ground is given layer 8 here, while Default and Water
  // resolve without any registration in this test.
  LayerMask::SetLayerName(8, "Ground");
  LoadContext ctx("scene.json", nullptr);
  LayerMask mask;
  if (!c.bits) {
    EXPECT_THROW(LayerMask::FromJson(mask, c.json, ctx), ContentError);
    return;
  }
  LayerMask::FromJson(mask, c.json, ctx);
  EXPECT_EQ(mask.value, *c.bits);
}

// A bare number is taken as the bits themselves, so 257 = 256 + 1 means layers 8 and 0. Inside a
// list a number is a layer index: 3 gives 1 << 3 = 8, and 32 is refused because the last bit of
// the mask is 31.
INSTANTIATE_TEST_SUITE_P(
    Forms, LayerMaskFromContent,
    ::testing::Values(MaskCase{"BitsAsANumber", 257, 257u}, MaskCase{"MinusOneForEverything", -1, 0xFFFFFFFFu},
                      MaskCase{"ALayerName", "Water", 1u << 4}, MaskCase{"AGameLayerName", "Ground", 1u << 8},
                      MaskCase{"AListOfNamesAndNumbers", nlohmann::json::array({"Default", 3, "Ground"}), 1u | 8u | 256u},
                      MaskCase{"AnUnknownNameIsRefused", "Lava", std::nullopt},
                      MaskCase{"ALayerOutOfRangeIsRefused", nlohmann::json::array({32}), std::nullopt},
                      MaskCase{"TooManyBitsAreRefused", 1ll << 33, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
