#pragma once
#include <string>

namespace Engine {

/// The calling thread's stack as text, one frame a line, innermost first.
std::string CaptureStackTrace(int skipFrames = 1);

/// The stack text recorded when the exception now being handled was thrown, or empty when
/// the throw was not observed (then callers fall back to the stack at the catch site).
std::string CurrentExceptionThrowTrace();

/// Demangled name of a C++ type name.
std::string Demangle(const char* mangled);

}  // namespace Engine
