/*
 * Hands each entry to the current context's listeners in the order they were added. With no
 * listeners, or while one is running, errors and faults go to standard error instead.
 */
#include "util/logging.hpp"

#include <cstdio>
#include <exception>
#include <vector>

#include "util/context.hpp"

namespace logging {
namespace {

struct Log {
  std::vector<Fn<void(const Entry&)>> listeners;
  bool isWriting = false;
};

}  // namespace

void listen(Fn<void(const Entry&)> listener) { state<Log>().listeners.push_back(std::move(listener)); }

void write(Level level, const Lead& lead, const std::string& rest) {
  Log& log = state<Log>();
  const Entry entry{level, lead.text + rest, lead.file, lead.line};
  // A listener that itself logs must not start a loop.
  if (log.listeners.empty() || log.isWriting) {
    if (level != Level::info) std::fprintf(stderr, "%s\n", entry.text.c_str());
    return;
  }
  log.isWriting = true;
  // By index, because a listener may add another and so move the list; the new one then hears this
  // entry too.
  for (size_t at = 0; at < log.listeners.size(); ++at) log.listeners[at](entry);
  log.isWriting = false;
}

void caughtException() {
  try {
    // Rethrows the exception being handled to learn its type. With none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& exception) {
    fault("Unhandled error: ", exception.what());
  } catch (...) {
    fault("Unhandled error");
  }
}

}  // namespace logging
