// The "Date" header of the trusted-time request, as any server (or anyone between) sends it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Framework/Package/Time/TimeServerRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)Halvex::Framework::Time::TimeServerRequest::ParseHttpDate(text);
  return 0;
}
