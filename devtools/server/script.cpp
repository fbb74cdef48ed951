/*
 * Answers HTTP requests inside the process and keeps the script that steers those answers.
 * `runInProcess` installs the transport, whose `send` queues a request with its due time; a later
 * `poll` passes it to `serve` and calls back. `Script::hear` works on the answering side, noting
 * what came in and handing out the replies scripted for a code in the order they were queued.
 */
#include "server/script.hpp"

#include "platform/time/appClock.hpp"
#include "server/calendar.hpp"
#include "server/peer.hpp"
#include "util/context.hpp"

namespace server {
namespace {

class InProcessTransport final : public http::Transport {
  struct Sent {
    http::Request request;
    http::Handler onDone;
    Millis due;
  };

  void send(http::Request request, http::Handler onDone) override {
    const Millis lateness = script().lateness ? script().lateness() : 0ms;
    sent_.push_back({std::move(request), onDone, appClock::now() + lateness});
  }

  void poll() override {
    const auto isDue = [](const Sent& sent) { return sent.due <= appClock::now(); };
    // A callback may send again and so grow `sent_`, which is why the loop below runs over a
    // vector of its own.
    std::vector<Sent> due;
    std::ranges::copy_if(sent_, std::back_inserter(due), isDue);
    std::erase_if(sent_, isDue);
    for (const auto& [request, onDone, time] : due) {
      if (script().isDown) {
        onDone({.isError = true, .body = "the link is down"});
        continue;
      }
      const http::Response response = serve(request);
      if (response.isOk()) request.onProgress(std::ssize(response.body), std::ssize(response.body));
      onDone(response);
    }
  }

  std::vector<Sent> sent_;
};

}  // namespace

Value Script::hear(const Value& request) {
  // The real server runs for hours, and nobody reads its list.
  constexpr size_t maxKept = 10000;
  if (received.size() == maxKept) received.erase(received.begin());
  received.push_back(request);
  // A code without a script gets an empty queue here, and the absent value returned then tells the
  // caller to find its own answer.
  auto& waiting = replies[request["cmd"].text()];
  if (waiting.empty()) return {};
  const Value reply = waiting.front();
  waiting.pop_front();
  return reply;
}

Script& script() { return state<Script>(); }

void runInProcess() {
  times();  // fixes the calendar before anyone moves the clock
  http::setTransport(std::make_unique<InProcessTransport>());
  tcp::setConnector(&connectInProcess);
}

}  // namespace server
