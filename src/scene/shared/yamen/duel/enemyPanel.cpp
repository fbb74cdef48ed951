#include "scene/shared/yamen/duel/enemyPanel.hpp"

#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace yamen::duel {
namespace {

constexpr int remainDigits = 21, postDigits = 69, maxSlots = 3;

std::string areaLabel(int64_t areaType) { return concat("【", gFunc::getPlatString(areaType), "】"); }

void showCityWar(const Court& court, const Prefab& screen, const yamen::EnemyInfo& enemy,
                 const yamen::YamenData& data) {
  const auto* city = dynamic_cast<const yamen::CityWarModel*>(court.model.get());
  if (!city) return;
  const yamen::CityName name = city->getCityName(enemy.enemyDynastyID, enemy.enemyCityID);
  screen["_gEnemyBar"].show();
  screen.progress("_barEnemy").setRatio(name.hp, name.maxHP);
  screen["_txtEnemyBar"].setText(concat(name.hp, "/", name.maxHP));
  screen["_gCityPlate"].show();
  screen["_txtCity"].setText(concat(name.coalition, "-", name.city));
  const bool isChase = data.fightType == yamen::FightType::chase;
  const int64_t bonus = city->getPosSub(enemy.position, isChase);
  if (enemy.position >= 3 || bonus <= 0) return;
  const Node row = screen["_gPost"].show();
  const int picture = city->getPosInfo(enemy.position, enemy.enemyCityID).pictureIndex;
  const Node lead = row.add(newImage("assets/newImage/scene/yamen/duel/postLead.png"));
  const Node title = row.add(
      newImage(concat("assets/newImage/scene/yamen/duel/cn_pos", enemy.position, "_", picture, ".png")));
  const Node tail = row.add(newImage("assets/newImage/scene/yamen/duel/postTail.png"));
  const Node number = gUI::createNumImg({.num = concat("+", bonus), .imgType = postDigits, .parent = row});
  layout::centerInX(0, 4, {lead, title, tail, number});
}

void showDebate(const Court& court, const Prefab& screen, const yamen::EnemyInfo& enemy,
                const std::string& label) {
  const auto* debate = dynamic_cast<const yamen::DebateModel*>(court.model.get());
  const int64_t full = debate ? debate->bloodOf(enemy.position) : 0;
  screen["_gEnemyBar"].show();
  screen.progress("_barEnemy").setRatio(enemy.yamenIntegral, full);
  screen["_txtEnemyBar"].setText(concat(enemy.yamenIntegral, " / ", full));
  screen["_gCountdown"].show();
  screen["_txtEnemyArea"].hide();
  screen["_txtEnemyTitle"].setText(enemy.name).setY(-14);
  screen["_txtUnderName"].setText(concat("（", label, "）")).show().setY(screen["_gEnemyTitle"].y() + 24);
}

void showTitle(const Court& court, const Prefab& screen, const yamen::YamenData& data) {
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  const std::string label = enemy.areaType != 0 ? areaLabel(enemy.areaType) : "";
  const FigureLine& figure = look(court.activeType).targetFigure;
  const std::string figureLine = figureText(figure, figureValue(court.model.get(), figure.source));
  switch (court.activeType) {
    case Variant::debate:
      return showDebate(court, screen, enemy,
                        enemy.areaType != 0 ? gFunc::getPlatString(enemy.areaType) : "");
    case Variant::siege:
      screen["_imgNamePlate"].hide();
      screen["_imgBanner"].show();
      if (!label.empty()) {
        screen["_txtEnemyArea"].setText(label).show();
        screen["_txtEnemyTitle"].setText(concat(enemy.name, figureLine)).setY(16);
        return;
      }
      break;
    case Variant::cityWar: showCityWar(court, screen, enemy, data); break;
    case Variant::plain: break;
  }
  if (figure.isUnderName) {
    screen["_txtEnemyTitle"].setText(concat(label, enemy.name));
    screen["_txtUnderName"].setText(figureLine).show();
  } else {
    screen["_txtEnemyTitle"].setText(concat(label, enemy.name, figureLine));
  }
}

void showRemaining(const Prefab& screen, const yamen::EnemyInfo& enemy, PreFightLayout preFight) {
  const int left = enemy.servantNum - enemy.deadServantNum;
  if (preFight == PreFightLayout::hall) return void(screen.fill("_txtRemain", left, enemy.servantNum));
  screen["_txtRemain"].hide();
  screen["_gRemainField"].show();
  const Node number = gUI::createNumImg(
      {.num = concat(left, "/", enemy.servantNum), .imgType = remainDigits, .parent = screen["_gRemainNum"]});
  layout::centerInX(0, 8, {screen["_imgRemain"], number});
}

Node card(const yamen::EnemyServant& row, const yamen::FightInfo& info) {
  const Node view =
      servantModel::newCardImg({.servantID = row.servantID,
                                .skinID = info.skinShown(row.servantID, row.skinID, timelib::getCurTime()),
                                .honorID = row.honorID,
                                .lv = row.lv});
  for (const char* tag : {"txtLv", "imgLvBg", "imgName", "mask"}) view[tag].hide();
  return view;
}

void addCard(Node slot, const yamen::EnemyServant& row, const yamen::FightInfo& info, Callback onTap) {
  const Prefab normal = createPiece("createEnemyCard");
  normal["_gCard"].add(card(row, info));
  animations::breathingAlpha(normal["_imgFrame"], {.hideAlpha = 0});
  const Prefab pressed = createPiece("createEnemyCard");
  pressed["_gCard"].add(card(row, info));
  slot.add(cui::newButton({.normal = Node(normal), .over = Node(pressed), .onRelease = [onTap] {
                             gMusic::playEffect("button");
                             onTap();
                           }}));
}

}  // namespace

void showEnemy(const Court& court, const Prefab& screen, Fn<void(int slot)> onCard) {
  const yamen::YamenData& data = court.model->yamenData();
  const yamen::FightInfo& info = data.fightInfo;
  showTitle(court, screen, data);
  showRemaining(screen, info.enemyInfo, look(court.activeType).preFight);
  const auto& servants = info.enemyInfo.servants;
  for (int slot = 1; slot <= std::min<int>(maxSlots, std::ssize(servants)); ++slot) {
    const yamen::EnemyServant& row = servants[slot - 1];
    if (row.isEmpty()) continue;
    addCard(screen[concat("_gSlot", slot)], row, info, [onCard, slot] { onCard(slot); });
  }
}

}  // namespace yamen::duel
