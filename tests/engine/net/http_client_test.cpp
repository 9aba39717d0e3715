/*
 * Runs the engine's HTTP client against a local HTTPS server whose replies are scripted per route.
 * A test scripts the route, posts a form and pumps the client until the callback has delivered the
 * reply; without pumping, or running frames, no callback runs. Failures come back as a kind and an
 * error text in the reply, while an HTTP error status counts as a normal reply. Tests that change
 * the fixture's settings must call Configure again before they post.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "tests/support/http_wait.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_context.h"
#include "tests/support/test_https_server.h"

namespace {

using engine::HttpFailure;
using testing_support::kUpdateRoute;
using testing_support::ScriptedReply;

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    // The server's certificate comes from a test authority, so without this file the handshake
    // fails, as the AuthorityNotTrusted case shows.
    settings.caFile = server.CaFile();
    // Short, so the stall and drop cases end quickly; the defaults are 5 and 15.
    settings.connectTimeoutSeconds = 2;
    settings.totalTimeoutSeconds = 1;
    client().Configure(settings);
  }

  engine::HttpClient& client() { return world.ctx.GetService<engine::HttpClient>(); }

  // Posts one request and pumps until its reply came.
  engine::HttpReply Post(engine::HttpRequest request) {
    std::optional<engine::HttpReply> reply;
    client().PostForm(std::move(request), [&](const engine::HttpReply& r) { reply = r; });
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void.
    EXPECT_TRUE(testing_support::PumpUntil(client(), [&] { return reply.has_value(); }));
    // If the wait ran out, the caller gets a failed reply marked "no reply" instead of reading an
    // empty optional.
    return reply.value_or(engine::HttpReply{HttpFailure::Other, 0, {}, "no reply"});
  }

  engine::HttpRequest UpdateRequest(std::string url) {
    // The last, empty list would name the fields to mask in the log.
    return engine::HttpRequest{std::move(url), {{"gameid", "7"}, {"ac", "readgameversion"}}, {}};
  }

  // Members are destroyed in reverse order, so the world with its client goes before the server it
  // talks to.
  testing_support::TestHttpsServer server;
  testing_support::TestWorld world;
  engine::HttpSettings settings;
};

TEST_F(HttpClientTest, PostsTheFormInOrderAndHandsBackStatusAndBody) {
  server.Script(kUpdateRoute, {ScriptedReply::Answer(200, R"({"code":"100"})")});
  const auto reply = Post(engine::HttpRequest{
      server.Url(kUpdateRoute), {{"gameid", "42"}, {"text", "&=+ 中"}, {"ts", "1"}}, {}});

  EXPECT_EQ(reply.failure, HttpFailure::None) << reply.error;
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, R"({"code":"100"})");
  const auto requests = server.Requests(kUpdateRoute);
  ASSERT_EQ(requests.size(), 1u);
  // The raw body shows the exact bytes sent, while the server's decoded fields below show that the
  // value survives the round trip.
  EXPECT_EQ(requests[0].body, "gameid=42&text=%26%3D%2B%20%E4%B8%AD&ts=1");
  ASSERT_EQ(requests[0].fields.size(), 3u);
  EXPECT_EQ(requests[0].fields[1].name, "text");
  EXPECT_EQ(requests[0].fields[1].value, "&=+ 中");
}

TEST_F(HttpClientTest, AnErrorStatusIsAReplyNotAFailure) {
  server.Script(kUpdateRoute, {ScriptedReply::Answer(404, R"({"message":"gone"})")});
  // Uses the localhost address, so the certificate has to be accepted under that name as well.
  const auto reply = Post(UpdateRequest(server.LocalhostUrl(kUpdateRoute)));
  EXPECT_EQ(reply.failure, HttpFailure::None) << reply.error;
  EXPECT_EQ(reply.status, 404);
  EXPECT_EQ(reply.body, R"({"message":"gone"})");
}

TEST_F(HttpClientTest, CallbacksRunOnTheMainThreadOnlyWhenPumped) {
  const auto mainThread = std::this_thread::get_id();
  std::optional<std::thread::id> ranOn;
  client().PostForm(UpdateRequest(server.Url(kUpdateRoute)),
                    [&](const engine::HttpReply&) { ranOn = std::this_thread::get_id(); });
  // The reply lands; without a pump its callback still waits.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits without pumping, for 30 seconds at most, until the server has seen the request.
  while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The server counts a request before its reply has reached the client, so this leaves time for
  // the reply to land.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(ranOn.has_value());
  // A client whose callback is still waiting does not count as idle.
  EXPECT_FALSE(client().Idle());

  // Runs whole frames instead of pumping the client directly, which shows that the normal frame
  // loop delivers replies.
  ASSERT_TRUE(testing_support::FramesUntil(world.ctx, [&] { return ranOn.has_value(); }));
  EXPECT_EQ(*ranOn, mainThread);
  EXPECT_TRUE(client().Idle());
}

struct FailureCase {
  const char* name;
  // A function rather than a string, because the table is built before any fixture exists and the
  // server's address is known only once it runs.
  std::string (*url)(const testing_support::TestHttpsServer&);
  bool trustTestAuthority;
  HttpFailure expected;
};

class HttpClientFailureTest : public HttpClientTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailureTest, FailsWithTheRightKindAndNeverReachesTheRoute) {
  if (!GetParam().trustTestAuthority) {
    settings.caFile.clear();
    client().Configure(settings);
  }
  const auto reply = Post(UpdateRequest(GetParam().url(server)));
  EXPECT_EQ(reply.failure, GetParam().expected) << reply.error;
  EXPECT_FALSE(reply.error.empty());
  EXPECT_TRUE(reply.body.empty());
  // Each case must fail before a request gets through, so the server has counted nothing, not even
  // on other routes.
  EXPECT_EQ(server.RequestCount(), 0);
}

// Refused is for addresses that are not https, one without a scheme included. Tls is for a
// handshake that fails, be it over the host name, the authority or a port that speaks plain HTTP.
// Connect is for a port where nobody answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"PlainHttpIsNeverSent", [](const auto& s) { return s.PlainUrl(kUpdateRoute); },
                    true, HttpFailure::Refused},
        FailureCase{"NoSchemeIsNeverSent", [](const auto&) { return std::string("127.0.0.1/x"); },
                    true, HttpFailure::Refused},
        FailureCase{"CertificateForAnotherHost",
                    [](const auto& s) { return s.WrongHostUrl(kUpdateRoute); }, true,
                    HttpFailure::Tls},
        FailureCase{"AuthorityNotTrusted", [](const auto& s) { return s.Url(kUpdateRoute); }, false,
                    HttpFailure::Tls},
        FailureCase{"NoTlsOnThePort", [](const auto& s) { return s.HttpsToPlainUrl(kUpdateRoute); },
                    true, HttpFailure::Tls},
        FailureCase{"NobodyListens",
                    [](const auto&) { return std::string("https://127.0.0.1:1/x"); }, true,
                    HttpFailure::Connect}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, AStalledServerTimesOut) {
  server.Script(kUpdateRoute, {ScriptedReply::Stall()});
  const auto reply = Post(UpdateRequest(server.Url(kUpdateRoute)));
  EXPECT_EQ(reply.failure, HttpFailure::Timeout) << reply.error;
  // Exactly one request arrived: the time ran out waiting for the reply, and the client did not
  // try again.
  EXPECT_EQ(server.Requests(kUpdateRoute).size(), 1u);
}

TEST_F(HttpClientTest, ADroppedConnectionFails) {
  server.Script(kUpdateRoute, {ScriptedReply::Drop()});
  const auto reply = Post(UpdateRequest(server.Url(kUpdateRoute)));
  EXPECT_EQ(reply.failure, HttpFailure::Other) << reply.error;
  EXPECT_TRUE(reply.body.empty());
}

TEST_F(HttpClientTest, AReplyUpToTheCapComesWholeAndOneByteMoreIsRefused) {
  settings.maxReplyBytes = 1000;
  client().Configure(settings);
  // Runs once with the length announced up front and once without, where the excess shows only
  // while the body is being read. The cap is inclusive: 1000 bytes pass, 1001 do not.
  for (const bool declared : {true, false}) {
    server.Script(kUpdateRoute,
                  {ScriptedReply::Flood(1000, declared), ScriptedReply::Flood(1001, declared)});
    const auto whole = Post(UpdateRequest(server.Url(kUpdateRoute)));
    EXPECT_EQ(whole.failure, HttpFailure::None) << whole.error;
    EXPECT_EQ(whole.body.size(), 1000u);
    const auto over = Post(UpdateRequest(server.Url(kUpdateRoute)));
    EXPECT_EQ(over.failure, HttpFailure::TooLarge) << over.error;
    // The bytes read before the limit are not handed over, so a caller cannot mistake a cut body
    // for a whole one.
    EXPECT_TRUE(over.body.empty());
    EXPECT_NE(over.error.find("larger than 1000 bytes"), std::string::npos) << over.error;
  }
}

struct FloodCase {
  const char* name;
  std::uint64_t bytes;
  bool declared;
};

class HttpClientFloodTest : public HttpClientTest,
                            public ::testing::WithParamInterface<FloodCase> {};

TEST_P(HttpClientFloodTest, AHugeReplyIsRefusedAtTheDefaultCapWellBeforeTheTimeout) {
  // Room to read far more than the cap before the time is up.
  settings.totalTimeoutSeconds = 10;
  // Keeps these cases on the default cap whatever the fixture sets.
  settings.maxReplyBytes = engine::HttpSettings{}.maxReplyBytes;
  client().Configure(settings);
  server.Script(kUpdateRoute, {ScriptedReply::Flood(GetParam().bytes, GetParam().declared)});
  const auto reply = Post(UpdateRequest(server.Url(kUpdateRoute)));
  EXPECT_EQ(reply.failure, HttpFailure::TooLarge) << reply.error;
  EXPECT_TRUE(reply.body.empty());
  // The server did answer, but a refused reply carries no status either.
  EXPECT_EQ(reply.status, 0);
}

// 300 * 1024 is 307200 bytes, so the default cap has to lie below that. The gigabyte rows, 1 << 30
// bytes, would take far longer if the client read everything before refusing.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientFloodTest,
    ::testing::Values(FloodCase{"Just300KiBDeclared", 300 * 1024, true},
                      FloodCase{"Just300KiBChunked", 300 * 1024, false},
                      FloodCase{"GigabyteDeclared", std::uint64_t{1} << 30, true},
                      FloodCase{"GigabyteChunked", std::uint64_t{1} << 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, RequestsRunOneAfterAnotherInOrder) {
  server.Script(kUpdateRoute,
                {ScriptedReply::Answer(200, "first"), ScriptedReply::Answer(200, "second")});
  std::vector<std::string> bodies;
  // Both requests are posted before the first pump. The server hands out its script in order, so
  // the bodies show the order of the requests and of their callbacks.
  for (int i = 0; i < 2; ++i) {
    client().PostForm(UpdateRequest(server.Url(kUpdateRoute)),
                      [&](const engine::HttpReply& r) { bodies.push_back(r.body); });
  }
  ASSERT_TRUE(testing_support::PumpUntil(client(), [&] { return bodies.size() == 2; }));
  EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HttpClientTest, DebugLoggingMasksSecretFields) {
  engine::HttpReply reply;
  {
    // The capture ends with this block, so the reply is declared outside it and checked
    // afterwards.
    testing_support::LogCapture log;
    engine::SetDebugLogging(true);
    reply = Post(engine::HttpRequest{
        server.Url(kUpdateRoute),
        {{"gameid", "visible-id"}, {"token", "s3cret-token"}, {"key", "GIFT-CODE-1"}},
        {"token", "key"}});
    // Proves that the request was logged at all; otherwise the zero counts below would mean
    // nothing.
    EXPECT_EQ(log.Count(spdlog::level::debug, "visible-id"), 1);
    // The value is replaced by three asterisks before the form is encoded, and each asterisk is
    // then escaped as %2A.
    EXPECT_EQ(log.Count(spdlog::level::debug, "token=%2A%2A%2A"), 1);
    EXPECT_EQ(log.Count(spdlog::level::debug, "s3cret"), 0);
    EXPECT_EQ(log.Count(spdlog::level::debug, "GIFT-CODE"), 0);
    // The service's address is a build setting and stays out of the log too.
    EXPECT_EQ(log.Count(spdlog::level::debug, "127.0.0.1"), 0);
  }
  // The switch applies to the whole program, so it is turned off again for the tests that follow.
  engine::SetDebugLogging(false);
  EXPECT_EQ(reply.failure, HttpFailure::None) << reply.error;
}

TEST(HttpClientLifetimeTest, GoingAwayCutsAStalledRequestAndDropsItsCallback) {
  testing_support::TestHttpsServer server;
  server.Script(kUpdateRoute, {ScriptedReply::Stall()});
  // Declared outside the block, as the callback refers to it and must not outlive it.
  bool called = false;
  {
    engine::Context ctx;
    auto& client = ctx.GetService<engine::HttpClient>();
    // With a total limit of 60 seconds the request is still stalled when the block ends, so it is
    // the client's end that stops it and not a timeout.
    client.Configure(engine::HttpSettings{server.CaFile(), 5, 60});
    client.PostForm(engine::HttpRequest{server.Url(kUpdateRoute), {}, {}},
                    [&](const engine::HttpReply&) { called = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Makes sure that a request is really under way when the context goes; otherwise the test
    // would pass without cutting anything.
    ASSERT_EQ(server.RequestCount(), 1);
  }
  EXPECT_FALSE(called);
}

}  // namespace
