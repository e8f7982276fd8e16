#pragma once

#include <string>

// How the screens write amounts.
namespace Game {

// Plain below 100,000; then in K, M or B with at most one decimal.
std::string FormatCash(int value);
// The same, followed by " $".
std::string CashText(int value);

}  // namespace Game
