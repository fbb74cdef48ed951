/*
 * Tests the HTTP and TCP clients against real peers on the loopback address: an HTTP server on a
 * thread of the fixture, and a plain listening socket. Each HTTP call hands its response to keep,
 * which stores it in the fixture; answer() waits for it and takes it out, so a test makes one
 * request at a time. The TCP test polls the state of its sockets instead.
 */
#include <arpa/inet.h>
#include <httplib.h>

#include <thread>

#include "platform/net/http.hpp"
#include "platform/net/tcp.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

// Real peers answer in real time.
bool eventually(Fn<bool()> isReached) {
  return drive::waitUntil(
      [&] {
        std::this_thread::sleep_for(2ms);
        return isReached();
      },
      300s);
}

class Http : public GameTest {
 protected:
  Http() {
    http::setTransport(http::newNetworkTransport());
    server_.Post("/echo", [](const auto& request, auto& response) {
      response.set_content(request.get_header_value("info") + request.body, "text/plain");
    });
    server_.Get("/big", [](const auto&, auto& response) {
      response.set_content(std::string(300000, 'x'), "text/plain");
    });
    server_.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(1s); });
    // Bound before the thread starts, as listen_after_bind() needs it and host needs the port that
    // was picked.
    host = concat("http://127.0.0.1:", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    eventually([this] { return server_.is_running(); });
  }
  // Makes listen_after_bind() return, so that thread_, declared after server_ and so destroyed
  // first, can be joined.
  ~Http() override { server_.stop(); }

  http::Response answer() {
    EXPECT_TRUE(eventually([this] { return response_.has_value(); }));
    // Left empty, so that the next answer() waits for its own response; value() throws if none
    // came.
    return std::exchange(response_, {}).value();
  }

  std::string host;
  const http::Handler keep = [this](const http::Response& response) { response_ = response; };

 private:
  httplib::Server server_;
  std::jthread thread_;
  std::optional<http::Response> response_;
};

TEST_F(Http, UploadsAndDownloads) {
  const std::string file = storage::temporaryPath("file");
  int64_t received = 0;
  http::download({.url = host + "/none"}, file, keep);
  EXPECT_EQ(answer().status, 404);
  EXPECT_FALSE(filelib::isFileExist(file));
  http::download({.url = host + "/big", .onProgress = [&](int64_t bytes, int64_t) { received = bytes; }},
                 file, keep);
  EXPECT_EQ(answer().headers["content-length"], "300000");
  EXPECT_EQ(received, 300000);
  // The echo puts the "info" header before the body, so one comparison checks both the header and
  // the file sent.
  http::upload({.url = host + "/echo", .headers = {{"info", "1;2"}, {"Content-Type", "binary"}}}, file, keep);
  EXPECT_EQ(answer().body, "1;2" + std::string(300000, 'x'));
}

TEST_F(Http, SilenceRefusalAndOtherSchemesAreErrors) {
  for (const std::string& url :
       {host + "/slow", std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd")}) {
    http::request({.url = url, .timeout = 100ms}, keep);
    EXPECT_TRUE(answer().isError) << url;
  }
}

using Tcp = GameTest;

TEST_F(Tcp, SendsWhatWasQueuedAndReadsWhatCameBeforeTheClose) {
  tcp::setConnector({});
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // With the port left at zero, bind() picks a free one, which getsockname() reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  // The system completes a connection into this backlog, so the link can open before accept() is
  // called.
  listen(listener, 1);
  const auto link = tcp::connect("127.0.0.1", ntohs(address.sin_port));
  link->send("ping");
  ASSERT_TRUE(eventually([&] { return link->state() == tcp::Socket::State::open; }));
  const int peer = accept(listener, nullptr, nullptr);
  char bytes[4];
  // MSG_WAITALL gathers all four bytes, even if they arrive split.
  write(peer, bytes, recv(peer, bytes, sizeof bytes, MSG_WAITALL));
  close(peer);
  close(listener);
  EXPECT_TRUE(eventually([&] { return link->state() == tcp::Socket::State::closed; }));
  EXPECT_EQ(link->receive(), "ping");
  // The listener is closed by now, so the same port refuses.
  const auto refused = tcp::connect("127.0.0.1", ntohs(address.sin_port));
  EXPECT_TRUE(eventually([&] { return refused->state() == tcp::Socket::State::closed; }));
}

}  // namespace
