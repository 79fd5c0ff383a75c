#include "engine/assets/ClassRegistry.h"

#include <stdexcept>

namespace engine {

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::Add(std::string name, std::type_index type) {
  if (auto it = byType_.find(type); it != byType_.end()) {
    if (it->second->name != name)
      throw std::logic_error("class registered twice under different names: " + it->second->name + ", " + name);
    // Registering again (a second registration pass) starts the class afresh.
    ClassInfo& info = *it->second;
    info.fields.clear();
    info.operations.clear();
    info.argumentOperations.clear();
    return info;
  }
  if (byName_.count(name)) throw std::logic_error("two classes registered as " + name);
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->type = type;
  ClassInfo& ref = *info;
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

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

void ClassInfo::ForEachField(Trackable& object, const std::function<void(const FieldInfo&, void*)>& visit) const {
  if (base) base->ForEachField(object, visit);
  if (fields.empty()) return;
  void* self = view ? view(object) : nullptr;
  if (!self) return;
  for (const auto& f : fields) visit(f, self);
}

void ClassInfo::ForEachRecordField(void* record, const std::function<void(const FieldInfo&, void*)>& visit) const {
  for (const auto& f : fields) visit(f, record);
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const auto& f : c->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const std::function<void(Trackable&)>* ClassInfo::FindOperation(std::string_view opName) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->operations.find(opName);
    if (it != c->operations.end()) return &it->second;
  }
  return nullptr;
}

const ClassInfo::ArgumentOperation* ClassInfo::FindArgumentOperation(std::string_view opName) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->argumentOperations.find(opName);
    if (it != c->argumentOperations.end()) return &it->second;
  }
  return nullptr;
}

bool CallOperation(Trackable& self, std::string_view name) {
  const ClassInfo* info = ClassRegistry::Global().ClassOf(self);
  if (!info) return false;
  const auto* op = info->FindOperation(name);
  if (!op) return false;
  (*op)(self);
  return true;
}

}  // namespace engine
