#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/zipFile.hpp"
#include "util/context.hpp"
#include "util/fn.hpp"
#include "util/value.hpp"

// What the fuzzers share: a client without a window over a scratch folder that each fuzzer empties.
namespace fuzz {

class Client {
 public:
  // The checkout's settings, with `overrides` set over them.
  explicit Client(const Value& overrides = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

 private:
  Context context_;
};

std::string_view bytes(const uint8_t* data, size_t size);
// The zip of those entries, as bytes; written whatever their names.
std::string zipBytes(const ZipEntries& entries);
// Runs frames until the test holds; false when it still fails after `limit` of them.
bool runFramesUntil(Fn<bool()> isDone, int limit = 600);
// What lies in the scratch folder outside the documents and temporary directories.
std::vector<std::string> strays();
// Ends the process with a report that the fuzzer takes as a crash.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz
