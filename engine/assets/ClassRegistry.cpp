/*
 * Holds the table that describes component and data asset classes by name and by C++ type, and
 * answers questions about them by walking base links. Registration goes through Add, which hands
 * back the record to fill in; lookups then start at an object's own class and climb towards its
 * root. Fields and checks run the other way, root first. Verify compares the declared base links
 * with what real objects turn out to be.
 */
#include "engine/assets/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "engine/assets/DataAsset.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled text is allocated with malloc, so it is copied into a string and released with
  // free, which accepts null when demangling fails.
  char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : type.name();
  std::free(d);
  const auto cut = name.rfind("::", name.find('<'));
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry registry;
  return registry;
}

// The two roots that every component and data asset class descends from; neither can be placed.
ClassRegistry::ClassRegistry() {
  ClassInfo& component = Add("Component", std::type_index(typeid(Component)));
  component.kind = ClassInfo::Kind::Component;
  // The view yields the address of the Component part itself, which need not equal the address of
  // the Trackable it is reached through.
  component.view = [](Trackable& t) -> void* { return static_cast<void*>(&dynamic_cast<Component&>(t)); };
  component.accepts = [](const Trackable& t) { return dynamic_cast<const Component*>(&t) != nullptr; };
  ClassInfo& asset = Add("DataAsset", std::type_index(typeid(DataAsset)));
  asset.kind = ClassInfo::Kind::DataAsset;
  asset.view = [](Trackable& t) -> void* { return static_cast<void*>(&dynamic_cast<DataAsset&>(t)); };
  asset.accepts = [](const Trackable& t) { return dynamic_cast<const DataAsset*>(&t) != nullptr; };
}

// Throws std::out_of_range for a type that was not registered.
const ClassInfo& ClassRegistry::Root(std::type_index type) const { return *byType_.at(type); }

// A type keeps one record for good: a repeated registration empties and returns the same object,
// so base links and pointers held elsewhere stay valid and fields are not listed twice.
ClassInfo& ClassRegistry::Add(std::string name, std::type_index type) {
  if (auto it = byType_.find(type); it != byType_.end()) {
    if (it->second->name != name)
      throw std::logic_error("class registered twice under different names: " + it->second->name + ", " + name);
    // Registering again (a second registration pass) starts the class afresh.
    ClassInfo& info = *it->second;
    info.fields.clear();
    info.operations.clear();
    info.argumentOperations.clear();
    info.checks.clear();
    return info;
  }
  // Reached only for a new type, so a name found here belongs to a different class.
  if (byName_.count(name)) throw std::logic_error("two classes registered as " + name);
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->type = type;
  ClassInfo& ref = *info;
  // The name map owns the record and the type map only points at it; the record sits on the heap,
  // so moving its owner into the map leaves this pointer good.
  byType_[type] = &ref;
  byName_.emplace(std::move(name), std::move(info));
  return ref;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, info] : byName_) out.push_back(info.get());
  return out;
}

// A class that derives from a registered class but names a base past it would silently lose that
// class's fields and operations; one object of each concrete class shows what it really is.
void ClassRegistry::Verify() const {
  // Problems are gathered over all classes and thrown together, so one run shows every wrong base.
  std::string problems;
  for (const auto& [name, info] : byName_) {
    // A class without a create function cannot be sampled, so it is checked only as a possible
    // base of others.
    if (!info->create) continue;
    std::unique_ptr<Trackable> sample = info->create();
    for (const auto& [otherName, other] : byName_) {
      if (other.get() == info.get() || other->kind != info->kind || !other->accepts || !other->accepts(*sample))
        continue;
      // The sample really is an instance of the other class, so that class must be on the declared
      // chain. If C derives from B and B from A, but C names A as its base, the chain reads C -> A
      // and B is reported.
      if (info->IsA(*other)) continue;
      std::string chain;
      for (const ClassInfo* c = info.get(); c; c = c->base) chain += (chain.empty() ? "" : " -> ") + c->name;
      problems += "\n  class " + name + " derives from " + otherName + ", but its bases (" + chain + ") skip it";
    }
  }
  if (!problems.empty()) throw std::logic_error("the class registry is wrong:" + problems);
}

// A class counts as being itself, since the walk starts at this record.
bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

void ClassInfo::ForEachField(Trackable& object, const std::function<void(const FieldInfo&, void*)>& visit) const {
  // Base fields come first, and each level asks its own view for the object, because a field needs
  // the address of the class that declares it.
  if (base) base->ForEachField(object, visit);
  if (fields.empty()) return;
  void* self = view ? view(object) : nullptr;
  // Without a view this class's own fields are skipped; those of its bases have been visited
  // already.
  if (!self) return;
  for (const auto& f : fields) visit(f, self);
}

// The pointer is handed on as it is, with no view and no walk up the bases, so it must already
// point at the record type itself.
void ClassInfo::ForEachRecordField(void* record, const std::function<void(const FieldInfo&, void*)>& visit) const {
  for (const auto& f : fields) visit(f, record);
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  // The nearest class wins, so a field declared again in a derived class hides its base's.
  for (const ClassInfo* c = this; c; c = c->base)
    for (const auto& f : c->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

// The result points into the class's own table, so registering that class again, which clears the
// table, invalidates it.
const std::function<void(Trackable&)>* ClassInfo::FindOperation(std::string_view opName) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->operations.find(opName);
    if (it != c->operations.end()) return &it->second;
  }
  return nullptr;
}

// Operations with an argument live in a table of their own; a name registered only without one is
// not found here.
const ClassInfo::ArgumentOperation* ClassInfo::FindArgumentOperation(std::string_view opName) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->argumentOperations.find(opName);
    if (it != c->argumentOperations.end()) return &it->second;
  }
  return nullptr;
}

bool ClassInfo::HasChecks() const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (!c->checks.empty()) return true;
  return false;
}

void ClassInfo::RunChecks(Trackable& object, LoadContext& ctx) const {
  // Base checks run first, so a derived class's check can build on what its bases have already
  // checked.
  if (base) base->RunChecks(object, ctx);
  for (const auto& check : checks) check(object, ctx);
}

// Returns false, calling nothing, when the object's class is unknown or has no such operation
// without an argument.
bool CallOperation(Trackable& self, std::string_view name) {
  const ClassInfo* info = ClassRegistry::Global().ClassOf(self);
  if (!info) return false;
  const auto* op = info->FindOperation(name);
  if (!op) return false;
  (*op)(self);
  return true;
}

}  // namespace engine
