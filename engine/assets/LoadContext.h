#pragma once
// What reading one content file needs: where we are in it (for errors), the assets to resolve
// references against, and object references that resolve once the whole tree exists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ContentError.h"

namespace engine {

class AssetRegistry;
class Object;
class Component;

// Finds the objects that {"object": path} names: a scene's objects, or a template's own parts.
class ObjectScope {
 public:
  virtual ~ObjectScope() = default;
  virtual Object* FindObject(std::string_view path) const = 0;
  // The template named by {"template": name}, or nullptr.
  virtual Object* FindTemplate(std::string_view name) const = 0;
};

class LoadContext {
 public:
  LoadContext(std::string file, const AssetRegistry* assets, const ObjectScope* scope = nullptr)
      : file_(std::move(file)), assets_(assets), scope_(scope) {}

  const std::string& file() const { return file_; }
  const AssetRegistry* assets() const { return assets_; }
  const ObjectScope* scope() const { return scope_; }
  void SetScope(const ObjectScope* scope) { scope_ = scope; }

  // The JSON pointer of the value being read.
  std::string Path() const;
  // Enters a key or an index for the duration of a read.
  class Step {
   public:
    Step(LoadContext& ctx, std::string key) : ctx_(ctx) { ctx_.path_.push_back(std::move(key)); }
    Step(LoadContext& ctx, std::size_t index) : ctx_(ctx) { ctx_.path_.push_back(std::to_string(index)); }
    ~Step() { ctx_.path_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    LoadContext& ctx_;
  };

  // Throws a ContentError at the current place.
  [[noreturn]] void Fail(const std::string& reason) const;
  [[noreturn]] void Fail(const std::string& key, const std::string& reason) const;

  // Runs later, when every object of the tree exists; the path at this moment is kept for errors.
  void Defer(std::function<void(LoadContext&)> fixup);
  void RunDeferred();

  // Set while a template is being looked up to be copied (rather than referred to).
  bool containing = false;

 private:
  std::string file_;
  const AssetRegistry* assets_;
  const ObjectScope* scope_;
  std::vector<std::string> path_;
  struct Fixup {
    std::vector<std::string> path;
    std::function<void(LoadContext&)> run;
  };
  std::vector<Fixup> deferred_;
};

// Describes a JSON value's type for messages ("a string", "an array").
std::string JsonKind(const nlohmann::json& j);

}  // namespace engine
