/*
 * Returns the installed source's text, or else formats the system clock in local time.
 */
#include "engine/platform/LocalTime.h"

#include <ctime>

namespace engine {

namespace {
// Built on first call, so other files' static initialisers can already use it.
std::function<std::string()>& Source() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

std::string LocalDateTimeText() {
  if (Source()) return Source()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

void SetLocalDateTimeSource(std::function<std::string()> source) { Source() = std::move(source); }

}  // namespace engine
