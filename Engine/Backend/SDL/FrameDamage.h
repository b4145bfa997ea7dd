#pragma once
// Which parts of a frame must be drawn again, from the draws of this frame and of the last one.
// A draw is known by a key of everything that decides its pixels (texture, tint, corners, clip)
// and by the box it can touch. A pixel keeps its colour when every draw covering it is in both
// frames and those draws keep their order; so the damage is the boxes of the draws that came,
// went, or moved against the others (the ones outside a longest run kept in order). Buffers
// are kept from frame to frame: a standing scene tracks its damage without allocating.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class FrameDamage {
 public:
  /// Pixels [x0, x1) x [y0, y1) of the target, y down.
  struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const Box& other) const {
      return !empty() && !other.empty() && x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
  };

  /// Damage is gathered into at most this many boxes; more are merged into their neighbours.
  static constexpr std::size_t kMaxBoxes = 12;
  /// Damage covering more of the target than this share is drawn as one whole frame.
  static constexpr double kWholeShare = 0.6;

  FrameDamage();

  /// Starts recording the draws of a frame for a `width` x `height` target.
  void Begin(int width, int height);
  /// The next draw of the frame, in drawing order.
  void Add(std::uint64_t key, Box box);
  /// Ends the frame: the boxes to draw again, compared with the frame before. The whole target
  /// after a change of size, after Invalidate, and for the first frame.
  const std::vector<Box>& Finish();
  /// Forgets the last frame (its textures are gone, or the target lost what it showed).
  void Invalidate() { valid_ = false; }

  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint32_t index = 0;
  };

  void Damage(const Box& box);
  void MarkMoved();

  int width_ = 0;
  int height_ = 0;
  bool valid_ = false;
  int lastWidth_ = -1;
  int lastHeight_ = -1;
  std::vector<Box> currentBoxes_;
  std::vector<Box> lastBoxes_;
  std::vector<Entry> current_;
  std::vector<Entry> last_;
  /// For each draw of this frame, its index in the last frame, or -1 when it is new.
  std::vector<std::int32_t> lastIndex_;
  std::vector<std::int32_t> runTails_;
  std::vector<std::int32_t> runLinks_;
  std::vector<char> inRun_;
  std::vector<Box> boxes_;
};

}  // namespace Engine
