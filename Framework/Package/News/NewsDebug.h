#pragma once
#include <map>
#include <memory>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Halvex::Framework::News {

/// The news package's tabs of the debug panel: the header's items one at a time with their
/// picture, and the package's state. Until the header has been processed the item rows show
/// empty texts and no picture.
class NewsDebug {
 public:
  static constexpr const char* DATA_TAB = "QVR/Package/News/News Data";
  static constexpr const char* STATUS_TAB = "QVR/Package/News/Status";
  static constexpr const char* NOT_ASSIGNED = "not assigned";

  void Init();

 private:
  struct Selection {
    int index = 0;
    /// The pictures shown so far, by image path, made from the items' bytes on first look.
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> sprites;
  };
  std::shared_ptr<Selection> selection_ = std::make_shared<Selection>();
};

}  // namespace Halvex::Framework::News
