#include "scene/active/raiseArmy/screens/armyCard.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

constexpr Millis turnTime = 300ms, sparkleTime = 1000ms;
constexpr double edgeOn = -0.01;
const std::string cardArt = "assets/image/scene2/raiseArmy/recruitArmy/";

bool isRare(int id) { return id == 6 || id == cannonID; }

}  // namespace

ArmyCard::ArmyCard(const RaiseArmyViewModel& model, int generalID)
    : model_(model),
      id_(generalID),
      root_(fabs().create(generalID == cannonID ? "createPaoItem" : "createArmyItem")) {
  const auto general = model_.tArmy.find(id_);
  const int64_t power = general == model_.tArmy.end() ? 0 : general->second.power;
  root_.rich("_rtxtChouEffect")
      .format(id_ == cannonID ? "数量x<text size = 22 color = '6CFF00' isFull = 1>1</text>"
                              : "军力x<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
              power);
  root_["_gBg"].hide();
  root_["_gDownMsg"].hide();
  root_["_gImgName"].add(newImage(concat(cardArt, "cn_name/", id_, ".png")));
  root_["_gImgRole"].add(newImage(concat(cardArt, "role/", id_, ".png")));
  refreshItem();
}

void ArmyCard::refreshItem() const {
  const auto general = model_.tArmy.find(id_);
  if (general == model_.tArmy.end()) return;
  if (id_ == cannonID) {
    root_.rich("_rtxtArmyForce").format("当前数量：{1}", general->second.count);
    root_.rich("_rtxtNum").setText("效果：有概率随机俘获敌方将领");
    return;
  }
  root_.rich("_rtxtArmyForce").format("单个军力：{1}", general->second.power);
  root_.rich("_rtxtNum").format("当前数量：{1}", general->second.count);
}

void ArmyCard::flash(Millis time) const {
  const Node light = root_["_imgLight"].show();
  light.after(time, [light] { light.hide(); });
}

void ArmyCard::sparkle(bool isRareDraw) const {
  gMusic::playEffect(isRareDraw ? "multiDrawSpecial" : "multiDrawNormal");
  root_
      .add(gUI::createEffectSprite(
          {.name = isRareDraw ? "raiseArmy/ten_pao" : "raiseArmy/ten_other", .time = sparkleTime}))
      .setAdditive();
}

void ArmyCard::showEffect_3() const {
  const Node back = root_["_gBg"].show();
  root_["_gMain"].hide();
  root_["_gMsg"].hide();
  back.to({.time = turnTime, .xScale = edgeOn * back.xScale(), .onComplete = root_.whileAlive([this, back] {
             root_["_gMain"].show();
             back.hide();
             root_["_gDownMsg"].show();
             sparkle(isRare(id_));
           })});
}

void ArmyCard::showEffect_4() const { sparkle(false); }

void ArmyCard::showEffect_5() const {
  root_["_gMain"].show();
  root_["_gBg"].hide();
  root_["_gMsg"].hide();
  root_["_gDownMsg"].show();
}

ArmyCard& createArmyCard(const RaiseArmyViewModel& model, int generalID) {
  ArmyCard card(model, generalID);
  const Prefab root = card.root();
  return root.own<ArmyCard>(card);
}

}  // namespace raiseArmy
