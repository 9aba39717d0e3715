/*
 * Compares the MD5, SHA-1 and SHA-256 helpers with fixed answers, running all three on the text of
 * each table row. A separate test covers input with a zero byte, which the table's C strings
 * cannot carry.
 */
#include "engine/net/digests.h"

#include <gtest/gtest.h>

#include "tests/support/param_name.h"

namespace {

struct DigestCase {
  const char* text;
  const char* md5;
  const char* sha1;
  const char* sha256;
};

class DigestTest : public ::testing::TestWithParam<DigestCase> {};

TEST_P(DigestTest, PrintsTheKnownAnswerInLowercaseHex) {
  EXPECT_EQ(engine::Md5Hex(GetParam().text), GetParam().md5);
  EXPECT_EQ(engine::Sha1Hex(GetParam().text), GetParam().sha1);
  EXPECT_EQ(engine::Sha256Hex(GetParam().text), GetParam().sha256);
}

INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, DigestTest,
    ::testing::Values(
        DigestCase{"", "d41d8cd98f00b204e9800998ecf8427e",
                   "da39a3ee5e6b4b0d3255bfef95601890afd80709",
                   "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "900150983cd24fb0d6963f7d28e17f72",
                   "a9993e364706816aba3e25717850c26c9cd0d89d",
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // The UTF-8 bytes of the text are what is digested.
        DigestCase{"中", "aed1dfbc31703955e64806b799b67645",
                   "0869071c92c0c11170ac87036bebedb52ea0c993",
                   "a567bdaa11367f260f0708391f4d10766b5962f565d9e432f17981a3584fe1e2"}),
    [](const auto& info) { return testing_support::ParamName(info.param.text); });

TEST(DigestTest, DigestsBytesPastAnEmbeddedZero) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of 3 bytes, where a C string would end after "a" and make
  // both digests equal. MD5 has 16 bytes, hence 32 hex digits.
  EXPECT_NE(engine::Md5Hex("a\0b"sv), engine::Md5Hex("a"sv));
  EXPECT_EQ(engine::Md5Hex("a\0b"sv).size(), 32u);
}

}  // namespace
