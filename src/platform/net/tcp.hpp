#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/fn.hpp"

namespace tcp {

// Never blocks: ask it each frame. Destroying it closes the connection.
class Socket {
 public:
  enum class State { connecting, open, closed };

  virtual ~Socket() = default;
  virtual State state() = 0;
  // Queued while connecting.
  virtual void send(std::string_view bytes) = 0;
  // What has come since the last call, also after the peer closed.
  virtual std::string receive() = 0;
};

using Connector = Fn<std::unique_ptr<Socket>(const std::string& host, int port)>;

std::unique_ptr<Socket> connect(const std::string& host, int port);
// The driver puts its in-process server in place of the network; an empty connector goes back to it.
void setConnector(Connector connector);

}  // namespace tcp
