#pragma once
// Input: the primary pointer (the mouse's left button and touch 0 as one) and the keys, read once at
// the start of every frame. Window events and pushed events queue up and are applied together at
// ReadInput, so that the whole frame sees one consistent state.
//
// Recipe: construct it before the other services (its ReadInput must run first); forward every SDL
// event to HandleEvent; add scripted sources with AddSource. Game code reads the class-wide
// shortcuts (Input::GetPointerDown(), Input::pointerPosition(), Input::GetKeyDown(Key::F1), ...).

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace engine {

class PointerSource;

// The primary pointer as this frame sees it.
struct PointerState {
  bool down = false;      // went down this frame
  bool held = false;      // is down (after this frame's events)
  bool up = false;        // went up this frame
  Vec2 position{0.f};     // pixels, origin bottom left, +y up
  bool overControl = false;  // the current press began over an interface control (set by the canvas)
};

class Input final : public FrameService {
 public:
  explicit Input(Runtime& runtime);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of the running game (the most recently constructed one still alive), or nullptr.
  static Input* Current();

  // Class-wide shortcuts for game code; false or the origin when there is no input.
  static bool GetPointerDown();   // went down this frame
  static bool GetPointer();       // is held
  static bool GetPointerUp();     // went up this frame
  static Vec2 pointerPosition();  // pixels, origin bottom left, +y up
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKey(Key key);      // is held
  static bool GetKeyUp(Key key);    // went up this frame

  const PointerState& pointer() const { return pointer_; }
  bool KeyWentDown(Key key) const { return keyDown_[Index(key)]; }
  bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }
  bool KeyWentUp(Key key) const { return keyUp_[Index(key)]; }

  // Queues a window event: mouse, touch, keys, focus loss and window size are used, the rest ignored.
  void HandleEvent(const SDL_Event& event);
  // Queues a pointer event in screen pixels (scripts, the autoplay bot, tests).
  void Push(PointerEventKind kind, Vec2 position);
  void PushKey(Key key, bool down);

  // Sources are asked for their due events at the start of each ReadInput, in the order added.
  void AddSource(PointerSource& source);
  void RemoveSource(PointerSource& source);

  // Size of the window in its own coordinates (SDL window points), when they differ from the
  // screen's pixels; 0 × 0 means they are the same. Window size events update it.
  void SetWindowSize(int width, int height);
  // While the developer inspector wants the mouse or the keyboard, the game does not get them.
  void SetInspectorCapture(bool mouse, bool keyboard);
  // Marks the current press as taken by an interface control; the canvas calls this.
  void MarkPressOverControl() { pointer_.overControl = true; }

  // Raised at ReadInput for every pointer event the frame applies (runs of moves as their last
  // one), stamped with the frame's game time. The recorder listens here.
  Event<const PointerEvent&> onPointerEvent;

  void ReadInput() override;

 private:
  struct KeyChange {
    Key key;
    bool down;
  };
  enum class Owner { None, Mouse, Touch };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void QueueLive(PointerEventKind kind, Vec2 position, Owner owner, std::int64_t finger = 0);
  bool LiveBlocked() const;
  void ApplyPointerEvents();
  void ApplyKeyChanges();
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromTouch(float x, float y) const;

  Runtime& runtime_;
  Input* previous_ = nullptr;
  std::vector<PointerSource*> sources_;
  std::deque<PointerEvent> queue_;
  std::vector<KeyChange> keyQueue_;
  PointerState pointer_;
  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Slash) + 1;
  std::array<bool, kKeyCount> keyDown_{};
  std::array<bool, kKeyCount> keyHeld_{};
  std::array<bool, kKeyCount> keyUp_{};

  // Who holds the live pointer between a live down and its up (queue time, not apply time).
  Owner owner_ = Owner::None;
  std::int64_t ownerFinger_ = 0;
  bool ownerDropped_ = false;  // the press began while the inspector had the mouse: all of it is dropped
  bool mouseCaptured_ = false;
  bool keyboardCaptured_ = false;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}  // namespace engine
