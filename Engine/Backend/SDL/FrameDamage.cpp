#include "Engine/Backend/SDL/FrameDamage.h"

#include <algorithm>

namespace Engine {

namespace {
FrameDamage::Box Union(const FrameDamage::Box& a, const FrameDamage::Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool ByKey(const auto& a, const auto& b) { return a.key != b.key ? a.key < b.key : a.index < b.index; }
}  // namespace

FrameDamage::FrameDamage() {
  currentBoxes_.reserve(1024);
  lastBoxes_.reserve(1024);
  current_.reserve(1024);
  last_.reserve(1024);
  lastIndex_.reserve(1024);
  runTails_.reserve(1024);
  runLinks_.reserve(1024);
  inRun_.reserve(1024);
  boxes_.reserve(kMaxBoxes + 1);
}

void FrameDamage::Begin(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  current_.clear();
  currentBoxes_.clear();
}

void FrameDamage::Add(std::uint64_t key, Box box) {
  box = {std::clamp(box.x0, 0, width_), std::clamp(box.y0, 0, height_), std::clamp(box.x1, 0, width_),
         std::clamp(box.y1, 0, height_)};
  current_.push_back({key, static_cast<std::uint32_t>(currentBoxes_.size())});
  currentBoxes_.push_back(box);
}

const std::vector<FrameDamage::Box>& FrameDamage::Finish() {
  boxes_.clear();
  std::sort(current_.begin(), current_.end(), [](const Entry& a, const Entry& b) { return ByKey(a, b); });
  const Box whole{0, 0, width_, height_};
  if (!valid_ || width_ != lastWidth_ || height_ != lastHeight_) {
    if (!whole.empty()) boxes_.push_back(whole);
  } else {
    lastIndex_.assign(currentBoxes_.size(), -1);
    std::size_t i = 0, j = 0;
    // Both lists are sorted by key and, among equal keys, by drawing order: the n-th draw of a
    // key now pairs with its n-th draw then.
    while (i < current_.size() || j < last_.size()) {
      if (j == last_.size() || (i < current_.size() && current_[i].key < last_[j].key)) {
        Damage(currentBoxes_[current_[i++].index]);
      } else if (i == current_.size() || last_[j].key < current_[i].key) {
        Damage(lastBoxes_[last_[j++].index]);
      } else {
        lastIndex_[current_[i].index] = static_cast<std::int32_t>(last_[j].index);
        ++i;
        ++j;
      }
    }
    MarkMoved();
    long long area = 0;
    for (const Box& box : boxes_) area += box.area();
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(whole.area())) {
      boxes_.clear();
      boxes_.push_back(whole);
    }
  }
  std::swap(current_, last_);
  std::swap(currentBoxes_, lastBoxes_);
  lastWidth_ = width_;
  lastHeight_ = height_;
  valid_ = true;
  return boxes_;
}

// Draws kept from the last frame keep their pixels only if their order among each other holds.
// The longest run of them whose old indices still rise keeps its order; every other kept draw
// moved against some draw of that run, so its box is damaged.
void FrameDamage::MarkMoved() {
  const std::size_t n = lastIndex_.size();
  runTails_.clear();
  runLinks_.assign(n, -1);
  inRun_.assign(n, 0);
  for (std::size_t pos = 0; pos < n; ++pos) {
    const std::int32_t value = lastIndex_[pos];
    if (value < 0) continue;
    const auto at = std::lower_bound(runTails_.begin(), runTails_.end(), value,
                                     [this](std::int32_t tail, std::int32_t v) { return lastIndex_[tail] < v; });
    const std::size_t length = static_cast<std::size_t>(at - runTails_.begin());
    runLinks_[pos] = length > 0 ? runTails_[length - 1] : -1;
    if (at == runTails_.end()) {
      runTails_.push_back(static_cast<std::int32_t>(pos));
    } else {
      *at = static_cast<std::int32_t>(pos);
    }
  }
  for (std::int32_t pos = runTails_.empty() ? -1 : runTails_.back(); pos >= 0; pos = runLinks_[pos]) inRun_[pos] = 1;
  for (std::size_t pos = 0; pos < n; ++pos) {
    if (lastIndex_[pos] >= 0 && inRun_[pos] == 0) Damage(currentBoxes_[pos]);
  }
}

void FrameDamage::Damage(const Box& added) {
  if (added.empty()) return;
  Box box = added;
  for (;;) {
    // Overlapping damage becomes one box, so no pixel is drawn twice.
    auto overlapping = std::find_if(boxes_.begin(), boxes_.end(), [&box](const Box& b) { return b.Overlaps(box); });
    if (overlapping != boxes_.end()) {
      box = Union(box, *overlapping);
      boxes_.erase(overlapping);
      continue;
    }
    if (boxes_.size() < kMaxBoxes) break;
    // Full: join the box that grows least by it.
    auto best = boxes_.begin();
    long long bestGrowth = -1;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
      const long long growth = Union(*it, box).area() - it->area() - box.area();
      if (bestGrowth < 0 || growth < bestGrowth) {
        bestGrowth = growth;
        best = it;
      }
    }
    box = Union(box, *best);
    boxes_.erase(best);
  }
  boxes_.push_back(box);
}

}  // namespace Engine
