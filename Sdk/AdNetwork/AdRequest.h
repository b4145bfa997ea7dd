#pragma once
#include <map>
#include <string>
#include <utility>

namespace Sdk::AdNetwork {

/// What one ad load asks the network for: key-value extras such as the consent flag.
class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddExtra(std::string key, std::string value) {
      extras_[std::move(key)] = std::move(value);
      return *this;
    }
    AdRequest Build() const { return AdRequest(extras_); }

   private:
    std::map<std::string, std::string> extras_;
  };

  AdRequest() = default;
  const std::map<std::string, std::string>& Extras() const { return extras_; }

 private:
  explicit AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}
  std::map<std::string, std::string> extras_;
};

}  // namespace Sdk::AdNetwork
