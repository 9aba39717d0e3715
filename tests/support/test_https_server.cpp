/*
 * Answers HTTP and HTTPS requests on loopback ports with replies a test has queued, and keeps what
 * arrived for the test to inspect. The constructor starts three servers that share one set of
 * handlers; a handler records the request, takes the next reply for its route and sends it,
 * stalls, floods or drops the connection. The test's thread and the server threads meet in the
 * scripts, defaults, recorded requests, signing values and stop flag, which one mutex guards.
 * Shutdown must set the flag and wake the stalled handlers before the server threads are joined.
 */
#include "tests/support/test_https_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/net/digests.h"

namespace testing_support {

namespace {

// Gives -1 for anything but a hex digit, so callers test for >= 0 before using the value; 'c' and
// 'C' both give 12.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" counts as an escape only when two hex digits follow; otherwise it is copied as it stands,
// so "100%" and "%zz" come through unchanged. "%2F" becomes 2 * 16 + 15 = 47, a slash.
std::string DecodePart(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Skips the two digits; the loop's own step passes the "%".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Bounds a stall, so that a handler ends even if the server is not stopped.
constexpr auto kLongestStall = std::chrono::seconds(60);

// A body of blanks, valid JSON white space, sent a piece at a time.
void SetFlood(httplib::Response& res, std::uint64_t bytes, bool lengthDeclared) {
  // Static because the providers run after this function has returned; they use the buffer without
  // capturing it.
  static const std::string kPiece(64 * 1024, ' ');
  auto sendFrom = [bytes](std::uint64_t offset, httplib::DataSink& sink) {
    // The min keeps the unsigned subtraction from wrapping when the offset is past the end. With
    // 100000 bytes, the first piece is 65536 long and the second, at offset 65536, is the
    // remaining 34464.
    const std::uint64_t left = bytes - std::min<std::uint64_t>(offset, bytes);
    if (left == 0) return false;
    return sink.write(kPiece.data(),
                      static_cast<size_t>(std::min<std::uint64_t>(left, kPiece.size())));
  };
  if (lengthDeclared) {
    res.set_content_provider(static_cast<size_t>(bytes), "application/json",
                             [sendFrom](size_t offset, size_t /*length*/, httplib::DataSink& sink) {
                               return sendFrom(offset, sink);
                             });
    return;
  }
  // Chunked: the piece count is the offset, since nothing else tells it.
  auto sent = std::make_shared<std::uint64_t>(0);
  // The count sits behind a shared_ptr because the provider is stored as a copyable function:
  // copies go on counting together, and the lambda needs no mutable state of its own.
  res.set_chunked_content_provider(
      "application/json", [sendFrom, sent, bytes](size_t /*offset*/, httplib::DataSink& sink) {
        if (*sent >= bytes) {
          // done() sends the closing chunk, so the client sees a complete body; returning false
          // here would break the reply off instead.
          sink.done();
          return true;
        }
        if (!sendFrom(*sent, sink)) return false;
        *sent += std::min<std::uint64_t>(bytes - *sent, kPiece.size());
        return true;
      });
}

}  // namespace

// Splits before decoding, so an encoded "&" or "=" stays inside its value. "a=1&b&c=x=y" gives
// a="1", b="" and c="x=y", as only the first "=" divides. A trailing "&" adds no field, but "&&"
// in the middle adds one with an empty name.
std::vector<engine::FormField> DecodeForm(std::string_view body) {
  std::vector<engine::FormField> fields;
  while (!body.empty()) {
    const auto end = body.find('&');
    const std::string_view pair = body.substr(0, end);
    const auto eq = pair.find('=');
    fields.push_back(engine::FormField{
        DecodePart(pair.substr(0, eq)),
        eq == std::string_view::npos ? std::string() : DecodePart(pair.substr(eq + 1))});
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  return fields;
}

// An absent field and an empty one look the same here; Has() tells them apart.
std::string RecordedRequest::Field(std::string_view name) const {
  for (const auto& field : fields) {
    if (field.name == name) return field.value;
  }
  return {};
}

bool RecordedRequest::Has(std::string_view name) const {
  for (const auto& field : fields) {
    if (field.name == name) return true;
  }
  return false;
}

// The certificates are written into folder_, so folder_ has to be declared, and thereby
// constructed, before certificates_.
TestHttpsServer::TestHttpsServer() : certificates_(MakeTestCertificates(folder_.Path())) {
  // Filled before a server listens, since Take() looks a default up with at(), which throws for a
  // route that has none.
  for (const auto route : {kUpdateRoute, kTapGiftRoute, kHykbGiftRoute}) {
    defaults_.emplace(std::string(route), ScriptedReply::Answer(200, "{}"));
  }
  tls_ = std::make_unique<httplib::SSLServer>(certificates_.serverCert.c_str(),
                                              certificates_.serverKey.c_str());
  wrongHost_ = std::make_unique<httplib::SSLServer>(certificates_.wrongHostCert.c_str(),
                                                    certificates_.wrongHostKey.c_str());
  plain_ = std::make_unique<httplib::Server>();
  StartOn(*tls_, tlsPort_, tlsThread_);
  StartOn(*wrongHost_, wrongHostPort_, wrongHostThread_);
  StartOn(*plain_, plainPort_, plainThread_);
}

TestHttpsServer::~TestHttpsServer() {
  {
    // The flag changes under the mutex, so a handler that has just checked it and is about to wait
    // cannot miss the notification.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Comes before the joins: a server's loop waits for its running handlers, and a stalled one
  // would hold it for up to kLongestStall.
  stallEnd_.notify_all();
  for (auto* server : {tls_.get(), wrongHost_.get(), plain_.get()})
    server->stop();
  for (auto* thread : {&tlsThread_, &wrongHostThread_, &plainThread_}) {
    if (thread->joinable()) thread->join();
  }
}

// Routes go in before the thread starts, because the running server reads its handler table
// without a lock. The port is also written first, so the URL methods need no lock to read it.
void TestHttpsServer::StartOn(httplib::Server& server, int& port, std::thread& thread) {
  if (!server.is_valid()) throw std::runtime_error("test server: certificate not accepted");
  AddRoutes(server);
  port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("test server: no free port");
  // Bound already: connections queue in the kernel until the loop runs.
  thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop before the loop runs would be missed and the loop would never
  // end, so the server is up before anyone can stop it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() > end) throw std::runtime_error("test server: not up");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestHttpsServer::AddRoutes(httplib::Server& server) {
  for (const auto route : {kUpdateRoute, kTapGiftRoute, kHykbGiftRoute}) {
    // An owning copy for the lambda to capture, which is also the key type Take() expects.
    const std::string path(route);
    server.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) {
      {
        // This scope must close before Take(), which locks the same non-recursive mutex. Recording
        // comes before replying, so a test that has its answer also finds the request.
        const std::lock_guard lock(mutex_);
        requests_.push_back(RecordedRequest{path, req.body, DecodeForm(req.body)});
      }
      const ScriptedReply reply = Take(path);
      switch (reply.kind) {
        case ScriptedReply::Kind::Answer:
          res.status = reply.status;
          res.set_content(reply.body, "application/json");
          break;
        case ScriptedReply::Kind::Stall: {
          std::unique_lock lock(mutex_);
          // Waiting releases the mutex, so other requests and the destructor can go on; if the
          // server is already stopping, the predicate ends the wait at once.
          stallEnd_.wait_for(lock, kLongestStall, [this] { return stopping_; });
          res.status = 200;
          res.set_content("{}", "application/json");
          break;
        }
        case ScriptedReply::Kind::Flood:
          res.status = 200;
          SetFlood(res, reply.floodBytes, reply.floodLengthDeclared);
          break;
        case ScriptedReply::Kind::Drop:
          res.status = 200;
          // Promises 64 bytes, sends a few, then the connection goes.
          res.set_content_provider(
              64, "application/json",
              [](size_t /*offset*/, size_t /*length*/, httplib::DataSink& sink) {
                sink.write("{\"code\":", 8);
                // False makes the library give up the reply and close the connection, 8 bytes into
                // the promised 64.
                return false;
              });
          break;
      }
    });
  }
}

// A scripted reply is used up when taken; the default is copied and stays for later requests.
ScriptedReply TestHttpsServer::Take(const std::string& route) {
  const std::lock_guard lock(mutex_);
  auto& queue = scripts_[route];
  if (queue.empty()) return defaults_.at(route);
  ScriptedReply next = std::move(queue.front());
  queue.pop_front();
  return next;
}

// The path is appended as it is, so it must begin with a slash.
std::string TestHttpsServer::Url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(tlsPort_) + std::string(path);
}
std::string TestHttpsServer::LocalhostUrl(std::string_view path) const {
  return "https://localhost:" + std::to_string(tlsPort_) + std::string(path);
}
std::string TestHttpsServer::WrongHostUrl(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(wrongHostPort_) + std::string(path);
}
std::string TestHttpsServer::PlainUrl(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(plainPort_) + std::string(path);
}
std::string TestHttpsServer::HttpsToPlainUrl(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(plainPort_) + std::string(path);
}

// Adds behind replies still waiting; a second call does not replace the first.
void TestHttpsServer::Script(std::string_view route, std::vector<ScriptedReply> replies) {
  const std::lock_guard lock(mutex_);
  auto& queue = scripts_[std::string(route)];
  for (auto& reply : replies)
    queue.push_back(std::move(reply));
}

void TestHttpsServer::SetDefaultReply(std::string_view route, ScriptedReply reply) {
  const std::lock_guard lock(mutex_);
  defaults_[std::string(route)] = std::move(reply);
}

// Returns copies, so a test can read them while handlers go on recording.
std::vector<RecordedRequest> TestHttpsServer::Requests(std::string_view route) const {
  const std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> out;
  for (const auto& request : requests_) {
    if (request.path == route) out.push_back(request);
  }
  return out;
}

// Counts the three routes together, over all ports; a request to another path reaches no handler
// and is not counted.
int TestHttpsServer::RequestCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

void TestHttpsServer::SetSigning(std::string secret, std::string decoration) {
  const std::lock_guard lock(mutex_);
  secret_ = std::move(secret);
  decoration_ = std::move(decoration);
}

// Signs the decoded fields: gameid "12", decoration "-", secret "k" and ts "99" give the MD5 of
// "12-k-99". A missing field counts as empty text.
bool TestHttpsServer::UpdateTokenHolds(const RecordedRequest& request) const {
  const std::lock_guard lock(mutex_);
  const std::string signedText =
      request.Field("gameid") + decoration_ + secret_ + decoration_ + request.Field("ts");
  return request.Has("token") && request.Field("token") == engine::Md5Hex(signedText);
}

// The secret plays no part here, only the decoration: ts "99", "-" and key "k" give "99-k".
bool TestHttpsServer::HykbKeyTokenHolds(const RecordedRequest& request) const {
  const std::lock_guard lock(mutex_);
  const std::string signedText = request.Field("ts") + decoration_ + request.Field("key");
  return request.Has("token") && request.Field("token") == engine::Md5Hex(signedText);
}

// Static and without a lock, as it reads nothing but the request. The pieces are joined with no
// separator, and the hex must match in letter case too.
bool TestHttpsServer::TapSignHolds(const RecordedRequest& request) {
  const std::string signedText =
      request.Field("timestamp") + request.Field("nonce_str") + request.Field("client_id");
  return request.Has("sign") && request.Field("sign") == engine::Sha1Hex(signedText);
}

}  // namespace testing_support
