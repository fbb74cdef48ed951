/*
 * Shows the player's servants in a dialog so that one can be sent to fight, or restored for an
 * item once it has fought. build copies the model's order into `turns_`, and each row is drawn
 * from there by its index. A tap on a row either closes the dialog and reports the servant, or
 * asks for confirmation, sends the restore request and redraws the list. The toggle flips the
 * order in the model and builds the list again.
 */
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.fightPanelFabs");

class ServantList {
 public:
  ServantList(BoxDialog dialog, Prefab root, const ServantListOptions& options)
      : dialog_(dialog), root_(root), options_(options), model_(*options_.model) {}

  // Runs at opening and again at each toggle, so the list and the toggle's group are both emptied
  // first; otherwise a second button would lie on the first. The order is read before the rows are
  // set, since fillRow looks into `turns_`.
  void build() {
    turns_ = model_.servantOrder();
    root_.bind({{"charmPercent", [this] { return model_.charmPercent(); }},
                {"hasCharm", [this] { return !options_.look->isCharmless; }}});
    root_.list("_list").clearGroup().setItems(
        turns_,
        {.rowHeight = options_.look->servantRowHeight,
         .delayRow = options_.look->servantRowsPerStep,
         .doDelayTime = options_.look->servantStep},
        [this](Node slot, const ServantTurn&, int index) { fillRow(slot, index); });
    root_["_gToggle"].removeChildren();
    gUI::createCommonButton({.text = model_.ascending() ? "战力升序" : "战力降序",
                             .onRelease = [this] { toggle(); },
                             .parent = root_["_gToggle"],
                             .btnNewType = 2});
  }

 private:
  // `index` counts from 1, so row 1 is turns_[0]. The turn is read from `turns_` because restore
  // writes a servant's new state there, and the next refresh has to draw it.
  void fillRow(Node slot, int index) {
    slot.removeChildren();
    const ServantTurn& turn = turns_[size_t(index) - 1];
    const Servant* servant = userModel::servant(turn.servantID);
    // A servant the player record doesn't hold leaves an empty slot, as the old row is already
    // gone.
    if (!servant) return;
    const FightLook& look = *options_.look;
    const Prefab row = slot.add(createFightPiece(
        "createServantRow", {{"nameFont", look.servantNameFont}, {"lineFont", look.servantLineFont}}));
    row["_gHead"].add(servantModel::createHead(servantModel::Card::of(*servant)));
    const int extra = model_.extraRestores(turn.servantID);
    // The bindings hold copies of the values rather than the servant pointer, so they stay valid
    // whatever happens to the record. A changed value shows once the row is filled again.
    row.bind({{"name", [name = servant->name] { return name; }},
              {"level", [level = servant->lv] { return level; }},
              {"force", [force = servant->getBookAttr(Attribute::force)] { return force; }},
              {"power", [power = numlib::YW(double(model_.shownPower(turn.servantID)))] { return power; }},
              {"extraRestores", [extra] { return extra; }},
              {"hasExtraRestores", [extra] { return extra > 0; }}});
    // Each value follows its label, whatever the size of the lines.
    for (const auto& [label, value] : {std::pair{"_txtLvLabel", "_txtLv"},
                                       {"_txtForceLabel", "_txtForce"},
                                       {"_txtPowerLabel", "_txtPower"}})
      row[value].setX(row[label].x() + row[label].width());
    // A used up servant keeps its row but gets no button. A free one gets the fight button, and
    // any other state the restore button.
    if (turn.state == ServantState::usedUp) return;
    const bool isFree = turn.state == ServantState::free;
    gUI::createCommonButton({.text = isFree ? "出战" : "恢复",
                             .onRelease = [this, index, isFree] { isFree ? pick(index) : askRestore(index); },
                             .parent = row["_gButton"],
                             .btnNewType = isFree ? 2 : 3});
  }

  // The id and the callback are copied to locals before the popup goes, since removing it can
  // destroy this object along with the root that owns it. After removeSelf no member may be
  // touched.
  void pick(int index) {
    gMusic::playEffect("button");
    const int servantID = turns_[size_t(index) - 1].servantID;
    const Fn<void(int)> onPick = options_.onPick;
    dialog_.popup.removeSelf();
    onPick(servantID);
  }

  // Nothing is spent here: the item frame asks first, and restore runs on its confirmation,
  // provided the root still exists.
  void askRestore(int index) {
    gMusic::playEffect("button");
    const int propID = options_.look->restorePropID;
    gNewUI::createItemFrame(
        {.prop = propID,
         .text1 = "是否消耗",
         .text2 = "恢复门客",
         .okListener = root_.whileAlive([this, index, propID] { restore(index, propID); })});
  }

  // The item count is checked when the player confirms, so a count of 0 ends in a toast and no
  // request is sent.
  void restore(int index, int propID) {
    if (userModel::propNumber(propID) <= 0) return (void)gUI::toast("道具不足！！");
    model_.reqRestore(turns_[size_t(index) - 1].servantID, root_.whileAlive([this, index] {
      turns_[size_t(index) - 1].state = ServantState::free;
      gUI::toast("恢复成功！");
      root_.list("_list").refresh();
    }));
  }

  // The direction is kept in the model, so build gets both the new order and the new caption from
  // it.
  void toggle() {
    gMusic::playEffect("button");
    model_.setAscending(!model_.ascending());
    build();
  }

  const BoxDialog dialog_;
  const Prefab root_;
  const ServantListOptions options_;
  // Bound to what the copied options point at, so `options_` has to be declared, and thus
  // initialised, before it.
  FightModel& model_;
  std::vector<ServantTurn> turns_;
};

}  // namespace

// Opens the dialog and returns a callback that removes it. The callback holds its own popup
// handle, so it doesn't depend on `options` after the call.
Callback showServantList(const ServantListOptions& options) {
  const BoxDialog dialog =
      gNewUI::openBox({.size = 5,
                       .title = options.look->servantsTitle,
                       .popup = {.parent = options.parent, .maskAlpha = 0.6, .onClose = options.onClose}});
  // Captures copies of the popup and the close callback, because the jump can happen long after
  // the `options` reference has ended.
  gUI::sceneJump(dialog.popup, options.look->servantsIndex, [popup = dialog.popup, closed = options.onClose] {
    popup.removeSelf();
    if (closed) closed();
  });
  // A height of 0 or less keeps the box's own base.
  if (options.look->servantBaseHeight > 0) dialog.box.setBaseHeight(options.look->servantBaseHeight);
  const double height = options.look->servantListHeight;
  // The toggle sits a fixed gap below the list, so a look with a taller list moves it down by the
  // same amount.
  const double toggleY = fabs.number("servantListTop") + height + fabs.number("toggleGap");
  const Prefab root = dialog.box.add(createFightPiece(
      "createServantList", {{"listSize", Value::list({fabs.number("servantListWidth"), height})},
                            {"toggleAt", Value::list({0, toggleY})}}));
  // The root owns the list object, whose button callbacks capture `this`; both therefore live
  // equally long. build is called on the stored object, not on a temporary, for the same reason.
  root.own<ServantList>(dialog, root, options).build();
  return [popup = dialog.popup] { popup.removeSelf(); };
}

}  // namespace boss
