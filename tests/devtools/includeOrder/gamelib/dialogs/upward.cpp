#include "gamelib/net/gNet.hpp"
