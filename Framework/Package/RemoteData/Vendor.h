#pragma once

namespace Halvex::Framework::RemoteData {

/// The back ends remote configuration can use.
enum class Vendor {
  Firebase = 0,
};

}  // namespace Halvex::Framework::RemoteData
