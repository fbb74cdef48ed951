#pragma once

#include "platform/display/emitter.hpp"

namespace particleDesigner {

// From a descriptor file, whose texture lies beside it. A missing file is logged and gives a dead handle.
Emitter newEmitter(const Resource& descriptor);

}  // namespace particleDesigner
