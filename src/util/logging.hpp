#pragma once

#include <string>

#include "util/fn.hpp"
#include "util/text.hpp"

namespace logging {

enum class Level { info, error, fault };

struct Entry {
  Level level;
  std::string text;
  const char* file;
  int line;
};

// The first words of a message, which also note where it was written.
struct Lead {
  template <class Piece>
  Lead(const Piece& piece, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : text(Shown(piece).text), file(file), line(line) {}

  std::string text;
  const char* file;
  int line;
};

// Without a listener errors go to the standard error stream and the rest is dropped.
void listen(Fn<void(const Entry&)> listener);
void write(Level level, const Lead& lead, const std::string& rest);

template <class... Pieces>
void info(const Lead& lead, const Pieces&... pieces) {
  write(Level::info, lead, concat(pieces...));
}

// Something that should not happen. The client carries on, but a test or walk that did not expect it fails.
template <class... Pieces>
void error(const Lead& lead, const Pieces&... pieces) {
  write(Level::error, lead, concat(pieces...));
}

// A fault of the client's own that no answer may cause, such as an exception that reached the event loop or a
// loop cut short: an error that is also reported, and that fails the runs of damaged answers, which ignore
// errors.
template <class... Pieces>
void fault(const Lead& lead, const Pieces&... pieces) {
  write(Level::fault, lead, concat(pieces...));
}

// Call from a catch block.
void caughtException();

// Runs a handler for the event loop: what it throws is logged and ends only the handler.
template <class Handler>
void guarded(const Handler& handler) {
  try {
    handler();
  } catch (...) {
    caughtException();
  }
}

}  // namespace logging
