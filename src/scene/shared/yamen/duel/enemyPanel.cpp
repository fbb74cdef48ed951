/*
 * Fills the enemy's part of the pre-fight screen. describe turns the enemy and the display variant
 * into one EnemySide; enemyBindings offers it to the layout as bound values, and showEnemy adds
 * what bindings can't do, such as moved titles, number pictures and the cards. Each of the two
 * calls describe and postBonus anew, so both must run on the same model data, or the flags and the
 * drawn parts would disagree.
 */
#include "scene/shared/yamen/duel/enemyPanel.hpp"

#include <algorithm>
#include <memory>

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

// What the title lines and the bar above the gate show of the enemy, by the display variant.
struct EnemySide {
  // Texts start empty and flags false, so a describing function sets only what its variant shows
  // and the rest stays hidden.
  std::string title, area, underName, bar, city;
  bool isBanner = false, hasUnderName = false, hasBar = false, isDebate = false, isSiegeArea = false;
  // The numbers behind the text in bar; showEnemy needs them for the bar's ratio.
  int64_t barValue = 0, barFull = 0;
};

// Adds the city's bar and name plate and leaves the title to describe. For hit points of 300 out
// of 500 the bar reads "300/500". With another kind of model nothing is set, so both parts stay
// hidden.
void describeCityWar(EnemySide& side, const Court& court, const yamen::EnemyInfo& enemy) {
  const auto* city = dynamic_cast<const yamen::CityWarModel*>(court.model.get());
  if (!city) return;
  const yamen::CityName name = city->getCityName(enemy.enemyDynastyID, enemy.enemyCityID);
  side.hasBar = true;
  side.barValue = name.hp;
  side.barFull = name.maxHP;
  side.bar = concat(name.hp, "/", name.maxHP);
  side.city = concat(name.coalition, "-", name.city);
}

void describeDebate(EnemySide& side, const Court& court, const yamen::EnemyInfo& enemy) {
  const auto* debate = dynamic_cast<const yamen::DebateModel*>(court.model.get());
  // The full value depends on the enemy's position and is 0 when the model is not a debate's.
  const int64_t full = debate ? debate->bloodOf(enemy.position) : 0;
  side.isDebate = side.hasBar = side.hasUnderName = true;
  // In a debate the enemy's yamenIntegral fills the bar, so it isn't repeated as a figure beside
  // the name.
  side.barValue = enemy.yamenIntegral;
  side.barFull = full;
  side.bar = concat(enemy.yamenIntegral, " / ", full);
  side.title = enemy.name;
  side.underName = concat("（", enemy.areaType != 0 ? gFunc::getPlatString(enemy.areaType) : "", "）");
}

// Debate and a siege enemy with an area write their own titles and return early. The others reach
// the shared lines at the end: plain, city war after adding its bar, and siege without an area.
// Moving a return would let those lines overwrite a finished title.
EnemySide describe(const Court& court, const yamen::EnemyInfo& enemy) {
  EnemySide side;
  const std::string label = enemy.areaType != 0 ? areaLabel(enemy.areaType) : "";
  const FigureLine& figure = look(court.activeType).targetFigure;
  const std::string figureLine = figureText(figure, figureValue(court.model.get(), figure.source));
  switch (court.activeType) {
    case Variant::debate: describeDebate(side, court, enemy); return side;
    case Variant::siege:
      side.isBanner = true;
      // With an area known, the siege banner shows it on its own line, so the title holds just the
      // name and the figure.
      if (!label.empty()) {
        side.isSiegeArea = true;
        side.area = label;
        side.title = concat(enemy.name, figureLine);
        return side;
      }
      break;
    case Variant::cityWar: describeCityWar(side, court, enemy); break;
    case Variant::plain: break;
  }
  side.hasUnderName = figure.isUnderName;
  // For an area A, a name B and a score of 120 the plain title is "【A】B（分数：120）". In the city war
  // the figure goes under the name, and the title stops after B.
  side.title = figure.isUnderName ? concat(label, enemy.name) : concat(label, enemy.name, figureLine);
  if (figure.isUnderName) side.underName = figureLine;
  return side;
}

// The city war's post bonus, while the post is one of the first two and pays.
int64_t postBonus(const Court& court, const yamen::YamenData& data) {
  const auto* city = dynamic_cast<const yamen::CityWarModel*>(court.model.get());
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  if (court.activeType != Variant::cityWar || !city || enemy.position >= 3) return 0;
  // A negative bonus becomes 0, so "bonus > 0" is the one test for showing the post, both in the
  // bindings and in showEnemy.
  return std::max<int64_t>(city->getPosSub(enemy.position, data.fightType == yamen::FightType::chase), 0);
}

void showPost(const Court& court, const Prefab& screen, const yamen::EnemyInfo& enemy, int64_t bonus) {
  // The cast to a reference throws for any other model. It holds because showPost is called only
  // for a positive bonus, which postBonus gives only after the same cast has succeeded.
  const auto& city = dynamic_cast<const yamen::CityWarModel&>(*court.model);
  const Node row = screen["_gPost"];
  const int picture = city.getPosInfo(enemy.position, enemy.enemyCityID).pictureIndex;
  const Node lead = row.add(newImage(fabs().picture("postLead")));
  const Node title =
      row.add(newImage(fabs().picture("postTitle", {{"position", enemy.position}, {"picture", picture}})));
  const Node tail = row.add(newImage(fabs().picture("postTail")));
  const Node number = gUI::createNumImg({.num = concat("+", bonus), .imgType = postDigits, .parent = row});
  layout::centerInX(0, fabs().number("postGap"), {lead, title, tail, number});
}

// Moves the title lines where their variant puts them.
void placeTitle(const Prefab& screen, const EnemySide& side) {
  // The other variants keep the positions of the layout, and so does a siege enemy without an
  // area, whose isSiegeArea stays false.
  if (side.isDebate) {
    screen["_txtEnemyTitle"].setY(fabs().number("debateTitleY"));
    screen["_txtUnderName"].setY(screen["_gEnemyTitle"].y() + fabs().number("underNameGap"));
  } else if (side.isSiegeArea) {
    screen["_txtEnemyTitle"].setY(fabs().number("siegeTitleY"));
  }
}

// Draws the servants left and the total as one number picture: 20 servants with 6 dead give
// "14/20". The picture's width changes with its digits, so it is centred together with its caption
// after it is made.
void showRemainingField(const Prefab& screen, const yamen::EnemyInfo& enemy) {
  const int left = enemy.servantNum - enemy.deadServantNum;
  const Node number = gUI::createNumImg(
      {.num = concat(left, "/", enemy.servantNum), .imgType = remainDigits, .parent = screen["_gRemainNum"]});
  layout::centerInX(0, fabs().number("remainGap"), {screen["_imgRemain"], number});
}

Node card(const yamen::EnemyServant& row, const yamen::FightInfo& info) {
  const Node view =
      servantModel::newCardImg({.servantID = row.servantID,
                                .skinID = info.skinShown(row.servantID, row.skinID, timelib::getCurTime()),
                                .honorID = row.honorID,
                                .lv = row.lv});
  // These parts of the common card are hidden, as the duel's own card piece surrounds it.
  for (const char* tag : {"txtLv", "imgLvBg", "imgName", "mask"}) view[tag].hide();
  return view;
}

// Builds the card twice because the button takes separate nodes for its normal and pressed looks.
// Only the normal one has the breathing frame, so it rests while the card is held down.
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

// Describes the enemy once and lets the bindings share that result, which the shared pointer keeps
// alive after this returns. The values are a snapshot: updating the prefab doesn't follow a
// changed enemy, for which new bindings are needed. The court must have a model.
cui::Bindings enemyBindings(const Court& court) {
  const yamen::YamenData& data = court.model->yamenData();
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  auto side = std::make_shared<const EnemySide>(describe(court, enemy));
  const bool isHall = look(court.activeType).preFight == PreFightLayout::hall;
  // Makes a getter from a member pointer. It captures side by value, so each getter holds its own
  // share of the description.
  const auto read = [side](auto field) { return [side, field] { return Value((*side).*field); }; };
  return {{"hasNamePlate", [side] { return !side->isBanner; }},
          {"hasBanner", read(&EnemySide::isBanner)},
          {"enemyArea", read(&EnemySide::area)},
          {"hasEnemyArea", read(&EnemySide::isSiegeArea)},
          {"enemyTitle", read(&EnemySide::title)},
          {"underName", read(&EnemySide::underName)},
          {"hasUnderName", read(&EnemySide::hasUnderName)},
          {"hasEnemyBar", read(&EnemySide::hasBar)},
          {"enemyBar", read(&EnemySide::bar)},
          {"hasCityPlate", [hasCity = !side->city.empty()] { return hasCity; }},
          {"city", read(&EnemySide::city)},
          {"hasCountdown", read(&EnemySide::isDebate)},
          {"hasPost", [bonus = postBonus(court, data)] { return bonus > 0; }},
          {"remaining", [left = enemy.servantNum - enemy.deadServantNum] { return left; }},
          {"servantCount", [count = enemy.servantNum] { return count; }},
          {"isHall", [isHall] { return isHall; }},
          {"isField", [isHall] { return !isHall; }}};
}

// Expects a screen whose layout already holds the groups named here and a court with a model. It
// adds new nodes and removes none, so running it twice on one screen would stack a second set of
// cards over the first.
void showEnemy(const Court& court, const Prefab& screen, Fn<void(int slot)> onCard) {
  const yamen::YamenData& data = court.model->yamenData();
  const yamen::FightInfo& info = data.fightInfo;
  const EnemySide side = describe(court, info.enemyInfo);
  placeTitle(screen, side);
  if (side.hasBar) screen.progress("_barEnemy").setRatio(side.barValue, side.barFull);
  if (const int64_t bonus = postBonus(court, data); bonus > 0) showPost(court, screen, info.enemyInfo, bonus);
  if (look(court.activeType).preFight == PreFightLayout::field) showRemainingField(screen, info.enemyInfo);
  const auto& servants = info.enemyInfo.servants;
  // Slots count from 1 and rows from 0. With five servants only the first three get cards.
  for (int slot = 1; slot <= std::min<int>(maxSlots, std::ssize(servants)); ++slot) {
    const yamen::EnemyServant& row = servants[slot - 1];
    // An empty row leaves its slot bare without moving the others: if the second is empty, the
    // cards stand in slots 1 and 3, and a tap on the latter reports 3.
    if (row.isEmpty()) continue;
    addCard(screen[concat("_gSlot", slot)], row, info, [onCard, slot] { onCard(slot); });
  }
}

}  // namespace yamen::duel
