#pragma once
// A material: which shader draws a surface, how it blends, and the named properties the shader
// reads. A data asset ("Material"), loaded by resource path ("Materials/SoldierFlash"); the game
// copies one where a single object needs its own values.
//
// Properties the shaders read (fallback in brackets):
//   Lit:     "_Color" [white], "_EmissionColor" [black], "_Alpha" [1], "_MainTex" offset and scale,
//            "_PatternColor" [_Color darkened] when a pattern is set.
//   Unlit:   "_Color" [white], "_Alpha" [1], "_Fill" [1: the part left of u = _Fill is drawn].
//   Overlay: "_Col" [else "_Color", white], "_Alpha" [1], "_Rim" [0: flat, 1: only the edges glow].
//   Glow:    "_ScreenBound" (left, right, bottom, top in viewport units; all zero draws nothing),
//            "_GlowTex" offset, "_Color" [white], "_Alpha" [1].

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

enum class ShaderKind : std::uint8_t {
  Lit,      // flat shading: one sun, ambient light, soft fog
  Unlit,    // the colour as it is (sprites, interface-like things in the world)
  Overlay,  // drawn over an object's own material: silhouettes, flashes
  Glow,     // a glow band swept over the object's screen rectangle
};

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive };

// Procedural pictures for "_MainTex", since the game ships no image files.
enum class TexturePattern : std::uint8_t { None, Stripes, Checker };

class Material : public DataAsset, public MaterialProperties {
 public:
  ShaderKind shader = ShaderKind::Lit;
  // Overlays and glows blend even when this says Opaque (as Alpha and Additive respectively).
  BlendMode blend = BlendMode::Opaque;
  TexturePattern pattern = TexturePattern::None;
  bool doubleSided = false;
  // Within one pass, lower first; ties keep the renderer order.
  int renderQueue = 0;

  // The material at a resource path of the running game's asset registry, or nullptr.
  static Material* Load(std::string_view path);
  // A new material with this one's shader, settings and properties, known to no registry.
  std::unique_ptr<Material> Copy() const;

  // How this material actually blends (an overlay never writes over the object it covers).
  BlendMode EffectiveBlend() const;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
