// Coroutine frames of sequences, kept for reuse: a freed frame waits in the list of its size class
// (sizes rounded up to 64 bytes) for the next sequence of that class, so a game that keeps starting
// the same few kinds of sequences stops asking the heap for them once it has as many as run at once.
// Like the life tokens, this is for the game's one thread. Under the address sanitizer every frame
// goes to the heap, so that a frame used after its end is still caught.

#include <cstdint>
#include <new>

#include "engine/core/Sequence.h"

#if defined(__SANITIZE_ADDRESS__)
#define HL_SEQUENCE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HL_SEQUENCE_FRAMES_FROM_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare

struct FreeFrame {
  FreeFrame* next;
};

struct FrameStore {
  FreeFrame* free[kClasses] = {};
};

FrameStore& Store() {
  static auto* store = new FrameStore();  // never destroyed: a frame may end during static teardown
  return *store;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
#ifndef HL_SEQUENCE_FRAMES_FROM_HEAP
  if (const std::size_t c = ClassOf(size); c < kClasses) {
    FrameStore& store = Store();
    if (FreeFrame* frame = store.free[c]) {
      store.free[c] = frame->next;
      return frame;
    }
    return ::operator new((c + 1) * kGrain);
  }
#endif
  return ::operator new(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#ifndef HL_SEQUENCE_FRAMES_FROM_HEAP
  if (const std::size_t c = ClassOf(size); c < kClasses) {
    FrameStore& store = Store();
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = store.free[c];
    store.free[c] = f;
    return;
  }
#endif
  ::operator delete(frame);
}

}  // namespace engine
