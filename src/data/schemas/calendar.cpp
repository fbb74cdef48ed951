// When the activities run, and the lines of servers that they span.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"activeTime",
     {"9271",
      {"bigType",
       {"activeDetail",
        {"smallType", "iStart", "aStart", "aEnd", "computeTime", "iEnd", "pStart", "pEnd", "name", "plain"}}},
      1}},
    // Line id, name, base area count.
    {"linePlatConfig", {"9272"}},
};

}  // namespace
