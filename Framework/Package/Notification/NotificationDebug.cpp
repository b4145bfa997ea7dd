/*
 * Fills two tabs of the debug panel with rows that edit a shared set of fields and buttons that
 * act on them. The local tab calls the notification manager directly, while the push tab builds a
 * data map and gives it to the handler passed to Init. The rows hold the fields by shared pointer,
 * so they keep working after the NotificationDebug object is gone.
 */
#include "Framework/Package/Notification/NotificationDebug.h"

#include <charconv>
#include <map>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Notification/INotificationHandler.h"
#include "Framework/Package/Notification/NotificationManager.h"

namespace Halvex::Framework::Notification {

// Accepts a text only if the number uses up all of it: "42" and "-5" pass, while "12a", " 7" and
// "+7" do not. A number too large for int, such as "3000000000", is reported as an error and
// refused too.
std::optional<int> NotificationDebug::ParseWholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void NotificationDebug::Init(INotificationHandler* handler) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  // The lambdas capture this copy and not `this`, because NotificationManager calls Init on a
  // temporary that is destroyed right afterwards.
  const std::shared_ptr<Fields> fields = fields_;
  fields->_handler = handler;
  using Debug::DebugInputType;

  debug.AddToggle(
      "Is Enabled", LOCAL_TAB, [] { return Core::QVR::Notification().IsLocalNotificationEnabled(); },
      [](bool value) { Core::QVR::Notification().EnableLocalNotification(value); });
  // Text that does not parse leaves the old id in place. Negative ids are accepted here, unlike
  // negative delays below.
  debug.AddInput(
      "Set ID", LOCAL_TAB, [fields] { return std::to_string(fields->_id); },
      [fields](const std::string& text) {
        if (const std::optional<int> id = ParseWholeNumber(text)) fields->_id = *id;
      },
      DebugInputType::IntegerNumber);
  debug.AddInput(
      "Title", LOCAL_TAB, [fields] { return fields->_title; },
      [fields](const std::string& text) { fields->_title = text; }, DebugInputType::Standard);
  debug.AddInput(
      "Message", LOCAL_TAB, [fields] { return fields->_message; },
      [fields](const std::string& text) { fields->_message = text; }, DebugInputType::Standard);
  debug.AddInput(
      "Delay", LOCAL_TAB, [fields] { return std::to_string(fields->_delay); },
      [fields](const std::string& text) {
        // A delay before now would schedule into the past: refused like any other non-number.
        if (const std::optional<int> delay = ParseWholeNumber(text); delay && *delay >= 0) fields->_delay = *delay;
      },
      DebugInputType::IntegerNumber);
  // The fields are read when the button is pressed, so the latest edits count. The manager's own
  // checks still apply, so nothing is scheduled while local notifications are disabled.
  debug.AddButton("Schedule Local Notif", LOCAL_TAB, [fields] {
    Core::QVR::Notification().ScheduleLocalNotification(
        NotificationData(fields->_id, fields->_title, fields->_message, fields->_delay));
  });
  debug.AddButton("Cancel All", LOCAL_TAB, [] { Core::QVR::Notification().CancelAllPendingLocalNotification(); });
  debug.AddButton("Clear All", LOCAL_TAB, [] { Core::QVR::Notification().ClearAllDisplayedNotification(); });

  // The stored index counts from 0 while the labels count from 1, so "3" stands for index 2. The
  // labels must match SLOTS in number.
  debug.AddDropdown(
      "Push Data Index", PUSH_TAB, [fields] { return fields->_index; },
      [fields](int value) {
        // Keeps the index within 0 to 4, since the Key and Value rows use it to access the arrays
        // without a check of their own.
        if (value >= 0 && value < static_cast<int>(SLOTS)) fields->_index = value;
      },
      {"1", "2", "3", "4", "5"});
  // This row and the next show the slot picked in the dropdown, so one pair of inputs edits all
  // five slots.
  debug.AddInput(
      "Key", PUSH_TAB, [fields] { return fields->_keys[static_cast<std::size_t>(fields->_index)]; },
      [fields](const std::string& text) { fields->_keys[static_cast<std::size_t>(fields->_index)] = text; },
      DebugInputType::Standard);
  debug.AddInput(
      "Value", PUSH_TAB, [fields] { return fields->_vals[static_cast<std::size_t>(fields->_index)]; },
      [fields](const std::string& text) { fields->_vals[static_cast<std::size_t>(fields->_index)] = text; },
      DebugInputType::Standard);
  debug.AddButton("Test Push Notif", PUSH_TAB, [fields] {
    std::map<std::string, std::string> data;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
      // Slots with an empty key or value are left out. If two slots share a key, the lower one
      // wins, because emplace does not replace: "a"="1" in the first slot and "a"="2" in the third
      // send "1".
      if (!fields->_keys[slot].empty() && !fields->_vals[slot].empty()) data.emplace(fields->_keys[slot], fields->_vals[slot]);
    }
    // Called even when no slot is filled in; the handler then gets an empty map.
    if (fields->_handler != nullptr) fields->_handler->ProcessPushNotificationData(data);
  });
}

}  // namespace Halvex::Framework::Notification
