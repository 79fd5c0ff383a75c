#pragma once
// Developer tools: the inspector window (window runs; F1 shows and hides it): the scene tree of the active scene
// and of the objects kept across loads, the chosen object's components and their registered
// fields, live (numbers, switches, vectors and colours can be edited in place), the frame time and
// the statistics that stats providers give (the app adds the pools').

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Runtime;
class Object;
class Scene;

struct StatLine {
  std::string label;
  std::string value;
};

class Inspector {
 public:
  using StatsProvider = std::function<std::vector<StatLine>()>;

  // A section of statistics, asked for its lines every frame the inspector shows.
  void AddStatsProvider(std::string title, StatsProvider provider);

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }

  // Draws the inspector's windows (between ImGui::NewFrame and ImGui::Render).
  void Draw(Runtime& runtime);

 private:
  void DrawStats(Runtime& runtime);
  void DrawTree(Scene& scene);
  void DrawNode(Object& object);
  void DrawObject(Object& object);

  struct Section {
    std::string title;
    StatsProvider provider;
  };
  std::vector<Section> sections_;
  Ref<Object> selected_;
  bool visible_ = false;
};

}  // namespace engine
