/*
 * Formats floats with a fixed number of decimals and parses them back, using the decimal separator
 * currently set. Parsing is strict: text must match that format as a whole, or the output stays
 * untouched.
 */
#include "platform/storage/number_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class NumberFormatTest : public ::testing::Test {
 protected:
  // The separator is static state, so it is put back to a point for whatever test runs next.
  void TearDown() override { NumberFormat::SetDecimalSeparator('.'); }
};

struct FormatCase {
  char separator;
  float value;
  int decimals;
  const char* text;
};

TEST_F(NumberFormatTest, FormatsInTheDeviceFormat) {
  // Zero decimals drop the separator and round, so 2.6 gives "3". Thousands are not grouped:
  // 1234.5 gives "1234,5".
  const FormatCase cases[] = {
      {',', 1.8f, 1, "1,8"},     {',', 0.5f, 2, "0,50"},      {',', -3.25f, 2, "-3,25"},
      {',', 2.6f, 0, "3"},       {',', 1234.5f, 1, "1234,5"}, {'.', 1.8f, 1, "1.8"},
      {'.', 0.125f, 3, "0.125"},
  };
  for (const auto& c : cases) {
    NumberFormat::SetDecimalSeparator(c.separator);
    EXPECT_EQ(NumberFormat::FormatFloat(c.value, c.decimals), c.text);
  }
}

TEST_F(NumberFormatTest, ParsesTheCommaFormat) {
  NumberFormat::SetDecimalSeparator(',');
  const std::pair<const char*, float> cases[] = {
      {"1,8", 1.8f}, {"-0,5", -0.5f}, {"3", 3.0f}, {"0,125", 0.125f}, {"1234,5", 1234.5f}};
  for (const auto& [text, expected] : cases) {
    // A value that no case expects, so a parse that returns true without writing is noticed.
    float out = -99;
    EXPECT_TRUE(NumberFormat::ParseFloat(text, out)) << text;
    EXPECT_EQ(out, expected) << text;
  }
  // What the game wrote comes back as the same number.
  float back = 0;
  ASSERT_TRUE(NumberFormat::ParseFloat(NumberFormat::FormatFloat(0.75f, 2), back));
  EXPECT_EQ(back, 0.75f);
}

TEST_F(NumberFormatTest, RefusesTextThatIsNotANumberInTheCurrentFormat) {
  NumberFormat::SetDecimalSeparator(',');
  // Refused are the other separator, grouping, a lone or doubled comma, surrounding spaces,
  // trailing letters, exponents and the special names that C's own parser would accept.
  for (const char* text :
       {"1.8", "1.000,5", "", ",", "abc", "1,8x", "1,,8", " 1,8", "1,8 ", "1e5", "inf", "nan"}) {
    float out = 42;
    EXPECT_FALSE(NumberFormat::ParseFloat(text, out)) << text;
    EXPECT_EQ(out, 42) << text;
  }
  // The same two kinds of text swap roles once the separator changes.
  NumberFormat::SetDecimalSeparator('.');
  float out = 42;
  EXPECT_FALSE(NumberFormat::ParseFloat("1,8", out));
  EXPECT_TRUE(NumberFormat::ParseFloat("1.8", out));
  EXPECT_EQ(out, 1.8f);
}

}  // namespace
}  // namespace engine
