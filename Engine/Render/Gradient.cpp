/*
 * Evaluates a colour from two independent key lists, one for red, green and blue and one for
 * alpha. SetKeys sorts both lists, which the binary search in Segment depends on, and Evaluate
 * turns each search result into a held end key or a blend of two neighbours.
 */
#include "Engine/Render/Gradient.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
// Index of the first key after `time` (keys sorted by time), and the blend towards it.
template <class Key>
std::pair<std::size_t, float> Segment(const std::vector<Key>& keys, float time) {
  // Finds the first key strictly later than `time`. With keys at 0, 0.5 and 1, time 0.75 gives
  // index 2 and blend 0.5. Index 0 means before the first key, and the list's size means at or
  // after the last.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const std::size_t index = static_cast<std::size_t>(next - keys.begin());
  if (index == 0 || index == keys.size()) return {index, 0.0f};
  const Key& k0 = keys[index - 1];
  const Key& k1 = keys[index];
  const float span = k1.time - k0.time;
  return {index, span > 0.0f ? (time - k0.time) / span : 1.0f};
}
}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  // Stability matters for keys sharing a time, which form a hard step: with red then blue at 0.5,
  // colours blend towards red before 0.5 and start from blue at 0.5.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  // A list without keys leaves its channels at this white, so alpha keys alone fade plain white.
  Color out = Color::White();
  if (!colorKeys_.empty()) {
    const auto [index, blend] = Segment(colorKeys_, time);
    Color rgb;
    if (index == 0) {
      rgb = colorKeys_.front().color;
    } else if (index == colorKeys_.size()) {
      rgb = colorKeys_.back().color;
    } else {
      rgb = Color::LerpUnclamped(colorKeys_[index - 1].color, colorKeys_[index].color, blend);
    }
    out.r = rgb.r;
    out.g = rgb.g;
    out.b = rgb.b;
  }
  if (!alphaKeys_.empty()) {
    const auto [index, blend] = Segment(alphaKeys_, time);
    if (index == 0) {
      out.a = alphaKeys_.front().alpha;
    } else if (index == alphaKeys_.size()) {
      out.a = alphaKeys_.back().alpha;
    } else {
      const float a0 = alphaKeys_[index - 1].alpha;
      out.a = a0 + (alphaKeys_[index].alpha - a0) * blend;
    }
  }
  return out;
}

}  // namespace Engine
