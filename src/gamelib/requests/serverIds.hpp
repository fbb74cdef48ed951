#pragma once

#include <cstdint>
#include <optional>

namespace gReqLong {

// The server behind the long connection that serves an activity type, or the chat; nothing when none is
// listed.
std::optional<int64_t> serverIdOf(int64_t key);

}  // namespace gReqLong
