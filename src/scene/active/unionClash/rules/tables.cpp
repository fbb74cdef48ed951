// The configuration tables that only the coalition war reads.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    // The vouchers of each event, by big type.
    {"propActive", {"9774", {"bigType", {"propDetail", {"smallType", "prop1", "prop2"}}}, 1}},
    // The coalition names and their cities' names.
    {"cityUniconClash", {"9775", {"unionID", "unionName", "cityInfo"}, 1}},
};

}  // namespace
