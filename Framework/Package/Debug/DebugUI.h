#pragma once
// Base of every control of the debug panel: a caption, an optional caption label, and an
// optional owner whose death takes the control with it.
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Halvex::Framework::Debug {

class DebugUI : public Engine::Behaviour {
 public:
  /// Writes the caption into the label, names the object after it and keeps it.
  void SetCaption(const std::string& Caption);
  void Show(bool val);
  const std::string& Caption() const { return caption; }

  void SetCaptionText(Engine::Ref<Engine::Text> text) { captionText = text; }
  Engine::Text* CaptionText() const { return captionText.Get(); }

  /// Ties the control to `owner`: once the owner is destroyed the control removes itself
  /// before any of its callbacks could reach the dead object.
  void SetOwner(Engine::Ref<Engine::Object> owner);
  /// Called when the control removes itself for a dead owner.
  void SetRemoveHandler(std::function<void(DebugUI&)> handler) { removeHandler_ = std::move(handler); }

 protected:
  DebugUI() = default;
  /// True, after the control took itself away, when its owner is gone.
  bool OwnerGone();

  /// The getter's value, or none when it threw; the first failure is logged, later ones are
  /// not, so a broken getter costs one line rather than one per frame.
  template <class F>
  auto Read(const F& getter) -> std::optional<decltype(getter())> {
    try {
      auto value = getter();
      getterFailed_ = false;
      return value;
    } catch (const std::exception& error) {
      ReportGetterFailure(error.what());
    } catch (...) {
      ReportGetterFailure("unknown error");
    }
    return std::nullopt;
  }
  /// What a read-out shows while its getter fails.
  static constexpr const char* FAILED_VALUE = "<error>";

  Engine::Ref<Engine::Text> captionText;
  std::string caption;

 private:
  Engine::Ref<Engine::Object> owner_;
  bool owned_ = false;
  std::function<void(DebugUI&)> removeHandler_;
  bool getterFailed_ = false;

  void ReportGetterFailure(const char* what);
};

}  // namespace Halvex::Framework::Debug
