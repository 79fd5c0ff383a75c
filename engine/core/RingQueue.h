#pragma once
// A first-in, first-out queue kept in one ring of slots: taking from the front and adding at the
// back reuse the same slots, so a queue that stays within the largest size it has had allocates
// nothing (a pool's copies go out and come back every frame of a fight).

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == slots_.size()) Grow();
    T& slot = slots_[(head_ + size_) % slots_.size()];
    slot = T(std::forward<Args>(args)...);
    ++size_;
    return slot;
  }
  // The slot let go is emptied at once, so that nothing it held outlives its place in the queue.
  void pop_front() {
    slots_[head_] = T();
    head_ = (head_ + 1) % slots_.size();
    --size_;
  }

 private:
  void Grow() {
    std::vector<T> grown(slots_.empty() ? 8 : slots_.size() * 2);
    for (std::size_t i = 0; i < size_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_.swap(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace engine
