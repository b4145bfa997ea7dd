#pragma once
#include <string>

namespace Engine {

/// A plain-text send intent addressed to one recipient.
struct MailIntent {
  std::string package;  // the mail app asked for; the desktop has none to choose
  std::string address;
  std::string subject;
  std::string body;
};

}  // namespace Engine
