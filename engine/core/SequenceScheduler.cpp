#include "engine/core/SequenceScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Game time is a double sum of float frame times, and waits are float seconds: both are rounded by
// up to about a part in ten million, so a wait lasting a whole number of frames could miss its
// frame by a hair (a 0.3 s wait at 0.1 s frames would end after 0.4 s). A target counts as reached
// when game time is within a microsecond plus a millionth of the time waited of it.
double Slack(double waited) { return 1e-6 + 1e-6 * waited; }
}  // namespace

// --- coroutine plumbing -----------------------------------------------------------------------

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    p.scheduler->SetLeaf(p.slot, p.parent);
    return p.parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  const auto& pp = parent.promise();
  cp.parent = parent;
  cp.scheduler = pp.scheduler;
  cp.slot = pp.slot;
  pp.scheduler->SetLeaf(pp.slot, child);
  return child;
}

void Sequence::NestedAwaiter::await_resume() {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::Seconds, seconds);
}
void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::RealSeconds, seconds);
}
void NextFrame::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::NextFrame);
}
void EndOfFrame::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::EndOfFrame);
}
void NextPhysicsStep::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::PhysicsStep);
}
void WaitUntil::await_suspend(Sequence::Handle h) {
  auto& p = h.promise();
  p.scheduler->SetWait(p.slot, SequenceScheduler::Wait::Condition, 0.0, std::move(condition));
}

bool SequenceHandle::Running() const { return scheduler_ && scheduler_->Running(slot_, generation_); }
void SequenceHandle::Stop() {
  if (scheduler_) scheduler_->Stop(slot_, generation_);
  scheduler_ = nullptr;
}

// --- scheduler --------------------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
  for (auto& s : slots_)
    if (s.inUse && s.root) s.root.destroy();
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
  if (!sequence) return {};
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.root = sequence.Release();
  s.leaf = s.root;
  s.owner = &owner;
  s.inUse = true;
  s.stopRequested = false;
  s.wait = Wait::None;
  auto& p = s.root.promise();
  p.scheduler = this;
  p.slot = index;
  owner.sequenceSlots_.push_back(index);
  owner.flags_ |= Component::kMayHaveTimedWork;
  ++running_;
  const std::uint32_t generation = s.generation;
  ResumeSlot(index);
  return Running(index, generation) ? SequenceHandle(this, index, generation) : SequenceHandle();
}

bool SequenceScheduler::Running(std::uint32_t slot, std::uint32_t generation) const {
  return slot < slots_.size() && slots_[slot].inUse && slots_[slot].generation == generation &&
         !slots_[slot].stopRequested;
}

void SequenceScheduler::Stop(std::uint32_t slot, std::uint32_t generation) {
  if (!Running(slot, generation)) return;
  Slot& s = slots_[slot];
  // A sequence that stops itself (directly or through something it called) is destroyed when it
  // next suspends, never while its own frame is running.
  if (s.running) s.stopRequested = true;
  else Free(slot);
}

void SequenceScheduler::StopAll(Component& owner) {
  const std::vector<std::uint32_t> slots = std::move(owner.sequenceSlots_);
  owner.sequenceSlots_.clear();
  for (std::uint32_t index : slots) {
    Slot& s = slots_[index];
    if (!s.inUse || s.owner != &owner) continue;
    if (s.running) {
      s.stopRequested = true;
      owner.sequenceSlots_.push_back(index);  // still owned until it suspends
    } else {
      Free(index);
    }
  }
}

void SequenceScheduler::Free(std::uint32_t index) {
  Slot& s = slots_[index];
  if (s.root) s.root.destroy();
  if (s.owner) {
    auto& owned = s.owner->sequenceSlots_;
    auto it = std::find(owned.begin(), owned.end(), index);
    if (it != owned.end()) {
      *it = owned.back();
      owned.pop_back();
    }
  }
  const std::uint32_t nextGeneration = s.generation + 1;
  s = Slot{};
  s.generation = nextGeneration;
  freeSlots_.push_back(index);
  --running_;
}

void SequenceScheduler::SetWait(std::uint32_t slot, Wait wait, double until, std::function<bool()> condition) {
  Slot& s = slots_[slot];
  s.wait = wait;
  s.waitSerial++;
  s.condition = std::move(condition);
  switch (wait) {
    case Wait::Seconds: s.until = time_.time() + until - Slack(until); break;
    case Wait::RealSeconds: s.until = time_.unscaledTime() + until - Slack(until); break;
    default: s.until = 0.0; break;
  }
  s.stamp = wait == Wait::PhysicsStep ? time_.physicsStepCount() : time_.frameCount();
  ListFor(wait).push_back({slot, s.waitSerial});
}

void SequenceScheduler::SetLeaf(std::uint32_t slot, Sequence::Handle leaf) { slots_[slot].leaf = leaf; }

std::vector<SequenceScheduler::Waiting>& SequenceScheduler::ListFor(Wait wait) {
  switch (wait) {
    case Wait::EndOfFrame: return endWaits_;
    case Wait::PhysicsStep: return physicsWaits_;
    default: return frameWaits_;
  }
}

void SequenceScheduler::ResumeSlot(std::uint32_t index) {
  {
    Slot& s = slots_[index];
    s.wait = Wait::None;
    s.condition = nullptr;
    s.running = true;
    s.leaf.resume();  // may start other sequences and grow slots_: re-fetch below
  }
  Slot& s = slots_[index];
  s.running = false;
  const bool finished = s.root.done();
  std::exception_ptr error = finished ? s.root.promise().error : nullptr;
  if (finished || s.stopRequested) Free(index);
  if (error) std::rethrow_exception(error);
}

bool SequenceScheduler::Due(const Slot& s, Phase phase) const {
  switch (s.wait) {
    case Wait::EndOfFrame: return phase == Phase::EndOfFrame;
    case Wait::PhysicsStep: return phase == Phase::PhysicsStep && s.stamp < time_.physicsStepCount();
    case Wait::NextFrame: return s.stamp < time_.frameCount();
    case Wait::Seconds: return s.stamp < time_.frameCount() && time_.time() >= s.until;
    case Wait::RealSeconds: return s.stamp < time_.frameCount() && time_.unscaledTime() >= s.until;
    case Wait::Condition: return s.stamp < time_.frameCount() && s.condition && s.condition();
    case Wait::None: return false;
  }
  return false;
}

// Each phase works on the list as it was when the phase began: what starts waiting meanwhile goes
// into a fresh list and is looked at next time. The fresh list is the spare buffer, which keeps the
// capacity of earlier phases, so that a steady frame allocates nothing.
//
// An exception from a sequence, or from the condition it waits on, ends that sequence; the phase
// still resumes the others, then passes the first exception on.
void SequenceScheduler::Resume(Phase phase) {
  std::vector<Waiting>& list = phase == Phase::EndOfFrame    ? endWaits_
                               : phase == Phase::PhysicsStep ? physicsWaits_
                                                             : frameWaits_;
  if (list.empty()) return;
  std::vector<Waiting> work = std::move(scratch_);
  work.clear();
  work.swap(list);
  std::exception_ptr firstError;
  for (std::size_t i = 0; i < work.size(); ++i) {
    const Waiting w = work[i];
    {
      const Slot& s = slots_[w.slot];
      if (!s.inUse || s.waitSerial != w.waitSerial || s.wait == Wait::None) continue;
    }
    try {
      if (!Due(slots_[w.slot], phase)) {
        list.push_back(w);
        continue;
      }
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
      Slot& s = slots_[w.slot];
      if (s.running) s.stopRequested = true;
      else Free(w.slot);
      continue;
    }
    try {
      ResumeSlot(w.slot);
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  work.clear();
  scratch_ = std::move(work);
  if (firstError) std::rethrow_exception(firstError);
}

void SequenceScheduler::AddDelayedCall(Component& owner, std::string name, float delay, float rate,
                                       std::function<void()> call) {
  const double now = time_.time();
  delayed_.push_back({&owner, std::move(name), now + std::max(0.f, delay), now, rate, std::move(call)});
  ++owner.delayedCalls_;
  owner.flags_ |= Component::kMayHaveTimedWork;
}

void SequenceScheduler::CancelDelayedCalls(Component& owner, const std::string* name) {
  for (auto& d : delayed_) {
    if (d.cancelled || d.owner != &owner || (name && d.name != *name)) continue;
    d.cancelled = true;
    --owner.delayedCalls_;
  }
}

bool SequenceScheduler::HasDelayedCall(const Component& owner, const std::string* name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
    return !d.cancelled && d.owner == &owner && (!name || d.name == *name);
  });
}

// Calls that are due run in the order they were scheduled; calls scheduled meanwhile wait for the
// next frame.
void SequenceScheduler::RunDelayedCalls() {
  const std::size_t count = delayed_.size();
  const double now = time_.time();
  for (std::size_t i = 0; i < count; ++i) {
    if (delayed_[i].cancelled || delayed_[i].due - Slack(delayed_[i].due - delayed_[i].since) > now) continue;
    std::function<void()> call = delayed_[i].call;
    Component* owner = delayed_[i].owner;
    if (delayed_[i].rate < 0.f) {
      delayed_[i].cancelled = true;
      --owner->delayedCalls_;
    } else {
      delayed_[i].due = std::max(delayed_[i].due + delayed_[i].rate, delayed_[i].rate > 0.f ? 0.0 : now + 1e-9);
    }
    call();
  }
  std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace engine
