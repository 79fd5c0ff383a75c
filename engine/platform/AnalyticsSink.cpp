#include "engine/platform/AnalyticsSink.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <system_error>
#include <utility>

#include "engine/platform/SaveFolder.h"

// The file is NDJSON: one object {"name":"...","value":...} per line, appended, so events of every
// session pile up in order and a crash loses at most the event being written. Each line is flushed
// as it is written for the same reason; design events are rare (a few a minute), so the cost of a
// write call each is nothing next to a frame.
//
// JSON escaping keeps a name on one line whatever it holds (quotes, newlines); bytes that are not
// valid UTF-8 are written as U+FFFD. JSON has no NaN or infinity, so such a value is written as null
// while Events() keeps the value as given.
//
// A file that cannot be opened, or a write that fails later (say the disk is full), is reported once
// and the sink carries on in memory: analytics must never stop the game.

namespace engine {

namespace fs = std::filesystem;

namespace {
AnalyticsSink* currentSink = nullptr;
}  // namespace

std::unique_ptr<AnalyticsSink> AnalyticsSink::Open(const fs::path& file) {
  std::unique_ptr<AnalyticsSink> sink(new AnalyticsSink());
  sink->file_ = file;
  std::string problem = PrepareSaveFolder(file.parent_path());
  if (problem.empty()) problem = CreatePrivateFile(file);
  if (problem.empty()) sink->out_.open(file, std::ios::out | std::ios::app | std::ios::binary);
  if (!sink->out_.is_open()) {
    spdlog::warn("Analytics: cannot open {}{}; keeping design events in memory only", file.string(),
                 problem.empty() ? std::string() : " (" + problem + ")");
  }
  return sink;
}

std::unique_ptr<AnalyticsSink> AnalyticsSink::InMemory() { return std::unique_ptr<AnalyticsSink>(new AnalyticsSink()); }

AnalyticsSink::~AnalyticsSink() {
  if (currentSink == this) currentSink = nullptr;
}

AnalyticsSink* AnalyticsSink::Current() { return currentSink; }
void AnalyticsSink::SetCurrent(AnalyticsSink* sink) { currentSink = sink; }

void AnalyticsSink::DesignEvent(std::string name, double value) {
  if (out_.is_open()) {
    nlohmann::json line = {{"name", name}, {"value", value}};
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
      spdlog::warn("Analytics: writing to {} failed; keeping design events in memory only", file_.string());
      out_.close();
    }
  }
  events_.push_back({std::move(name), value});
}

}  // namespace engine
