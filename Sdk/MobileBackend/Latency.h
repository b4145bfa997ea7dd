#pragma once
#include <functional>

namespace Sdk::MobileBackend {

/// How long the stand-in takes to answer, in seconds of real time. 0 answers inside the call;
/// a negative value (kNever) never answers.
class Latency {
 public:
  static constexpr float kNever = -1.0f;

  /// Runs `action` after `seconds` of real time, on the main thread in a frame's routine step.
  /// Without a running engine a positive delay cannot pass, so the action runs at once.
  static void After(float seconds, std::function<void()> action);
};

}  // namespace Sdk::MobileBackend
