#pragma once
// The save folder and the files in it belong to the player alone: a folder the game creates is
// readable by its owner only (0700), and so is every file it creates there (0600).

#include <filesystem>
#include <string>

namespace engine {

// Creates the folder (and missing parents) when it does not exist, then checks that the game can
// write in it; empty when it can, else why not, naming the folder.
std::string PrepareSaveFolder(const std::filesystem::path& folder);

// Creates file empty and readable by its owner alone when it does not exist yet; an existing file
// (or anything else at that path) is left as it is. Empty on success, else why not.
std::string CreatePrivateFile(const std::filesystem::path& file);

}  // namespace engine
