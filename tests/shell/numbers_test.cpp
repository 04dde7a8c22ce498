/*
 * Checks that numbers are written with a comma before each group of three digits, and that text is
 * read as a number only if it is all digits and fits.
 */
#include "shell/numbers.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(Numbers, ThousandsAreSetOffFromTheRight) {
  for (const auto& [value, text] : {std::pair{0, "0"},
                                    {999, "999"},
                                    {1000, "1,000"},
                                    {115200, "115,200"},
                                    {1234567, "1,234,567"},
                                    {-100, "-100"},
                                    {-1000, "-1,000"}}) {
    EXPECT_EQ(formatThousands(value), text);
  }
}

TEST(Numbers, OnlyPlainDigitsThatFitAreANumber) {
  EXPECT_EQ(parseWholeNumber("0042"), 42);
  // The long run of nines overflows, and must give no number, not a clamped one.
  for (const char* text : {"", "x", "4x", "-4", "+4", " 4", "4\n", "4.0", "99999999999999999999"}) {
    EXPECT_EQ(parseWholeNumber(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace shell
