#pragma once

namespace Halvex::Vadozu::Pyrel::Analytics {

/// What happened to the flying reward; the lower-case name ends its event name.
enum class PayloadPeriodicAction { Appear = 0, Clicked = 1, Accepted = 2 };

}  // namespace Halvex::Vadozu::Pyrel::Analytics
