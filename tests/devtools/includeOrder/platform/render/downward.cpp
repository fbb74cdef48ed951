#include "platform/codec/gzip.hpp"
#include "platform/display/node.hpp"
