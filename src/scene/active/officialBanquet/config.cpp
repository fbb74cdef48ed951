#include "data/schema.hpp"

namespace officialBanquet {
namespace {

// [office needed to visit, seconds between applications, kind rows, the host's extras switch].
const Registered<serverData::Schema> schema{"officalBanquetConfig", {.id = "9290"}};

}  // namespace
}  // namespace officialBanquet
