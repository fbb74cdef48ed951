/*
 * Gives non-blocking TCP sockets that advance only when their owner calls them. Asking for the
 * state, sending and receiving all go through one pump, which runs the shared loop while
 * connecting and moves bytes both ways once open. A connector, if set, supplies the sockets
 * instead.
 */
#include "platform/net/tcp.hpp"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "util/context.hpp"

namespace tcp {
namespace {

using Tcp = asio::ip::tcp;

// One loop for all sockets: closing one must not wait for a name look-up to end.
struct Network {
  std::shared_ptr<asio::io_context> loop = std::make_shared<asio::io_context>();
  Connector connector;
};

// Shared by the socket and its pending handlers, so a look-up that ends after the socket is
// destroyed still finds valid memory.
struct Link {
  explicit Link(asio::io_context& loop) : resolver(loop), socket(loop) {}
  Tcp::resolver resolver;
  Tcp::socket socket;
  Socket::State state = Socket::State::connecting;
};

class NetworkSocket final : public Socket {
 public:
  NetworkSocket(std::shared_ptr<asio::io_context> loop, const std::string& host, int port)
      : loop_(std::move(loop)), link_(std::make_shared<Link>(*loop_)) {
    link_->resolver.async_resolve(host, std::to_string(port), [link = link_](auto error, auto addresses) {
      if (error) link->state = State::closed;
      // Also met when the owner has gone during the look-up: no connection is then begun.
      if (link->state == State::closed) return;
      asio::async_connect(link->socket, addresses, [link](asio::error_code failure, const auto&) {
        if (!failure) link->socket.non_blocking(true, failure);
        if (!failure) link->socket.set_option(Tcp::no_delay(true), failure);
        link->state = failure ? State::closed : State::open;
      });
    });
  }

  ~NetworkSocket() override {
    asio::error_code ignored;
    link_->state = State::closed;
    link_->socket.close(ignored);
  }

  State state() override {
    pump();
    return link_->state;
  }

  void send(std::string_view bytes) override {
    outgoing_ += bytes;
    pump();
  }

  std::string receive() override {
    pump();
    return std::exchange(incoming_, {});
  }

 private:
  // A flooding peer fills the system's buffer, not ours.
  static constexpr size_t maxUnreadBytes = size_t{1} << 20;

  void pump() {
    if (link_->state == State::connecting) {
      // A loop that has run out of work stays stopped, and poll would then do nothing until it is
      // restarted.
      loop_->restart();
      loop_->poll();
    }
    if (link_->state != State::open) return;
    asio::error_code readError, writeError;
    char chunk[1 << 14];
    // The limit is checked before each read, so the last chunk may pass it: from 1048575 bytes, a
    // full read of 16384 ends at 1064959.
    while (!readError && incoming_.size() < maxUnreadBytes) {
      incoming_.append(chunk, link_->socket.read_some(asio::buffer(chunk), readError));
    }
    while (!writeError && !outgoing_.empty()) {
      outgoing_.erase(0, link_->socket.write_some(asio::buffer(outgoing_), writeError));
    }
    // would_block only means nothing more can be moved now. Any other error, the peer's end of
    // stream included, closes the link, but bytes already read stay for receive.
    for (const auto& error : {readError, writeError}) {
      if (error && error != asio::error::would_block) link_->state = State::closed;
    }
  }

  // Declared before the link, so it is released after it: the link's socket needs its loop.
  std::shared_ptr<asio::io_context> loop_;
  std::shared_ptr<Link> link_;
  std::string outgoing_, incoming_;
};

}  // namespace

std::unique_ptr<Socket> connect(const std::string& host, int port) {
  const Network& network = state<Network>();
  if (network.connector) return network.connector(host, port);
  return std::make_unique<NetworkSocket>(network.loop, host, port);
}

void setConnector(Connector connector) { state<Network>().connector = connector; }

}  // namespace tcp
