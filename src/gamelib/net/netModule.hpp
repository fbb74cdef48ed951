#pragma once

#include <string>

#include "platform/net/http.hpp"
#include "util/value.hpp"

// Carries a request's payload to the server that its code's suffix names; docs/protocol.md has the rules.
namespace netModule {

// "GC" for "180100_GC_N"; empty without a suffix.
std::string suffixOf(const std::string& cmd);
std::string addressOf(const std::string& cmd);
void request(Value data, http::Handler onDone);
// The body as plain text.
std::string decode(const std::string& body);

}  // namespace netModule
