#pragma once
// Sequences: timed behaviours written as C++20 coroutines and owned by a component.
//
//   engine::Sequence Blink(Object& lamp) {
//     for (int i = 0; i < 3; ++i) {
//       lamp.SetActive(!lamp.activeSelf());
//       co_await engine::WaitSeconds(0.5f);
//     }
//   }
//   handle = StartSequence(Blink(lamp));
//
// A sequence runs at once, up to its first wait. It can wait for seconds of game time, the next
// frame, the end of the frame, the next physics step, a condition (checked once a frame), or another
// sequence (which then runs as part of it). Stopping destroys the coroutine frame with its locals.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class SequenceScheduler;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    Handle parent;
    std::exception_ptr error;

    // Frames come from a store of freed frames of the same size class (SequenceFrames.cpp): a
    // popup's jump or a flash starts a sequence on every hit, and a fight of hundreds starts
    // dozens a frame.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it inside the awaiting one; the caller resumes when it ends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
    ~NestedAwaiter() {
      if (child) child.destroy();
    }
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits this many seconds of game time (scaled); resumes in a later frame, after the frame update.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after the frame update of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing (the next frame's end when already there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes, after a frame update, in the first frame in which the condition holds (checked from the
// next frame on; a condition that already holds does not wait).
// A condition that owns anything (a captured string, a shared pointer) goes in a named awaiter,
// `WaitUntil ripe{...}; co_await ripe;`: GCC 12 destroys the temporaries of a co_await expression a
// second time when the sequence is stopped while it waits, and a named awaiter makes none.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// Names a started sequence; empty once it ends or is stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceScheduler* s, std::uint32_t slot, std::uint32_t generation)
      : scheduler_(s), slot_(slot), generation_(generation) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  void Stop();

 private:
  SequenceScheduler* scheduler_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
