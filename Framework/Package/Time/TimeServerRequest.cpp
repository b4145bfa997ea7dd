/*
 * Obtains one trusted timestamp and hands it to a callback. When the device keeps network time,
 * the callback runs before FetchServerTime returns. Otherwise GetRequest and the waiting routine
 * share a FetchResult: the first fills it in, the second watches its done flag and then calls
 * back. Being offline takes the same waiting path with a failure already recorded. ParseHttpDate
 * consumes the header text from the front, piece by piece, and accepts it only if nothing is left
 * over.
 */
#include "Framework/Package/Time/TimeServerRequest.h"

#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>

#include "Engine/Net/WebRequest.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Time/TimeUtil.h"

namespace Halvex::Framework::Time {

namespace {

using Core::PackageType;
using Core::QVR;

// The order matters: a name's index is compared with the chrono weekday encoding, where Sunday is
// 0, and a month's index plus one is its number.
constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads exactly `count` ASCII digits.
bool ReadDigits(std::string_view& text, std::size_t count, int& value) {
  if (text.size() < count) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // The view advances only once all the digits have been accepted, so a failed read leaves the
  // text where it was, although value may already be overwritten.
  text.remove_prefix(count);
  return true;
}

bool ReadLiteral(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

// Index of the three-letter name that `text` starts with.
template <std::size_t N>
std::optional<int> ReadName(std::string_view& text, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    // A literal that does not match consumes nothing, so the next name is tried against the same
    // text.
    if (ReadLiteral(text, names[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Where the outcome of one attempt waits for the task host to pick it up.
struct FetchResult {
  bool done = false;
  bool success = false;
  std::int64_t timestamp = 0;
};

// Ends a request that its routine no longer waits for (the task host went away).
struct AbortUnfinished {
  std::shared_ptr<Engine::WebRequest> request;
  ~AbortUnfinished() {
    // This runs when the routine's frame is destroyed. After a normal wait the request is already
    // done and is left alone; only a routine dropped while waiting aborts it.
    if (request && !request->isDone()) request->Abort();
  }
};

}  // namespace

TimeServerRequest::TimeServerRequest(Config::TimeConfig config) : _config(std::move(config)) {
  // Writing the test as a negated "greater than" also catches NaN, for which every ordered
  // comparison is false; isfinite then rules out infinity.
  if (!(_config.requestTimeout > 0.0f) || !std::isfinite(_config.requestTimeout)) {
    QVR::LogWarning(PackageType::Time, "Time request limit " + Core::StringFormat::ToText(_config.requestTimeout) +
                                           " is not a positive number of seconds; " +
                                           Core::StringFormat::ToText(Config::TimeConfig::DEFAULT_REQUEST_TIMEOUT) +
                                           " used");
    _config.requestTimeout = Config::TimeConfig::DEFAULT_REQUEST_TIMEOUT;
  }
}

void TimeServerRequest::FetchServerTime(OnServerTimeFetched fetchCallback) {
  QVR::Device().Init();
  if (QVR::Device().IsNetworkTimeEnabled()) {
    QVR::Log(PackageType::Time, "Device Auto Detect Network Time On");
    fetchCallback(true, TimeUtil::GetCurrentDeviceTime());
    return;
  }

  QVR::Connectivity().Init();
  const bool connected = QVR::Connectivity().IsConnected();
  // Shared ownership keeps the result alive for both routines after this function has returned.
  auto result = std::make_shared<FetchResult>();
  result->timestamp = TimeUtil::GetCurrentDeviceTime();

  if (connected) {
    Core::GeneralCoroutine::StartCoroutine(GetRequest(_config.uri, [result](bool success, std::int64_t timestamp) {
      result->success = success;
      result->timestamp = timestamp;
      // The flag is set after the other two fields, since it is what releases the waiting routine
      // to read them.
      result->done = true;
    }));
  } else {
    // With no connection, success stays false and the timestamp stays the device time taken above.
    // The callback still goes through the wait, so the caller sees the same timing as for a
    // request.
    result->done = true;
  }

  Core::GeneralCoroutine::WaitUntilReady([result] { return result->done; },
                                         [result, callback = std::move(fetchCallback)] {
                                           callback(result->success, result->timestamp);
                                         });
}

Engine::Routine TimeServerRequest::GetRequest(std::string uri, OnServerTimeFetched onComplete) {
  // The limit is copied before the wait, and the address and callback are parameters held by
  // value, so nothing after the suspension reads a member of this object.
  const double timeout = _config.requestTimeout;
  AbortUnfinished guard;
  std::string failure;
  try {
    guard.request = Engine::WebRequest::Get(std::move(uri));
    guard.request->SetTimeout(timeout);
    guard.request->Send();
  } catch (const std::exception& error) {
    failure = error.what();
    // An exception while setting up the request becomes an ordinary failure. Clearing the pointer
    // skips the wait, which might otherwise never end for a request that was not sent.
    guard.request.reset();
  }

  if (guard.request) {
    const std::shared_ptr<Engine::WebRequest> request = guard.request;
    // A named condition: the compiler mishandles closures that are temporaries of co_await.
    std::function<bool()> finished = [request] { return request->isDone(); };
    co_await Engine::WaitUntil(std::move(finished));
    if (request->result() == Engine::WebRequestResult::ConnectionError) {
      failure = request->error();
    } else if (const std::optional<std::string> date = request->GetResponseHeader("Date"); !date) {
      failure = "the reply has no Date header";
    } else if (const std::optional<std::int64_t> timestamp = ParseHttpDate(*date)) {
      onComplete(true, *timestamp);
      co_return;
    } else {
      // A variable declared in an else-if condition stays in scope in the branches after it, which
      // is why date can be read here.
      failure = "the reply's Date header \"" + *date + "\" is not an HTTP date";
    }
  }

  QVR::LogError(PackageType::Time, "Error: " + failure);
  onComplete(false, TimeUtil::GetCurrentDeviceTime());
}

std::optional<std::int64_t> TimeServerRequest::ParseHttpDate(std::string_view text) {
  const std::optional<int> dayIndex = ReadName(text, kDayNames);
  if (!dayIndex || !ReadLiteral(text, ", ")) return std::nullopt;
  Core::DateTime date;
  date.kind = Core::DateTimeKind::Utc;
  if (!ReadDigits(text, 2, date.day) || !ReadLiteral(text, " ")) return std::nullopt;
  const std::optional<int> monthIndex = ReadName(text, kMonthNames);
  if (!monthIndex || !ReadLiteral(text, " ")) return std::nullopt;
  date.month = *monthIndex + 1;
  if (!ReadDigits(text, 4, date.year) || !ReadLiteral(text, " ")) return std::nullopt;
  if (!ReadDigits(text, 2, date.hour) || !ReadLiteral(text, ":") || !ReadDigits(text, 2, date.minute) ||
      !ReadLiteral(text, ":") || !ReadDigits(text, 2, date.second) || !ReadLiteral(text, " GMT") || !text.empty()) {
    return std::nullopt;
  }
  // The digit reads check only the form and would let through a day of 99, so the ranges are
  // checked before the calendar conversion.
  if (!date.IsValid()) return std::nullopt;

  using namespace std::chrono;
  const year_month_day calendar{year(date.year), month(static_cast<unsigned>(date.month)),
                                day(static_cast<unsigned>(date.day))};
  // For "Tue, 15 Nov 1994" the name gives index 2 and the calendar also gives 2; "Mon" would give
  // 1 and be refused.
  if (static_cast<int>(weekday(sys_days(calendar)).c_encoding()) != *dayIndex) return std::nullopt;
  return Core::GeneralUtility::ConvertToUnixTimeStamp(date);
}

}  // namespace Halvex::Framework::Time
