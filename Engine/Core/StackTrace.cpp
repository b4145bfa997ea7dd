/*
 * Turns return addresses into readable text, one line a frame. CaptureStackTrace collects the
 * addresses of the calling thread, SymbolizeFrames formats them, and Demangle makes the C++ names
 * legible.
 */
#include "Engine/Core/StackTrace.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <execinfo.h>

#include "Engine/Core/ThrowTrace.h"

namespace Engine {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. A name it
  // rejects is returned unchanged.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

namespace detail {

std::string SymbolizeFrames(void* const* frames, int count) {
  std::string text;
  if (count <= 0) return text;
  // backtrace_symbols returns a single malloc block holding the pointers and strings, so only the
  // outer pointer is freed.
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  for (int i = 0; i < count; ++i) {
    std::string line = symbols ? symbols.get()[i] : "?";
    // "binary(mangled+0x12) [0xaddr]": demangle the part between '(' and '+'.
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // "app(_Z3foov+0x12)" gains the prefix "foo()"; "app(+0x12)" has no name between the marks and
    // stays as it is.
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
      const std::string name = line.substr(open + 1, plus - open - 1);
      line = Demangle(name.c_str()) + "  " + line;
    }
    text += "  at ";
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace detail

std::string CaptureStackTrace(int skipFrames) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  // Frame 0 is this function, so a skip of 1 starts at the caller; skipping everything yields
  // empty text.
  const int skip = skipFrames < count ? skipFrames : count;
  return detail::SymbolizeFrames(frames + skip, count - skip);
}

}  // namespace Engine
