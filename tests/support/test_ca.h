#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A certificate authority made for one test run, and the certificates it
// signs, written as PEM files into a folder: nothing of it is kept in the
// repository, and no real authority ever vouches for a test server.
struct TestCertificates {
  std::filesystem::path caFile;      // the authority's certificate, for HttpSettings::caFile
  std::filesystem::path serverCert;  // "localhost" and 127.0.0.1
  std::filesystem::path serverKey;
  std::filesystem::path wrongHostCert;  // only "wrong-host.invalid"
  std::filesystem::path wrongHostKey;
};

TestCertificates MakeTestCertificates(const std::filesystem::path& folder);

}  // namespace testing_support
