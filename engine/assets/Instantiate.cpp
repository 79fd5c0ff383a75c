/*
 * Copies an object tree in two passes. The first creates the objects and components and notes in a
 * remap table which copy stands for which original. The second copies the registered field values
 * and passes the table along, so that references into the original tree can be pointed at the
 * copy. It has to wait for the whole tree, because a field may refer to a part created after its
 * own component.
 */
#include "engine/assets/Instantiate.h"

#include <stdexcept>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct Pending {
  Component* copy;
  const Component* original;
  const ClassInfo* info;
};

Object& CopyTree(Scene& scene, const Object& original, Object* parent, RemapTable& remap,
                 std::vector<Pending>& pending) {
  Object& copy = scene.CreateObject(original.name());
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  if (!original.activeSelf()) copy.SetActive(false);
  if (parent) copy.SetParent(parent, false);
  // Written after parenting, so the local values end equal to the original's whatever SetParent
  // did to them.
  Transform& t = copy.transform();
  t.SetLocalPosition(original.transform().localPosition());
  t.SetLocalRotation(original.transform().localRotation());
  t.SetLocalScale(original.transform().localScale());
  remap[&original] = &copy;

  const ClassRegistry& registry = ClassRegistry::Global();
  for (const auto& c : original.components()) {
    const ClassInfo* info = registry.ClassOf(*c);
    if (!info || !info->create)
      throw std::logic_error("cannot copy " + original.name() + ": component class " + std::string(c->ClassName()) +
                             " is not registered");
    std::unique_ptr<Trackable> made = info->create();
    // The cast is unchecked: it relies on create making a Component for a class that was found on
    // one.
    std::unique_ptr<Component> comp(static_cast<Component*>(made.release()));
    if (!c->enabled()) comp->SetEnabled(false);
    Component& attached = copy.Attach(std::move(comp));
    remap[c.get()] = &attached;
    pending.push_back({&attached, c.get(), info});
  }
  for (const Object* child : std::vector<Object*>(original.children())) CopyTree(scene, *child, &copy, remap, pending);
  return copy;
}

}  // namespace

Object& InstantiateInto(Scene& scene, const Object& original, Object* parent) {
  Runtime& runtime = scene.runtime();
  Runtime::Batch batch(runtime);
  RemapTable remap;
  std::vector<Pending> pending;
  Object& root = CopyTree(scene, original, parent, remap, pending);
  // Field pointers are taken through each declaring class's view of the object, for both sides.
  for (const Pending& p : pending) {
    std::vector<void*> sources;
    p.info->ForEachField(const_cast<Component&>(*p.original),
                         [&](const FieldInfo&, void* src) { sources.push_back(src); });
    // Both walks use the same ClassInfo, so equal positions mean the same field: with fields
    // volume and pitch, sources[1] is the original's pitch and is read when i is 1.
    std::size_t i = 0;
    p.info->ForEachField(*p.copy, [&](const FieldInfo& f, void* dst) { f.copy(dst, sources[i++], remap); });
  }
  return root;
}

Object& Instantiate(const Object& original, Object* parent) {
  // A runtime must be current even when a parent supplies the scene.
  Runtime& runtime = *Runtime::Current();
  Scene& scene = parent ? parent->scene() : runtime.activeScene();
  return InstantiateInto(scene, original, parent);
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  Runtime& runtime = *Runtime::Current();
  Scene& scene = parent ? parent->scene() : runtime.activeScene();
  // Stays open around the batch in InstantiateInto until the position and rotation below have
  // replaced the copied ones.
  Runtime::Batch batch(runtime);
  Object& copy = InstantiateInto(scene, original, parent);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  return copy;
}

}  // namespace engine
