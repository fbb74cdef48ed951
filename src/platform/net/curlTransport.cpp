/*
 * Carries HTTP requests over libcurl's multi interface without a thread of its own. send() sets up
 * a Transfer and hands it to curl, and poll() moves all transfers on, notes the results, reports
 * progress and calls the handlers on the caller's thread. Nothing advances between calls to
 * poll(), so it has to be called regularly.
 */
#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "platform/net/http.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace http {
namespace {

constexpr size_t maxBodyBytes = size_t{512} << 20;

// Curl holds pointers to this object and its request body, so it must stay at one address until
// its handle is cleaned up.
struct Transfer {
  Transfer(Request sent, Handler handler) : request(std::move(sent)), onDone(handler) { configure(); }
  ~Transfer() {
    // The handle goes first, as it refers to the header list.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static size_t takeBody(char* bytes, size_t, size_t count, Transfer* transfer) {
    transfer->response.body.append(bytes, count);
    transfer->lastHeard = std::chrono::steady_clock::now();
    // Returning less than was given makes curl abort with a write error, so a body over the limit
    // ends as a failed request.
    return transfer->response.body.size() <= maxBodyBytes ? count : 0;
  }

  static size_t takeHeader(char* bytes, size_t, size_t count, Transfer* transfer) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) transfer->response.headers.clear();  // those of a redirection
    if (const size_t colon = line.find(':'); colon != line.npos) {
      std::string name(line.substr(0, colon));
      // Names are stored in lower case, so a lookup does not depend on the server's spelling. Of
      // repeated headers, the last one stays.
      std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
      transfer->response.headers[name] = stringUtil::trim(line.substr(colon + 1));
    }
    return count;
  }

  void configure() {
    for (const auto& [name, value] : request.headers) {
      // A line break would start another header line, so such a header is left out and the rest
      // are sent.
      if ((name + value).find_first_of("\r\n") != std::string::npos) continue;
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // An empty value removes the Expect header that curl may add to larger posts, and with it the
    // wait for the server's go-ahead.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (request.method != "POST") return;
    // The explicit size lets a body contain zero bytes. Curl does not copy the data, which is why
    // the Transfer keeps the request.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }

  int64_t count(CURLINFO what) const {
    curl_off_t bytes = 0;
    curl_easy_getinfo(easy, what, &bytes);
    // Curl gives -1 for a length it does not know, which becomes 0 here.
    return std::max<int64_t>(bytes, 0);
  }

  void watch() {
    const auto now = std::chrono::steady_clock::now();
    const int64_t sent = count(CURLINFO_SIZE_UPLOAD_T), received = count(CURLINFO_SIZE_DOWNLOAD_T);
    if (std::exchange(sentBefore, sent) != sent) lastHeard = now;
    if (std::exchange(receivedBefore, received) != received) {
      logging::guarded([&] { request.onProgress(received, count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)); });
    }
    // The timeout measures silence, not total time: with 10 seconds, a download of a minute goes
    // on as long as bytes keep coming. A result that curl has already given is kept.
    if (!result && now - lastHeard > request.timeout) result = CURLE_OPERATION_TIMEDOUT;
  }

  void report() {
    // This covers failed transfers only. An answer such as 404 is a success to curl and reaches
    // the handler with its status.
    if (*result != CURLE_OK) return onDone({.isError = true, .body = curl_easy_strerror(*result)});
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    onDone(response);
  }

  Request request;
  Handler onDone;
  Response response;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::optional<CURLcode> result;
  std::chrono::steady_clock::time_point lastHeard = std::chrono::steady_clock::now();
  int64_t sentBefore = 0, receivedBefore = 0;
};

class CurlTransport final : public Transport {
 public:
  ~CurlTransport() override {
    // The handles leave the multi handle before it is cleaned up; their own clean-up follows when
    // the list is destroyed.
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    curl_multi_cleanup(multi_);
  }

  void send(Request request, Handler onDone) override {
    transfers_.push_back(std::make_shared<Transfer>(std::move(request), onDone));
    curl_multi_add_handle(multi_, transfers_.back()->easy);
  }

  void poll() override {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (const auto& transfer : transfers_) {
        // The result is copied now, because the message does not outlive the removal of its
        // handle.
        if (transfer->easy == message->easy_handle) transfer->result = message->data.result;
      }
    }
    // Handlers send further requests, so walk a copy.
    for (const auto& transfer : std::vector(transfers_)) {
      transfer->watch();
      if (!transfer->result) continue;
      curl_multi_remove_handle(multi_, transfer->easy);
      // Taken off the list before the report, so a handler that polls again cannot have it
      // reported twice. The copied list keeps it alive meanwhile.
      std::erase(transfers_, transfer);
      transfer->report();
    }
  }

 private:
  CURLM* multi_ = curl_multi_init();
  std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<Transport> newNetworkTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace http
