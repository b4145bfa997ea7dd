/*
 * Turns a mail draft into the text of a message. Compose first normalises the body's line ends,
 * because both the 7-bit test and the quoted-printable encoder expect CRLF, then writes the header
 * fields, a blank line and the body.
 */
#include "Engine/Device/MailMessage.h"

#include <cstdio>
#include <ctime>

#include "Engine/Device/MimeEncoding.h"

namespace Engine {

std::string MailMessage::FormatDate(std::int64_t utcMilliseconds) {
  // Floor division, so that a moment before 1970 does not round towards it.
  std::int64_t seconds = utcMilliseconds / 1000;
  // Division truncates towards zero, so -1 ms gives 0 seconds with remainder -1; the step down
  // makes it -1, which is 23:59:59 on 31 December 1969.
  if (utcMilliseconds % 1000 < 0) --seconds;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  // Names are fixed by the format, whatever the process locale.
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[parts.tm_wday], parts.tm_mday,
                kMonths[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

std::string MailMessage::Compose() const {
  using Words = MimeEncoding::Words;
  const std::string text = MimeEncoding::CrlfLineEnds(body);
  const bool plain = MimeEncoding::Is7BitSafe(text);

  std::string out;
  out += MimeEncoding::HeaderField("From", from, Words::Forbidden);
  out += MimeEncoding::HeaderField("To", to, Words::Forbidden);
  out += MimeEncoding::HeaderField("Subject", subject);
  out += MimeEncoding::HeaderField("Date", FormatDate(dateMilliseconds), Words::Forbidden);
  out += MimeEncoding::HeaderField("Message-ID", "<" + messageId + ">", Words::Forbidden);
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: text/plain; charset=UTF-8\r\n";
  out += plain ? "Content-Transfer-Encoding: 7bit\r\n" : "Content-Transfer-Encoding: quoted-printable\r\n";
  out += "\r\n";
  // The flag that chose the Content-Transfer-Encoding line also chooses the body's form, so the
  // two must keep using the same test on the same text.
  out += plain ? text : MimeEncoding::QuotedPrintable(text);
  return out;
}

}  // namespace Engine
