#pragma once

#include "scene/shared/ticker/ticker.hpp"

namespace show {

class ShowViewModel;

// The event's support notices drifting through a strip in `holder`.
ticker::Ticker createNoticeTicker(Node holder, const ShowViewModel& model);
// The player's own supports with the top prop, in `holder`; a second call rebuilds the row where it stands.
ticker::Ticker showOwnNotices(Node holder, const ShowViewModel& model);

}  // namespace show
