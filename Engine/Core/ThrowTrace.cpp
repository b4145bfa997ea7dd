// Records the stack at every throw so that an exception caught far away (the frame loop)
// can still be reported with the place it came from. This file must not include <cxxabi.h>:
// it defines the runtime's throw entry itself and forwards to the real one.
#include <dlfcn.h>
#include <execinfo.h>

#include <string>
#include <typeinfo>

#include "Engine/Core/StackTrace.h"
#include "Engine/Core/ThrowTrace.h"

namespace {
constexpr int kMaxFrames = 48;
thread_local void* t_frames[kMaxFrames];
thread_local int t_count = 0;
thread_local const std::type_info* t_type = nullptr;

using ThrowFunction = void (*)(void*, std::type_info*, void (*)(void*));
}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*destructor)(void*)) {
  static const ThrowFunction real = reinterpret_cast<ThrowFunction>(dlsym(RTLD_NEXT, "__cxa_throw"));
  t_count = backtrace(t_frames, kMaxFrames);
  t_type = type;
  real(thrown, type, destructor);
  __builtin_unreachable();
}

namespace abi_probe {
extern "C" std::type_info* __cxa_current_exception_type();
}

namespace Engine {

std::string CurrentExceptionThrowTrace() {
  const std::type_info* current = abi_probe::__cxa_current_exception_type();
  if (current == nullptr || t_type == nullptr || *current != *t_type || t_count <= 1) return {};
  // Frame 0 is the throw hook itself.
  return detail::SymbolizeFrames(t_frames + 1, t_count - 1);
}

}  // namespace Engine
