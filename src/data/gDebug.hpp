#pragma once

#include <string>

#include "platform/display/node.hpp"
#include "util/logging.hpp"
#include "util/value.hpp"

// Diagnostics. All output waits on `canPrint` of the runtime record, and reports on the channel's consent.
namespace gDebug {

// Empties "output.txt". From here on the log reaches that file and the console, and an exception that nothing
// caught is reported.
void init();
// For printing only: empty while printing is off.
std::string jsonEncode(const Value& value);
// Hands a report to the native crash recorder.
void errorUploading(const logging::Lead& type, const Value& data);
// The overlay of memory and frame rate.
Node createSystemInfo();
std::string tracebackDetail();
void cleanError();
// Prints the running tweens once a second.
void debugTransitionTo();

}  // namespace gDebug
