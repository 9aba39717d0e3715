#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/form_encoding.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_ca.h"

namespace httplib {
class Server;
}

namespace testing_support {

// The store services' three routes.
inline constexpr std::string_view kUpdateRoute = "/hykb/gave/api/ApiGameActionV2.php";
inline constexpr std::string_view kTapGiftRoute = "/api/v1.0/cdk/game/submit-simple";
inline constexpr std::string_view kHykbGiftRoute = "/hykb/admincdkey/codesapi.php";

struct RecordedRequest {
  std::string path;
  std::string body;                       // as it came, still encoded
  std::vector<engine::FormField> fields;  // decoded the way the store's PHP does, in order
  // The value of the first field of that name, empty when there is none.
  std::string Field(std::string_view name) const;
  bool Has(std::string_view name) const;
};

struct ScriptedReply {
  enum class Kind { Answer, Stall, Drop, Flood };
  Kind kind = Kind::Answer;
  int status = 200;
  std::string body;
  // Flood: how many bytes, and whether the headers say so up front.
  std::uint64_t floodBytes = 0;
  bool floodLengthDeclared = false;

  static ScriptedReply Answer(int status, std::string body) {
    return {Kind::Answer, status, std::move(body)};
  }
  // Holds the request without answering until the server stops (or a minute
  // passes): longer than any timeout a test gives the client.
  static ScriptedReply Stall() { return {Kind::Stall, 0, {}}; }
  // Sends the headers and part of the body, then closes the connection.
  static ScriptedReply Drop() { return {Kind::Drop, 200, {}}; }
  // A 200 reply of `bytes` blanks, sent in pieces as fast as the client takes
  // them, with a Content-Length or chunked without one; it stops when the
  // client hangs up, so a reply of a gigabyte costs only what is read.
  static ScriptedReply Flood(std::uint64_t bytes, bool lengthDeclared) {
    return {Kind::Flood, 200, {}, bytes, lengthDeclared};
  }
};

// A local stand-in for the store services over TLS, on 127.0.0.1 on free
// ports, each server on its own thread: a certificate from a test authority
// made for this server, a second TLS port whose certificate names another
// host, and a plain-HTTP port with the same routes. Every route records every
// request and answers from its script, then with its default reply.
class TestHttpsServer {
 public:
  TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;
  // Ends every stall, then stops the servers.
  ~TestHttpsServer();

  std::string Url(std::string_view path) const;           // https://127.0.0.1:port/path
  std::string LocalhostUrl(std::string_view path) const;  // https://localhost:port/path
  std::string WrongHostUrl(std::string_view path) const;  // https, certificate for another name
  std::string PlainUrl(std::string_view path) const;      // http://127.0.0.1:plainport/path
  // https:// to the plain-HTTP port: no TLS answers there.
  std::string HttpsToPlainUrl(std::string_view path) const;
  std::string CaFile() const { return certificates_.caFile.string(); }

  // Replies for the next requests on a route, in order.
  void Script(std::string_view route, std::vector<ScriptedReply> replies);
  void SetDefaultReply(std::string_view route, ScriptedReply reply);

  // Requests that reached a route (on any port), in arrival order.
  std::vector<RecordedRequest> Requests(std::string_view route) const;
  int RequestCount() const;

  // The store's side of the signatures: the secret and the characters put
  // between the signed pieces, as the build gives them to the game.
  void SetSigning(std::string secret, std::string decoration);
  // Update check: token == MD5(gameid + decoration + secret + decoration + ts).
  bool UpdateTokenHolds(const RecordedRequest& request) const;
  // HYKB gift code: token == MD5(ts + decoration + key).
  bool HykbKeyTokenHolds(const RecordedRequest& request) const;
  // TapTap gift code: sign == SHA1(timestamp + nonce_str + client_id).
  static bool TapSignHolds(const RecordedRequest& request);

 private:
  void AddRoutes(httplib::Server& server);
  ScriptedReply Take(const std::string& route);
  void StartOn(httplib::Server& server, int& port, std::thread& thread);

  TempDir folder_;
  TestCertificates certificates_;
  mutable std::mutex mutex_;
  std::condition_variable stallEnd_;
  bool stopping_ = false;
  std::map<std::string, std::deque<ScriptedReply>, std::less<>> scripts_;
  std::map<std::string, ScriptedReply, std::less<>> defaults_;
  std::vector<RecordedRequest> requests_;
  std::string secret_;
  std::string decoration_;

  std::unique_ptr<httplib::Server> tls_;
  std::unique_ptr<httplib::Server> wrongHost_;
  std::unique_ptr<httplib::Server> plain_;
  int tlsPort_ = 0;
  int wrongHostPort_ = 0;
  int plainPort_ = 0;
  std::thread tlsThread_;
  std::thread wrongHostThread_;
  std::thread plainThread_;
};

// Decodes an application/x-www-form-urlencoded body as PHP does ("+" is a space).
std::vector<engine::FormField> DecodeForm(std::string_view body);

}  // namespace testing_support
