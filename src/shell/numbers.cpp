/*
 * Converts numbers to text and back with functions that ignore the locale, so the text does not
 * depend on the system's settings.
 */
#include "shell/numbers.h"

#include <array>
#include <charconv>

namespace shell {

std::optional<int> parseWholeNumber(std::string_view text) {
  // from_chars would take a minus sign; a plus sign or a leading space it refuses by itself.
  if (text.starts_with('-')) return std::nullopt;
  int value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Empty text or overflow sets the error; in "12a" the end stops short of the last character.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string formatThousands(int value) {
  constexpr std::size_t groupSize = 3;
  std::string text = std::to_string(value);
  const std::size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so a comma does not shift the places still to come: 1234567 becomes
  // 1234,567, then 1,234,567. Counting from firstDigit keeps -123456 from becoming -,123,456.
  for (std::size_t end = text.size(); end > firstDigit + groupSize; end -= groupSize) {
    text.insert(end - groupSize, 1, ',');
  }
  return text;
}

std::string formatDecimal(float value) {
  std::array<char, 64> buffer{};  // holds any float
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

}  // namespace shell
