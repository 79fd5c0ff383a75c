#pragma once
// Runs the sequences and delayed calls of one runtime; the runtime resumes them at its frame phases.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
class Time;

class SequenceScheduler {
 public:
  enum class Wait : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Condition };
  enum class Phase : std::uint8_t { Frame, EndOfFrame, PhysicsStep };

  explicit SequenceScheduler(const Time& time) : time_(time) {}
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Takes the sequence, runs it up to its first wait and returns its handle (empty if it ended).
  SequenceHandle Start(Component& owner, Sequence sequence);
  bool Running(std::uint32_t slot, std::uint32_t generation) const;
  void Stop(std::uint32_t slot, std::uint32_t generation);
  void StopAll(Component& owner);

  // Resumes everything that waits for this phase (a frame, its end, or a physics step).
  void Resume(Phase phase);
  // Runs delayed calls that are due (at the frame phase).
  void RunDelayedCalls();

  void AddDelayedCall(Component& owner, std::string name, float delay, float rate, std::function<void()> call);
  void CancelDelayedCalls(Component& owner, const std::string* name);
  bool HasDelayedCall(const Component& owner, const std::string* name) const;

  std::size_t RunningCount() const { return running_; }

  // Called by the waits.
  void SetWait(std::uint32_t slot, Wait wait, double until = 0.0, std::function<bool()> condition = {});
  void SetLeaf(std::uint32_t slot, Sequence::Handle leaf);

 private:
  struct Slot {
    Sequence::Handle root;
    Sequence::Handle leaf;
    Component* owner = nullptr;
    std::function<bool()> condition;
    double until = 0.0;
    std::uint64_t stamp = 0;  // frame or step count when the wait began
    std::uint32_t generation = 1;
    std::uint32_t waitSerial = 0;
    Wait wait = Wait::None;
    bool running = false;
    bool stopRequested = false;
    bool inUse = false;
  };
  struct Waiting {
    std::uint32_t slot;
    std::uint32_t waitSerial;
  };
  struct DelayedCall {
    Component* owner;
    std::string name;
    double due;
    double since;  // when it was scheduled
    float rate;    // < 0: once
    std::function<void()> call;
    bool cancelled = false;
  };

  void ResumeSlot(std::uint32_t index);
  void Free(std::uint32_t index);
  bool Due(const Slot& s, Phase phase) const;
  std::vector<Waiting>& ListFor(Wait wait);

  const Time& time_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Waiting> frameWaits_, endWaits_, physicsWaits_, scratch_;
  std::vector<DelayedCall> delayed_;
  std::size_t running_ = 0;
};

}  // namespace engine
