/*
 * Tracks the place being read in a content file, reports errors there as a JSON pointer, and
 * queues work that has to wait for the whole tree. Queued work runs under the path saved with it,
 * so its errors name the value that asked for it.
 */
#include "engine/assets/LoadContext.h"

#include <nlohmann/json.hpp>

namespace engine {

// The steps "a/b" and "2" give /a~1b/2; no steps give an empty string.
std::string LoadContext::Path() const {
  std::string out;
  for (const auto& p : path_) {
    out += '/';
    // JSON pointer escaping of '~' and '/'.
    for (char c : p) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
  }
  return out;
}

void LoadContext::Fail(const std::string& reason) const { throw ContentError(file_, Path(), reason); }

void LoadContext::Fail(const std::string& key, const std::string& reason) const {
  Step step(const_cast<LoadContext&>(*this), key);
  Fail(reason);
}

void LoadContext::Defer(std::function<void(LoadContext&)> fixup) { deferred_.push_back({path_, std::move(fixup)}); }

void LoadContext::RunDeferred() {
  std::vector<Fixup> work;
  // Emptying the queue first lets a fixup call Defer without changing the list being walked; its
  // entry waits for the next run.
  work.swap(deferred_);
  const std::vector<std::string> saved = path_;
  for (auto& f : work) {
    path_ = f.path;
    f.run(*this);
  }
  path_ = saved;
}

std::string JsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a value";
  }
}

}  // namespace engine
