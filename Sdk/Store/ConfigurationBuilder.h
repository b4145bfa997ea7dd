#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Sdk/Store/Product.h"

namespace Sdk::Store {

/// The products a store is started with.
class ConfigurationBuilder {
 public:
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products_.push_back({std::move(id), type});
    return *this;
  }
  const std::vector<ProductDefinition>& Products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

}  // namespace Sdk::Store
