/*
 * Lists the kinds of message a help box can show.
 */
#pragma once

namespace Halvex::Framework::PropertyDrawer {

enum class HelpBoxMessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

}  // namespace Halvex::Framework::PropertyDrawer
