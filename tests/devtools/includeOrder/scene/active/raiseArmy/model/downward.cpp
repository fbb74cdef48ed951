#include "scene/active/raiseArmy/rules/rows.hpp"
