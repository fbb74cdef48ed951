/*
 * Holds the small texts and pictures that panels share, and builds a full-screen panel in two
 * steps: openFullPopup() makes the popup, then fillFullPanel() puts the layout, the title and the
 * close button into it.
 */
#include "scene/active/allianceWar/screens/panelParts.hpp"

#include "gamelib/dialogs/frames.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace allianceWar {

std::string powerText(int64_t power) { return numlib::YW(static_cast<double>(power)); }

std::string serverLabel(int64_t area) { return gFunc::getPlatString(area); }

std::string planPicture(int planID) { return concat("assets/image/scene/alliance/other/", planID, ".png"); }

Popup openFullPopup(Node holder, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = holder,
                                      .maskAlpha = 0.7,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = std::move(onClose)});
  // The holder goes with the popup, so it has to be a node made for this popup alone; anything
  // else in it would vanish too.
  popup.onRemove([holder] { holder.removeSelf(); });
  return popup;
}

Prefab fillFullPanel(const Popup& popup, const char* builder, const std::string& title) {
  const Prefab root = popup.add(fightFabs().create(builder));
  const Node top = root["gTop"].add(gNewUI::createTopView(2));
  top.add(newImage(title)).at(fightFabs().point("titleAt"));
  popup.closeWith(top.f("btnClose"));
  return root;
}

}  // namespace allianceWar
