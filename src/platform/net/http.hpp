#pragma once

#include <map>
#include <memory>
#include <string>

#include "util/fn.hpp"
#include "util/millis.hpp"

namespace http {

struct Request {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  std::string body;
  // The longest silence: a slow transfer that keeps moving is not cut off.
  Millis timeout = 30s;
  // Bytes received and expected; the latter is 0 while unknown.
  Fn<void(int64_t, int64_t)> onProgress;
};

struct Response {
  bool isError = false;  // no answer came; `body` says why
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  bool isOk() const { return !isError && status >= 200 && status < 300; }
};

using Handler = Fn<void(const Response&)>;

// A handler runs exactly once, on a later frame.
void request(Request request, Handler onDone);
// Writes the file only when the whole of a successful answer has come.
void download(Request request, const std::string& path, Handler onDone);
// Sends the file as the body of a POST.
void upload(Request request, const std::string& path, Handler onDone);
int pendingCount();

// Carries requests; the driver puts its in-process server in place of the network.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void send(Request request, Handler onDone) = 0;
  // Called once a frame; handlers run only from here.
  virtual void poll() = 0;
};

std::unique_ptr<Transport> newNetworkTransport();
void setTransport(std::unique_ptr<Transport> transport);
void poll();

}  // namespace http
