#pragma once
// The device's local date and time as text ("MM/dd/yyyy HH:mm:ss"), replaceable for tests.

#include <functional>
#include <string>

namespace engine {

std::string LocalDateTimeText();
// Replaces the clock behind LocalDateTimeText(); an empty function restores the real one.
void SetLocalDateTimeSource(std::function<std::string()> source);

}  // namespace engine
