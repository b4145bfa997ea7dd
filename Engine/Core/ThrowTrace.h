/*
 * Declares the frame formatter shared by stack capture and throw tracing.
 */
#pragma once
#include <string>

namespace Engine::detail {
std::string SymbolizeFrames(void* const* frames, int count);
}
