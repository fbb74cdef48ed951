#pragma once

#include "model/attributes.hpp"

struct Servant;

namespace servantModel {

// The share of an attribute's base part that the servant's set, or his own renown, adds.
double setRatio(const Servant& servant, Attribute which);

}  // namespace servantModel
