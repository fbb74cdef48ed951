/*
 * Sends requests through one shared transport, made on first use, and counts those still
 * unanswered. Downloads and uploads wrap the plain request, so they are counted once they reach
 * it. Answers come only while the transport is polled.
 */
#include "platform/net/http.hpp"

#include "platform/display/node.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace http {
namespace {

struct Client {
  std::unique_ptr<Transport> transport;
  int pending = 0;
};

}  // namespace

void request(Request request, Handler onDone) {
  Client& client = state<Client>();
  if (!client.transport) client.transport = newNetworkTransport();
  ++client.pending;
  client.transport->send(std::move(request), [onDone](const Response& response) {
    // The count falls before the handler runs, so a handler that asks for it no longer finds its
    // own request there.
    --state<Client>().pending;
    logging::guarded([&] { onDone(response); });
  });
}

void download(Request request, const std::string& path, Handler onDone) {
  http::request(std::move(request), [path, onDone](const Response& response) {
    if (!response.isOk()) return onDone(response);
    if (!filelib::write(path, response.body))
      return onDone({.isError = true, .body = "cannot write " + path});
    // The body is left out, since the file now holds it.
    onDone({.status = response.status, .headers = response.headers});
  });
}

void upload(Request request, const std::string& path, Handler onDone) {
  auto content = filelib::read(path);
  if (!content) {
    stage().after(0ms, [path, onDone] { onDone({.isError = true, .body = "cannot read " + path}); });
    return;
  }
  request.method = "POST";
  request.body = std::move(*content);
  http::request(std::move(request), onDone);
}

int pendingCount() { return state<Client>().pending; }
// Replaces the whole client, so the pending count starts again at zero.
void setTransport(std::unique_ptr<Transport> transport) { state<Client>() = {std::move(transport)}; }

void poll() {
  if (const auto& transport = state<Client>().transport) transport->poll();
}

}  // namespace http
