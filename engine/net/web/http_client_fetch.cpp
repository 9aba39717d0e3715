#include <emscripten/fetch.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/net/http_client.h"
#include "engine/net/http_rules.h"

namespace engine {

// The web build's transport: the browser's fetch, which does TLS and checks
// the certificate itself, on the page's own thread. Its callbacks run between
// the game's frames; the reply waits in done_ for the next Pump, so that a
// reply reaches the game at the same point of a frame as on the desktop.

namespace {

struct PendingFetch {
  HttpClient* client;
  std::string body;
  std::size_t limit;
  std::function<void(const HttpReply&)> onReply;
};

long Milliseconds(double seconds) {
  return std::max(1L, static_cast<long>(seconds * 1000.0 + 0.5));
}

}  // namespace

// The browser's calls back land here, outside any member: they reach the
// client through the request's own record.
struct HttpFetchDone {
  static void Finish(emscripten_fetch_t* fetch) {
    std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
    HttpReply reply;
    if (fetch->status == 0) {
      // The browser tells the page nothing more of a failed request: no
      // address, a refused connection, a bad certificate and a timeout
      // look the same from here.
      reply.failure = HttpFailure::Connect;
      reply.error = "the browser could not reach the service";
    } else if (fetch->numBytes > pending->limit) {
      reply.failure = HttpFailure::TooLarge;
      reply.error = "the reply is larger than " + std::to_string(pending->limit) + " bytes";
    } else {
      reply.status = fetch->status;
      reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    pending->client->Arrived(fetch,
                             HttpClient::Done{std::move(reply), std::move(pending->onReply)});
    emscripten_fetch_close(fetch);
  }
};

HttpClient::HttpClient(Context& /*ctx*/) {}

HttpClient::~HttpClient() {
  // Closing a request under way aborts it; its callbacks never come.
  for (void* handle : fetches_) {
    auto* fetch = static_cast<emscripten_fetch_t*>(handle);
    const std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
    emscripten_fetch_close(fetch);
  }
}

void HttpClient::Configure(const HttpSettings& settings) {
  settings_ = settings;
}

void HttpClient::PostForm(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
  if (spdlog::should_log(spdlog::level::debug)) {
    spdlog::debug("http: POST {} {}", PathOf(request.url), MaskedForm(request));
  }
  if (!IsHttps(request.url)) {
    HttpReply reply;
    reply.failure = HttpFailure::Refused;
    reply.error = "only https addresses are sent";
    done_.push_back(Done{std::move(reply), std::move(onReply)});
    return;
  }
  auto pending = std::make_unique<PendingFetch>(
      PendingFetch{this, EncodeForm(request.form), settings_.maxReplyBytes, std::move(onReply)});
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  static const char* const kHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                         nullptr};
  attr.requestHeaders = kHeaders;
  attr.requestData = pending->body.data();
  attr.requestDataSize = pending->body.size();
  attr.timeoutMSecs = static_cast<unsigned long>(Milliseconds(settings_.totalTimeoutSeconds));
  // Any HTTP status is a reply, as on the desktop: the services' rules read it.
  attr.onsuccess = HttpFetchDone::Finish;
  attr.onerror = HttpFetchDone::Finish;
  attr.userData = pending.release();
  const int underWay = ++inFlight_;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
  // The browser may answer within the call (a request it cannot even start):
  // then Finish has closed the handle already, and keeping it would close it
  // twice when the client goes.
  if (inFlight_ == underWay) fetches_.push_back(fetch);
}

void HttpClient::Arrived(void* fetch, Done done) {
  fetches_.erase(std::remove(fetches_.begin(), fetches_.end(), fetch), fetches_.end());
  --inFlight_;
  done_.push_back(std::move(done));
}

void HttpClient::Pump() {
  std::deque<Done> arrived;
  arrived.swap(done_);
  for (Done& done : arrived) {
    if (done.reply.failure != HttpFailure::None) {
      spdlog::debug("http: failed: {}", done.reply.error);
    } else {
      spdlog::debug("http: status {}, {} bytes", done.reply.status, done.reply.body.size());
    }
    if (done.onReply) done.onReply(done.reply);
  }
}

bool HttpClient::Idle() const {
  return inFlight_ == 0 && done_.empty();
}

}  // namespace engine
