#pragma once

namespace Halvex::Vadozu::Pyrel::UserData {

/// What gems were spent on; the key of `gemPurposes`.
enum class GemPurposeType : int {
  Debug = 0,
  Rename = 1,
  SkipBuilding = 2,
  Shop = 3,
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
