#include "gamelib/texts/areaNames.hpp"
