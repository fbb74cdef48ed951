#include "scene/shared/contest/contestModel.hpp"
