#pragma once

#include "util/rng.hpp"
#include "util/value.hpp"

namespace server {

// The same answer or push with numbers at the edges of what a reader might hold: the limits of 32- and 64-bit
// integers and one past them, 0, -1, 2^53, ±1e308, ±0.5, each now and then as text. Numbers inside a text
// that holds JSON count too. Some answers pass untouched, most have a few numbers changed, and some have
// every number changed at once. The top `stat` stays, so that the client reads the answer as an answer.
Value edged(const Value& answer, rng::Generator& chance);

}  // namespace server
