/*
 * Tests a number stored as a coefficient times 1000 to the power of a magnitude, along with its
 * text form and a few time helpers. Construction brings values into a normal form, arithmetic and
 * comparison work across different magnitudes, and ToString and TryParse together make the save
 * format. That format keeps few digits, so several tests write, read and write again to show that
 * a value stops changing after its first save.
 */
#include "game/state/big_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pellmire {
namespace {

// The input pair, the pair expected after construction, and the text it prints.
struct NormalCase {
  double coefficient;
  int magnitude;
  double wantCoefficient;
  int wantMagnitude;
  const char* text;
};

// A coefficient of 1000 or more is divided by 1000 with the magnitude going up each time, so
// 1234567 becomes 1.234567 at magnitude 2. One below 0.01 goes the other way, so 0.005 becomes 5
// at magnitude -1. With a unit the text is cut after two decimals and trailing zeros go, while
// without one it is rounded and keeps both decimals.
TEST(BigNumberNormalForm, ConstructionBringsCoefficientIntoRangeAndPrintsIt) {
  const NormalCase cases[] = {
      {1000, 0, 1, 1, "1K"},
      {999, 0, 999, 0, "999.00"},
      {0.005, 0, 5, -1, "5K\u1D57\u02B0"},
      {20, 0, 20, 0, "20.00"},
      {0.5, 0, 0.5, 0, "0.50"},
      {0, 7, 0, 0, "0.00"},
      {1234567, 0, 1.234567, 2, "1.23M"},
      {0.5, 1, 0.5, 1, "500.00"},  // below 1 at magnitude 1: written in full
      {0.5, 2, 0.5, 2, "0.5M"},    // the 0.01..1 band stays as it is
      {12.5, 1, 12.5, 1, "12.5K"},
      {3.0, 2, 3.0, 2, "3M"},
      {1.05, 3, 1.05, 3, "1.05B"},
      {7.0, 5, 7.0, 5, "7a"},
      {999.999, 2, 999.999, 2, "999.99M"},
      {1.2, 1, 1.2, 1, "1.19K"},  // 1.2 - 1 is a hair below 0.2
      {-2.5, 3, -2.5, 3, "-2.5B"},
      {5e6, 0, 5, 2, "5M"},
  };
  for (const auto& c : cases) {
    const BigNumber n(c.coefficient, c.magnitude);
    EXPECT_DOUBLE_EQ(n.coefficient, c.wantCoefficient) << c.text;
    EXPECT_EQ(n.magnitude, c.wantMagnitude) << c.text;
    EXPECT_EQ(n.ToString(), c.text);
  }
}

TEST(BigNumberNormalForm, NonFiniteAndZeroBecomeCanonicalZero) {
  for (const double bad :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 0.0, -0.0}) {
    const BigNumber n(bad, 4);
    EXPECT_EQ(n.coefficient, 0.0);
    // Negative zero compares equal to zero, so the check above can't see it and the sign bit is
    // tested too.
    EXPECT_FALSE(std::signbit(n.coefficient));
    EXPECT_EQ(n.magnitude, 0);
  }
  // Dividing by zero gives the same plain zero and not an infinity that would spread through later
  // sums.
  EXPECT_TRUE((BigNumber(5, 2) / BigNumber()).IsZero());
}

TEST(BigNumberString, MagnitudeZeroRoundsHalfAwayFromZeroOnTheExactValue) {
  // 0.125 is held exactly in binary, and rounding a tie to the even digit would print 0.12.
  EXPECT_EQ(BigNumber(0.125).ToString(), "0.13");  // an exact tie
  EXPECT_EQ(BigNumber(-0.125).ToString(), "-0.13");
  EXPECT_EQ(BigNumber(2.675).ToString(), "2.67");  // really 2.67499999...
  EXPECT_EQ(BigNumber(999.995).ToString(), "1K");  // really 999.99500000000000455: 1000.00
  EXPECT_EQ(BigNumber(10.375).ToString(), "10.38");
}

// After K, M, B and T the letters count like spreadsheet columns. Single letters cover 5 to 30,
// the 676 pairs cover 31 to 706, and three letters start at 707. A negative magnitude uses the
// name of its positive twin with a raised suffix.
TEST(BigNumberString, MagnitudeNames) {
  const std::pair<int, const char*> names[] = {
      {0, ""},
      {1, "K"},
      {4, "T"},
      {5, "a"},
      {30, "z"},
      {31, "aa"},
      {32, "ab"},
      {57, "ba"},
      {706, "zz"},
      {707, "aaa"},
      {-1, "K\u1D57\u02B0"},
      {-5, "a\u1D57\u02B0"},
  };
  for (const auto& [magnitude, name] : names) {
    EXPECT_EQ(BigNumber::MagnitudeName(magnitude), name) << magnitude;
  }
}

TEST(BigNumberArithmetic, AddSubtractMultiplyDivide) {
  // 999K + 2K = 1001K, which has to carry over into 1.001M.
  BigNumber sum = BigNumber(999, 1) + BigNumber(2, 1);
  EXPECT_DOUBLE_EQ(sum.coefficient, 1.001);
  EXPECT_EQ(sum.magnitude, 2);
  EXPECT_EQ(sum.ToString(), "1M");

  sum = BigNumber(1, 20) + BigNumber(5, 2);  // 18 magnitudes apart: unchanged
  EXPECT_EQ(sum.coefficient, 1.0);
  EXPECT_EQ(sum.magnitude, 20);
  // The same sum with the sides swapped, since the larger number may come second.
  sum = BigNumber(5, 2) + BigNumber(1, 20);
  EXPECT_EQ(sum.magnitude, 20);

  // At 15 magnitudes apart the smaller side adds 5e-45 to a coefficient of 1, while a double holds
  // about 16 digits.
  sum = BigNumber(1, 17) + BigNumber(5, 2);  // computed, but lost below double precision
  EXPECT_EQ(sum.coefficient, 1.0);
  EXPECT_EQ(sum.ToString(), "1m");

  const BigNumber diff = BigNumber(1.5, 2) - BigNumber(1, 2);
  // The result is not turned into 500 at magnitude 1, because 0.5 lies inside the band that normal
  // form leaves alone.
  EXPECT_DOUBLE_EQ(diff.coefficient, 0.5);
  EXPECT_EQ(diff.magnitude, 2);
  EXPECT_EQ(diff.ToString(), "0.5M");

  const BigNumber spend = BigNumber(2, 3) - BigNumber(500, 2);  // 2B - 500M
  EXPECT_DOUBLE_EQ(spend.coefficient, 1.5);
  EXPECT_EQ(spend.magnitude, 3);

  // The two sides are brought to the larger magnitude first: 0.5M - 1M = -0.5M.
  const BigNumber lower = BigNumber(500, 1) - BigNumber(1, 2);  // 500K - 1M
  EXPECT_DOUBLE_EQ(lower.coefficient, -0.5);
  EXPECT_EQ(lower.magnitude, 2);

  const BigNumber product = BigNumber(600, 1) * 2.0;
  EXPECT_DOUBLE_EQ(product.coefficient, 1.2);
  EXPECT_EQ(product.magnitude, 2);

  // Coefficients are divided and magnitudes subtracted: 3 / 1.5 = 2 and 4 - 2 = 2.
  const BigNumber quotient = BigNumber(3, 4) / BigNumber(1.5, 2);
  EXPECT_DOUBLE_EQ(quotient.coefficient, 2);
  EXPECT_EQ(quotient.magnitude, 2);

  // Lined up with zero the sum is 0.005, which must go back to 5 at magnitude -1.
  EXPECT_EQ((BigNumber(5, -1) + BigNumber()).magnitude, -1);  // zero sits at magnitude 0
}

TEST(BigNumberCompare, ByValueWhateverTheForm) {
  // 500 and 0.5K are two normal forms of one value, so comparing the fields one by one would call
  // them different.
  EXPECT_TRUE(BigNumber(500, 0) == BigNumber(0.5, 1));
  EXPECT_TRUE(BigNumber(500, 0) >= BigNumber(0.5, 1));
  EXPECT_FALSE(BigNumber(500, 0) > BigNumber(0.5, 1));
  EXPECT_TRUE(BigNumber(1, 2) > BigNumber(999, 1));
  // The sign is decided before the magnitude, otherwise the larger magnitude would win here.
  EXPECT_TRUE(BigNumber(-1, 5) < BigNumber(1, 0));
  EXPECT_TRUE(BigNumber() < BigNumber(0.01, -3));
  EXPECT_TRUE(BigNumber(1, 40) > BigNumber(999, 2));  // far apart: magnitude decides
  // For two negative numbers the larger magnitude is the smaller value.
  EXPECT_TRUE(BigNumber(-1, 40) < BigNumber(-999, 2));
  EXPECT_TRUE(BigNumber() == BigNumber(0.0));
}

TEST(BigNumberParse, AcceptedForms) {
  const std::pair<const char*, double> accepted[] = {
      {"1.5K", 1500}, {"1.5 K", 1500}, {"1,500", 1500},   {"  20  ", 20},
      {"20.00", 20},  {"3M", 3e6},     {"-2.5B", -2.5e9}, {"0", 0},
  };
  for (const auto& [text, value] : accepted) {
    BigNumber n;
    EXPECT_TRUE(BigNumber::TryParse(text, n)) << text;
    // The tolerance grows with the value because reading keeps about float precision. For 0 it is
    // 0, so that result must be exact.
    EXPECT_NEAR(n.ToDouble(), value, std::fabs(value) * 1e-6) << text;
  }
  BigNumber n;
  ASSERT_TRUE(BigNumber::TryParse("1.5aa", n));
  EXPECT_EQ(n.magnitude, 31);
  ASSERT_TRUE(BigNumber::TryParse("5K\u1D57\u02B0", n));
  EXPECT_EQ(n.magnitude, -1);
  EXPECT_DOUBLE_EQ(n.coefficient, 5);
  ASSERT_TRUE(BigNumber::TryParse("2zz", n));
  EXPECT_EQ(n.magnitude, 706);
}

TEST(BigNumberParse, RejectedFormsGiveZeroAndFalse) {
  for (const char* text : {"", "   ", "K5", "1.5Q", "1 5 K", "1-2", "-", "1.5KK", "1.5abcdefgh",
                           "1.5A", ".", "1.2.3"}) {
    // Starts away from zero, so the check below proves that a failed parse overwrites its output.
    BigNumber n(7, 3);
    EXPECT_FALSE(BigNumber::TryParse(text, n)) << '"' << text << '"';
    EXPECT_TRUE(n.IsZero()) << text;
  }
  EXPECT_TRUE(BigNumber::Parse("garbage").IsZero());
}

TEST(BigNumberParse, SaveRoundTripLosesWhatTheFormatLoses) {
  // 1234.56 is saved as 1.23K and reads back as the float nearest 1.23, times 1000.
  const BigNumber saved(1234.56);
  EXPECT_EQ(saved.ToString(), "1.23K");
  const BigNumber loaded = BigNumber::Parse(saved.ToString());
  EXPECT_EQ(loaded.magnitude, 1);
  // Exact equality is meant here: the coefficient must be the float widened to double, not the
  // double nearest 1.23.
  EXPECT_EQ(loaded.coefficient, static_cast<double>(1.23f));
  EXPECT_EQ(loaded.ToString(), "1.23K");

  // Values that the format holds exactly survive unchanged.
  for (const BigNumber& exact : {BigNumber(20), BigNumber(3, 2), BigNumber(12.5, 7)}) {
    EXPECT_TRUE(BigNumber::Parse(exact.ToString()) == exact) << exact.ToString();
  }
}

// Reading 88.88K gives 88.8799..., and simply cutting that would write 88.87K. Checking the text
// before each of the five loads catches a value that slips a little each time the game is saved.
TEST(BigNumberParse, TheWrittenFormSurvivesLoadAndSaveAgainAndAgain) {
  struct Case {
    const char* text;     // as first read
    const char* written;  // the form the game writes, and writes again after every load
  };
  const Case cases[] = {
      {"88889", "88.88K"},  // 88.88 as a float is 88.8799...
      {"88.88K", "88.88K"}, {"999.98M", "999.98M"},   {"0.01M", "0.01M"},
      {"1.2K", "1.2K"},     {"-881000.088", "-881K"},  // in full, more digits than a float holds
      {"-500", "-500.00"},  {"999.999", "1K"},         // rounds up to 1000.00, which is 1K
      {"0.999999K", "1K"},  {"-999.999", "-1K"},      {"12.5", "12.50"},
  };
  for (const auto& c : cases) {
    BigNumber value = BigNumber::Parse(c.text);
    for (int load = 0; load < 5; ++load) {
      ASSERT_EQ(value.ToString(), c.written) << c.text << " after " << load << " loads";
      // The text is made before value is overwritten, so each round starts from what the last one
      // loaded.
      ASSERT_TRUE(BigNumber::TryParse(value.ToString(), value)) << c.text;
    }
  }
}

TEST(BigNumberParse, MagnitudeNamesReadUpToHalfOfIntsRange) {
  // The largest magnitude a name may stand for, 1073741823, with the same limit on the negative
  // side.
  constexpr int kLargest = std::numeric_limits<int>::max() / 2;
  BigNumber n;
  ASSERT_TRUE(BigNumber::TryParse("2" + BigNumber::MagnitudeName(kLargest), n));
  EXPECT_EQ(n.magnitude, kLargest);
  EXPECT_EQ(BigNumber::Parse(n.ToString()).magnitude, kLargest);
  ASSERT_TRUE(BigNumber::TryParse("2" + BigNumber::MagnitudeName(-kLargest), n));
  EXPECT_EQ(n.magnitude, -kLargest);
  // Seven letters reach past the end of int: such a name is not a number.
  for (const std::string& text :
       {"2" + BigNumber::MagnitudeName(kLargest + 1), std::string("1zzzzzzz"),
        "1zzzzzzz" + BigNumber::MagnitudeName(-1).substr(1)}) {
    EXPECT_FALSE(BigNumber::TryParse(text, n)) << text;
    EXPECT_TRUE(n.IsZero()) << text;
  }
}

// Writing a small coefficient in full is right at magnitude 1, where 0.5 means 500. At a negative
// magnitude the unit has to stay in the text, because nothing else tells the reader how small the
// value is.
TEST(BigNumberParse, CoefficientsBelowOneKeepTheirSizeThroughTheSaveForm) {
  struct Case {
    BigNumber value;
    const char* text;
  };
  // 0.0005 sits at magnitude -1 with a coefficient of 0.5; written as "500.00"
  // it would read back a million times too large.
  const Case cases[] = {
      {BigNumber(0.5, -1), "0.5K\u1D57\u02B0"},
      {BigNumber(0.0005), "0.5K\u1D57\u02B0"},
      {BigNumber(0.25, -1), "0.25K\u1D57\u02B0"},
      {BigNumber(0.5), "0.50"},
      {BigNumber(0.5, 1), "500.00"},
      {BigNumber(0.25, 1), "250.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToString(), c.text);
    const BigNumber loaded = BigNumber::Parse(c.value.ToString());
    // The value has to survive the first load as well as the text, since a wrong unit could still
    // print the same way twice.
    EXPECT_NEAR(loaded.ToDouble(), c.value.ToDouble(), c.value.ToDouble() * 1e-6) << c.text;
    EXPECT_EQ(loaded.ToString(), c.text);
  }
}

// Numbers are padded to two digits but never cut. Clock texts gain an hours part from 3600 seconds
// on, hours run past 24 without turning into days, and negative times show as zero. 309 seconds is
// 5 x 60 + 9, hence 05:09.
TEST(BigNumberUtilities, TwoDigitNumbersAndClockTexts) {
  EXPECT_EQ(NumFormatting(7), "07");
  EXPECT_EQ(NumFormatting(0), "00");
  EXPECT_EQ(NumFormatting(12), "12");
  EXPECT_EQ(NumFormatting(123), "123");
  EXPECT_EQ(GetStringByTime(59), "00:59");
  EXPECT_EQ(GetStringByTime(309), "05:09");
  EXPECT_EQ(GetStringByTime(3599), "59:59");
  EXPECT_EQ(GetStringByTime(3600), "01:00:00");
  EXPECT_EQ(GetStringByTime(90000), "25:00:00");
  EXPECT_EQ(GetStringByTime(-3), "00:00");
}

TEST(BigNumberUtilities, SecondsSinceYearOne) {
  EXPECT_EQ(DateTime2SecondTime(1, 1, 1, 0, 0, 0), 0);
  // One full day of 86400 seconds plus one.
  EXPECT_EQ(DateTime2SecondTime(1, 1, 2, 0, 0, 1), 86401);
  // That is 730119 days of 86400 seconds, far more than a 32-bit int holds.
  EXPECT_EQ(DateTime2SecondTime(2000, 1, 1, 0, 0, 0), 63082281600);
  EXPECT_EQ(DateTime2SecondTime(2024, 3, 1, 0, 0, 0) - DateTime2SecondTime(2024, 2, 28, 0, 0, 0),
            2 * 86400);  // a leap day between
}

}  // namespace
}  // namespace pellmire
