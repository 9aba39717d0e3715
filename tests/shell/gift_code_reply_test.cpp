// The gift services' replies are read strictly: a body that is not the
// documented record, a field of the wrong type, or a 200 reply that carries
// an error is nothing, so that it can never be credited.
#include <gtest/gtest.h>

#include <string>

#include "shell/giftcode/gift_code_reply.h"

namespace pellmire {
namespace {

// One body and whether the parser should accept it. Rejected bodies leave items at its default,
// since there is no record to count in.
struct ResponseCase {
  // Used as the test's name, so it must be unique and hold only letters, digits or underscores.
  const char* what;
  const char* body;
  bool reads;
  std::size_t items = 0;
};

class GiftCodeResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(GiftCodeResponse, ReadsOnlyTheDocumentedRecord) {
  const ResponseCase& c = GetParam();
  const auto data = ParseGCResponseData(c.body);
  // An assertion with both directions: a body read by mistake fails just as a good one refused
  // does.
  ASSERT_EQ(data.has_value(), c.reads) << c.body;
  if (data) {
    EXPECT_EQ(data->content_obj.size(), c.items);
  }
}

// A missing or null list reads as an empty one, but an error key refuses the record even when its
// value is null. Types are strict: "50" and 1.5 are no amounts, and neither is 1e30, which no
// 64-bit integer holds. A negative amount is still a valid record, because the parser checks the
// form and leaves the value to the credit step.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GiftCodeResponse,
    ::testing::Values(
        ResponseCase{"TwoItems",
                     R"({"activity_id":"a","nonce_str":"N","timestamp":1700000000,)"
                     R"("content":{"name":"金币","number":50},)"
                     R"("content_obj":[{"name":"金币","number":50},{"name":"技能点","number":2}],)"
                     R"("sign":"s","c_sign":"c","success":true})",
                     true, 2},
        ResponseCase{"EmptyObject", "{}", true, 0},
        ResponseCase{"EmptyList", R"({"content_obj":[]})", true, 0},
        ResponseCase{"NullList", R"({"content_obj":null})", true, 0},
        ResponseCase{"NegativeAmountIsStillTheRecord",
                     R"({"content_obj":[{"name":"金币","number":-5}]})", true, 1},
        ResponseCase{"SuccessFalse",
                     R"({"success":false,"content_obj":[{"name":"金币","number":5}]})", false},
        ResponseCase{"ErrorField", R"({"error":1,"content_obj":[{"name":"金币","number":5}]})",
                     false},
        ResponseCase{"ErrorFieldNull", R"({"error":null})", false},
        ResponseCase{"StringAmount", R"({"content_obj":[{"name":"金币","number":"50"}]})", false},
        ResponseCase{"FractionAmount", R"({"content_obj":[{"name":"金币","number":1.5}]})", false},
        ResponseCase{"AmountPastSixtyFourBits",
                     R"({"content_obj":[{"name":"金币","number":1e30}]})", false},
        ResponseCase{"NumberName", R"({"content_obj":[{"name":5,"number":5}]})", false},
        ResponseCase{"ListIsObject", R"({"content_obj":{"name":"金币","number":5}})", false},
        ResponseCase{"ItemIsText", R"({"content_obj":["金币"]})", false},
        ResponseCase{"SuccessText", R"({"success":"true"})", false},
        ResponseCase{"TimestampText", R"({"timestamp":"1700000000"})", false},
        ResponseCase{"NotJson", "<html>502</html>", false}, ResponseCase{"Array", "[]", false},
        ResponseCase{"Empty", "", false},
        ResponseCase{"Cut", R"({"content_obj":[{"name":"金币")", false}),
    [](const ::testing::TestParamInfo<ResponseCase>& info) {
      return std::string(info.param.what);
    });

// Covers both ends of the 64-bit range, where a careless conversion would change the sign of an
// amount.
TEST(GiftCodeResponseAmounts, KeepsTheAmountAsWrittenForTheCreditToJudge) {
  const auto data =
      ParseGCResponseData(R"({"content_obj":[{"name":"金币","number":18446744073709551615},)"
                          R"({"name":"技能点","number":-9223372036854775808}]})");
  ASSERT_TRUE(data.has_value());
  // The body holds 2^64 - 1, which a plain cast to a signed type would turn into -1. It is held at
  // the largest signed value instead, so it stays far above the credit cap.
  EXPECT_EQ(data->content_obj[0].number, INT64_MAX);
  EXPECT_EQ(data->content_obj[1].number, INT64_MIN);
}

// The text goes to the player, so an empty message counts as none. The info part may be missing,
// but if it is there and isn't an object, the whole reply is dropped, message included.
TEST(GiftCodeErrorReply, ShowsOnlyAMessageOfText) {
  struct Case {
    const char* body;
    const char* message;  // null: no message to show
  };
  const Case cases[] = {
      {R"({"error":"used","message":"该兑换码已被使用","info":{"dev_message":"d","hint":"h"}})",
       "该兑换码已被使用"},
      {R"({"message":"expired"})", "expired"},
      {R"({"error":"used"})", nullptr},
      {R"({"message":""})", nullptr},
      {R"({"message":42})", nullptr},
      {R"({"message":"m","info":"x"})", nullptr},
      {"Bad Gateway", nullptr},
  };
  for (const Case& c : cases) {
    const auto data = ParseGCErrorData(c.body);
    // Stops the test on a mismatch, so the comparison below never gets a null message.
    ASSERT_EQ(data.has_value(), c.message != nullptr) << c.body;
    if (data) {
      EXPECT_EQ(data->message, c.message);
    }
  }
}

// The code must be a JSON string: "100" is read and the number 100 isn't. The msg field may be
// left out but must be text when present. Code "108" reads as well as "100", since the parser
// doesn't decide what counts as success.
TEST(ActivityKeyReply, NeedsATextCode) {
  struct Case {
    const char* body;
    // The expected text, compared character by character with what was read.
    const char* code;  // null: unreadable
  };
  const Case cases[] = {
      {R"({"code":"100","msg":"ok"})", "100"},
      {R"({"code":"108"})", "108"},
      {R"({"code":100})", nullptr},
      {R"({"msg":"ok"})", nullptr},
      {R"({"code":"100","msg":3})", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto data = ParseActivityKeyData(c.body);
    // The body is printed on failure because these cases share one test and have no names of their
    // own.
    ASSERT_EQ(data.has_value(), c.code != nullptr) << c.body;
    if (data) {
      EXPECT_EQ(data->code, c.code);
    }
  }
}

}  // namespace
}  // namespace pellmire
