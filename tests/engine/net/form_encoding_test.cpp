/*
 * Checks the text that EncodeForm builds from name and value pairs: first the escaping of single
 * values, then field order, names and the empty form.
 */
#include "engine/net/form_encoding.h"

#include <gtest/gtest.h>

#include "tests/support/param_name.h"

namespace {

struct EncodingCase {
  const char* value;
  const char* encoded;
};

class PercentEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// Everything but the unreserved characters goes out as %XX, so no value can
// split a field or be read as a space by the far side.
TEST_P(PercentEncodingTest, EncodesEveryByteOutsideTheUnreservedSet) {
  EXPECT_EQ(engine::EncodeForm({{"k", GetParam().value}}), std::string("k=") + GetParam().encoded);
}

// A space becomes %20, not a plus sign. The character 中 gives three escapes, one for each of its
// UTF-8 bytes, and the last row shows that bytes which are not valid UTF-8 are escaped likewise.
INSTANTIATE_TEST_SUITE_P(Values, PercentEncodingTest,
                         ::testing::Values(EncodingCase{"&=+ 中", "%26%3D%2B%20%E4%B8%AD"},
                                           EncodingCase{"AZaz09-._~", "AZaz09-._~"},
                                           EncodingCase{"", ""},
                                           EncodingCase{"a/b?c#d%e", "a%2Fb%3Fc%23d%25e"},
                                           EncodingCase{"\n\t*'!", "%0A%09%2A%27%21"},
                                           EncodingCase{"\xff\x80", "%FF%80"}),
                         [](const auto& info) {
                           return testing_support::ParamName(info.param.value);
                         });

TEST(FormEncodingTest, KeepsTheFieldsInTheGivenOrderAndEncodesNamesToo) {
  // The names are not in alphabetical order, so a sorting encoder would fail here.
  EXPECT_EQ(engine::EncodeForm({{"ts", "2"}, {"a b", "1"}, {"gameid", "x&y"}}),
            "ts=2&a%20b=1&gameid=x%26y");
  EXPECT_EQ(engine::EncodeForm({}), "");
}

}  // namespace
