// Numbers as text, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Digits and nothing else, and no more than fit.
std::optional<int> parseWholeNumber(std::string_view text);

// "1,234,567"
std::string formatThousands(int value);

// As few digits as tell the value apart, and never an exponent: "205", "2.75".
std::string formatDecimal(float value);

}  // namespace shell
