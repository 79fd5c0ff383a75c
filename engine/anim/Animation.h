#pragma once
// A simple clip player: named clips with lengths in seconds, keyed tracks and timed events, one
// played at a time by game time; the playing clip's pose is written every frame, and a clip that
// has ended holds its last pose.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/ClipEvent.h"
#include "engine/anim/ClipTracks.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation : public Component {
 public:
  struct Clip {
    std::string name;
    float length = 0.f;  // seconds, unless the motion gives its own
    // Called on the object's components once each as playback passes their time (end included).
    std::vector<ClipEvent> events;
    Ref<MotionClip> motion{};              // shared tracks and events, played with the clip's own
    std::vector<AnimationTrack> tracks{};  // the clip's own tracks

    // Seconds: the motion's length when it has one, else `length`.
    float Length() const;
    ClipTracks Tracks() const { return {motion.get(), tracks}; }
  };

  std::vector<Clip> clips;
  // The clip that Play() without a name plays; the first clip added when left empty.
  std::string clip;

  // Adds a clip of that many seconds (replacing one of the same name, events included).
  void AddClip(std::string name, float seconds, std::vector<ClipEvent> events = {});
  // Adds (or replaces) a clip that plays a shared motion.
  void AddClip(std::string name, MotionClip& motion);
  bool HasClip(std::string_view name) const;

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays the named clip from its start, or goes on with it if it is playing; false for an unknown clip.
  // Forgets queued clips.
  bool Play(std::string_view name);
  // Plays the named clip once the current one (and those queued before it) ends, or now when
  // nothing plays; false for an unknown clip.
  bool Queue(std::string_view name);
  // Puts the current clip back to its start without stopping it; its events fire again.
  void Rewind();

  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const { return playing_; }
  // The clip played last (kept after it ends); empty before the first play.
  const std::string& currentClip() const { return current_; }
  // Seconds into the current clip; 0 when stopped.
  float time() const { return time_; }

  // The parts the tracks drive; paths that found nothing are in missingPaths().
  const AnimationBindings& bindings() const { return bindings_; }

 protected:
  void Update() override;

 private:
  // A clip's tracks bound to parts, by clip name, on its first play.
  struct BoundEntry {
    std::string name;
    BoundClip clip;
    std::size_t trackCount = 0;
  };

  const Clip* FindClip(std::string_view name) const;
  // The playing clip, through a cached index (a name lookup only when the clips changed).
  const Clip* Current();
  void Advance();
  void WritePose(const Clip& clip, float time);
  void StartClip(std::string_view name);
  // Calls the current clip's events in (from, to] (or [from, to] on a fresh start), in time order;
  // false when one of them started, rewound or stopped the playback.
  bool FireEvents(const Clip& c, float from, float to);

  std::string current_;
  std::deque<std::string> queue_;
  float time_ = 0.f;      // seconds into current_
  bool playing_ = false;
  bool fresh_ = false;    // events at the current time have not fired yet (just started or rewound)
  unsigned playback_ = 0; // bumped by every start and rewind, so events can tell they were overtaken
  int currentIndex_ = -1;  // of current_ in clips, checked before use
  int currentBound_ = -1;  // of current_ in bound_
  std::vector<BoundEntry> bound_;
  AnimationBindings bindings_;
  std::vector<ClipEvent> dueEvents_;  // the events FireEvents is calling
  bool firingEvents_ = false;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
