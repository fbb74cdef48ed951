// The knockout bracket: a tab a round, the semi-finals and the final on the last.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/heroPK/rules/bracket.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

constexpr double tabStep = 164, tabMargin = 130, rowHeight = 400, firstRowSpace = 100;
const Color plateColor = gColor::hex("59270F"), nameColor = gColor::hex("FEF7B9"),
            ownColor = gColor::hex("6CFF00");

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKBracketFabs"); }

PlayerLook lookOf(const Head& head) { return {head.figureID, head.officeLV, head.honorID, head.fashionID}; }

bool isSame(const BracketEntrant& a, const BracketEntrant& b) {
  return !a.isOpen && !b.isOpen && a.key() == b.key();
}

class BracketPanel {
 public:
  BracketPanel(Popup popup, Prefab root, const PanelArgs& args)
      : popup_(popup), root_(root), model_(args.model) {
    bracket_ = matchDetails(model_->bracketPairs, model_->config.finalRound);
    for (const RaceRow& race : model_->config.races)
      if (race.type == RaceType::final) starts_.push_back(race.time);
    popup_.closeWith(root_["gTop/btnClose"], [model = model_] { model->reenterWhileCounting(); });
    buildTabs();
  }

 private:
  int tabCount() const { return static_cast<int>(labels_.size()); }

  void buildTabs() {
    labels_ = bracketTabs(model_->config.finalRound);
    const ScrollView strip = root_.scroll("_gTabScrollView");
    for (int index = 0; index < tabCount(); ++index) {
      const Prefab group = strip.add(fabs().create("createTab")).as<Prefab>();
      group.at(tabStep / 2 + 8 + index * tabStep, 35);
      group["btnName"].setText(labels_[size_t(index)]);
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); },
                                          .defaultColor = "color5",
                                          .overColor = "deepCoffee"}));
    }
    const double width = 16 + tabCount() * tabStep + (tabCount() >= 5 ? tabMargin : 0);
    strip.setScrollWidth(std::max(width, 750.0));
    if (!tabs_.empty()) select(0, false);
  }

  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    for (int other = 0; const Tab& tab : tabs_) tab.setChecked(other++ == index);
    const int tab = index + 1;
    const bool isFinal = tab == tabCount();
    const size_t roundIndex = isFinal ? bracket_.rounds.size() : size_t(index);
    const int64_t start = isFinal ? (starts_.empty() ? 0 : starts_.back())
                                  : (size_t(index) < starts_.size() ? starts_[size_t(index)] : 0);
    root_["_txtTitle"].setText(bracketTitle(model_->config.finalRound, tab, start, timelib::getCurTime()));
    root_["_gFinal"].removeChildren();
    if (finalPicture_.isExist()) finalPicture_.removeSelf();
    const cui::RowList list = root_.list("_delayTableView");
    list.clearGroup();
    if (isFinal) return buildFinal();
    if (roundIndex >= bracket_.rounds.size()) return;
    const auto& round = bracket_.rounds[roundIndex];
    const bool isSpaced = tab == model_->config.finalRound - 2;
    list.setFuncAndRow(
        {.rowNum = static_cast<int>((round.size() + 1) / 2),
         .rowHeight = rowHeight,
         .createItemFunc = [this, roundIndex](Node row,
                                              int i) { buildRow(row, bracket_.rounds[roundIndex], i); },
         .delayRow = 15,
         .topHeight = isSpaced ? firstRowSpace : 0});
  }

  void buildRow(Node row, const std::vector<BracketMatch>& round, int i) {
    const Prefab item = row.add(fabs().create("createDetailItem")).as<Prefab>();
    const size_t left = size_t(2 * i - 2), right = left + 1;
    if (left < round.size()) {
      const BracketMatch& match = round[left];
      seat(item, match.one, -213, -95);
      seat(item, match.two, -213, 95);
      seat(item, match.winner, 2, -95);
      item["_line1"].setVisible(isSame(match.winner, match.one));
      item["_line2"].setVisible(isSame(match.winner, match.two));
    }
    if (right < round.size()) {
      const BracketMatch& match = round[right];
      seat(item, match.one, 218, -95);
      seat(item, match.two, 218, 95);
      seat(item, match.winner, 2, 95);
      item["_line4"].setVisible(isSame(match.winner, match.one));
      item["_line3"].setVisible(isSame(match.winner, match.two));
    }
  }

  void buildFinal() {
    finalPicture_ = root_["_gBg"].add(newImage("assets/newImage/scene/heroPK/bg/final.png")).at(0, 80);
    const Node group = root_["_gFinal"];
    const Prefab frame = group.add(fabs().create("createDetailItem2")).as<Prefab>();
    frame.at(0, 330);
    const size_t count = bracket_.rounds.size();
    const std::vector<BracketMatch> semis =
        count >= 2 ? bracket_.rounds[count - 2] : std::vector<BracketMatch>{};
    for (size_t s = 0; s < 2; ++s) {
      const BracketMatch match = s < semis.size() ? semis[s] : BracketMatch{};
      const double x = s == 0 ? -157 : 157;
      seat(frame, match.one, x, 30);
      seat(frame, match.two, x, 200);
      seat(frame, match.winner, x, -160);
      frame[s == 0 ? "_line8" : "_line10"].setVisible(isSame(match.winner, match.one));
      frame[s == 0 ? "_line9" : "_line11"].setVisible(isSame(match.winner, match.two));
    }
    const BracketMatch final = count >= 1 ? bracket_.rounds.back().front() : BracketMatch{};
    frame["_line7"].setVisible(semis.size() >= 2 && (!semis[0].winner.isOpen || !semis[1].winner.isOpen));
    const BracketEntrant& champion = bracket_.champion;
    frame["_line5"].setVisible(!champion.isOpen && isSame(champion, final.one));
    frame["_line6"].setVisible(!champion.isOpen && !isSame(champion, final.one));
    championPlate(frame, champion);
  }

  void championPlate(const Prefab& frame, const BracketEntrant& champion) {
    const Prefab plate = frame.add(fabs().create("createChampion")).as<Prefab>();
    plate.at(0, -295);
    plate["_gEffect"].add(
        gUI::createEffectSprite({.name = "championEffect", .time = 2000ms, .loop = 0}).setAdditive());
    if (champion.isOpen) return;
    plate["_gFigure"].add(userModel::createHalfBody(
        {.look = lookOf(champion.head), .width = 400, .height = 500, .maskType = 2}));
    const Node touch = plate["_gFigure"].add(newRect(400, 420)).setAlpha(0.01);
    gUI::onClick(touch,
                 [champion] { gUI::playerInfo({.userID = champion.userID, .area = champion.areaType}); });
    plate["_txtName"].setText(champion.name).setFillColor(nameColor);
    plate["_txtArea"].show().setText(stringUtil::format("（{1}）", gFunc::getPlatString(champion.areaType)));
  }

  void seat(const Prefab& parent, const BracketEntrant& entrant, double x, double y) {
    const Prefab seat = parent.add(fabs().create("createSeat")).as<Prefab>();
    seat.at(x, y);
    if (entrant.isOpen) return;
    seat.image("_imgFrame").setPicture("assets/newImage/scene/heroPK/image/image3.png");
    seat.image("_imgPlate").setPicture("assets/newImage/scene/heroPK/image/image18.png");
    if (entrant.isBye()) {
      seat["_txtName"].setText("轮空");
      return;
    }
    if (entrant.head.figureID == 0) {
      seat["_txtName"].setText("");
      return;
    }
    const Node head = seat["_gHead"].add(userModel::createHead(lookOf(entrant.head)));
    gUI::onClick(head, [entrant] { gUI::playerInfo({.userID = entrant.userID, .area = entrant.areaType}); });
    const Color color = model_->isOwn(entrant.key()) ? ownColor : nameColor;
    seat["_txtName"].setText(entrant.name).setFillColor(color).at(0, 72);
    seat["_txtArea"].show().setText(stringUtil::format("（{1}）", gFunc::getPlatString(entrant.areaType)));
    seat["_txtArea"].setFillColor(color);
  }

  Popup popup_;
  Prefab root_;
  std::shared_ptr<HeroPKViewModel> model_;
  Node finalPicture_;
  Bracket bracket_;
  std::vector<int64_t> starts_;
  std::vector<std::string> labels_;
  std::vector<Tab> tabs_;
};

void showBracket(const PanelArgs& args) {
  const Popup popup =
      gUI::openPopup({.parent = args.parent, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createMatchDetailView")).as<Prefab>();
  root.own<BracketPanel>(popup, root, args);
}

const Registered<Panel> panel{"bracket", {showBracket}};

}  // namespace
}  // namespace heroPK
