#pragma once

#include "platform/display/node.hpp"

// What the login and route scenes share: the music, the picture, the title and the version.
void addTitleScreen(Node view);
