#include "scene/active/show/screens/supportCard.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/supportPanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace show {
namespace {

constexpr int cardBox = 4, buttonArt = 153;
constexpr double figureZoom = 1.1;

std::string money(int64_t amount) { return numlib::YW(static_cast<double>(amount), 2); }

// The chance and score lines, read again from the target.
void refreshChanceLines(Prefab root, const SupportTarget& target, const ShowKind& kind) {
  const EntrantRow& row = target.entrant;
  root.fill("_txtChance",
            chanceOf(row.attribute, target.totalAttribute, row.support, target.totalSupport).text);
  root.fill("_txtSupport", money(row.support));
  root.fill("_txtTotal", kind.placeName, money(target.totalSupport));
  root.fill("_txtRaise", keepTwo(share(row.support, target.totalSupport) / 2).text);
}

}  // namespace

Popup createSupportCard(Node parent, ShowViewModel& model, PlaceScreen& place, Callback onGo) {
  const BoxDialog dialog = gNewUI::openBox({.size = cardBox,
                                            .title = "assets/image/scene2/show/title/supportCard.png",
                                            .popup = {.parent = parent}});
  dialog.box.imgBase().hide();
  const SupportTarget& target = model.messData;
  const int placeID = target.placeID, rankType = model.rankType;
  const Prefab root = dialog.box.add(gFabsMgr("active.showView.showSupportFabs").create("createSupportCard"));
  root["_gCardBg"].add(newImage(concat("assets/image/scene2/show/type/checkBg/", placeID, ".png")));
  const std::optional<int> identity = childModel::calIdentityID(target.entrant.attribute);
  const Node figure = root["_gFigure"].add(
      childModel::createChildBody({.sex = model.kind().sex == 1 ? Sex::male : Sex::female,
                                   .identityID = identity.value_or(0),
                                   .isAdult = true,
                                   .childAttr = target.entrant.attribute}));
  animations::zoomObject(figure, {.bigScale = figureZoom, .time = 150ms});
  root["_gPlate"].add(
      newImage(concat("assets/image/scene2/show/type/name7/", placeID, "_", rankType, ".png")));
  root["_txtChild"].setText(target.entrant.childName);
  root.fill("_txtPlayer", target.entrant.nickname, gFunc::getPlatString(target.entrant.server));
  refreshChanceLines(root, target, model.kind());
  const Popup popup = dialog.popup;
  root["_gButton"]
      .add(gUI::createCommonButton({.text = "前往声援", .size = 24, .btnType = buttonArt}))
      .onRelease([popup, &model, &place, onGo, placeID] {
        gMusic::playEffect("button");
        if (!isSupportQualified(model)) return void(gUI::toast("大人未达到声援条件"));
        place.refreshShowPlace(placeID, CardTarget::target);
        if (onGo) onGo();
        popup.removeSelf();
      });
  return popup;
}

}  // namespace show
