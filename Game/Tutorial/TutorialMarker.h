#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Tutorial {

/// One guided lesson; the key of the saved `tutorial` map.
enum class TutorialMarker {
  FirstUnlock = 0,
  FirstGacha = 1,
  FirstCollect = 2,
  FirstUpgrade = 3,
  FirstMission = 4,
  AfterFirstMission = 5,
  FirstPrestige = 6,
  FirstStaff = 7,
  AfterFirstStaff = 8,
};

constexpr std::array<std::string_view, 9> EnumMemberNames(TutorialMarker) {
  return {"FirstUnlock", "FirstGacha", "FirstCollect", "FirstUpgrade", "FirstMission",
          "AfterFirstMission", "FirstPrestige", "FirstStaff", "AfterFirstStaff"};
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
