/*
 * Joins a failure code to a message that is built once, in the constructor, and then only read.
 * The codes also have a name table, which EnumMembers picks by type.
 */
#pragma once
// A file-store failure as callers receive it: a plain record handed to their failure callback,
// never thrown.
#include <array>
#include <span>
#include <string>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Storage {

// A new code needs an entry and a larger count in the table below, and its own case in
// GenerateDescription.
enum class StorageExceptionCode {
  IntegratorVendorError = 0,
  PackageNotInitialized = 1,
  StorageNotReady = 2,
  FileNotFound = 3,
  AllTaskFailed = 4,
};

inline constexpr std::array<Core::EnumMember<StorageExceptionCode>, 5> kStorageExceptionCodeMembers = {{
    {"IntegratorVendorError", StorageExceptionCode::IntegratorVendorError},
    {"PackageNotInitialized", StorageExceptionCode::PackageNotInitialized},
    {"StorageNotReady", StorageExceptionCode::StorageNotReady},
    {"FileNotFound", StorageExceptionCode::FileNotFound},
    {"AllTaskFailed", StorageExceptionCode::AllTaskFailed},
}};

// The span points into a constant with static lifetime, so it stays valid after the call.
constexpr std::span<const Core::EnumMember<StorageExceptionCode>> EnumMembers(StorageExceptionCode) {
  return kStorageExceptionCodeMembers;
}

class StorageException {
 public:
  /// `error` is used only by IntegratorVendorError; every other code has its own message.
  StorageException(StorageExceptionCode code, const std::string& error)
      : _code(code), _message(GenerateDescription(code, error)) {}

  StorageExceptionCode code() const { return _code; }
  const std::string& message() const { return _message; }

  // Static, so the constructor can call it while the object is still being built.
  // IntegratorVendorError with "Invalid path: x" gives "Integrator Vendor Error: Invalid path: x",
  // while AllTaskFailed drops the text it is given and gives "All Task in Bulk Failed".
  static std::string GenerateDescription(StorageExceptionCode code, const std::string& error) {
    switch (code) {
      case StorageExceptionCode::IntegratorVendorError: return "Integrator Vendor Error: " + error;
      case StorageExceptionCode::PackageNotInitialized: return "Package not Initialized";
      case StorageExceptionCode::FileNotFound: return "File Not Found";
      case StorageExceptionCode::AllTaskFailed: return "All Task in Bulk Failed";
      case StorageExceptionCode::StorageNotReady: break;
    }
    return "Unknown Error";
  }

 private:
  StorageExceptionCode _code;
  std::string _message;
};

}  // namespace Halvex::Framework::Storage
