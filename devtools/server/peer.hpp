#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/tcp.hpp"
#include "proto/netPackage.hpp"
#include "server/server.hpp"

namespace server {

// The server's end of one long connection.
class Peer {
 public:
  void push(const std::string& protoName, const Value& message, uint32_t sendId = 0);
  void take(std::string_view bytes);

  Account* account = nullptr;  // null until the client has registered
  Value channel;               // the chat channel that it has joined
  std::string outgoing;
  bool isClosed = false;

 private:
  void answer(const netpkg::Packet& packet);
  netpkg::Stream stream_;
};

// Registered under the message's name. Gives the reply's fields; a refusal becomes `stat` 2.
struct MessageHandler {
  Value (*answer)(Peer&, const Value& message);
  const char* reply = "ResultResponse";
};

std::shared_ptr<Peer> acceptPeer();
std::vector<std::shared_ptr<Peer>> peers();
// A client's socket to the in-process server.
std::unique_ptr<tcp::Socket> connectInProcess();

}  // namespace server
