#include "scene/active/chuHanBattle/screens/mainPanel.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "scene/active/chuHanBattle/rules/stored.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

constexpr const char* art = "assets/newImage/scene/chuhanBattle/image/";
constexpr double summaryWidth = 400, summarySize = 20, foldTop = 50, headScale = 0.4, listWidth = 289;
// The mask's lower edge is what moves; it is tall enough to cover the longest list above it.
constexpr double maskHalf = 600;
constexpr double rowGap = 10, rowHeight = 70, tapScale = 0.98;
constexpr int rowsPerStep = 2;
constexpr Millis headStep = 16ms;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

std::string joined(const std::vector<std::string>& parts) { return stringUtil::join(parts, "、"); }

// The label and the camp's servers merged into ranges, cut to one line of `width` at `size`.
std::string areaSummary(const char* label, const std::vector<int64_t>& areas, double width, double size,
                        const char* cut) {
  const std::string all = label + joined(numlib::quSortConnact(areas));
  const common::WrappedText wrapped = common::uWidthTwo(all, width, size);
  return wrapped.lines.size() > 1 ? wrapped.lines.front() + cut : all;
}

// One camp's panel; the own camp's list begins with the own server.
class CampPanel {
 public:
  CampPanel(Prefab root, const ChuHanBattleViewModel& model, bool isOwn)
      : root_(root), model_(model), isOwn_(isOwn) {
    const int camp = campID();
    const std::vector<int64_t> areas = model.getAreaByFieldID(camp);
    root["_gImgBg"].add(newImage(concat(art, isOwn ? "bg7.png" : "bg6.png")));
    root["_gImgAreaBg"].insertWithTag("imgAreaBg",
                                      newImage(concat(art, isOwn ? "bg5.png" : "bg4.png")).setAnchor(0.5, 0));
    root["_txtTip"].setText("参赛区服");
    root["_txtAllArea"].setText(fullList(areas));
    root["_txtArea"].setText(areaSummary("参与区服：", areas, summaryWidth, summarySize, "...") + "区");
    root["_btnChangeName"].hide();
    root["_imgWin"].hide();
    animations::breathingScale(root["_imgTouch"]);
    animations::breathingScale(root["_imgTouchHide"]);
    if (!isOwn) mirror();
    const Node list = root["_txtAllArea"];
    foldHeight_ = list.height() > 300 ? 600 : 400;
    root.scroll("_cusScrollView").setSize(listWidth, foldHeight_ - 70);
    root.scroll("_cusScrollView").setScrollHeight(list.height());
    root["_imgTouchHide"].setY(root["_gShowPanel"].y() + foldHeight_);
    root["_gShowPanel"].setMask("assets/newImage/common/other/mask.png");
    closeAtOnce();
    refresh();
  }

  void refresh() const {
    const int camp = campID();
    root_["_txtFieldName"].setText(model_.getFieldNameByFieldID(camp));
    root_["_txtSurvivalNum"].setText(
        stringUtil::format("存活将军：{1}", model_.getSurvivalNumByFieldID(camp).size()));
    root_["_imgWin"].setVisible(model_.siege.isActiveOver && model_.siege.tWinFieldData.campID == camp);
  }

  void open() const {
    const Node panel = root_["_gShowPanel"].show();
    root_["_txtArea"].hide();
    root_["_imgTouch"].hide();
    panel.setMaskPose({.y = foldTop - maskHalf});
    panel.to({.time = 400ms, .maskY = foldHeight_ - maskHalf, .onComplete = root_.whileAlive([this] {
                root_["_imgTouchHide"].show();
              })});
  }

  void close() const {
    root_["_imgTouchHide"].hide();
    root_["_gShowPanel"].to({.time = 300ms,
                             .maskY = foldTop - maskHalf,
                             .onComplete = root_.whileAlive([this] { closeAtOnce(); })});
  }

  void onFold(Callback openBoth, Callback closeBoth) const {
    gUI::onClick(root_["_imgTouch"], openBoth);
    gUI::onClick(root_["_imgTouchHide"], closeBoth);
  }

 private:
  int campID() const { return isOwn_ ? model_.siege.tMyData.campID : model_.siege.iEnemyFieldID; }

  std::string fullList(const std::vector<int64_t>& areas) const {
    std::vector<std::string> labels;
    const int64_t own = runtimeData::data().areaType;
    for (const int64_t area : areas) {
      if (!isOwn_ || area != own) labels.push_back(gFunc::getPlatString(area));
    }
    if (!isOwn_) return joined(labels);
    const std::string mine = markup::format("<text color = 'FFA000'>{1}</text>", gFunc::getPlatString(own));
    return labels.empty() ? mine : mine + "、" + joined(labels);
  }

  void mirror() const {
    for (const char* tag : {"_gImgBg", "_gImgAreaBg"}) root_[tag].setXScale(-1);
    const Node win = root_["_imgWin"];
    win.setX(-win.x());
  }

  void closeAtOnce() const {
    root_["_gShowPanel"].hide();
    root_["_imgTouchHide"].hide();
    root_["_imgTouch"].show();
    root_["_txtArea"].show();
    root_.scroll("_cusScrollView").jumpTo({0, 0});
  }

  const Prefab root_;
  const ChuHanBattleViewModel& model_;
  const bool isOwn_;
  double foldHeight_ = 400;
};

struct RowLook {
  const char* background;
  Color ink;
};

RowLook lookOf(const MainEntry& entry, const ChuHanBattleViewModel& model) {
  const bool isOwnCamp = entry.row.campID == model.siege.tMyData.campID;
  const char* camp = isOwnCamp ? "imgListBg_blue.png" : "imgListBg_red.png";
  switch (entry.kind) {
    case EntryKind::atRisk: return {camp, gColor::red};
    case EntryKind::eliminated: return {"imgListBg_grey.png", gColor::gray};
    default:
      return {camp,
              model.isOwnRow(entry.row.userID, entry.row.areaType) ? gColor::orange : gColor::lightWhite};
  }
}

Prefab createRow(const MainEntry& entry, const ChuHanBattleViewModel& model, int number, int slotIndex) {
  const Prefab item = fabs().create("createMainItem");
  const bool isLine = entry.kind == EntryKind::line;
  item["_gOutLine"].setVisible(isLine);
  item["_gInSide"].setVisible(!isLine);
  if (isLine) {
    item["_gOutLine/_txtOutLine"].setText(entry.lineText);
    return item;
  }
  const GeneralRow& row = entry.row;
  const RowLook look = lookOf(entry, model);
  item["_gBg"].add(newImage(concat(art, look.background)));
  // A portrait is a whole figure cut down: one a frame keeps the list's first frame light.
  const Node head = item["_gHead"];
  head.after(headStep * slotIndex,
             [head, look = row.look] { head.add(userModel::createHead(look)).setScale(headScale); });
  item["_txtIndex"].setText(number);
  item["_txtName"].setText(row.name);
  item["_txtArea"].setText(stringUtil::format("({1})", gFunc::getPlatString(row.areaType)));
  item["_txtHitNum"].setText(row.takeHit);
  item["_txtFieldName"].setText(model.getFieldNameByFieldID(row.campID));
  item["_txtHurt"].setText(row.takeHurt);
  const bool isOut = entry.kind == EntryKind::eliminated;
  item["_imgOut"].setVisible(isOut);
  item["_txtHurt"].setVisible(!isOut);
  for (const char* tag : {"_txtIndex", "_txtName", "_txtArea", "_txtHitNum", "_txtFieldName", "_txtHurt"})
    item[tag].setFillColor(look.ink);
  gFunc::setTap(
      item["_gInSide"],
      [key = row.key()] {
        gMusic::playEffect("button");
        gUI::playerInfo({.userID = key.userID, .area = key.areaType});
      },
      tapScale);
  return item;
}

// Rows are built as they come into sight; the line takes no number.
void fillGeneralList(cui::RowList list, const Model& model) {
  std::vector<std::pair<MainEntry, int>> rows;
  int number = 1;
  for (const MainEntry& entry : model->getMainViewRank()) {
    const bool isLine = entry.kind == EntryKind::line;
    rows.emplace_back(entry, isLine ? 0 : number);
    if (!isLine) ++number;
  }
  list.clearGroup();
  list.setItems(rows, {.rowHeight = rowHeight + rowGap, .delayRow = rowsPerStep},
                [model](Node slot, const std::pair<MainEntry, int>& row, int index) {
                  slot.add(createRow(row.first, *model, row.second, index));
                });
}

std::string joinLine(const ChuHanBattleViewModel& model) {
  const SiegeData& siege = model.siege;
  if (siege.iJoinState == JoinState::none) {
    return markup::format("<text color = 'DF320A'>大人未拥有【{1}】，无法参与本次活动</text>",
                          propModel::getPropName(siege.participantVoucher));
  }
  const int prop =
      siege.iJoinState == JoinState::general ? siege.generalCertificate : siege.participantVoucher;
  return markup::format("<text color = '6CFF00'>大人拥有【{1}】，成功参与本次活动</text>",
                        propModel::getPropName(prop));
}

const char* stateTextOf(Phase phase) {
  switch (phase) {
    case Phase::running: return "对战期";
    case Phase::claiming: return "领奖期";
    case Phase::settling: return "结算期";
    default: return nullptr;
  }
}

// Before the rounds the layout's word stays.
void writeState(Node text, const ChuHanBattleViewModel& model) {
  const std::optional<PhaseResult> phase = model.getWeedNumTime();
  if (const char* state = phase ? stateTextOf(phase->phase) : nullptr) text.setText(state);
}

}  // namespace

Prefab createMainPanel(const Model& model, Callback enter) {
  const Prefab root = fabs().create("createMainView");
  root["_txtMidtip"].setText("*点击守城将军即可查看将军信息");
  const char* titles[] = {"将军排名", "将军昵称", "阵营", "被打次数", "承受伤害"};
  for (int column = 0; column < 5; ++column)
    root[concat("_gMiddleColName/txtTip", column + 1)].setText(titles[column]);
  root.fill("_gDown/txtDownTip2", playDates(model->siege.tCurActiveConfig));
  const cui::Button go = root.button("_btnGo");
  go.setText("进入活动");
  go.setVisible(model->siege.iJoinState != JoinState::none);
  gUI::onClick(go, enter);
  root.rich("_txtDownJoinState").setText(joinLine(*model));

  const Prefab own = root["_gVSLeft"].add(fabs().create("createVsItem"));
  const Prefab enemy = root["_gVSRight"].add(fabs().create("createVsItem"));
  auto& ownPanel = root.own<CampPanel>(own, *model, true);
  auto& enemyPanel = root.own<CampPanel>(enemy, *model, false);
  const Callback openBoth = [&ownPanel, &enemyPanel] {
    ownPanel.open();
    enemyPanel.open();
  };
  const Callback closeBoth = [&ownPanel, &enemyPanel] {
    ownPanel.close();
    enemyPanel.close();
  };
  ownPanel.onFold(openBoth, closeBoth);
  enemyPanel.onFold(openBoth, closeBoth);
  if (stored().iExitTime == 0) openBoth();

  const cui::RowList list = root.list("_cScrollView");
  const Callback redraw = [list, model, &ownPanel, &enemyPanel] {
    fillGeneralList(list, model);
    ownPanel.refresh();
    enemyPanel.refresh();
  };
  const Node state = root["_txtDownActiveState"];
  model->onChange(root, Topic::state, [redraw, state, model] {
    redraw();
    writeState(state, *model);
  });
  model->onChange(root, Topic::generals, [list, model] { fillGeneralList(list, model); });
  model->onChange(root, Topic::camps, redraw);
  redraw();
  writeState(state, *model);
  return root;
}

}  // namespace chuHanBattle
