#pragma once
#include <string>

namespace Halvex::Framework::Analytic::Item {

enum class CurrencyFlowType { Get = 0, Spend = 1 };

/// Currency gained or spent; no vendor here takes it.
struct CurrencyFlowItem {
  std::string Id;
  std::string Category;
  CurrencyFlowType Type = CurrencyFlowType::Get;
};

}  // namespace Halvex::Framework::Analytic::Item
