/*
 * Shows the entrant held as the model's support target and offers the way to its place. The texts
 * are bound to the model, while the place number is fixed when the card opens. The button checks
 * the qualification at the tap, enters the place with the target on its card, tells the caller and
 * then closes. The model and the place screen are held by reference and must outlive the card.
 */
#include "scene/active/show/screens/supportCard.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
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

std::string money(int64_t amount) { return numlib::YW(static_cast<double>(amount), 2); }

// The closures keep references into model.messData and read it each time they run, so a target
// changed in place shows its new values. Copying the row here would freeze the texts.
cui::Bindings bindings(const ShowViewModel& model) {
  const SupportTarget& target = model.messData;
  const EntrantRow& row = target.entrant;
  return {{"child", [&row] { return row.childName; }},
          {"player", [&row] { return row.nickname; }},
          {"server", [&row] { return gFunc::getPlatString(row.server); }},
          {"chance",
           [&target, &row] {
             // The chance weighs the entrant's attribute and support against the place's totals of
             // both, while the raise below is half the share of support alone.
             return chanceOf(row.attribute, target.totalAttribute, row.support, target.totalSupport).text;
           }},
          {"support", [&row] { return money(row.support); }},
          {"placeName", [&model] { return model.kind().placeName; }},
          {"total", [&target] { return money(target.totalSupport); }},
          {"raise", [&target, &row] { return keepTwo(share(row.support, target.totalSupport) / 2).text; }}};
}

}  // namespace

Popup createSupportCard(Node parent, ShowViewModel& model, PlaceScreen& place, Callback onGo) {
  const PrefabModule fabs = gFabsMgr("active.showView.showSupportFabs");
  const BoxDialog dialog = gNewUI::openBox({.size = static_cast<int>(fabs.number("cardBox")),
                                            .title = fabs.picture("cardTitle"),
                                            .popup = {.parent = parent}});
  dialog.box.imgBase().hide();
  const SupportTarget& target = model.messData;
  // Copied, so the button still leads to the place the card was opened for if the model's target
  // changes later.
  const int placeID = target.placeID;
  const Prefab root =
      dialog.box.add(fabs.create("createSupportCard", {{"placeID", placeID}, {"rankType", model.rankType}}));
  // An attribute without an identity gives no value, and the figure is then built with identity 0.
  const std::optional<int> identity = childModel::calIdentityID(target.entrant.attribute);
  const Node figure = root["_gFigure"].add(
      childModel::createChildBody({.sex = model.kind().sex == 1 ? Sex::male : Sex::female,
                                   .identityID = identity.value_or(0),
                                   .isAdult = true,
                                   .childAttr = target.entrant.attribute}));
  animations::zoomObject(figure, {.bigScale = fabs.number("figureZoom"), .time = 150ms});
  bindToModel(model, root, bindings(model));
  const Popup popup = dialog.popup;
  root["_gButton"]
      .add(gUI::createCommonButton(
          {.text = "前往声援", .size = 24, .btnType = static_cast<int>(fabs.number("goButtonArt"))}))
      .onRelease([popup, &model, &place, onGo, placeID] {
        gMusic::playEffect("button");
        // Tested at the tap rather than on opening, so it follows the model's current state. A
        // refusal leaves the card open.
        if (!isSupportQualified(model)) return void(gUI::toast("大人未达到声援条件"));
        // The place is entered before onGo runs, and the card goes last. In the search, onGo
        // removes the search popup, which is a sibling of this one and does not take the card with
        // it.
        place.enterPlace(placeID, CardTarget::target);
        if (onGo) onGo();
        popup.removeSelf();
      });
  return popup;
}

}  // namespace show
