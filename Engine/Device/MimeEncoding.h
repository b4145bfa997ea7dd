#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The encodings of internet mail that a plain-text message needs.
class MimeEncoding {
 public:
  enum class Words { Allowed, Forbidden };  // addresses may not be encoded-words

  /// Base64 with padding, no line breaks.
  static std::string Base64(std::string_view data);
  /// Quoted-printable of text whose line ends are CRLF; output lines stay within 76 characters.
  static std::string QuotedPrintable(std::string_view text);
  /// Every line end (CRLF, LF or a lone CR) as CRLF.
  static std::string CrlfLineEnds(std::string_view text);
  /// True when `text` may travel as 7bit: printable ASCII and tabs, CRLF line ends, lines of at
  /// most 76 characters that do not end in white space.
  static bool Is7BitSafe(std::string_view crlfText);

  /// The value with every line break (and the white space around it) turned into one space,
  /// other control characters except tab removed and outer white space trimmed: it can never
  /// start another header.
  static std::string HeaderValue(std::string_view value);
  /// "Name: value" and CRLF, folded at white space to 78 characters; a value that is not plain
  /// ASCII, holds "=?" or a word too long to fold is written as UTF-8 encoded-words when allowed.
  static std::string HeaderField(std::string_view name, std::string_view value, Words words = Words::Allowed);
};

}  // namespace Engine
