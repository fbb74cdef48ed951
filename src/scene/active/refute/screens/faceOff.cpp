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

constexpr Point leaderAt[] = {{170, 650}, {570, 350}};
constexpr Point blockAt[] = {{340, 666}, {220, 295}};
constexpr double lift[] = {0, 30, 50}, endShift = 40, nameDrop = 47, figureScale = 0.9, figureDown = 110;

void addSide(const Prefab& root, const RefuteViewModel& model, FaceOff type, int side,
             std::array<Node, 2> tRoleBg) {
  const AllianceRow& record = model.allianceList[static_cast<size_t>(side - 1)];
  const bool isEnd = type == FaceOff::endOfWar;
  const bool isLoser = isEnd && model.tEndInfo.result != side;
  const double mirror = side == 1 ? 1 : -1;
  const Point leader = leaderAt[side - 1];

  const Prefab figure =
      root.add(gFabsMgr("active.refuteView.refuteViewMapFabs")
                   .create("createFaceLeader",
                           {{"ali", side}, {"flag", side == 1 ? "我方\n联盟" : "敌方\n联盟"}}))
          .at(leader)
          .as<Prefab>();
  const Node body = figure["_gBody"].add(
      userModel::createBody({record.figureID, record.officeLV, record.honorID, record.fashionID}));
  // Head and robe down to the plate: the mask, centred on the leader, cuts the rest.
  body.setScale(figureScale).setY(figureDown);
  figure["_gBody"].setMask("assets/image/scene2/refute/other/mask1.png");
  figure["_gFlag"].setX(-120 * mirror);
  gColor::setTextGradient(figure["_txtFlag"],
                          {.beganColor = Color::hex(0xFFFFD2), .endColor = Color::hex(0xFFD46A)});
  figure.rich("_richTxtLeader").format("盟主：<text color = '06FF00'>{1}</text>", record.leaderName);
  const Node light = figure.add(gUI::createEffectSprite({.name = "refute/light", .time = 1500ms, .loop = 0}))
                         .setScale(figureScale * mirror, figureScale)
                         .at(180 * mirror, 30);

  Point block = blockAt[side - 1];
  if (isEnd) block.x += endShift;
  const Prefab text = root.add(gFabsMgr("active.refuteView.refuteViewMapFabs").create("createFaceText"))
                          .at(block)
                          .as<Prefab>();
  text["_txtName"].setText(record.name);
  if (isEnd && side == 1) text["_txtName"].moveBy(0, nameDrop);
  const std::string area = gFunc::getPlatString(record.area);
  const cui::RichText lines[] = {text.rich("_richTxtLine1"), text.rich("_richTxtLine2"),
                                 text.rich("_richTxtLine3"), text.rich("_richTxtLine4")};
  lines[0].format("所在区服：<text color = '06FF00'>{1}</text>", area);
  if (isEnd) {
    for (size_t i = 1; i < std::size(lines); ++i) lines[i].hide();
    if (side == 1) lines[0].moveBy(0, nameDrop);
    const char* mark =
        isLoser ? "assets/image/scene/war/other/lose.png" : "assets/image/scene/war/other/win.png";
    // Ends where the moved block begins, so that it stands before the name.
    root.add(newImage(mark))
        .setAnchor(1, 0.5)
        .at(blockAt[side - 1].x + endShift, blockAt[side - 1].y + (side == 1 ? nameDrop : 0));
  } else {
    lines[1].format("联盟等级：<text color = '06FF00'>{1}</text>", record.lv);
    lines[2].format("联盟势力：<text color = '06FF00'>{1}</text>",
                    numlib::Y(static_cast<double>(record.power)));
    lines[3].format("成员人数：<text color = '06FF00'>{1}</text>", record.pNum);
  }
  if (!isLoser) return;
  light.hide();
  gColor::setGray(figure);
  gColor::setGray(text["_txtName"]);
  gColor::setGray(tRoleBg[static_cast<size_t>(2 - side)]);
}

}  // namespace

Node createFaceOff(const RefuteViewModel& model, FaceOff type, std::array<Node, 2> tRoleBg) {
  const Prefab root = newGroup().as<Prefab>();
  root.add(newImage("assets/image/scene2/refute/other/VS.png")).setScale(0.9).at(335, 530);
  for (int side = 1; side <= 2; ++side) addSide(root, model, type, side, tRoleBg);
  root.setY(-lift[static_cast<int>(type)]);
  return root;
}

}  // namespace refute
