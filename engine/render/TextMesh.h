#pragma once
// Text in the world (floating numbers, labels): drawn by the interface layer at the object's
// projected screen point, sized by its height in world units at the object's distance.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"
#include "engine/render/WorldTextSink.h"

namespace engine {

class Camera;

class TextMesh : public Component {
 public:
  std::string text;
  float size = 0.5f;  // height of a line, world units (scaled by the object's y scale)
  Vec4 color{1.f};
  Vec2 pivot{0.5f};   // which point of the text sits on the object (0..1, from bottom left)
  Vec4 outlineColor{0.f};  // a thin outline around the letters, so they read on any ground; alpha 0: none

  // This text as the camera sees it, or nothing when it is behind the camera or empty.
  std::optional<WorldText> Project(const Camera& camera) const;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<TextMesh*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<TextMesh>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
