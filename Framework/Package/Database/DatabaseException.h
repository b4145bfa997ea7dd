#pragma once
#include <stdexcept>
#include <string>

namespace Halvex::Framework::Database {

/// A table that cannot be loaded (missing, unreadable or malformed) or a refused table name.
class DatabaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Halvex::Framework::Database
