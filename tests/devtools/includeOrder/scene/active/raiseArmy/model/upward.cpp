#include "scene/active/raiseArmy/raiseArmyView.hpp"
