#include "scene/active/unionClash/screens/dispatchBox.hpp"

#include "cUI/gColor.hpp"
#include "cUI/progress.hpp"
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
#include "platform/display/text.hpp"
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
constexpr double blockGap = 5, borderStep = 152, borderRowGap = 130;
const std::string dir = "assets/image/scene2/unionclash/";

PrefabModule fabs() { return gFabsMgr("active.unionClashView.dispatchFabs"); }

std::string cityTitle(const UnionClashViewModel& model, int64_t unionID, int cityID) {
  const yamen::CityName name = model.getCityName(static_cast<int>(unionID), cityID);
  return name.coalition + "-" + name.city;
}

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

void Dispatch::start(int64_t unionID, int cityID) {
  const yamen::CityName name = model->getCityName(static_cast<int>(unionID), cityID);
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
  const Callback go = popup.whileAlive([this, unionID, cityID] { start(unionID, cityID); });
  if (kind == yamen::FightType::extraArrest) {
    gNewUI::createItemFrame({.prop = paidProp,
                             .text1 = "是否消耗",
                             .text2 = concat("派遣门客出战", title, "？"),
                             .okListener = [go] {
                               if (userModel::propNumber(paidProp) >= 1) return go();
                               gUI::toast(propModel::getPropName(paidProp) + "不足！");
                             }});
    return;
  }
  const Node text = newGroup();
  text.add(newText("确认派遣门客出战", {.size = 30, .color = gColor::color3})).at(0, -24);
  text.add(newText(title, {.size = 30, .color = gColor::green})).at(0, 24);
  gUI::showCusOption({.obj = text, .okListener = go});
}

void Dispatch::addBorder(const Prefab& block, const Coalition& coalition) {
  const size_t count = coalition.cities.size() > 1 ? coalition.cities.size() - 1 : 0;
  const int rows = static_cast<int>((count + 3) / 4);
  const Node frame = block["_gBorder"].show();
  const double height = 135.0 * rows + (rows > 1 ? 62 : 75);
  frame["imgFrame"].setSize(620, height);
  frame["imgFrame"].setY(height / 2);
  for (size_t i = 0; i < count; ++i) {
    const CityRow& city = coalition.cities[i + 1];
    const Node holder = frame.add(newGroup())
                            .at(-228 + borderStep * static_cast<double>(i % 4),
                                80 + borderRowGap * static_cast<double>(i / 4));
    const bool isStanding = city.hp > 0;
    holder.add(newImage(concat(dir, "city/build2/", isStanding ? concat(coalition.unionID) : "city", ".png")))
        .setScale(0.7);
    const yamen::CityName name = model->getCityName(static_cast<int>(coalition.unionID), city.cityID);
    holder.add(newImage(dir + "other/plate3.png")).at(48, 0);
    holder.add(newText(name.city, {.size = 20, .width = 22, .align = Align::center})).at(48, 0);
    if (isStanding) {
      const cui::Progress bar = cui::newProgress({.sBgPath = dir + "progress/pro3_bg.png",
                                                  .iBgWidth = 110,
                                                  .sProgressPath = dir + "progress/pro3.png",
                                                  .iProgressWidth = 104});
      holder.add(bar).at(0, 48);
      bar.setRatio(static_cast<double>(city.hp), static_cast<double>(name.maxHP));
      const int64_t unionID = coalition.unionID;
      const int cityID = city.cityID;
      gFunc::setTap(holder, [this, unionID, cityID] { tapCity(unionID, cityID); }, 1.05, 1);
    }
  }
  block["_imgArrow"].setRotation(180);
}

double Dispatch::addBlock(const Coalition& coalition, double y) {
  const int64_t unionID = coalition.unionID;
  const Prefab block = list.add(fabs().create("createBlock", {{"id", unionID}})).as<Prefab>();
  block.at(325, y);
  const CityRow* imperial = coalition.city(imperialCity);
  const bool isStanding = imperial && imperial->hp > 0;
  const yamen::CityName name = model->getCityName(static_cast<int>(unionID), imperialCity);
  block.fill("_txtImperial", name.city);
  block.image("_imgCity")
      .setPicture(concat(dir, "city/build1/", isStanding ? concat(unionID) : "city", ".png"));
  if (isStanding) {
    block.progress("_barHP").setRatio(static_cast<double>(name.hp), static_cast<double>(name.maxHP));
    block.fill("_txtHP", name.hp, name.maxHP);
  } else {
    block["_gHP"].hide();
  }
  double height = block["_gHead"].height() + 10;
  if (model->isCanAttack(unionID)) {
    block["_imgArrow"].hide();
    if (isStanding) {
      gFunc::setTap(block["_imgCity"], [this, unionID] { tapCity(unionID, imperialCity); }, 0.65, 0.6);
    } else {
      block.setGrey(1);
      block["_imgDefeat"].show();
    }
  } else {
    const Node shield = block["_gShield"].add(
        gUI::createEffectSprite({.name = "unionclash/cityProtect", .time = 1500ms, .loop = 0}));
    shield.setAdditive().setAlpha(0.8).setScale(1.82);
    animations::upDownAction(block["_imgArrow"], {.distance = 3});
    gUI::onClick(block["_btnHead"], [this, unionID] {
      expanded = expanded == unionID ? 0 : unionID;
      rebuild();
    });
    if (expanded == unionID) {
      addBorder(block, coalition);
      const size_t count = coalition.cities.size() > 1 ? coalition.cities.size() - 1 : 0;
      const int rows = static_cast<int>((count + 3) / 4);
      height += 135.0 * rows + (rows > 1 ? 62 : 75);
    }
  }
  return y + height + blockGap;
}

void Dispatch::rebuild() {
  const double keptY = list.getContentPosition().y;
  list.removeChildren();
  double y = 0;
  for (const Coalition* coalition : model->filterCity()) y = addBlock(*coalition, y);
  list.setScrollHeight(y);
  list.jumpTo({0, keptY});
}

void fillServant(const Prefab& box, int servantID) {
  Servant* servant = userModel::servant(servantID);
  box.fill("_txtServant", servantModel::getName(servantID));
  box.fill("_txtBook", servant ? concat(mathlib::wholeOf(servant->getBookTotalAttr())) : "0");
  box.fill("_txtLv", servant ? servant->lv : 0);
  box.fill("_txtAttr", servant ? servant->getTotalAttr() : 0);
}

}  // namespace

Node createDispatchView(Stage* stage, const Model& model, yamen::FightType kind) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.7, .backIndex = boxIndex});
  const Prefab box = popup.add(fabs().create("createDispatchView"));
  popup.closeWith(box["_btnClose"]);
  fillServant(box, model->data.myServantID);
  const int64_t limit = model->clash.proveConfig.bloodLimit;
  if (limit != 0) box.fill("_txtLimit", limit).show();
  auto& dispatch = box.own<Dispatch>();
  dispatch = {model, stage->court, kind, popup, box.scroll("_scroll")};
  dispatch.rebuild();
  return popup;
}

}  // namespace unionClash
