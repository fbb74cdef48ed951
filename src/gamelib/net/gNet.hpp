#pragma once

#include <string>

#include "platform/display/node.hpp"
#include "util/value.hpp"

// Short requests. They go out one at a time, in order; a failure shows its dialog and drops those that wait.
namespace gNet {

using Handler = Fn<void(const Value& reply)>;

// The `stat` of an answer.
namespace status {
constexpr int ok = 1;
constexpr int okWithReservation = -7;  // reaches the acknowledgement too; some callers tell it apart
constexpr int loginAgain = -5, restart = -6, linkLost = -10, expelled = -99;
}  // namespace status

constexpr Millis unsentDelay = 10ms;

struct Request {
  std::string cmd;
  Value data;  // the command's own fields; `isAsyn` 1 among them is the same as the flag below
  Handler ackFunc;
  Handler errFunc;  // from the error dialog's OK
  bool isLoading = true;
  bool isSend = true;   // false: acknowledged 10 ms after its turn, with an absent reply
  bool isAsyn = false;  // beside the queue: no spinner, and failures are silent
};

void call(Request request);
void call(const std::string& cmd, const Value& data, Handler ackFunc = {});
// Whether a queued request is in flight.
bool isBusy();

Node showLoading();
void hideLoading();
// The spinner's turning picture alone.
Node createLoading();

// Posts a file of the documents directory to the developers.
void upload(const std::string& filename = "output.txt", Callback onComplete = {});

}  // namespace gNet
