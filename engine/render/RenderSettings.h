#pragma once
// The look of the world: the sun, ambient light, sky, fog and blob shadows.

#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
  // The way sunlight travels (toward the ground); normalised when drawn.
  Vec3 sunDirection{-0.35f, -1.f, 0.45f};
  Vec3 sunColor{0.62f, 0.59f, 0.52f};
  // Ambient light on faces turned up and on faces turned down; blended between by the normal.
  Vec3 ambientSky{0.62f, 0.66f, 0.72f};
  Vec3 ambientGround{0.42f, 0.40f, 0.36f};
  // The sky at its top; at the horizon it is the main camera's background colour.
  Vec4 skyTop{0.30f, 0.56f, 0.92f, 1.f};
  // Fog toward the camera's background colour: none before fogStart, fogMax at fogEnd (world units).
  bool fog = true;
  float fogStart = 35.f;
  float fogEnd = 140.f;
  float fogMax = 0.6f;
  // Blob shadows: darkness at the centre (0..1) and width as a multiple of the object's footprint.
  float shadowOpacity = 0.42f;
  float shadowScale = 1.3f;
  // A shadow fades out by this height of its object above the ground (world units).
  float shadowFadeHeight = 4.f;
};

}  // namespace engine
