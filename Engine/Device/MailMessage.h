#pragma once
#include <cstdint>
#include <string>

namespace Engine {

/// A plain-text internet message (RFC 5322 with MIME), as a mail app receives a draft.
struct MailMessage {
  std::string from;
  std::string to;
  std::string subject;  // UTF-8
  std::string body;     // UTF-8, any line ends
  std::int64_t dateMilliseconds = 0;  // since 1970-01-01 UTC
  std::string messageId;              // without the angle brackets

  /// The message with CRLF line ends. Header values lose their line breaks, so no value can
  /// add a header; a subject that is not plain ASCII becomes encoded-words, and a body that
  /// is not 7-bit safe becomes quoted-printable.
  std::string Compose() const;

  /// "Thu, 01 Jan 2026 00:00:00 +0000".
  static std::string FormatDate(std::int64_t utcMilliseconds);
};

}  // namespace Engine
