/*
 * Shows a box with the assigned servant's figures and a scrolling list of enemy coalitions, and
 * turns a tapped city into a request to fight it. The box owns one Dispatch, which holds the list
 * and the one expanded coalition; each change of that choice redraws the whole list. A coalition
 * that can be attacked offers its imperial city, while a shielded one unfolds to its border
 * cities. Both kinds of tap go through the same confirmation, then the request, and the answer
 * closes the box and opens the pre-fight screen.
 */
#include "scene/active/unionClash/screens/dispatchBox.hpp"

#include "cUI/tap.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityIcon.hpp"
#include "scene/shared/yamen/court.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr int boxIndex = 24, paidProp = 46;

PrefabModule dispatchFabs() { return gFabsMgr("active.unionClashView.dispatchFabs"); }

// Gives "coalition-city", the form in which both confirmations name the target.
std::string cityTitle(const UnionClashViewModel& model, int64_t unionID, int cityID) {
  const yamen::CityName name = model.getCityName(static_cast<int>(unionID), cityID);
  return name.coalition + "-" + name.city;
}

// Lives inside the box, which owns it, so handlers that capture `this` are valid no longer than
// the box is. They hang on nodes of the list or are wrapped in `whileAlive`.
struct Dispatch {
  Model model;
  yamen::Court court;
  yamen::FightType kind;
  Popup popup;
  ScrollView list;
  int64_t expanded = 0;  // the coalition whose border cities show

  void rebuild();
  double addBlock(const Coalition& coalition, double y);
  void addBorder(const Prefab& block, const Coalition& coalition);
  void tapCity(int64_t unionID, int cityID);
  void start(int64_t unionID, int cityID);
};

// Sends the fight type, the assigned servant and the target; the enemy's area type is looked up
// from the city, as the callers know just the two ids.
void Dispatch::start(int64_t unionID, int cityID) {
  const yamen::CityName name = model->getCityName(static_cast<int>(unionID), cityID);
  // The answer's handler copies the box and the court instead of capturing `this`: removing the
  // box also ends the Dispatch it owns, and the court is still needed on the next line.
  const Node box = popup;
  model->reqReady({.fightType = kind,
                   .servantID = model->data.myServantID,
                   .enemyAreaType = name.areaType,
                   .enemyDynastyID = static_cast<int>(unionID),
                   .enemyCityID = cityID},
                  box.whileAlive([box, court = court] {
                    box.removeSelf();
                    court.openPreFight();
                  }));
}

void Dispatch::tapCity(int64_t unionID, int cityID) {
  gMusic::playEffect("button");
  const std::string title = cityTitle(*model, unionID, cityID);
  // The dialog answers later, so the call is tied to the popup; `this` belongs to that popup's
  // box.
  const Callback go = popup.whileAlive([this, unionID, cityID] { start(unionID, cityID); });
  if (kind == yamen::FightType::extraArrest) {
    gNewUI::createItemFrame({.prop = paidProp,
                             .text1 = "是否消耗",
                             .text2 = concat("派遣门客出战", title, "？"),
                             .okListener = [go] {
                               // The count is read when the player confirms, not when the dialog
                               // opens, so at least one prop must be held at that moment or a
                               // toast appears and nothing is sent.
                               if (userModel::propNumber(paidProp) >= 1) return go();
                               gUI::toast(propModel::getPropName(paidProp) + "不足！");
                             }});
    return;
  }
  gUI::showCusOption({.obj = dispatchFabs().create("createConfirm", {{"title", title}}), .okListener = go});
}

// The frame of a coalition's border cities: a row of cities each four, and its padding.
double borderHeight(const Coalition& coalition) {
  const PrefabModule fabs = dispatchFabs();
  // The first entry is not a border city, and the test keeps the unsigned subtraction from
  // wrapping round when the list is empty.
  const size_t count = coalition.cities.size() > 1 ? coalition.cities.size() - 1 : 0;
  const auto columns = static_cast<size_t>(fabs.number("borderColumns"));
  // Rounds up to whole rows: 10 cities leave 9 for the border, and with 4 columns (9 + 3) / 4
  // gives 3 rows. No border city gives 0 rows, so the frame is just its padding.
  const auto rows = static_cast<double>((count + columns - 1) / columns);
  return fabs.number("borderRowHeight") * rows + fabs.number(rows > 1 ? "tallFramePadding" : "framePadding");
}

// Fills the frame of an expanded block. The height comes from `borderHeight`, the same figure that
// `addBlock` adds to the layout, so the next block starts below the frame.
void Dispatch::addBorder(const Prefab& block, const Coalition& coalition) {
  const PrefabModule fabs = dispatchFabs();
  const Point first = fabs.point("firstBorder"), step = fabs.point("borderStep");
  const auto columns = static_cast<size_t>(fabs.number("borderColumns"));
  const Node frame = block["_gBorder"];
  const double height = borderHeight(coalition);
  frame["imgFrame"].setHeight(height);
  frame["imgFrame"].setY(height / 2);
  for (size_t i = 1; i < coalition.cities.size(); ++i) {
    const CityRow& city = coalition.cities[i];
    // Grid place counted from the second entry: with 4 columns, entry 6 has k = 5 and lands in
    // column 1 of row 1, both counted from 0.
    const size_t k = i - 1;
    const bool isStanding = city.hp > 0;
    const yamen::CityName name = model->getCityName(static_cast<int>(coalition.unionID), city.cityID);
    const Prefab holder =
        frame.add(fabs.create("createBorderCity", {{"owner", isStanding ? concat(coalition.unionID) : "city"},
                                                   {"name", name.city}}));
    holder.at(first.x + step.x * static_cast<double>(k % columns),
              first.y + step.y * static_cast<double>(k / columns));
    holder.bind({{"isStanding", [isStanding] { return isStanding; }}});
    // A fallen city gets neither a health bar nor a tap, and its owner is drawn as "city" instead
    // of the coalition's id.
    if (isStanding) {
      holder.progress("_barHP").setRatio(static_cast<double>(city.hp), static_cast<double>(name.maxHP));
      // Copied ids, so that the tap handler holds no reference to the coalition's row.
      const int64_t unionID = coalition.unionID;
      const int cityID = city.cityID;
      gFunc::setTap(holder, [this, unionID, cityID] { tapCity(unionID, cityID); }, 1.05, 1);
    }
  }
  block["_imgArrow"].setRotation(180);
}

// Adds one coalition at `y` and returns the `y` for the next, which `rebuild` passes on. The
// returned height counts the border frame only when it is drawn.
double Dispatch::addBlock(const Coalition& coalition, double y) {
  const int64_t unionID = coalition.unionID;
  const CityRow* imperial = coalition.city(imperialCity);
  // A coalition without a row for its imperial city counts as fallen there, the same as one whose
  // city has no health left.
  const bool isStanding = imperial && imperial->hp > 0;
  const yamen::CityName name = model->getCityName(static_cast<int>(unionID), imperialCity);
  const PrefabModule fabs = dispatchFabs();
  const Prefab block = list.add(fabs.create("createBlock", {{"id", unionID},
                                                            {"owner", isStanding ? concat(unionID) : "city"},
                                                            {"imperial", name.city},
                                                            {"hp", name.hp},
                                                            {"maxHP", name.maxHP}}))
                           .as<Prefab>();
  block.at(fabs.number("blockX"), y);
  // Being shielded is a condition of being expanded, so a coalition that becomes open to attack
  // folds up at the next rebuild even if `expanded` still holds its id.
  const bool canAttack = model->isCanAttack(unionID), isExpanded = !canAttack && expanded == unionID;
  block.bind({{"isStanding", [isStanding] { return isStanding; }},
              {"isShielded", [canAttack] { return !canAttack; }},
              {"isDefeated", [canAttack, isStanding] { return canAttack && !isStanding; }},
              {"isExpanded", [isExpanded] { return isExpanded; }}});
  if (isStanding)
    block.progress("_barHP").setRatio(static_cast<double>(name.hp), static_cast<double>(name.maxHP));
  double height = block["_gHead"].height() + fabs.number("headGap");
  if (canAttack) {
    if (isStanding) {
      gFunc::setTap(block["_imgCity"], [this, unionID] { tapCity(unionID, imperialCity); }, 0.65, 0.6);
    } else {
      block.setGrey(1);
    }
  } else {
    const Node shield = block["_gShield"].add(
        gUI::createEffectSprite({.name = "unionclash/cityProtect", .time = 1500ms, .loop = 0}));
    shield.setAdditive().setAlpha(fabs.number("shieldAlpha")).setScale(fabs.number("shieldScale"));
    animations::upDownAction(block["_imgArrow"], {.distance = 3});
    gUI::onClick(block["_btnHead"], [this, unionID] {
      // A second tap on the same head folds it; a tap on another moves the choice, so at most one
      // coalition is unfolded.
      expanded = expanded == unionID ? 0 : unionID;
      rebuild();
    });
    if (isExpanded) {
      addBorder(block, coalition);
      height += borderHeight(coalition);
    }
  }
  return y + height + fabs.number("blockGap");
}

void Dispatch::rebuild() {
  // Read before the children go, and restored once the new height is set, so that unfolding a
  // block does not throw the player back to the top.
  const double keptY = list.getContentPosition().y;
  list.removeChildren();
  double y = 0;
  for (const Coalition* coalition : model->filterCity()) y = addBlock(*coalition, y);
  list.setScrollHeight(y);
  list.jumpTo({0, keptY});
}

// The servant and the limit are read once: the box closes before either can change.
cui::Bindings boxBindings(const UnionClashViewModel& model) {
  const int servantID = model.data.myServantID;
  // May be null; the figures that read it then show 0.
  Servant* servant = userModel::servant(servantID);
  const double limit = model.clash.proveConfig.bloodLimit;
  return {
      {"servant", [servantID] { return servantModel::getName(servantID); }},
      {"book", [servant] { return servant ? concat(mathlib::wholeOf(servant->getBookTotalAttr())) : "0"; }},
      {"level", [servant] { return concat(servant ? servant->lv : 0); }},
      {"attribute", [servant] { return concat(servant ? servant->getTotalAttr() : 0); }},
      {"hasLimit", [limit] { return limit != 0; }},
      {"limit", [limit] { return concat(limit); }}};
}

}  // namespace

Node createDispatchView(Stage* stage, const Model& model, yamen::FightType kind) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.7, .backIndex = boxIndex});
  const Prefab box = popup.add(dispatchFabs().create("createDispatchView"));
  popup.closeWith(box["_btnClose"]);
  box.bind(boxBindings(*model));
  // The state is stored in the box before it is filled, because `rebuild` hands out handlers with
  // its address; a local Dispatch would be gone when they run.
  auto& dispatch = box.own<Dispatch>();
  dispatch = {model, stage->court, kind, popup, box.scroll("_scroll")};
  dispatch.rebuild();
  return popup;
}

}  // namespace unionClash
