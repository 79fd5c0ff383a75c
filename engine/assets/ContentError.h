#pragma once
// A content file that cannot be loaded: which file, where in it (a JSON pointer) and why.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string reason)
      : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + reason),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        reason_(std::move(reason)) {}

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string jsonPath_;
  std::string reason_;
};

}  // namespace engine
