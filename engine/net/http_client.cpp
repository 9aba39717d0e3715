/*
 * Sends form posts over https with libcurl without blocking the caller. PostForm queues a job, a
 * single worker thread takes jobs in order and runs each transfer, and Pump later runs the
 * callbacks on the thread that calls it. The mutex guards both queues, the settings, the in-flight
 * count and the stop flag, and is released during transfers and callbacks. The atomic abort flag
 * lies outside it, so a running transfer can read it.
 */
#include "engine/net/http_client.h"

#include "engine/net/http_rules.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {

// curl's global setup must come before its other calls and should not race with itself, so it runs
// once per process however many clients are made.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sorts curl's codes into the few kinds callers tell apart. Perform checks for an oversized reply
// first, because the write error that ends one would come out as Other here.
HttpFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::Connect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
      return HttpFailure::Tls;
    case CURLE_UNSUPPORTED_PROTOCOL:
      // curl reports this code for a scheme outside the allowed list, so it matches PostForm's own
      // refusal.
      return HttpFailure::Refused;
    default:
      return HttpFailure::Other;
  }
}

// The body as it comes, up to the cap. A reply without a length, or one
// that sends more than its length said, is cut off at the cap: taking less
// than curl hands over ends the transfer.
struct BodySink {
  std::string* body;
  std::size_t limit;
  bool overLimit = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t n = size * count;
  // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 262144
  // and 262000 bytes held, a chunk of 200 exceeds the 144 left and is refused whole.
  if (n > sink->limit - sink->body->size()) {
    sink->overLimit = true;
    return 0;
  }
  sink->body->append(data, n);
  return n;
}

std::string TooLargeError(std::size_t limit) {
  return "the reply is larger than " + std::to_string(limit) + " bytes";
}

// A non-zero result makes curl end the transfer with an error.
int CheckAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Rounds to the nearest millisecond but never below 1, because curl takes 0 as "use the default",
// which for the total time means no limit.
long Milliseconds(double seconds) {
  return std::max(1L, static_cast<long>(seconds * 1000.0 + 0.5));
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpClient::HttpClient(Context& /*ctx*/) {
  InitCurlOnce();
}

HttpClient::~HttpClient() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
    jobs_.clear();
  }
  // Cuts off a transfer in progress; without it the join below could last until the request's
  // timeout.
  abort_ = true;
  wake_.notify_all();
  // The worker uses the members, so it has to finish before they are destroyed. It does not exist
  // if no request was ever queued.
  if (worker_.joinable()) worker_.join();
}

void HttpClient::Configure(const HttpSettings& settings) {
  const std::lock_guard lock(mutex_);
  settings_ = settings;
}

void HttpClient::PostForm(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
  // Logged before the request is moved away, and the masked text is built just when debug logging
  // is on.
  if (spdlog::should_log(spdlog::level::debug)) {
    spdlog::debug("http: POST {} {}", PathOf(request.url), MaskedForm(request));
  }
  const std::lock_guard lock(mutex_);
  if (!IsHttps(request.url)) {
    // Never sent: the reply still comes through Pump, like every other.
    HttpReply reply;
    reply.failure = HttpFailure::Refused;
    reply.error = "only https addresses are sent";
    done_.push_back(Done{std::move(reply), std::move(onReply)});
    return;
  }
  // The job carries its own copy of the settings, so a later Configure leaves queued requests as
  // they were.
  jobs_.push_back(Job{std::move(request), settings_, std::move(onReply)});
  // The worker starts with the first accepted request. It first waits for the mutex held here, so
  // it finds the job already queued.
  if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  wake_.notify_one();
}

void HttpClient::Pump() {
  std::deque<Done> arrived;
  {
    const std::lock_guard lock(mutex_);
    // Takes the whole batch at once. Whatever a callback posts, even a request refused on the
    // spot, is answered by a later Pump, so this loop always ends.
    arrived.swap(done_);
  }
  // Outside the lock: a callback may post the next request.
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
  const std::lock_guard lock(mutex_);
  // The in-flight count covers the time when a job has left one queue and its reply has not yet
  // reached the other.
  return jobs_.empty() && inFlight_ == 0 && done_.empty();
}

void HttpClient::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++inFlight_;
    // Transfers run unlocked, so PostForm, Pump and Idle never wait for the network.
    lock.unlock();
    HttpReply reply = Perform(job);
    lock.lock();
    // Lowered under the same lock that stores the reply, so Idle cannot report true in between.
    --inFlight_;
    // The client is going away, so the reply is dropped and its callback not run.
    if (stopping_) return;
    done_.push_back(Done{std::move(reply), std::move(job.onReply)});
  }
}

// Runs on the worker without the mutex, so it may touch just the job and the atomic abort flag.
HttpReply HttpClient::Perform(const Job& job) const {
  HttpReply reply;
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    reply.failure = HttpFailure::Other;
    reply.error = "no transfer handle";
    return reply;
  }
  // curl keeps pointers to the body and the header list rather than copies, so both must outlive
  // the transfer.
  const std::string body = EncodeForm(job.request.form);
  const std::unique_ptr<curl_slist, SlistDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, job.request.url.c_str());
  // https only, also for anything the far side might redirect to (we follow
  // no redirects either).
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the host being contacted.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.settings.caFile.empty())
    curl_easy_setopt(h, CURLOPT_CAINFO, job.settings.caFile.c_str());
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(job.settings.connectTimeoutSeconds));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(job.settings.totalTimeoutSeconds));
  // Keeps curl from using signals for its timeouts, which do not suit a transfer off the main
  // thread.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // curl skips the progress callback by default; turning it on is what lets CheckAbort run.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckAbort);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &abort_);
  // A reply that says up front it is larger than the cap is refused before
  // its body; any other stops at the cap.
  const std::size_t limit = job.settings.maxReplyBytes;
  BodySink sink{&reply.body, limit};
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

  const CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK) {
    // Covers both ways to exceed the cap: the sink refusing a chunk, and curl stopping because of
    // the announced length.
    const bool tooLarge = sink.overLimit || code == CURLE_FILESIZE_EXCEEDED;
    reply.failure = tooLarge ? HttpFailure::TooLarge : FailureOf(code);
    // curl's own wording for the code: no address, no field value in it.
    reply.error = tooLarge ? TooLargeError(limit) : curl_easy_strerror(code);
    // What was read of it goes at once, not with the reply.
    std::string().swap(reply.body);
    return reply;
  }
  // An HTTP error is still a completed transfer: a 404 arrives with failure None and status 404,
  // so callers must look at both.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
  return reply;
}

}  // namespace engine
