#pragma once
// Records the game's design events (name, numeric value) and appends each as one JSON line to a file.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One design event as recorded, e.g. {"harvest.wheat", 12}.
struct DesignEventRecord {
  std::string name;
  double value = 0.0;
  bool operator==(const DesignEventRecord&) const = default;
};

class AnalyticsSink {
 public:
  // Appends to file (creating missing folders); when it cannot be opened, records in memory only.
  static std::unique_ptr<AnalyticsSink> Open(const std::filesystem::path& file);
  // A sink that only records in memory.
  static std::unique_ptr<AnalyticsSink> InMemory();

  // The sink the app installed for game code; null when none is installed.
  static AnalyticsSink* Current();
  static void SetCurrent(AnalyticsSink* sink);

  AnalyticsSink(const AnalyticsSink&) = delete;
  AnalyticsSink& operator=(const AnalyticsSink&) = delete;
  // Stops being Current() if it was.
  ~AnalyticsSink();

  // Records the event and, when writing to a file, writes and flushes its line before returning.
  void DesignEvent(std::string name, double value);
  // Every event recorded since the sink was made, oldest first.
  const std::vector<DesignEventRecord>& Events() const { return events_; }
  // True while events still reach the file.
  bool WritesToFile() const { return out_.is_open(); }

 private:
  AnalyticsSink() = default;

  std::filesystem::path file_;
  std::ofstream out_;
  std::vector<DesignEventRecord> events_;
};

}  // namespace engine
