#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
