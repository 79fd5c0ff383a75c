#pragma once
// Copies of templates: the object, its children and its components with their registered field
// values; references inside the template to its own parts point at the copy's parts.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Scene;

// Copies original (and its subtree) into the active scene, under parent when given, keeping the
// original's local values. Creation calls of the copy run together, in execution order, before
// this returns. Throws std::logic_error when a component's class is not registered.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

// Copies into a given scene (a scene being built, a template holder).
Object& InstantiateInto(Scene& scene, const Object& original, Object* parent = nullptr);

}  // namespace engine
