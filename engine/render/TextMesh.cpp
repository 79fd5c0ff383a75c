#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<TextMesh*>& TextMesh::Enabled() { return EnabledList<TextMesh>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void TextMesh::OnEnable() { listed_.Join(this); }
void TextMesh::OnDisable() { listed_.Leave(); }

// A world height h at distance z covers h / (2 z tan(fov / 2)) of the screen's height.
std::optional<WorldText> TextMesh::Project(const Camera& camera) const {
  if (text.empty()) return std::nullopt;
  const Vec3 screen = camera.WorldToScreenPoint(transform().position());
  if (screen.z <= camera.nearClipPlane) return std::nullopt;
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float worldHeight = size * std::abs(transform().lossyScale().y);
  const float pixels = worldHeight / (2.f * screen.z * tanHalf) * static_cast<float>(Screen::height());
  if (pixels < 0.5f) return std::nullopt;  // shrunk to nothing (a sign that is closed)
  return WorldText{text, Vec2(screen), pixels, color, pivot, screen.z, outlineColor};
}

void TextMesh::RegisterClass(ClassRegistry& registry) {
  registry.Register<TextMesh>("TextMesh")
      .Fields("text", &TextMesh::text, "size", &TextMesh::size, "color", &TextMesh::color, "pivot", &TextMesh::pivot,
              "outlineColor", &TextMesh::outlineColor);
}

}  // namespace engine
