#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// One part of a multipart form: a plain field, or a file when `fileName` is set.
struct FormPart {
  std::string name;
  std::vector<std::uint8_t> data;
  std::string fileName;
  /// Empty: none for a field, "application/octet-stream" for a file.
  std::string contentType;

  static FormPart Field(std::string name, std::string_view value, std::string contentType = {}) {
    return FormPart{std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), {}, std::move(contentType)};
  }
  static FormPart File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                       std::string contentType = "application/octet-stream") {
    return FormPart{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
  }
};

}  // namespace Engine
