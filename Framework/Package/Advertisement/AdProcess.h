/*
 * Lists the steps an ad source can report and pairs each with its name, so that code working on
 * enumerations in general can walk them through EnumMembers.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Advertisement {

/// One step of an ad's life, as an ad source reports it.
enum class AdProcess {
  Requested = 0,
  Loaded = 1,
  FailedToLoad = 2,
  Shown = 3,
  Clicked = 4,
  Rewarded = 5,
  Closed = 6,
  Finish = 7,
  Success = 8,
  Failure = 9,
};

// The size is written out and the table is filled by hand, so a new step needs an entry here and a
// size of 11.
inline constexpr std::array<Core::EnumMember<AdProcess>, 10> kAdProcessMembers = {{
    {"Requested", AdProcess::Requested},
    {"Loaded", AdProcess::Loaded},
    {"FailedToLoad", AdProcess::FailedToLoad},
    {"Shown", AdProcess::Shown},
    {"Clicked", AdProcess::Clicked},
    {"Rewarded", AdProcess::Rewarded},
    {"Closed", AdProcess::Closed},
    {"Finish", AdProcess::Finish},
    {"Success", AdProcess::Success},
    {"Failure", AdProcess::Failure},
}};

constexpr std::span<const Core::EnumMember<AdProcess>> EnumMembers(AdProcess) { return kAdProcessMembers; }

}  // namespace Halvex::Framework::Advertisement
