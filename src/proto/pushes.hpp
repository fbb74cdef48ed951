#pragma once

#include "util/value.hpp"

// The long connection's own view of the handler slots.
namespace longConnect {

constexpr int playerStatusPush = 18300;

void dispatchPush(int protoId, Value message);
void tellCutOff();
void tellReconnected();

}  // namespace longConnect
