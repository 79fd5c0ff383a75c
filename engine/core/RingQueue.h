#pragma once
// A first-in, first-out queue kept in one ring of slots: taking from the front and adding at the
// back reuse the same slots, so a queue that stays within the largest size it has had allocates
// nothing (a pool's copies go out and come back every frame of a fight).

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

template <class T>
class RingQueue {
 public:
  RingQueue() = default;
  RingQueue(const RingQueue&) = delete;
  RingQueue& operator=(const RingQueue&) = delete;
  ~RingQueue() {
    while (!empty()) pop_front();
    if (slots_) std::allocator<T>().deallocate(slots_, mask_ + 1);
  }

  bool empty() const { return size_ == 0; }
  // True when the next emplace_back first grows the ring.
  bool full() const { return size_ == mask_ + 1; }
  std::size_t size() const { return size_; }
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (full()) [[unlikely]]
      Grow();
    T* slot = std::construct_at(slots_ + ((head_ + size_) & mask_), std::forward<Args>(args)...);
    ++size_;
    return *slot;
  }
  // The slot let go holds nothing from then on: what it held is destroyed at once.
  void pop_front() {
    std::destroy_at(slots_ + head_);
    head_ = (head_ + 1) & mask_;
    --size_;
  }

 private:
  // Only the slots in use hold a value; the ring's size is a power of two, so that a place wraps
  // with a mask instead of a division.
  [[gnu::noinline]] void Grow() {
    const std::size_t grown = slots_ ? 2 * (mask_ + 1) : 8;
    T* moved = std::allocator<T>().allocate(grown);
    for (std::size_t i = 0; i < size_; ++i) {
      T& from = slots_[(head_ + i) & mask_];
      std::construct_at(moved + i, std::move(from));
      std::destroy_at(&from);
    }
    if (slots_) std::allocator<T>().deallocate(slots_, mask_ + 1);
    slots_ = moved;
    mask_ = grown - 1;
    head_ = 0;
  }

  T* slots_ = nullptr;
  std::size_t mask_ = ~std::size_t{0};  // the ring's size less one: an empty ring has room for none
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace engine
