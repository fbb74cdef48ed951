/*
 * Builds the picture of two alliances facing each other, either before a war or at its end.
 * createFaceOff makes the root and runs addSide for sides 1 and 2, which adds a leader figure, a
 * block of text and, at the end of a war, a won or lost mark. The losing side is greyed last.
 * Positions that differ by side are looked up in the prefab module under a name ending in the
 * side's number.
 */
#include "scene/active/refute/screens/faceOff.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

void addSide(const Prefab& root, const RefuteViewModel& model, FaceOff type, int side,
             std::array<Node, 2> tRoleBg) {
  const PrefabModule module = fabs();
  const AllianceRow& record = model.allianceList[static_cast<size_t>(side - 1)];
  const bool isEnd = type == FaceOff::endOfWar;
  // During preparation neither side is a loser. At the end of the war a result of 2 makes side 1
  // the loser.
  const bool isLoser = isEnd && model.tEndInfo.result != side;
  // Side 2 is flipped: the flag's x, the light's horizontal scale and its offset change sign, so
  // 180 becomes -180.
  const double mirror = side == 1 ? 1 : -1;
  const double figureScale = module.number("figureScale"), nameDrop = module.number("nameDrop");

  const Prefab figure =
      root.add(module.create("createFaceLeader",
                             {{"ali", side}, {"flag", side == 1 ? "我方\n联盟" : "敌方\n联盟"}}))
          .at(module.point(concat("leaderAt", side)))
          .as<Prefab>();
  figure.bind({{"leader", [name = record.leaderName] { return name; }}});
  const Node body = figure["_gBody"].add(
      userModel::createBody({record.figureID, record.officeLV, record.honorID, record.fashionID}));
  // Head and robe down to the plate: the mask, centred on the leader, cuts the rest.
  body.setScale(figureScale).setY(module.number("figureDown"));
  figure["_gBody"].setMask(module.picture("faceMask"));
  figure["_gFlag"].setX(figure["_gFlag"].x() * mirror);
  gColor::setTextGradient(figure["_txtFlag"],
                          {.beganColor = Color::hex(0xFFFFD2), .endColor = Color::hex(0xFFD46A)});
  const Node light = figure.add(gUI::createEffectSprite({.name = "refute/light", .time = 1500ms, .loop = 0}))
                         .setScale(figureScale * mirror, figureScale)
                         .at(180 * mirror, 30);

  const Point blockAt = module.point(concat("blockAt", side));
  // Moves the text block sideways at the end of the war only. The mark placed below uses the same
  // shift and drop, so change them together to keep it lined up with the name.
  const double endShift = isEnd ? module.number("endShift") : 0;
  const Prefab text =
      root.add(module.create("createFaceText")).at(blockAt.x + endShift, blockAt.y).as<Prefab>();
  text.bind({{"name", [name = record.name] { return name; }},
             {"area", [area = gFunc::getPlatString(record.area)] { return area; }},
             {"isStanding", [isEnd] { return !isEnd; }},
             {"level", [level = record.lv] { return level; }},
             {"power", [power = record.power] { return numlib::Y(static_cast<double>(power)); }},
             {"members", [members = record.pNum] { return members; }}});
  if (isEnd) {
    // The own side's name and server sit lower, clear of the mark.
    const double drop = side == 1 ? nameDrop : 0;
    text["_txtName"].moveBy(0, drop);
    text["_richTxtLine1"].moveBy(0, drop);
    // Ends where the moved block begins, so that it stands before the name.
    root.add(newImage(module.picture(isLoser ? "lostMark" : "wonMark")))
        .setAnchor(1, 0.5)
        .at(blockAt.x + endShift, blockAt.y + drop);
  }
  // A loser exists only at the end of the war, so preparation never reaches the use of tRoleBg and
  // may leave it at its default.
  if (!isLoser) return;
  light.hide();
  gColor::setGray(figure);
  gColor::setGray(text["_txtName"]);
  // The array runs from side 2 to side 1: side 2 takes index 0 and side 1 takes index 1.
  gColor::setGray(tRoleBg[static_cast<size_t>(2 - side)]);
}

}  // namespace

Node createFaceOff(const RefuteViewModel& model, FaceOff type, std::array<Node, 2> tRoleBg) {
  const PrefabModule module = fabs();
  const Prefab root = module.create("createFaceOff");
  for (int side = 1; side <= 2; ++side) addSide(root, model, type, side, tRoleBg);
  root.setY(-module.number(type == FaceOff::endOfWar ? "endLift" : "prepareLift"));
  return root;
}

}  // namespace refute
