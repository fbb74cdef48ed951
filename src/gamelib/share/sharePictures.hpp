#pragma once

#include <vector>

#include "platform/storage/resources.hpp"
#include "util/fn.hpp"

// Gives, exactly once, the channel's pictures for a share, back to front; none when the main picture or the
// QR code cannot be had. The screen is dimmed while they download.
void fetchSharePictures(int shareID, Fn<void(const std::vector<Resource>&)> onPictures);
