#include "game/state/big_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/local_clock.h"

namespace pellmire {

namespace {

constexpr std::array<double, 16> kPowersOf1000 = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                                  1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
constexpr int kAlignLimit = 16;  // operands this far apart cannot affect each other
constexpr std::array<const char*, 5> kMagnitudeNames = {"", "K", "M", "B", "T"};
constexpr std::string_view kNegativeSuffix = "\u1D57\u02B0";  // "ᵗʰ"
constexpr std::size_t kMaxNameLetters = 7;
// Seven letters name magnitudes past the end of int ("zzzzzzz" is about 8e9).
// Names are read up to half of int's range, far beyond any money the game
// reaches and far enough from the end that bringing the coefficient into range
// cannot overflow the magnitude.
constexpr long long kMaxMagnitude = std::numeric_limits<int>::max() / 2;

int Sign(double v) {
  return (v > 0) - (v < 0);
}

// Two decimals, rounded half away from zero on the exact binary value. printf
// rounds exact ties to even, so ties (only possible when the expansion ends at
// the third decimal with a 5) are found and rounded by hand.
bool IsExactTie(double value) {
  // Cheap filter first: only values within a hair of x.xx5 can be ties.
  const double scaled = std::fabs(value) * 1000;
  const double nearest = std::round(scaled);
  if (std::fabs(scaled - nearest) > 1e-6 || std::fmod(nearest, 10) != 5) return false;
  char exact[96];
  // A double below 1000 has at most 60 decimals in its exact expansion.
  std::snprintf(exact, sizeof exact, "%.60f", std::fabs(value));
  const char* point = std::strchr(exact, '.');
  if (point == nullptr || point[3] != '5') return false;
  for (const char* p = point + 4; *p != '\0'; ++p) {
    if (*p != '0') return false;
  }
  return true;
}

void AppendTwoDecimals(std::string& out, double value) {
  const bool tie = IsExactTie(value);
  char text[64];
  if (tie) {
    const double rounded = (std::floor(std::fabs(value) * 100.0) + 1.0) / 100.0;
    std::snprintf(text, sizeof text, "%s%.2f", value < 0 ? "-" : "", rounded);
  } else {
    std::snprintf(text, sizeof text, "%.2f", value);
  }
  // Rounding carries 999.995 .. 999.999 up to "1000.00", which reads back as
  // 1K and is then written "1K"; it is written so at once.
  if (std::strcmp(text, "1000.00") == 0 || std::strcmp(text, "-1000.00") == 0) {
    out += value < 0 ? "-1K" : "1K";
    return;
  }
  out += text;
}

void AppendName(std::string& out, int magnitude) {
  const int size = std::abs(magnitude);
  if (size < static_cast<int>(kMagnitudeNames.size())) {
    out += kMagnitudeNames[static_cast<std::size_t>(size)];
  } else {
    // a..z, aa..zz, aaa..: bijective base 26 of (size - 5), counted from "a" = 0.
    char letters[16];
    int count = 0;
    long long k = static_cast<long long>(size) - 5 + 1;
    while (k > 0 && count < static_cast<int>(sizeof letters)) {
      --k;
      letters[count++] = static_cast<char>('a' + k % 26);
      k /= 26;
    }
    while (count > 0)
      out += letters[--count];
  }
  if (magnitude < 0) out += kNegativeSuffix;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A single-precision number in US-English form: optional sign, digits with ","
// group separators after the first digit, optional "." and decimals.
bool ParseFloatText(std::string_view text, float& out) {
  std::size_t at = 0;
  while (at < text.size() && IsSpace(text[at]))
    ++at;
  std::size_t end = text.size();
  while (end > at && IsSpace(text[end - 1]))
    --end;
  char clean[128];
  std::size_t length = 0;
  if (at < end && (text[at] == '-' || text[at] == '+')) clean[length++] = text[at++];
  bool digits = false;
  bool point = false;
  for (; at < end; ++at) {
    const char c = text[at];
    if (length + 1 >= sizeof clean) return false;
    if (c >= '0' && c <= '9') {
      digits = true;
      clean[length++] = c;
    } else if (c == ',' && digits && !point) {
      continue;  // digit-group separator
    } else if (c == '.' && !point) {
      point = true;
      clean[length++] = c;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  clean[length] = '\0';
  out = std::strtof(clean, nullptr);  // an overflow gives infinity, which reads as zero
  // The float nearest the text may lie just below it, and the string form cuts
  // (not rounds) beyond the hundredths: "88.88K" would read back as 88.8799 and
  // be saved as "88.87K", a little less money on every load. The float one step
  // further from zero is not below the text, so the text comes back as it was.
  if (std::isfinite(out) &&
      std::fabs(static_cast<double>(out)) < std::fabs(std::strtod(clean, nullptr))) {
    out = std::nextafter(out, std::copysign(std::numeric_limits<float>::infinity(), out));
  }
  return true;
}

bool ParseMagnitude(std::string_view name, int& out) {
  if (name.empty()) {
    out = 0;
    return true;
  }
  bool negative = false;
  if (name.size() >= kNegativeSuffix.size() &&
      name.substr(name.size() - kNegativeSuffix.size()) == kNegativeSuffix) {
    name.remove_suffix(kNegativeSuffix.size());
    negative = true;
  }
  if (name.size() > kMaxNameLetters) return false;
  int magnitude = 0;
  if (name.size() == 1 && (name[0] == 'K' || name[0] == 'M' || name[0] == 'B' || name[0] == 'T')) {
    magnitude = name[0] == 'K' ? 1 : name[0] == 'M' ? 2 : name[0] == 'B' ? 3 : 4;
  } else {
    long long sum = 0;
    long long place = 1;
    for (std::size_t p = 0; p < name.size(); ++p) {
      const char c = name[name.size() - 1 - p];
      if (c < 'a' || c > 'z') return false;
      const int j = c - 'a';
      sum += (p == 0 ? j : (j + 1)) * place;
      place *= 26;
    }
    if (sum + 5 > kMaxMagnitude) return false;
    magnitude = static_cast<int>(sum + 5);
  }
  out = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

BigNumber::BigNumber(double value) : coefficient(value), magnitude(0) {
  Normalize();
}

BigNumber::BigNumber(double c, int m) : coefficient(c), magnitude(m) {
  Normalize();
}

void BigNumber::Normalize() {
  if (coefficient == 0 || !std::isfinite(coefficient)) {
    coefficient = 0;
    magnitude = 0;
    return;
  }
  while (std::fabs(coefficient) < 0.01) {
    coefficient *= 1000;
    --magnitude;
  }
  while (std::fabs(coefficient) >= 1000) {
    coefficient /= 1000;
    ++magnitude;
  }
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
  if (magnitude == other.magnitude) return {coefficient + other.coefficient, magnitude};
  const BigNumber& larger = magnitude > other.magnitude ? *this : other;
  const BigNumber& smaller = magnitude > other.magnitude ? other : *this;
  const int d = larger.magnitude - smaller.magnitude;
  if (d >= kAlignLimit) return larger;
  return {larger.coefficient + smaller.coefficient / kPowersOf1000[static_cast<std::size_t>(d)],
          larger.magnitude};
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
  if (magnitude == other.magnitude) return {coefficient - other.coefficient, magnitude};
  if (magnitude > other.magnitude) {
    const int d = magnitude - other.magnitude;
    if (d >= kAlignLimit) return *this;
    return {coefficient - other.coefficient / kPowersOf1000[static_cast<std::size_t>(d)],
            magnitude};
  }
  const int d = other.magnitude - magnitude;
  // So far apart that this value vanishes beside the other.
  if (d >= kAlignLimit) return {-other.coefficient, other.magnitude};
  return {coefficient / kPowersOf1000[static_cast<std::size_t>(d)] - other.coefficient,
          other.magnitude};
}

BigNumber BigNumber::operator*(double factor) const {
  return {coefficient * factor, magnitude};
}

BigNumber BigNumber::operator/(const BigNumber& other) const {
  return {coefficient / other.coefficient, magnitude - other.magnitude};
}

int BigNumber::Compare(const BigNumber& other) const {
  const int sign = Sign(coefficient);
  const int otherSign = Sign(other.coefficient);
  if (sign != otherSign) return sign < otherSign ? -1 : 1;
  if (sign == 0) return 0;
  double mine = coefficient;
  double theirs = other.coefficient;
  if (magnitude != other.magnitude) {
    const int d = std::abs(magnitude - other.magnitude);
    if (d >= kAlignLimit) {
      // The larger magnitude is the larger size; its sign says which way.
      const bool mineLarger = magnitude > other.magnitude;
      return (mineLarger == (sign > 0)) ? 1 : -1;
    }
    if (magnitude > other.magnitude) {
      mine *= kPowersOf1000[static_cast<std::size_t>(d)];
    } else {
      theirs *= kPowersOf1000[static_cast<std::size_t>(d)];
    }
  }
  return (mine > theirs) - (mine < theirs);
}

double BigNumber::ToDouble() const {
  if (coefficient == 0) return 0;
  if (magnitude == 0) return coefficient;
  return coefficient * std::pow(1000.0, magnitude);
}

void BigNumber::AppendTo(std::string& out) const {
  if (magnitude == 0) {
    AppendTwoDecimals(out, coefficient);
    return;
  }
  // Below 1K a value reads better in full ("500.00", not "0.5K"). Only for
  // thousands: at magnitude -1 the same rule would print 0.0005 as "500.00",
  // which reads back a million times too large.
  // By size: -881K is not below 1K, and in full it would need more digits than
  // a save reads back.
  if (magnitude == 1 && std::fabs(coefficient) < 1) {
    AppendTwoDecimals(out, coefficient * 1000);
    return;
  }
  const double whole = std::trunc(coefficient);
  // In double precision on purpose: 1.2 gives 19 hundredths, as the saves have it.
  const auto hundredths =
      static_cast<int>(std::trunc((std::fabs(coefficient) - std::fabs(whole)) * 100));
  char text[32];
  int length = std::snprintf(text, sizeof text, "%s%lld", coefficient < 0 ? "-" : "",
                             static_cast<long long>(std::fabs(whole)));
  if (hundredths > 0) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%02d",
                            hundredths);
    while (text[length - 1] == '0')
      text[--length] = '\0';
  }
  out.append(text, static_cast<std::size_t>(length));
  AppendName(out, magnitude);
}

std::string BigNumber::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

std::string BigNumber::MagnitudeName(int magnitude) {
  std::string out;
  AppendName(out, magnitude);
  return out;
}

bool BigNumber::TryParse(std::string_view text, BigNumber& out) {
  out = BigNumber();
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin]))
    ++begin;
  while (end > begin && IsSpace(text[end - 1]))
    --end;
  text = text.substr(begin, end - begin);
  if (text.empty()) return false;

  std::string_view numberText;
  std::string_view nameText;
  const auto spaces = static_cast<int>(std::count(text.begin(), text.end(), ' '));
  if (spaces >= 2) return false;
  if (spaces == 1) {
    const std::size_t space = text.find(' ');
    numberText = text.substr(0, space);
    nameText = text.substr(space + 1);
  } else {
    std::size_t split = 0;
    while (split < text.size() &&
           ((text[split] >= '0' && text[split] <= '9') || text[split] == '.' ||
            text[split] == ',' || text[split] == '-')) {
      ++split;
    }
    if (split == 0) return false;
    numberText = text.substr(0, split);
    nameText = text.substr(split);
  }
  float value = 0;
  int magnitude = 0;
  if (!ParseFloatText(numberText, value) || !ParseMagnitude(nameText, magnitude)) return false;
  out = BigNumber(static_cast<double>(value), magnitude);
  return true;
}

BigNumber BigNumber::Parse(std::string_view text) {
  BigNumber value;
  TryParse(text, value);
  return value;
}

std::string NumFormatting(int num) {
  if (num >= 0 && num < 10) return "0" + std::to_string(num);
  return std::to_string(num);
}

std::string GetStringByTime(int sec) {
  if (sec < 0) sec = 0;  // a countdown that overshoots shows zero, not "0-1:0-5"
  if (sec < 3600) return NumFormatting(sec / 60) + ":" + NumFormatting(sec % 60);
  return NumFormatting(sec / 3600) + ":" + NumFormatting(sec % 3600 / 60) + ":" +
         NumFormatting(sec % 60);
}

std::int64_t DateTime2SecondTime(int year, int month, int day, int hour, int minute, int second) {
  return engine::SecondsSinceYear1(year, month, day, hour, minute, second);
}

}  // namespace pellmire
