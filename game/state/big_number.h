#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pellmire {

// Money, black bricks, costs and boss hit points: coefficient x 1000^magnitude.
// Normal form: zero is (0, 0); otherwise 0.01 <= |coefficient| < 1000, so a
// value can sit as (500, 0) or as (0.5, 1) depending on how it was made.
// The string form is both the save format and what the player sees.
struct BigNumber {
  double coefficient = 0;
  int magnitude = 0;

  BigNumber() = default;
  BigNumber(double value);  // NOLINT(google-explicit-constructor): money reads as numbers
  BigNumber(double coefficient, int magnitude);

  BigNumber operator+(const BigNumber& other) const;
  BigNumber operator+(double value) const { return *this + BigNumber(value); }
  BigNumber operator-(const BigNumber& other) const;
  BigNumber operator-(double value) const { return *this - BigNumber(value); }
  BigNumber operator*(double factor) const;
  BigNumber operator/(const BigNumber& other) const;
  BigNumber& operator+=(const BigNumber& other) { return *this = *this + other; }
  BigNumber& operator-=(const BigNumber& other) { return *this = *this - other; }

  // By value: (500, 0) and (0.5, 1) compare equal.
  int Compare(const BigNumber& other) const;
  bool operator>=(const BigNumber& other) const { return Compare(other) >= 0; }
  bool operator>(const BigNumber& other) const { return Compare(other) > 0; }
  bool operator<=(const BigNumber& other) const { return Compare(other) <= 0; }
  bool operator<(const BigNumber& other) const { return Compare(other) < 0; }
  bool operator==(const BigNumber& other) const { return Compare(other) == 0; }

  bool IsZero() const { return coefficient == 0; }
  double ToDouble() const;

  // "20.00", "12.5K", "3M", "7a", "5Kᵗʰ".
  std::string ToString() const;
  // Appends the string form to out without other allocations (hot display paths).
  void AppendTo(std::string& out) const;

  // Reads a string form back; zero and false when it does not parse.
  static bool TryParse(std::string_view text, BigNumber& out);
  static BigNumber Parse(std::string_view text);

  // Name of a magnitude: "", "K".."T", "a".."z", "aa".. (at most seven letters),
  // with "ᵗʰ" after the name of a negative magnitude.
  static std::string MagnitudeName(int magnitude);

 private:
  void Normalize();
};

// 7 -> "07", 12 -> "12", 123 -> "123".
std::string NumFormatting(int num);
// 59 -> "00:59", 3600 -> "01:00:00" (hours not wrapped at 24).
std::string GetStringByTime(int sec);
// Whole seconds since the start of year 1 for a calendar date and time (the
// offline timestamps apply it to the device's local clock).
std::int64_t DateTime2SecondTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace pellmire
