/*
 * Converts points between world, viewport (0 to 1 across the view) and screen pixels, and finds
 * the main camera among the enabled ones. Screen functions only scale by the screen size and hand
 * over to the viewport ones. In all of them z is the distance along the camera's forward axis in
 * world units, so a converted point can be converted back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// A function-local static is constructed on first use, so cameras can register whatever the order
// of static initialisation.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  // Cameras are searched in the order they were enabled: the first tagged one wins, else the first
  // enabled, else null.
  for (Camera* c : Enabled())
    if (c->object().CompareTag("MainCamera")) return c;
  return Enabled().empty() ? nullptr : Enabled().front();
}

float Camera::aspect() const { return Screen::aspect(); }

// The world is left-handed (+z forward), so the view keeps +z as depth and the projection is the
// left-handed one: depth grows away from the camera.
Mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const Mat4 rotation = glm::mat4_cast(glm::inverse(t.rotation()));
  // Gives rotation * translation, so a point is first moved relative to the camera and then turned
  // into its axes. The transform's scale plays no part.
  return glm::translate(rotation, -t.position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.f);
  const Vec4 clip = projectionMatrix() * view;
  // clip.w equals the view depth here; a point in the camera's own plane has no projection, and
  // the centre is returned instead of dividing by almost zero.
  if (std::abs(clip.w) < 1e-8f) return {0.5f, 0.5f, view.z};
  const Vec3 ndc = Vec3(clip) / clip.w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Half the view's height at depth 1. With a field of view of 90 degrees it is 1, so viewport y
  // 0.75 at depth 10 gives (1.5 - 1) * 1 * 10 = 5 units up.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float y = (viewport.y * 2.f - 1.f) * tanHalf * viewport.z;
  const float x = (viewport.x * 2.f - 1.f) * tanHalf * aspect() * viewport.z;
  const Transform& t = transform();
  return t.position() + t.rotation() * Vec3(x, y, viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 origin = transform().position();
  // Any positive depth gives the same direction; the ray starts at the camera position, not at the
  // near plane.
  const Vec3 far = ViewportToWorldPoint({viewport.x, viewport.y, 1.f});
  return {origin, glm::normalize(far - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Pixel 480 on a screen 1920 wide becomes viewport x 0.25.
  return ViewportPointToRay({screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())});
}

void Camera::RegisterClass(ClassRegistry& registry) {
  registry.Register<Camera>("Camera").Fields("fieldOfView", &Camera::fieldOfView, "nearClipPlane",
                                             &Camera::nearClipPlane, "farClipPlane", &Camera::farClipPlane,
                                             "backgroundColor", &Camera::backgroundColor, "depth", &Camera::depth);
}

}  // namespace engine
