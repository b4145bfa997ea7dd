#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Framework::Notification {

class INotificationHandler;

/// The notification package's tabs of the debug panel: a local notification made from edited
/// fields, and a push message made of up to five key-value slots, handed to the package as if
/// it had arrived.
class NotificationDebug {
 public:
  static constexpr const char* LOCAL_TAB = "QVR/Package/Notification/Local";
  static constexpr const char* PUSH_TAB = "QVR/Package/Notification/Push";
  static constexpr std::size_t SLOTS = 5;

  /// `handler` gets the test push data; it must outlive the panel's rows.
  void Init(INotificationHandler* handler);

  /// The whole text as a 32-bit whole number; nothing for anything else (an empty field
  /// included), and the field then keeps its last number.
  static std::optional<int> ParseWholeNumber(std::string_view text);

 private:
  struct Fields {
    int _id = 0;
    std::string _title = "Tes Title";
    std::string _message = "Tes Message";
    int _delay = 60;
    INotificationHandler* _handler = nullptr;
    int _index = 0;
    std::array<std::string, SLOTS> _keys;
    std::array<std::string, SLOTS> _vals;
  };
  std::shared_ptr<Fields> fields_ = std::make_shared<Fields>();
};

}  // namespace Halvex::Framework::Notification
