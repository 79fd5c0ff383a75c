#include "engine/input/Input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/PointerSource.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
Input* gCurrent = nullptr;

Key FromKeycode(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    default: return Key::Unknown;
  }
}
}  // namespace

const char* PointerEventKindName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Down: return "down";
    case PointerEventKind::Move: return "move";
    case PointerEventKind::Up: return "up";
  }
  return "move";
}

Input::Input(Runtime& runtime) : runtime_(runtime), previous_(gCurrent) {
  gCurrent = this;
  runtime_.AddService(*this);
}

Input::~Input() {
  runtime_.RemoveService(*this);
  if (gCurrent == this) gCurrent = previous_;
}

Input* Input::Current() { return gCurrent; }

bool Input::GetPointerDown() { return gCurrent && gCurrent->pointer_.down; }
bool Input::GetPointer() { return gCurrent && gCurrent->pointer_.held; }
bool Input::GetPointerUp() { return gCurrent && gCurrent->pointer_.up; }
Vec2 Input::pointerPosition() { return gCurrent ? gCurrent->pointer_.position : Vec2{0.f}; }
bool Input::GetKeyDown(Key key) { return gCurrent && gCurrent->KeyWentDown(key); }
bool Input::GetKey(Key key) { return gCurrent && gCurrent->KeyHeld(key); }
bool Input::GetKeyUp(Key key) { return gCurrent && gCurrent->KeyWentUp(key); }

void Input::Push(PointerEventKind kind, Vec2 position) { queue_.push_back({kind, position, 0.0}); }

void Input::PushKey(Key key, bool down) {
  if (key != Key::Unknown) keyQueue_.push_back({key, down});
}

void Input::AddSource(PointerSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Input::RemoveSource(PointerSource& source) { std::erase(sources_, &source); }

void Input::SetWindowSize(int width, int height) {
  windowWidth_ = std::max(0, width);
  windowHeight_ = std::max(0, height);
}

void Input::SetInspectorCapture(bool mouse, bool keyboard) {
  mouseCaptured_ = mouse;
  keyboardCaptured_ = keyboard;
}

// Window coordinates have their origin at the top left and may be points rather than pixels.
Vec2 Input::FromWindow(float x, float y) const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const float sx = windowWidth_ > 0 ? w / static_cast<float>(windowWidth_) : 1.f;
  const float sy = windowHeight_ > 0 ? h / static_cast<float>(windowHeight_) : 1.f;
  return {x * sx, h - y * sy};
}

// Touch coordinates run from 0 to 1 across the window, from the top left.
Vec2 Input::FromTouch(float x, float y) const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {x * w, (1.f - y) * h};
}

bool Input::LiveBlocked() const {
  return std::any_of(sources_.begin(), sources_.end(), [](const PointerSource* s) { return !s->Finished(); });
}

// Ownership is decided when an event arrives: the first of the mouse and touch 0 to go down holds the
// pointer until it goes up, and the other is ignored meanwhile. A press that begins while the inspector
// has the mouse (or while a script plays) is dropped whole, its moves and its release included, so the
// game never sees half a press.
void Input::QueueLive(PointerEventKind kind, Vec2 position, Owner owner, std::int64_t finger) {
  switch (kind) {
    case PointerEventKind::Down:
      if (owner_ != Owner::None) return;
      owner_ = owner;
      ownerFinger_ = finger;
      ownerDropped_ = mouseCaptured_ || LiveBlocked();
      if (!ownerDropped_) Push(kind, position);
      return;
    case PointerEventKind::Move:
      if (owner_ == Owner::None) {
        if (owner == Owner::Mouse && !mouseCaptured_ && !LiveBlocked()) Push(kind, position);
      } else if (owner_ == owner && ownerFinger_ == finger && !ownerDropped_) {
        Push(kind, position);
      }
      return;
    case PointerEventKind::Up:
      if (owner_ != owner || ownerFinger_ != finger) return;
      if (!ownerDropped_) Push(kind, position);
      owner_ = Owner::None;
      return;
  }
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that the platform makes up from touches would press a second time.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      QueueLive(e.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up,
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Owner::Mouse);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      QueueLive(PointerEventKind::Move, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                Owner::Mouse);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Likewise touches made up from the mouse.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const PointerEventKind kind = e.type == SDL_FINGERDOWN   ? PointerEventKind::Down
                                    : e.type == SDL_FINGERUP ? PointerEventKind::Up
                                                             : PointerEventKind::Move;
      QueueLive(kind, FromTouch(e.tfinger.x, e.tfinger.y), Owner::Touch, e.tfinger.fingerId);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat != 0) return;
      const bool down = e.type == SDL_KEYDOWN;
      if (down && keyboardCaptured_) return;  // releases still pass, so no key stays held
      PushKey(FromKeycode(e.key.keysym.sym), down);
      return;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(e.window.data1, e.window.data2);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may never come once the window has lost focus: let go of everything now.
        if (owner_ != Owner::None && !ownerDropped_) {
          const Vec2 last = queue_.empty() ? pointer_.position : queue_.back().position;
          Push(PointerEventKind::Up, last);
        }
        owner_ = Owner::None;
        for (std::size_t k = 0; k < kKeyCount; ++k) keyQueue_.push_back({static_cast<Key>(k), false});
      }
      return;
    default:
      return;
  }
}

void Input::ReadInput() {
  const double now = runtime_.time().time();
  for (PointerSource* s : std::vector<PointerSource*>(sources_)) s->Feed(now, *this);
  ApplyPointerEvents();
  ApplyKeyChanges();
}

// A frame takes at most one press and one release, the press first, so that a press and release
// inside one frame still reads as down and up; an event that would break that order waits for the
// next frame, with everything behind it.
void Input::ApplyPointerEvents() {
  pointer_.down = false;
  pointer_.up = false;
  const double now = runtime_.time().time();
  std::vector<PointerEvent> applied;
  while (!queue_.empty()) {
    PointerEvent e = queue_.front();
    if (e.kind == PointerEventKind::Down) {
      if (pointer_.down || pointer_.up) break;
      if (pointer_.held) e.kind = PointerEventKind::Move;  // a second press without a release
    } else if (e.kind == PointerEventKind::Up) {
      if (pointer_.up) break;
    }
    queue_.pop_front();
    switch (e.kind) {
      case PointerEventKind::Down:
        pointer_.down = true;
        pointer_.held = true;
        pointer_.overControl = false;
        break;
      case PointerEventKind::Up:
        if (!pointer_.held) continue;  // a release without a press
        pointer_.up = true;
        pointer_.held = false;
        break;
      case PointerEventKind::Move:
        break;
    }
    pointer_.position = e.position;
    e.time = now;
    if (e.kind == PointerEventKind::Move && !applied.empty() && applied.back().kind == PointerEventKind::Move)
      applied.back() = e;
    else
      applied.push_back(e);
  }
  if (onPointerEvent)
    for (const PointerEvent& e : applied) onPointerEvent.Invoke(e);
}

void Input::ApplyKeyChanges() {
  keyDown_.fill(false);
  keyUp_.fill(false);
  for (const KeyChange& change : keyQueue_) {
    const std::size_t k = Index(change.key);
    if (change.down) {
      if (!keyHeld_[k]) keyDown_[k] = true;
      keyHeld_[k] = true;
    } else if (keyHeld_[k]) {
      keyHeld_[k] = false;
      keyUp_[k] = true;
    }
  }
  keyQueue_.clear();
}

}  // namespace engine
