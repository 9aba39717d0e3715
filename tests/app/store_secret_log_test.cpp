// A whole `pellmire --debug` run that asks the store for an update, with the
// signing secret given in the environment: the secret never reaches the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_https_server.h"

namespace {

using testing_support::kUpdateRoute;

TEST(StoreSecretLog, ADebugRunThatSignsARequestNeverLogsTheSecret) {
  constexpr const char* kSecret = "Zq7YlxkbaOoIai64";
  testing_support::TestHttpsServer server;
  // Signing is set up on the server with the same secret the child is given, so UpdateTokenHolds
  // can judge the token the child sends.
  server.SetSigning(kSecret, "");
  testing_support::TempDir dir;
  ::setenv("PELLMIRE_HYKB_SIGN_SECRET", kSecret, 1);
  ::setenv("PELLMIRE_HYKB_UPDATE_URL", server.Url(kUpdateRoute).c_str(), 1);
  ::setenv("PELLMIRE_CA_FILE", server.CaFile().c_str(), 1);
  testing_support::ChildOptions options;
  options.outputFile = dir / "run.log";
  // The child takes its settings from the environment at this moment, so the variables are set
  // before the start and cleared once it has exited.
  const pid_t child = testing_support::StartChild(
      PELLMIRE_PROGRAM,
      {"--headless", "--debug", "--quiet", "--sim-seconds", "3", "--data-dir", dir.Path().string()},
      options);
  const int code = testing_support::WaitForChild(child);
  ::unsetenv("PELLMIRE_HYKB_SIGN_SECRET");
  ::unsetenv("PELLMIRE_HYKB_UPDATE_URL");
  ::unsetenv("PELLMIRE_CA_FILE");
  EXPECT_EQ(code, 0);

  const auto requests = server.Requests(kUpdateRoute);
  ASSERT_EQ(requests.size(), 1u);
  // A token that holds shows that the secret was really used in this run; without that, its
  // absence from the log would prove nothing.
  EXPECT_TRUE(server.UpdateTokenHolds(requests[0]));
  const std::string log = testing_support::ReadFileBytes(dir / "run.log");
  // %2A is a URL-encoded asterisk, so the form is logged with its token masked as ***. Finding it
  // also shows that the request was logged at all.
  EXPECT_NE(log.find("token=%2A%2A%2A"), std::string::npos) << log;
  EXPECT_EQ(log.find(kSecret), std::string::npos);
  // The token computed from the secret has to stay out of the log too.
  EXPECT_EQ(log.find(requests[0].Field("token")), std::string::npos);
}

}  // namespace
