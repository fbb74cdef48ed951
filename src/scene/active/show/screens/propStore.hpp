#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

// The support props with what each gives; "选择" picks one as the pop-up has closed.
Popup showPropStore(Node parent, ShowViewModel& model);
// Every award that a support can bring.
Popup showPropPreview(Node parent, const ShowViewModel& model);

}  // namespace show
