#include "platform/skeleton/skeleton.hpp"
