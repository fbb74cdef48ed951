#pragma once

#include "platform/display/node.hpp"

namespace country {

class CountryViewModel;

// The fief's members, 200 a page, with the monarch's "踢出".
void showMemberList(Node parent, CountryViewModel& model, int64_t memberCap);

}  // namespace country
