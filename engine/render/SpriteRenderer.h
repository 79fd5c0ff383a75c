#pragma once
// Draws a generated sprite (a named shape) on a quad in the world, turned to face the camera or
// lying in the object's own x-y plane.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  // A generated sprite's name ("Square", "Circle", "Ring", "Triangle", "Diamond", "Glow", "RoundedSquare").
  std::string sprite = "Square";
  // Width and height in the object's local units.
  Vec2 size{1.f};
  // Faces the camera (a billboard); otherwise the quad lies in the object's x-y plane.
  bool faceCamera = true;
  // Sprites draw in ascending order, then far to near.
  int sortingOrder = 0;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<SpriteRenderer*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The standard sprite material: unlit, alpha blended.
  std::unique_ptr<Material> MakeStandardMaterial() const override;

 private:
  EnabledList<SpriteRenderer>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
