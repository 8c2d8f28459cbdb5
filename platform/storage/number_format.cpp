/*
 * Formats and parses floats with a decimal separator shared by the whole process. The conversions
 * work with a point whatever the C locale is, and the separator is swapped in afterwards or out
 * beforehand.
 */
#include "platform/storage/number_format.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char kPoint = '.';

std::atomic<char>& Separator() {
  static std::atomic<char> separator{kPoint};
  return separator;
}

}  // namespace

char NumberFormat::DecimalSeparator() {
  return Separator().load();
}

void NumberFormat::SetDecimalSeparator(char separator) {
  Separator().store(separator);
}

std::string NumberFormat::FormatFloat(float value, int decimals) {
  // Large enough for the widest float in fixed notation at any precision to_chars is given.
  std::array<char, 128> buffer{};
  // At most a sign, 39 integer digits, the point and 60 decimals are written, 101 characters in
  // all.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, std::clamp(decimals, 0, 60));
  std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
  std::replace(text.begin(), text.end(), kPoint, DecimalSeparator());
  return text;
}

bool NumberFormat::ParseFloat(std::string_view text, float& out) {
  const char separator = DecimalSeparator();
  // With a comma set, "1,5" parses as 1.5 but "1.5" is refused.
  if (separator != kPoint && text.find(kPoint) != std::string_view::npos) return false;
  std::string canonical(text);
  std::replace(canonical.begin(), canonical.end(), separator, kPoint);
  const char* first = canonical.data();
  const char* last = first + canonical.size();
  float value = 0;
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  // Trailing text fails the end test, and the finite test rejects "inf" and "nan", which
  // from_chars accepts.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace engine
