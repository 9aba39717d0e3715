/*
 * Feeds text to the string table parser and the placeholder formatter and compares the results.
 * The parser splits lines into keys and texts; the formatter fills numbered placeholders in a text
 * with arguments already turned into strings, and reports whether one was missing. Most cases sit
 * in tables whose rows run under a trace, so a failure names its row.
 */
#include "ui/language_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/composite_format.h"

namespace pellmire {
namespace {

struct LineCase {
  const char* name;
  const char* line;
  const char* key;  // null: the line gives no entry
  const char* text;
};

TEST(LanguageTable, EachLineIsSplitAtItsFirstEqualsSignAndTrimmed) {
  // A doubled backslash here is a single backslash in the input, so "\\n" is two characters that
  // the parser turns into a line break. Trimming has to come before that replacement, or the break
  // at the end of "done\\n" would be trimmed away.
  const LineCase cases[] = {
      {"plain", "btnOK=OK", "btnOK", "OK"},
      {"blanks and a carriage return go", "btnOK = OK\r", "btnOK", "OK"},
      {"tabs too", "\tbtnOK\t=\t OK \t", "btnOK", "OK"},
      {"the second equals sign belongs to the text", "formula=a=b", "formula", "a=b"},
      {"an empty text is kept", "empty=", "empty", ""},
      {"backslash n breaks the line", "two=first\\nsecond", "two", "first\nsecond"},
      {"every backslash n", "three=a\\nb\\nc", "three", "a\nb\nc"},
      {"other backslashes stay", "path=a\\b", "path", "a\\b"},
      {"a trailing backslash n survives the trim", "end=done\\n", "end", "done\n"},
      {"utf-8 texts pass through", "title=繁體中文", "title", "繁體中文"},
      {"no equals sign: skipped", "just some words", nullptr, nullptr},
      {"a comment line is skipped", "// balls", nullptr, nullptr},
      {"an empty key is skipped", " = orphan", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LanguageTable table = ParseLanguageTable(c.line);
    if (c.key == nullptr) {
      EXPECT_TRUE(table.entries.empty());
      // Stops before the comparisons, because text is null too in these rows.
      continue;
    }
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries.begin()->first, c.key);
    EXPECT_EQ(table.entries.begin()->second, c.text);
  }
}

TEST(LanguageTable, ReadsEveryLineOfAFileWithWindowsOrUnixEndings) {
  // The leading bytes are a UTF-8 byte order mark, which would otherwise become part of the first
  // key. The literal is split after them because "\xBFa" would read the letter a as another hex
  // digit.
  const LanguageTable table = ParseLanguageTable(
      "\xEF\xBB\xBF"
      "a=1\r\nb = 2\r\n\r\nno entry\nc=3");
  EXPECT_EQ(table.entries, (LanguageDic{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  EXPECT_TRUE(table.duplicateKeys.empty());
}

TEST(LanguageTable, ARepeatedKeyKeepsItsFirstTextAndIsReported) {
  const LanguageTable table = ParseLanguageTable("tip=first\ntip=second\n");
  EXPECT_EQ(table.entries.at("tip"), "first");
  EXPECT_EQ(table.duplicateKeys, (std::vector<std::string>{"tip"}));
}

struct FormatCase {
  const char* format;
  std::vector<std::string> args;
  const char* want;
  // True when a placeholder's number has no argument.
  bool missing;
};

TEST(CompositeFormat, PlaceholdersTakeTheirArgumentsByNumber) {
  // A positive width pads on the left and a negative one on the right, counted in characters: "中文"
  // in width 3 gets one blank although it takes six bytes. A format after a colon is dropped, and
  // braces around anything but a number stay as they are without counting as missing.
  const FormatCase cases[] = {
      {"Level {0}", {"7"}, "Level 7", false},
      {"{1} before {0}", {"a", "b"}, "b before a", false},
      {"{0}+{0}", {"x"}, "x+x", false},
      {"{0}h {1}m ${2} {3} {4} {5}", {"1", "2", "3K", "4", "5", "10"}, "1h 2m $3K 4 5 10", false},
      {"{{0}} is literal", {"x"}, "{0} is literal", false},
      {"[{0,4}]", {"ab"}, "[  ab]", false},
      {"[{0,-4}]", {"ab"}, "[ab  ]", false},
      {"[{0,3}]", {"中文"}, "[ 中文]", false},
      {"{0:N2}", {"2.5"}, "2.5", false},
      {"no args {2} here", {"a"}, "no args {2} here", true},
      {"a { brace and } brace", {}, "a { brace and } brace", false},
      {"{x} {} {", {"a"}, "{x} {} {", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // Starts as the opposite of the expected value, so the check fails if the call leaves it
    // unwritten.
    bool missing = !c.missing;
    EXPECT_EQ(FormatComposite(c.format, c.args, &missing), c.want);
    EXPECT_EQ(missing, c.missing);
  }
}

TEST(CompositeFormat, ArgumentsAreWrittenInTheirPlainForm) {
  struct Named {
    std::string ToString() const { return "1.5K"; }
  };
  EXPECT_EQ(FormatArgText(42), "42");
  EXPECT_EQ(FormatArgText(-3L), "-3");
  EXPECT_EQ(FormatArgText(5.0f), "5");
  EXPECT_EQ(FormatArgText(2.5), "2.5");
  // A float must be written at its own precision; widened to double it would show extra digits
  // after 0.1.
  EXPECT_EQ(FormatArgText(0.1f), "0.1");
  // bool is an integral type in C++, so it needs its own handling to avoid being written as 1.
  EXPECT_EQ(FormatArgText(true), "True");
  EXPECT_EQ(FormatArgText("text"), "text");
  EXPECT_EQ(FormatArgText(std::string("owned")), "owned");
  EXPECT_EQ(FormatArgText(Named{}), "1.5K");
}

}  // namespace
}  // namespace pellmire
