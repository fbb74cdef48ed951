#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

// The support props with what each gives; "选择" picks one and then calls `refreshProp`.
Popup showPropStore(Node parent, ShowViewModel& model, Callback refreshProp);
// Every award that a support can bring.
Popup showPropPreview(Node parent, const ShowViewModel& model);

}  // namespace show
