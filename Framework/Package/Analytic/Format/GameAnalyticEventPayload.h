#pragma once
#include <string>
#include <vector>

namespace Halvex::Framework::Analytic::Format {

/// The GameAnalytics form of one event: valued design events and plain ones.
struct GameAnalyticEventPayload {
  struct EventValue {
    std::string Event;
    float Value = 0.0f;
    friend bool operator==(const EventValue&, const EventValue&) = default;
  };

  std::vector<EventValue> EventValues;
  std::vector<std::string> Events;

  void AddEventValue(const std::string& eventName, float value) { EventValues.push_back({eventName, value}); }
  void AddEvent(const std::string& eventName) { Events.push_back(eventName); }
};

}  // namespace Halvex::Framework::Analytic::Format
