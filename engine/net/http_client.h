#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/net/form_encoding.h"

namespace engine {

class Context;

struct HttpRequest {
  std::string
      url;  // must be https://...; anything else fails with HttpFailure::Refused, never sent
  std::vector<FormField> form;  // POST body, in this order
  std::vector<std::string>
      secretFields;  // names of fields whose values debug logging masks ("***")
};

// TooLarge: the reply's body would pass HttpSettings::maxReplyBytes.
enum class HttpFailure { None, Refused, Connect, Tls, Timeout, TooLarge, Other };

struct HttpReply {
  HttpFailure failure = HttpFailure::None;
  long status = 0;  // the HTTP status when failure == None
  std::string body;
  std::string error;  // a short reason for logs; never holds a field value
};

struct HttpSettings {
  std::string caFile;  // empty: the system's CA store
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 15;
  // The largest reply body taken in; the services' replies are a few
  // hundred bytes, so this is far above any real one.
  std::size_t maxReplyBytes = 256 * 1024;
};

// A context service (ctx.GetService<HttpClient>()): requests run on one worker
// thread; each reply is handed to the main thread and its callback runs there,
// during the frame's input stage (or in Pump()), never on the worker.
// Peer and host verification are always on.
class HttpClient : public Service {
 public:
  explicit HttpClient(Context& ctx);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // Stops the worker; a request in flight is cut off and its callback never runs.
  ~HttpClient() override;

  // Applies to requests posted from now on.
  void Configure(const HttpSettings& settings);
  void PostForm(HttpRequest request, std::function<void(const HttpReply&)> onReply);
  void Pump();        // runs the callbacks of replies that have arrived
  bool Idle() const;  // nothing in flight and nothing waiting

  void PollInput() override { Pump(); }

 private:
  struct Job {
    HttpRequest request;
    HttpSettings settings;
    std::function<void(const HttpReply&)> onReply;
  };
  struct Done {
    HttpReply reply;
    std::function<void(const HttpReply&)> onReply;
  };

  friend struct HttpFetchDone;

  void WorkerLoop();
  // The web build's: a request of fetches_ has its reply.
  void Arrived(void* fetch, Done done);
  HttpReply Perform(const Job& job) const;

  HttpSettings settings_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<Done> done_;
  int inFlight_ = 0;
  bool stopping_ = false;
  // Read by the transfer's progress check, so a stalled request ends when the
  // client goes.
  std::atomic<bool> abort_{false};
  std::thread worker_;
  // The web build's transport: the browser's requests under way (its fetch
  // runs them; the worker above is the desktop's).
  std::vector<void*> fetches_;
};

}  // namespace engine
