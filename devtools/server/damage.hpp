#pragma once

#include "util/rng.hpp"
#include "util/value.hpp"

namespace server {

// An answer as a faulty server might give it: cells dropped, types swapped, lists emptied, absurd numbers,
// or a failure in its place. Most of it stays sound, so that the client gets far enough to trip.
Value damaged(const Value& answer, rng::Generator& chance);

}  // namespace server
