#define GTEST_HAS_PTHREAD 1  // as the library's package defines it for each test
#include <gtest/gtest.h>

#include "standard.hpp"
