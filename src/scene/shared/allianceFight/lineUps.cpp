#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "scene/shared/allianceFight/sidePanel.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

// The line-ups of a battle shown without a fight: each column tells its side's result in its own words.
namespace allianceFight {
namespace {

using allianceFight::Outcome;

const PrefabModule fabs{"shared.allianceFight.lineUpFabs"};
constexpr double memberRowHeight = 60;

std::string memberTitle(int positionID) {
  static constexpr std::array<const char*, 4> titles{"【盟   主】", "【副盟主】", "【精   英】",
                                                     "【成   员】"};
  return positionID >= 1 && positionID <= 4 ? titles[static_cast<size_t>(positionID - 1)] : "";
}

void putFigure(Node container, const allianceFight::Look& look, double maskShift) {
  container
      .add(userModel::createBody({.figureID = look.figureID,
                                  .officeLV = look.officeLevel,
                                  .honorID = look.honourID,
                                  .fashionID = look.fashionID}))
      .at(0, -200);
  container.setMask("assets/image/scene/alliance/other/mask1.png")
      .setMaskPose({.x = maskShift, .xScale = maskShift < 0 ? -1.0 : 1.0});
}

class LineUps {
 public:
  LineUps(Prefab root, const War& war) : root_(root), war_(war) {}

  void build() {
    const allianceFight::Battle& fight = war_.model->battle();
    const Outcome outcome = war_.model->myIsWin();
    const allianceFight::Side& left = fight.tFightList[0];
    const allianceFight::Side& right = fight.tFightList[1];
    const bool isLeftEmpty = outcome == Outcome::ownEliminated || left.members.empty();
    const bool isRightEmpty = outcome == Outcome::opponentEliminated || right.members.empty();
    const std::string& txt = war_.labels().txt;
    const bool isTerritory = war_.activeType == Variant::territoryWar;

    putFigure(root_["_gLeftFigure"], left.look, 160);
    column("Left", left, isLeftEmpty);
    if (isLeftEmpty) {
      std::string words = stringUtil::format("参战人数不足\n本轮{1}失败", txt);
      if (isTerritory && fight.reviewFightType == 2 && isRightEmpty) words = "对方无人参战\n本轮战斗胜利";
      if (outcome == Outcome::opponentEliminated) words = "对方已被淘汰\n本轮战斗胜利";
      if (outcome == Outcome::ownEliminated) words = "联盟已被淘汰\n本轮战斗失败";
      root_.label("_txtLeftEmpty").setText(words).show();
    }
    if (right.allianceID > 0) {
      putFigure(root_["_gRightFigure"], right.look, -145);
      column("Right", right, isRightEmpty);
      if (isRightEmpty) {
        std::string words = stringUtil::format("参战人数不足\n本轮{1}失败", txt);
        if (fight.enemyAllicaneState == 2) words = stringUtil::format("该联盟已解散\n本轮{1}失败", txt);
        if (isTerritory && fight.reviewFightType == 1 && isLeftEmpty) words = "对方无人参战\n本轮战斗胜利";
        if (outcome == Outcome::opponentEliminated) words = "联盟已被淘汰\n本轮战斗失败";
        if (outcome == Outcome::ownEliminated) words = "对方已被淘汰\n本轮战斗胜利";
        root_.label("_txtRightEmpty").setText(words).show();
      }
    } else {
      root_["_gRight"].hide();
      root_.fill("_txtNoEnemy", txt).show();
    }
    double height = 0;
    if (!isLeftEmpty) height = members(left.members, 180, gColor::blue5);
    if (!isRightEmpty && right.allianceID > 0)
      height = std::max(height, members(right.members, 570, gColor::color3));
    root_.scroll("_list").setScrollHeight(height + 10);
  }

 private:
  void column(const std::string& side, const allianceFight::Side& record, bool isEmpty) {
    const Node area = root_[concat("_g", side, "Area")];
    gUI::createNumImg({.num = areaDigits(record.area), .imgType = 44, .parent = area}).setAnchor(0.5, 0.5);
    root_.label(concat("_txt", side, "Name")).setText(record.name);
    root_.label(concat("_txt", side, "Count")).setText(concat(record.members.size()));
    const Node count = root_[concat("_g", side, "Count")];
    layout::centerInX(0, 0, {root_[concat("_txt", side, "Label")], root_[concat("_txt", side, "Count")]});
    if (isEmpty) count.hide();
  }

  double members(const std::vector<allianceFight::Member>& rows, double x, Color ink) {
    const Node list = root_["_list"];
    double y = 10;
    for (const allianceFight::Member& member : rows) {
      const Prefab row = list.add(fabs.create("createMemberRow"));
      row.at(x, y);
      row.label("_txtRow").setText(concat(memberTitle(member.positionID), member.nickName));
      row["_txtRow"].setFillColor(ink);
      y += memberRowHeight;
    }
    return y;
  }

  Prefab root_;
  const War& war_;
};

}  // namespace

Node bothList(const War& war) {
  const Prefab root = fabs.create("createLineUps");
  if (war.model) LineUps(root, war).build();
  return root;
}

}  // namespace allianceFight
