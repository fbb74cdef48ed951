#pragma once

#include <memory>

#include "server/server.hpp"

namespace server {

// The server behind real sockets on loopback, with threads and a context of its own. A port of 0 takes any
// free one. Throws when it cannot listen.
class Listener {
 public:
  Listener(Options options, const Value& settings, const std::string& phase = "running");
  ~Listener();
  const Options& options() const { return options_; }
  // Runs it in the server's own context, and waits for that.
  void run(const Callback& work);

 private:
  class Threads;
  Options options_;
  std::unique_ptr<Threads> threads_;
};

}  // namespace server
