#include "app/app.hpp"

#include "platform/display/image.hpp"

void app::start() { newImageRect("launch.jpg", _W, _H).at(_MW, _MH); }
