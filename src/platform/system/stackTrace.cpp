/*
 * Captures the current call stack and returns it as text, cut off at 48 frames.
 */
#include "platform/system/stackTrace.hpp"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

std::vector<std::string> native::stackTrace() {
  constexpr int maxDepth = 48;
  void* addresses[maxDepth];
  const int depth = backtrace(addresses, maxDepth);
  // The names share one allocated block, so a single free releases them; the returned strings are
  // copies.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(addresses, depth), std::free);
  if (!names) return {};
  return {names.get(), names.get() + depth};
}
