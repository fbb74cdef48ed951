#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
#include "scene/active/raiseArmy/rules/rows.hpp"
