#pragma once

#include "model/deadRising/config.hpp"
#include "util/value.hpp"

namespace server::deadRising {

// The configuration answer that the stand-in sends, read back by position for the rules that it plays. The
// names of the kinds and the fight poll are the client's alone and stay unread.
::deadRising::Config configOf(const Value& answer, bool isArea);

}  // namespace server::deadRising
