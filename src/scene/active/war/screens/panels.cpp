#include "scene/active/war/screens/panels.hpp"

namespace war {

Popup openFullPanel(Node view, const WarModel& model, double maskAlpha) {
  return gUI::openPopup({.parent = view,
                         .maskAlpha = maskAlpha,
                         .backIndex = 5,
                         .motion = PopupOptions::Motion::none,
                         .isCentred = false,
                         .onClose = [model] { model->askToReenter(); }});
}

allianceFight::War fightWar(Node view, const WarModel& model) {
  return {.model = model, .gPar = view, .activeType = allianceFight::Variant::tournament};
}

}  // namespace war
