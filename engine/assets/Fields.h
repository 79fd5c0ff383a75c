#pragma once
// Reading and writing the registered fields of a component, data asset or record as a JSON object.

#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"

namespace engine {

// Sets the fields that the JSON object names; an unknown name or a bad value is a ContentError.
void ReadFields(Trackable& object, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx);
// Every registered field of the object, bases first.
nlohmann::json WriteFields(Trackable& object, const WriteContext& wc = {});
// A data asset as a file would hold it: {"class", "id", "fields"}.
nlohmann::json WriteAsset(DataAsset& asset);

}  // namespace engine
