#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Replaces a file's content so that a reader, or a process killed half-way, sees either the
/// old content or the new one, never a mix. Throws std::runtime_error when it cannot.
void WriteFileAtomic(const std::string& path, std::string_view content);

}  // namespace Engine
