/*
 * Shows the results of the admired alliance: a summary, and one card per row of the schedule.
 * `showAdmireRecord` requests the log, then `openRecord` builds a `RecordPanel` that the popup
 * owns. The panel reads the records from the model at each redraw; a round's clock redraws its
 * card at the lock and asks for the log again at the result. Cards are numbered from 1, so
 * `schedule()`, `cards_`, `bodies_` and `clocks_` are indexed with `q - 1`.
 */
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/war/rules/admireRules.hpp"
#include "scene/active/war/screens/admire.hpp"
#include "scene/active/war/screens/panels.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

using allianceFight::ClockReading;
using allianceFight::RoundRow;

PrefabModule fabs() { return gFabsMgr("active.warView.admireFabs"); }

// Many callbacks capture `this`. Those for server answers go through `popup_.whileAlive`, and the
// clocks are attached to a card's node; a new callback that runs later needs a similar tie, as the
// panel lives no longer than its popup.
class RecordPanel {
 public:
  // Members are initialised in the order of their declaration, so `model_` has to stay declared
  // before `recordCount_`, whose value comes through `log()`.
  RecordPanel(Popup popup, Prefab body, WarViewModel& model, allianceFight::War war)
      : popup_(popup), body_(body), model_(model), war_(std::move(war)), recordCount_(log().size()) {
    body.bind(summaryBindings());
    // Has to precede `addCards`, which uses `settled_` for the first scroll position.
    settled_ = model_.setCurWarID().first;
    if (!log().empty()) addCards();
  }

 private:
  const std::vector<AdmireLogRow>& log() const { return model_.data.myAdmireLogbush; }
  const std::vector<RoundRow>& schedule() const { return model_.data.schedule.timeTip; }

  cui::Bindings summaryBindings() {
    // The bindings refer into `model_.data` and copy nothing, so `body_.update()` shows what the
    // latest answer stored.
    const AdmireInfo& info = model_.data.myAdmireInfo;
    return {{"name", [&info] { return info.name; }},
            {"area", [&info] { return gFunc::getPlatString(info.area); }},
            {"rank", [this] { return rankText(); }},
            {"power", [&info] { return numlib::Y(static_cast<double>(info.totalPower)); }},
            {"wins", [&info] { return info.wins; }},
            {"isEmpty", [this] { return recordCount_ == 0; }}};
  }

  // The summary follows the admired alliance's answers, and the cards' clocks the settled round.
  void showSummary() {
    settled_ = model_.setCurWarID().first;
    body_.update();
  }

  std::string rankText() const {
    const WarData& data = model_.data;
    // By server and id: alliances of two servers may share an id.
    const auto entered = data.enterDataAreaIndex.find({data.myAdmireInfo.area, data.myAdmireID});
    // An alliance that is not in the index gives an empty place, not 0.
    const std::optional<int> place =
        entered == data.enterDataAreaIndex.end() ? std::nullopt : std::optional(entered->second.place);
    return admireRankText(data.myAdmireInfo.rank.place(), place, data.enterData.size(),
                          data.schedule.base.finalists);
  }

  void addCards() {
    const ScrollView scroll = body_.scroll("_cards");
    const int rows = static_cast<int>(schedule().size());
    const double cardPitch = fabs().number("cardPitch");
    const Point first = fabs().point("firstCardAt");
    for (int q = 1; q <= rows; ++q) {
      // The three vectors grow together and before `drawCard(q)`, which indexes them. With a pitch
      // of 100, card 3 lies 200 below or above the first, by the direction of the y axis.
      cards_.push_back(scroll.add(newGroup()).at(first.x, first.y + (q - 1) * cardPitch));
      bodies_.emplace_back();
      clocks_.emplace_back();
      drawCard(q);
      if (schedule()[q - 1].isRound()) startClock(q);
    }
    scroll.setScrollHeight(rows * cardPitch);
    const double offset = admireScrollOffset(model_.getAwardState(), settled_, rows, cardPitch);
    scroll.scrollToPosition({.y = offset, .time = 1000ms});
  }

  // Null when the model has no record of that race, so callers test the result.
  const AdmireLogRow* recordOf(int q) const { return model_.getAdmireInfo(schedule()[q - 1].warID); }
  allianceFight::RoundTimes timesOf(int q) const { return model_.roundTimes(schedule()[q - 1].position); }

  // A card is built anew as its round moves on: a rest, a round still to come, or a fought one.
  void drawCard(int q) {
    const RoundRow& row = schedule()[q - 1];
    const Node card = cards_[q - 1];
    card.removeChildren();
    // The old body went with the card's children, so its handle is dropped too; `fillRound` sets a
    // new one.
    bodies_[q - 1] = {};
    // One card beyond the records counts as reached: with 3 records these are cards 1 to 4, and a
    // rest on card 5 is still drawn as something to come.
    const bool isReached = q <= static_cast<int>(recordCount_) + 1;
    if (isReached && !row.isRound()) {
      card.add(fabs().create("createRestBody", {{"label", row.label}}));
      return;
    }
    const Prefab frame = card.add(fabs().create("createCard", {{"label", row.label}}));
    const AdmireLogRow* record = recordOf(q);
    // A round without an opponent was not drawn for the alliance: it shows what is still to come.
    if (isReached && record && record->opponentID != 0) return fillRound(q, frame, *record);
    const UnrevealedLine line = unrevealedLine(
        model_.checkAdmireAllianceFail(), allianceFight::revealText(schedule(), q - 1), model_.getWarPhase(),
        model_.data.myAdmireInfo.rank.place(), model_.data.schedule.base.finalists);
    frame.add(fabs().create("createLaterBody", {{"line", line.text}}))
        .as<Prefab>()
        .bind({{"lineTone", [isOut = line.isOut] { return isOut ? "red" : "lineShade"; }}});
  }

  void fillRound(int q, Prefab frame, const AdmireLogRow& record) {
    const Prefab body = bodies_[q - 1] = frame.add(fabs().create("createRoundBody"));
    const int64_t now = timelib::getCurTime(), result = timesOf(q).result;
    const bool isBye = record.opponentID == byeID, isResulted = now >= result;
    const CardButton button = isResulted ? cardButtonOf(record.result, record.isClaimed) : CardButton::none;
    const std::string reward = now <= result ? "根据联盟胜场而定" : concat(record.points, "积分");
    // Keeps a rebuilt card from showing the old clock text until the next tick.
    clocks_[q - 1].clear();
    // Values are copied because `record` points into a list that a later answer can replace. The
    // clock is the exception: it is looked up by index at each update, so it follows `showClock`,
    // and the growth of `clocks_` in `addCards` cannot leave a dangling reference.
    body.bind({{"isBye", [isBye] { return isBye; }},
               {"hasOpponent", [isBye] { return !isBye; }},
               {"opponent", [name = record.opponentName] { return name; }},
               {"opponentArea", [area = record.opponentArea] { return gFunc::getPlatString(area); }},
               {"hasReward", [points = record.points] { return points != 0; }},
               {"reward", [reward] { return reward; }},
               {"isWon", [isResulted, result = record.result] { return isResulted && result == 1; }},
               {"isLost", [isResulted, result = record.result] { return isResulted && result == -1; }},
               {"canClaim", [button] { return button == CardButton::claim; }},
               {"canReplay", [button] { return button == CardButton::replay; }},
               {"clock", [this, q] { return clocks_[q - 1]; }}});
    if (record.points == 0) {
      // Without a reward line the other line takes the middle.
      body["_txtOpponent"].setY(fabs().number("loneLineY"));
      body["_txtBye"].setY(fabs().number("loneLineY"));
    }
    if (!isResulted) return;
    // The handlers keep the race's id and look the record up again when pressed.
    const int warID = record.warID;
    gUI::onClick(body["_btnClaim"], [this, q, warID] { claim(q, warID); });
    gUI::onClick(body["_btnReplay"], [this, warID] { replay(warID); });
  }

  // The clock is attached to the card's node, which stays, and not to the body, which `drawCard`
  // replaces.
  void startClock(int q) {
    const auto tick = [this, q](const ClockReading& reading) { showClock(q, reading); };
    allianceFight::runRoundClock(cards_[q - 1], timesOf(q),
                                 {.onTick = tick,
                                  .atLock = [this, q] { showSummary(), drawCard(q); },
                                  .atResult = [this, q] { askAgain(q); }});
  }

  void showClock(int q, const ClockReading& reading) {
    std::string& clock = clocks_[q - 1];
    // Past the result time, a record still at 0 is shown as being counted; another result, or no
    // record, leaves the clock blank.
    if (reading.phase == ClockReading::Phase::resulted) {
      const AdmireLogRow* record = recordOf(q);
      clock = record && record->result == 0 ? "正在统计中" : "";
    } else {
      const std::string label = reading.label();
      clock = label.empty() ? "" : label + timelib::format(reading.seconds);
    }
    bodies_[q - 1].update();
  }

  // `showSummary` comes first because it renews `settled_`, where the redraw starts. Card `q` is
  // drawn at once and skipped in the loop: with `q` 2, `settled_` 2 and 6 cards, 2 is drawn, then
  // 3 to 6. The lower bound of 1 keeps a `settled_` of 0 from indexing before the first card.
  void askAgain(int q) {
    model_.reqAllianceLogbush(popup_.whileAlive([this, q] {
      showSummary();
      drawCard(q);
      for (int other = std::max(settled_, 1); other <= std::ssize(cards_); ++other)
        if (other != q) drawCard(other);
    }));
  }

  void claim(int q, int warID) {
    const AdmireLogRow* record = model_.getAdmireInfo(warID);
    if (!record) return;
    if (record->isClaimed) {
      gUI::toast("奖励已领取");
      return;
    }
    model_.reqGetIntegral(record->matchID, popup_.whileAlive([this, q, warID] {
      // Stays over the popup until the gain's animation has ended; `onComplete` removes it.
      const Node shield = cui::newMaskLayer(popup_, 0.1);
      holdFlag(shield, PlayerFlag::isPlay, false);
      const Node button = bodies_[q - 1]["_btnClaim"];
      const Node content = popup_.content();
      const Prefab gain = content.add(fabs().create("createGain", {{"gain", model_.data.addIntegral}}));
      // Takes the button's position through the global space into that of `content`, the parent of
      // `gain`.
      gain.at(content.contentToLocal(button.localToContent()));
      animations::upToDisappera(
          gain, {.time = 500ms, .y = fabs().number("gainRise"), .onComplete = [this, q, warID, shield] {
                   // Comes before `drawCard`, which chooses the button from the record and would
                   // otherwise draw it from the old state.
                   model_.updateAdmireInfo(warID);
                   shield.removeSelf();
                   drawCard(q);
                   showSummary();
                 }});
    }));
  }

  void replay(int warID) {
    const AdmireLogRow* record = model_.getAdmireInfo(warID);
    if (!record) return;
    const AllianceKey admired{model_.data.myAdmireInfo.area, model_.data.myAdmireID};
    // Copied out before the request, since the answer may come after the record has left the list.
    const int result = record->result;
    const bool isBye = record->opponentID == byeID;
    model_.reqFightPlayback(
        record->matchID, admired, popup_.whileAlive([this, warID, result, isBye](int kind) {
          // Only kind 1 opens the fight view; another kind shows just the round's result.
          if (kind != 1) return allianceFight::createRoundResult(popup_, model_.battle(), result == 1, isBye);
          const bool isSkip = model_.isFirstLookCombat(warID) == 1;
          allianceFight::intoFightView({.war = war_, .isSkip = isSkip, .group = popup_}).doPlay(0);
        }));
  }

  Popup popup_;
  Prefab body_;
  WarViewModel& model_;
  const allianceFight::War war_;
  const size_t recordCount_;  // L: later answers do not change it
  int settled_ = 0;
  std::vector<Node> cards_;
  // An entry is empty while its card shows a rest or a round to come.
  std::vector<Prefab> bodies_;
  std::vector<std::string> clocks_;  // as each round's body shows it
};

void openRecord(Node view, const WarModel& model) {
  const Popup popup =
      gUI::openPopup({.parent = view, .backIndex = 5, .onClose = [model] { model->askToReenter(); }});
  const CommonBox box = gNewUI::createCommonBox(5, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(fabs().create("createAdmireRecord"));
  popup.own<RecordPanel>(popup, body, *model, fightWar(view, model));
}

}  // namespace

void showAdmireRecord(Node view, const WarModel& model) {
  // The log has to be in before the panel is built, because its length is fixed in `recordCount_`
  // at construction and an empty log draws no cards.
  model->reqAllianceLogbush(view.whileAlive([view, model] { openRecord(view, model); }));
}

namespace {

const Registered<PanelOpener> opener{"admireResults", {showAdmireRecord}};

}  // namespace

}  // namespace war
