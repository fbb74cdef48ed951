/*
 * Sets up a client without a window and drives it by frames, waits and touches. The constructor
 * prepares log, clock, settings and folders before it installs the wiring and the server. Waiting
 * means running frames until a condition holds or the clock passes a limit. The logged errors and
 * the tests for unfinished work live together in state<Watch>().
 */
#include "drive/headless.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/wiring.hpp"
#include "drive/checkout.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http.hpp"
#include "platform/system/settings.hpp"
#include "platform/time/appClock.hpp"
#include "server/peer.hpp"
#include "server/script.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

struct Watch {
  std::vector<std::string> errors, faults;
  std::vector<Fn<bool()>> busyTests{[] { return http::pendingCount() > 0; }};
};

}  // namespace

// mkdtemp writes the final name over the six X's, so path_ is the real folder only after the call.
Scratch::Scratch() : path_(std::filesystem::temp_directory_path() / "quorvane-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

Scratch::~Scratch() { filelib::remove(path_); }

// The listener comes first, so that errors in the later steps are recorded too. The scratch folder
// is made even when a home is given, but then stays unused.
Headless::Headless(const std::string& home) {
  logging::listen([isVerbose = std::getenv("QUORVANE_LOG") != nullptr](const logging::Entry& entry) {
    if (isVerbose) std::fprintf(stderr, "%s:%d: %s\n", entry.file, entry.line, entry.text.c_str());
    if (entry.level != logging::Level::info) loggedErrors().push_back(entry.text);
    // A fault is in both lists, so clearing the errors does not lose it.
    if (entry.level == logging::Level::fault) loggedFaults().push_back(entry.text);
  });
  appClock::makeVirtual(startTime);
  settings::set(Value::fromJson(filelib::read(checkout::sourcePath("devtools/settings.json")).value_or("")));
  const std::string root = home.empty() ? scratch_.path() : home;
  storage::setDirectories(
      {{checkout::sourcePath(), checkout::artPath()}, root + "/documents", root + "/temporary"});
  app::installWiring();
  server::runInProcess();
  // Makes settle wait for messages that a peer has yet to send, too.
  settleAlso([] {
    return std::ranges::any_of(server::peers(), [](const auto& peer) { return !peer->outgoing.empty(); });
  });
}

std::vector<std::string>& loggedErrors() { return state<Watch>().errors; }
std::vector<std::string>& loggedFaults() { return state<Watch>().faults; }

bool takeError(std::string_view part) {
  return std::erase_if(loggedErrors(),
                       [part](const std::string& error) { return stringUtil::contains(error, part); }) > 0;
}

void runFrames(int count) {
  while (count-- > 0) engine::runFrame();
}

// Rounds up to whole frames. The small subtraction keeps a quotient such as 3.0000000001 at 3
// frames instead of 4.
void wait(Millis time) { runFrames(static_cast<int>(std::ceil(time / engine::framePeriod - 1e-6))); }

// The condition is tested before the first frame and again after each one, ahead of the limit, so
// success on the last frame still counts.
bool waitUntil(Fn<bool()> isReached, Millis limit) {
  for (const Millis end = appClock::now() + limit; !isReached(); runFrames(1)) {
    if (appClock::now() >= end) return false;
  }
  return true;
}

// Gives up quietly after the default limit of waitUntil, even if something is still busy.
void settle() {
  waitUntil([] {
    return std::ranges::none_of(state<Watch>().busyTests, [](const auto& isBusy) { return isBusy(); });
  });
}

void settleAlso(Fn<bool()> isBusy) { state<Watch>().busyTests.push_back(isBusy); }

void tapAt(Point point) {
  input::touch(Touch::Phase::began, point);
  runFrames(1);
  input::touch(Touch::Phase::ended, point);
  runFrames(2);
}

void drag(Point from, Point to, Millis holdTime) {
  constexpr int steps = 12;
  input::touch(Touch::Phase::began, from);
  // Counted in double, so that step / steps is a fraction: from 0 to 120 the finger passes 10, 20
  // and so on up to 120.
  for (double step = 1; step <= steps; ++step) {
    runFrames(1);
    input::touch(Touch::Phase::moved,
                 {std::lerp(from.x, to.x, step / steps), std::lerp(from.y, to.y, step / steps)});
  }
  wait(holdTime);
  input::touch(Touch::Phase::ended, to);
  runFrames(1);
}

}  // namespace drive
