#pragma once
// The pool's active list: a doubly linked list of pool indices over fixed arrays, so linking and
// unlinking never allocate. An index is in the list at most once.
#include <cstddef>
#include <vector>

namespace Halvex::Framework::Tween {

class ZTweenActiveList {
 public:
  static constexpr int kNone = -1;

  void Reset(std::size_t capacity) {
    next_.assign(capacity, kNone);
    prev_.assign(capacity, kNone);
    linked_.assign(capacity, 0);
    head_ = tail_ = kNone;
    count_ = 0;
  }

  bool Contains(int index) const { return linked_[static_cast<std::size_t>(index)] != 0; }
  int First() const { return head_; }
  int Next(int index) const { return next_[static_cast<std::size_t>(index)]; }
  bool Empty() const { return head_ == kNone; }
  std::size_t Count() const { return count_; }

  void Append(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (linked_[i] != 0) return;
    linked_[i] = 1;
    prev_[i] = tail_;
    next_[i] = kNone;
    if (tail_ != kNone) next_[static_cast<std::size_t>(tail_)] = index;
    else head_ = index;
    tail_ = index;
    ++count_;
  }

  void Remove(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (linked_[i] == 0) return;
    const int p = prev_[i];
    const int n = next_[i];
    if (p != kNone) next_[static_cast<std::size_t>(p)] = n;
    else head_ = n;
    if (n != kNone) prev_[static_cast<std::size_t>(n)] = p;
    else tail_ = p;
    next_[i] = prev_[i] = kNone;
    linked_[i] = 0;
    --count_;
  }

 private:
  std::vector<int> next_;
  std::vector<int> prev_;
  std::vector<unsigned char> linked_;
  int head_ = kNone;
  int tail_ = kNone;
  std::size_t count_ = 0;
};

}  // namespace Halvex::Framework::Tween
