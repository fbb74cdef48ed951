// The alliance's own way through the tournament: a card a round, with its dispatch, replay and win points.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/war/screens/panels.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace war {
namespace {

using allianceFight::RoundKind;
using allianceFight::RoundRow;

const PrefabModule fabs{"active.warView.matchPanelFabs"};

std::string withServer(const std::string& name, int64_t area) {
  return concat(name, "(", gFunc::getPlatString(area), ")");
}

std::string power(int64_t value) { return numlib::YW(static_cast<double>(value)); }

class MatchPanel {
 public:
  MatchPanel(Popup popup, WarViewModel& model, allianceFight::War war)
      : popup_(popup), model_(model), war_(std::move(war)) {}

  void build() {
    root_ = popup_.content().add(fabs.create("createMatchPanel")).as<Prefab>();
    const Node top = root_.add(gNewUI::createTopView(2)).at(_MW, 28);
    popup_.closeWith(top.f("btnClose"));
    list_ = root_.scroll("_list");
    warType_ = model_.getWarType();
    root_.bind(headerBindings());
    model_.onChange(popup_.content(), Topic::fights, [this] { redraw(); });
    showHeader();
    const auto& schedule = model_.data.schedule.timeTip;
    const double cardStep = fabs.number("cardStep"), firstCardY = fabs.number("firstCardY");
    for (size_t i = 0; i < schedule.size(); ++i) {
      cards_.push_back(list_.add(newGroup()).at(_MW, firstCardY + cardStep * static_cast<double>(i)));
      faces_.emplace_back();
      buildCard(i);
    }
    list_.setScrollHeight(cardStep * static_cast<double>(schedule.size()) + fabs.number("cardsTail"));
    scrollToFirst();
    timer_ = popup_.content().every(1s, [this] { tick(); });
  }

 private:
  void showHeader() {
    const auto [settled, locked] = model_.setCurWarID();
    model_.judgeRefresh(settled, locked);
    tip_ = model_.getRankTip();
    root_.update();
  }

  cui::Bindings headerBindings() {
    const auto rank = [this] { return model_.data.myAllianceRank; };
    return {{"title",
             [this] {
               const int phase = model_.getWarPhase();
               return phase == 0 || phase == 1 ? "promotionTitle" : "finalTitle";
             }},
            {"tip", [this] { return tip_.text; }},
            {"tipTone", [this] { return tip_.color.empty() ? std::string("plainTip") : tip_.color; }},
            {"rank", [rank] { return rank() == 0 ? std::string("已淘汰") : concat(rank()); }},
            {"rankTone", [rank] { return rank() == 0 ? "out" : "standing"; }},
            {"wins",
             [this] { return std::ranges::count(model_.data.myAllianceFightList, 1, &FightRow::result); }}};
  }

  void buildCard(size_t index) {
    const Node holder = cards_[index];
    holder.removeChildren();
    const RoundRow& row = model_.data.schedule.timeTip[index];
    if (!row.isRound()) {
      holder.add(fabs.create("createRestCard")).as<Prefab>()["_txtLabel"].setText(row.label);
      return;
    }
    const Prefab card = holder.add(fabs.create("createCard")).as<Prefab>();
    faces_[index] = {};
    card["_txtLabel"].setText(row.label);
    card.fill("_txtBadge", row.warIntegral);
    card.image("_imgState").setPicture(fabs.picture("roundState", {{"state", statePicture(row)}}));
    if (row.kind == RoundKind::knockout)
      card["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "war/final", .scale = 0.32}));
    const FightRow* record = model_.getOneFigehtInfo(row.warID);
    if (!record) {
      for (const char* tag : {"_gLeft", "_gRight", "_imgVs", "_txtClock", "_btnAction", "_txtCenter"})
        card[tag].hide();
      return;
    }
    // Only a card with a record has a clock to tick.
    faces_[index] = card;
    fillRecord(card, row, *record, index);
  }

  const char* statePicture(const RoundRow& row) const {
    const int settled = model_.setCurWarID().first;
    const FightRow* record = model_.getOneFigehtInfo(row.warID);
    const bool isSettled = row.position <= settled;
    if (row.depth > tip_.kind) return "out";
    if (row.kind == RoundKind::knockout) {
      if (isSettled && record && record->result == -1) return "lost";
      static constexpr const char* finals[] = {"final0", "final1", "final2"};
      return finals[std::clamp(row.depth, 0, 2)];
    }
    if (isSettled && record) return record->result == 1 ? "won" : record->result == -1 ? "lost" : "pending";
    if (timelib::getCurTime() >= model_.roundTimes(row.position).lock) return "pending";
    return "upcoming";
  }

  void fillRecord(const Prefab& card, const RoundRow& row, const FightRow& record, size_t index) {
    const allianceFight::RoundTimes times = model_.roundTimes(row.position);
    const int64_t now = timelib::getCurTime();
    const bool beyond = row.depth > tip_.kind;
    const bool isDecided = now >= times.result && record.result != 0;
    fillSides(card, row, record, isDecided, beyond);
    fillPhase(card, row, record, index, times, now);
    showClock(card, times, now, !beyond);
    applyRules(card, row, record, index, beyond, now);
  }

  void fillSides(const Prefab& card, const RoundRow& row, const FightRow& record, bool isDecided,
                 bool beyond) {
    const WarData& data = model_.data;
    const bool isLostBefore = (tip_.focus >= row.position && record.result == -1) || beyond;
    const Prefab left = card.piece("_gLeft"), right = card.piece("_gRight");
    left["_txtName"].setText(
        withServer(data.myAllianceInfo ? data.myAllianceInfo->name : data.isName, data.areaType));
    right["_txtName"].setText(withServer(record.opponentName, record.opponentArea));
    const std::string servant = record.servantID > 0 ? servantModel::getName(record.servantID) : "无";
    const std::pair<const char*, std::string> lines[] = {{"_txtCount", concat(record.ownCount)},
                                                         {"_txtPower", power(record.ownPower)},
                                                         {"_txtServant", servant}};
    for (const auto& [tag, value] : lines) writeLine(left[tag], value, isLostBefore, false);
    writeLine(right["_txtCount"], concat(record.opponentCount), isLostBefore, true);
    writeLine(right["_txtPower"], power(record.opponentPower), isLostBefore, true);
    if (isLostBefore) {
      left["_txtName"].setFillColor(gColor::gray2);
      right["_txtName"].setFillColor(gColor::gray2);
    }
    if (isDecided && !beyond) {
      card.image("_imgStamp")
          .setPicture(fabs.picture("resultStamp", {{"result", record.result == 1 ? "win" : "lose"}}))
          .show();
    }
    setOpponentFigures(right, isDecided);
    if (record.opponentID == 0)
      gFunc::setTapEnabled(right["_rightTouch"], false);
    else
      gUI::onClick(right["_rightTouch"], [this, record] { openOpponent(record); });
  }

  // The action of the round's phase.
  void fillPhase(const Prefab& card, const RoundRow& row, const FightRow& record, size_t index,
                 const allianceFight::RoundTimes& times, int64_t now) {
    card["_txtCenter"].setText("");
    if (now < times.lock) {
      setAction(card, record.servantID > 0 ? "参战阵容" : "派遣门客",
                [this, row, index] { dispatch(row, index); });
    } else if (now < times.result) {
      card["_btnAction"].hide();
    } else if (record.result == 0) {
      card["_btnAction"].hide();
      card["_txtClock"].setText("正在统计中");
    } else if (record.result == 1 && !record.isClaimed) {
      setAction(card, "领取积分", [this, record, index] { claim(record, index); });
      card["_imgActionRed"].setVisible(model_.data.isPlayer);
    } else {
      setAction(card, "战斗回放", [this, record] { replay(record); });
    }
  }

  // Later rules win over earlier ones.
  void applyRules(const Prefab& card, const RoundRow& row, const FightRow& record, size_t index, bool beyond,
                  int64_t now) {
    const Prefab left = card.piece("_gLeft"), right = card.piece("_gRight");
    const int phase = model_.getWarPhase();
    if (row.kind == RoundKind::knockout && (phase == 0 || phase == 1 || beyond)) {
      for (const char* tag : {"_txtCount", "_txtPower", "_txtServant"}) left[tag].hide();
      left["_txtName"].setY(fabs.number("loneNameY"));
      card["_btnAction"].hide();
      card["_imgActionRed"].hide();
    }
    if (row.kind == RoundKind::knockout && now < model_.roundTimes(row.position - 1).result) {
      right.hide();
      card["_imgVs"].hide();
      card["_txtCenter"]
          .setText(allianceFight::revealText(model_.data.schedule.timeTip, index))
          .setY(fabs.number("raisedCenterY"));
    }
    if (record.isBye()) {
      right.hide();
      card["_imgVs"].hide();
      card["_txtCenter"].setText("本轮轮空进入下一轮").setY(fabs.number("raisedCenterY"));
    }
    if (beyond) {
      for (const Node node :
           {Node(left), Node(right), card["_txtClock"], card["_btnAction"], card["_imgActionRed"]})
        node.hide();
      card["_txtCenter"].setText("大人已被淘汰").setFillColor(gColor::red);
    }
  }

  // A label in white1 and its value in green1, both in gray2 for a round lost or beyond the elimination.
  static void writeLine(Node line, const std::string& value, bool isGrey, bool isRight) {
    const Node tip = line.f("tip"), shown = line.f("value").setText(value);
    if (isGrey) {
      tip.setFillColor(gColor::gray2);
      shown.setFillColor(gColor::gray2);
    }
    // The left side reads rightwards from its edge; the right side ends at its edge.
    if (isRight) {
      layout::leftInX(0, {tip, shown});
    } else {
      layout::rightInX(0, {tip, shown});
    }
  }

  static void setOpponentFigures(const Prefab& right, bool isShown) {
    right["_txtCount"].setVisible(isShown);
    right["_txtPower"].setVisible(isShown);
    right["_txtName"].setY(fabs.number(isShown ? "sideNameY" : "loneNameY"));
  }

  void setAction(const Prefab& card, const std::string& label, Callback action) {
    const Node button = card["_btnAction"].show();
    button.as<Prefab>().label("tip").setText(label);
    gUI::onClick(button, std::move(action));
  }

  static void showClock(const Prefab& card, const allianceFight::RoundTimes& times, int64_t now,
                        bool isShown) {
    const allianceFight::ClockReading reading = allianceFight::readClock(times, now);
    const Node clock = card["_txtClock"];
    if (reading.phase == allianceFight::ClockReading::Phase::locked ||
        reading.phase == allianceFight::ClockReading::Phase::running)
      clock.setText(concat(reading.label(), timelib::format(reading.seconds)));
    clock.setVisible(isShown && !clock.text().empty());
  }

  void openOpponent(const FightRow& record) {
    const allianceFight::BattleInfoArgs args{record.opponentArea, warType_, record.opponentID};
    model_.reqBattleInfo(args, popup_.content().whileAlive([this, record] {
      allianceFight::createAllianceCard(popup_.content(), model_,
                                        {.allianceID = record.opponentID,
                                         .allianceName = record.opponentName,
                                         .areaID = record.opponentArea,
                                         .lastSceneIndex = 5});
    }));
  }

  void replay(const FightRow& record) {
    if (!model_.data.isPlayer) {
      gUI::toast("大人未拥有凭证，无法查看战斗回放！");
      return;
    }
    model_.reqFightPlayback(
        record.matchID, std::nullopt, popup_.content().whileAlive([this, record](int kind) {
          if (kind == 1) {
            const bool isSkip = model_.isFirstLookCombat(record.warID) == 1;
            allianceFight::intoFightView({.war = war_, .isSkip = isSkip, .group = popup_.content()})
                .doPlay(0);
            return;
          }
          allianceFight::createRoundResult(popup_.content(), model_.data.battle, record.result,
                                           record.isBye());
        }));
  }

  void dispatch(const RoundRow& row, size_t index) {
    if (!model_.data.isPlayer) {
      gUI::toast("大人未拥有凭证，无法派遣门客！");
      return;
    }
    model_.reqCheckJoin(row.warID, popup_.content().whileAlive([this, row, index] {
      allianceFight::openLineUp(model_, {.gParent = popup_.content(),
                                         .index = static_cast<int>(index),
                                         .warID = row.warID,
                                         .keyWarId = row.position,
                                         .onComplete = [this](int at) { showLineUp(at); }});
    }));
  }

  // The card shows the line-up that the panel left.
  void showLineUp(int index) {
    const size_t at = static_cast<size_t>(index);
    model_.takeLineUp(model_.data.schedule.timeTip[at].warID);
    buildCard(at);
  }

  void claim(const FightRow& record, size_t index) {
    if (!model_.data.isPlayer) {
      gUI::toast("大人未拥有凭证，无法领取奖励！");
      return;
    }
    if (record.isClaimed) {
      gUI::toast("奖励已领取");
      return;
    }
    model_.reqGetWarIntegral(record.matchID, popup_.content().whileAlive([this, record, index] {
      const Node shield = popup_.content().add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
      holdFlag(shield, PlayerFlag::isPlay, false);
      const Node rise = popup_.content().add(fabs.create("createClaimRise"));
      rise.setText(concat("积分+", model_.data.addIntegral));
      rise.at(cards_[index].position() + fabs.point("riseAt") + list_.getContentPosition());
      animations::upToDisappera(rise, {.time = 500ms, .y = 50, .onComplete = [this, record, index, shield] {
                                         shield.removeSelf();
                                         model_.markWinClaimed(record.warID);
                                         buildCard(index);
                                       }});
    }));
  }

  void tick() {
    const auto [settled, locked] = model_.setCurWarID();
    const int64_t now = timelib::getCurTime();
    const auto& schedule = model_.data.schedule.timeTip;
    const auto& flags = model_.data.isRefresh;
    for (size_t i = 0; i < schedule.size(); ++i) {
      const RoundRow& row = schedule[i];
      if (!row.isRound() || row.position >= std::ssize(flags)) continue;
      const allianceFight::RoundTimes times = model_.roundTimes(row.position);
      if (now >= times.result && !flags[row.position][0]) return refetch();
      if (now >= times.lock && now < times.start && !flags[row.position][1]) {
        model_.noteLockShown(row.position);
        buildCard(i);
      }
      if (now >= times.lock && now < times.result && faces_[i] && row.depth <= tip_.kind)
        showClock(faces_[i], times, now, true);
    }
    if (settled == model_.data.schedule.size() || tip_.kind <= 4) timer_.cancel();
  }

  void refetch() {
    model_.reqFightList({});
    model_.judgeRefresh(model_.setCurWarID().first, model_.setCurWarID().second);
  }

  // Every card, not only those from the focus on: the clock may have passed several results at once.
  void redraw() {
    showHeader();
    for (size_t i = 0; i < cards_.size(); ++i) buildCard(i);
  }

  void scrollToFirst() {
    const double n = static_cast<double>(cards_.size()), visibleCards = fabs.number("visibleCards");
    const double cardStep = fabs.number("cardStep"), lastRoom = fabs.number("lastCardsRoom");
    double y = 0;
    if (n > visibleCards && tip_.kind > 4) {
      y = tip_.focus <= n - visibleCards ? -tip_.focus * cardStep : -n * cardStep + lastRoom;
    }
    const int reward = model_.getRewardIndex();
    if (reward > 0 && n > visibleCards)
      y = reward <= n - visibleCards ? -reward * cardStep + cardStep : -n * cardStep + lastRoom;
    if (tip_.focus > 0 || reward > 0) list_.scrollToPosition({.y = y, .time = 1000ms});
  }

  Popup popup_;
  WarViewModel& model_;
  const allianceFight::War war_;
  Prefab root_;
  ScrollView list_;
  std::vector<Node> cards_;
  std::vector<Prefab> faces_;  // of the rounds' cards that have a record
  RankTip tip_;
  int warType_ = 1;
  Task timer_;
};

}  // namespace

void openMatchPanel(Node view, const WarModel& model) {
  const Popup popup = openFullPanel(view, model, 0.9);
  popup.content().own<MatchPanel>(popup, *model, fightWar(view, model)).build();
}

}  // namespace war
