// The alliance's own way through the tournament: a card a round, with its dispatch, replay and win points.
#include <optional>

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

// Gives the name with its server in brackets, as alliances of different servers meet here.
std::string withServer(const std::string& name, int64_t area) {
  return concat(name, "(", gFunc::getPlatString(area), ")");
}

std::string power(int64_t value) { return numlib::YW(static_cast<double>(value)); }

// What a round's card shows. The layout binds it; the rules of the round write it, the later over the
// earlier.
struct CardFace {
  // The one thing the card's button does at the moment; act reads it when the button is tapped.
  enum class Action { none, dispatch, claim, replay };
  std::string label, badge, state;
  bool hasRecord = false, showsLeft = false, showsRight = false, showsVs = false;
  std::string ownName, opponentName, ownCount, ownPower, servant, opponentCount, opponentPower;
  bool showsOwnLines = true, showsOpponentLines = true;
  bool isGrey = false;  // a round lost before, or beyond the elimination
  bool isOwnNameAlone = false;
  bool showsStamp = false, isWin = false;
  Action action = Action::none;
  std::string actionLabel;
  bool showsAction = false, showsActionNews = false;
  std::string clock;
  bool showsClock = false;
  std::string center;
  bool isCenterRaised = false, isOut = false;
};

// One per entry of the schedule, at the same index. For rests and rounds without a record, `face`
// and `record` stay empty, which is how tick knows to leave them alone.
struct Card {
  Node holder;
  Prefab face;  // of a round that has a record
  CardFace shown;
  std::optional<FightRow> record;
};

// Owns the cards and the timer of the panel. Each card is rebuilt whole from the model when its
// round changes, while the second-by-second clock only rewrites the bound text. Callbacks refer to
// cards by index, because a rebuild replaces the contents of a card but not its place in `cards_`.
class MatchPanel {
 public:
  MatchPanel(Popup popup, WarViewModel& model, allianceFight::War war)
      : popup_(popup), model_(model), war_(std::move(war)) {}

  // Must run once, before anything else: it creates the root, list and cards that the other
  // methods use. The header goes before the cards, because they read the `tip_` that showHeader
  // sets.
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
    for (size_t i = 0; i < schedule.size(); ++i)
      cards_.push_back(
          {.holder = list_.add(newGroup()).at(_MW, firstCardY + cardStep * static_cast<double>(i))});
    // A second pass, after all holders exist, so `cards_` no longer grows while cards are being
    // built and references into it hold.
    for (size_t i = 0; i < schedule.size(); ++i) buildCard(i);
    list_.setScrollHeight(cardStep * static_cast<double>(schedule.size()) + fabs.number("cardsTail"));
    scrollToFirst();
    timer_ = popup_.content().every(1s, [this] { tick(); });
  }

 private:
  // Refreshes what the model knows about settled and locked rounds, then the alliance's standing
  // in `tip_`, and only then the bound header texts that read it.
  void showHeader() {
    const auto [settled, locked] = model_.setCurWarID();
    model_.judgeRefresh(settled, locked);
    tip_ = model_.getRankTip();
    root_.update();
  }

  cui::Bindings headerBindings() {
    // A rank of 0 means the alliance is out, so the text and tone bindings both treat it apart
    // from a real place.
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

  // Empties the holder and builds the card again from the model's current record, so it serves the
  // first build as well as any later change.
  void buildCard(size_t index) {
    Card& card = cards_[index];
    card.holder.removeChildren();
    // Drops the old face along with its nodes; otherwise a round that has lost its record would
    // leave tick updating a removed card.
    card.face = {}, card.record.reset();
    const RoundRow& row = model_.data.schedule.timeTip[index];
    if (!row.isRound()) {
      card.holder.add(fabs.create("createRestCard", {{"label", row.label}}));
      return;
    }
    const FightRow* record = model_.getOneFightInfo(row.warID);
    // Set before the bindings are made, as they read `card.shown`.
    card.shown = faceOf(row, record, index);
    const Prefab face = card.holder.add(fabs.create("createCard")).as<Prefab>();
    if (row.kind == RoundKind::knockout)
      face["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "war/final", .scale = 0.32}));
    face.bind(cardBindings(index));
    // Only a card with a record has a clock to tick.
    if (!record) return;
    card.face = face, card.record = *record;
    placeLines(face, card.shown);
    // Without an opponent, as in an ID of 0, there is nobody to look up and the right side takes
    // no taps.
    const Prefab right = face.piece("_gRight");
    if (record->opponentID == 0)
      gFunc::setTapEnabled(right["_rightTouch"], false);
    else
      gUI::onClick(right["_rightTouch"], [this, index] { openOpponent(*cards_[index].record); });
    gUI::onClick(face["_btnAction"], [this, index] { act(index); });
  }

  cui::Bindings cardBindings(size_t index) {
    // Looks the face up by index at each reading and returns it by reference, so tick can change
    // `shown` and call update without binding again.
    const auto shown = [this, index]() -> const CardFace& { return cards_[index].shown; };
    // Grey overrides the tone a line would otherwise have, so one flag in the face dims names,
    // labels and values together.
    const auto grey = [shown](const char* shade) { return shown().isGrey ? "gray2" : shade; };
    return {{"label", [shown] { return shown().label; }},
            {"badge", [shown] { return shown().badge; }},
            {"state", [shown] { return shown().state; }},
            {"showsLeft", [shown] { return shown().showsLeft; }},
            {"showsRight", [shown] { return shown().showsRight; }},
            {"showsVs", [shown] { return shown().showsVs; }},
            {"ownName", [shown] { return shown().ownName; }},
            {"opponentName", [shown] { return shown().opponentName; }},
            {"ownCount", [shown] { return shown().ownCount; }},
            {"ownPower", [shown] { return shown().ownPower; }},
            {"servant", [shown] { return shown().servant; }},
            {"opponentCount", [shown] { return shown().opponentCount; }},
            {"opponentPower", [shown] { return shown().opponentPower; }},
            {"showsOwnLines", [shown] { return shown().showsOwnLines; }},
            {"showsOpponentLines", [shown] { return shown().showsOpponentLines; }},
            {"nameTone", [grey] { return grey("nameShade"); }},
            {"labelTone", [grey] { return grey("labelShade"); }},
            {"valueTone", [grey] { return grey("valueShade"); }},
            {"showsStamp", [shown] { return shown().showsStamp; }},
            {"stamp", [shown] { return shown().isWin ? "win" : "lose"; }},
            {"showsCenter", [shown] { return shown().hasRecord; }},
            {"center", [shown] { return shown().center; }},
            {"centerTone", [shown] { return shown().isOut ? "red" : "centerShade"; }},
            {"showsClock", [shown] { return shown().showsClock; }},
            {"clock", [shown] { return shown().clock; }},
            {"showsAction", [shown] { return shown().showsAction; }},
            {"action", [shown] { return shown().actionLabel; }},
            {"showsActionNews", [shown] { return shown().showsActionNews; }}};
  }

  // The order of the tests decides: a round beyond the elimination is \"out\" whatever its record
  // says, and a knockout round never reaches the audition states further down.
  const char* statePicture(const RoundRow& row) const {
    const int settled = model_.setCurWarID().first;
    const FightRow* record = model_.getOneFightInfo(row.warID);
    // Rounds count as settled up to and including this position: with `settled` at 3, rounds 1 to
    // 3 are settled and round 4 is not.
    const bool isSettled = row.position <= settled;
    if (row.depth > tip_.kind) return "out";
    if (row.kind == RoundKind::knockout) {
      if (isSettled && record && record->result == -1) return "lost";
      static constexpr const char* finals[] = {"final0", "final1", "final2"};
      // Depths outside the three pictures take the nearest one: depth 3 uses \"final2\".
      return finals[std::clamp(row.depth, 0, 2)];
    }
    // A settled round whose result is neither 1 nor -1 still shows as pending. A round that is not
    // settled, or has no record, is judged by the clock alone: pending from its lock on, upcoming
    // before.
    if (isSettled && record) return record->result == 1 ? "won" : record->result == -1 ? "lost" : "pending";
    if (timelib::getCurTime() >= model_.roundTimes(row.position).lock) return "pending";
    return "upcoming";
  }

  // Puts the face together in layers: sides, phase, clock, then the overriding rules. Without a
  // record only the label, badge and state are filled, and the rest keeps its hidden defaults.
  CardFace faceOf(const RoundRow& row, const FightRow* record, size_t index) const {
    CardFace face{.label = row.label, .badge = concat(row.warIntegral), .state = statePicture(row)};
    if (!record) return face;
    const allianceFight::RoundTimes times = model_.roundTimes(row.position);
    const int64_t now = timelib::getCurTime();
    const bool beyond = row.depth > tip_.kind;
    // Needs both the time and a result: a record that already has a result before `times.result`
    // does not give the outcome away.
    const bool isDecided = now >= times.result && record->result != 0;
    face.hasRecord = face.showsLeft = face.showsRight = face.showsVs = true;
    fillSides(face, row, *record, isDecided, beyond);
    fillPhase(face, *record, times, now);
    // Outside a countdown clockText returns nothing, and the text left by fillPhase stays, such as
    // the notice that results are being counted.
    face.clock = clockText(times, now).value_or(face.clock);
    face.showsClock = !beyond && !face.clock.empty();
    applyRules(face, row, *record, index, beyond, now);
    return face;
  }

  void fillSides(CardFace& face, const RoundRow& row, const FightRow& record, bool isDecided,
                 bool beyond) const {
    const WarData& data = model_.data;
    face.ownName = withServer(data.myAllianceInfo ? data.myAllianceInfo->name : data.isName, data.areaType);
    face.opponentName = withServer(record.opponentName, record.opponentArea);
    face.ownCount = concat(record.ownCount);
    face.ownPower = power(record.ownPower);
    face.servant = record.servantID > 0 ? servantModel::getName(record.servantID) : "无";
    face.opponentCount = concat(record.opponentCount);
    face.opponentPower = power(record.opponentPower);
    // Greys a lost round only up to the focus, but every round beyond the elimination.
    face.isGrey = (tip_.focus >= row.position && record.result == -1) || beyond;
    face.showsStamp = isDecided && !beyond;
    face.isWin = record.result == 1;
    // The opponent's line-up stays hidden until the round is decided; placeLines then moves the
    // lone name to suit.
    face.showsOpponentLines = isDecided;
  }

  // The action of the round's phase.
  void fillPhase(CardFace& face, const FightRow& record, const allianceFight::RoundTimes& times,
                 int64_t now) const {
    // Sets action, label and visibility together, so the button cannot show one thing and do
    // another.
    const auto offer = [&face](CardFace::Action action, const char* label) {
      face.action = action, face.actionLabel = label, face.showsAction = true;
    };
    // Each round passes through three stretches: the line-up may change before the lock, nothing
    // is offered from the lock until the result, and after it the record decides.
    if (now < times.lock)
      return offer(CardFace::Action::dispatch, record.servantID > 0 ? "参战阵容" : "派遣门客");
    if (now < times.result) return;  // being fought
    // A result of 0 past the result time is still being counted. A win not yet claimed offers its
    // points first; once claimed, the same button offers the replay, as a loss does at once.
    if (record.result == 0) {
      face.clock = "正在统计中";
    } else if (record.result == 1 && !record.isClaimed) {
      offer(CardFace::Action::claim, "领取积分");
      face.showsActionNews = model_.data.isPlayer;
    } else {
      offer(CardFace::Action::replay, "战斗回放");
    }
  }

  // Later rules win over earlier ones.
  void applyRules(CardFace& face, const RoundRow& row, const FightRow& record, size_t index, bool beyond,
                  int64_t now) const {
    const int phase = model_.getWarPhase();
    // Leaves only the alliance's name on a knockout card while the war phase is still 0 or 1, or
    // once the alliance is out, and takes the button away.
    if (row.kind == RoundKind::knockout && (phase == 0 || phase == 1 || beyond)) {
      face.showsOwnLines = false, face.isOwnNameAlone = true;
      face.showsAction = face.showsActionNews = false;
    }
    const auto inPlaceOfOpponent = [&face](std::string center) {
      face.showsRight = face.showsVs = false;
      face.center = std::move(center), face.isCenterRaised = true;
    };
    // Until the previous round has its result the opponent is not settled, so a text about the
    // reveal takes the place of the right side.
    if (row.kind == RoundKind::knockout && now < model_.roundTimes(row.position - 1).result)
      inPlaceOfOpponent(allianceFight::revealText(model_.data.schedule.timeTip, index));
    if (record.isBye()) inPlaceOfOpponent("本轮轮空进入下一轮");
    // Comes last because it overrides all before it: an eliminated alliance sees neither sides,
    // clock nor button, even where a bye or reveal text had been set.
    if (beyond) {
      face.showsLeft = face.showsRight = face.showsClock = face.showsAction = face.showsActionNews = false;
      face.center = "大人已被淘汰", face.isOut = true;
    }
  }

  // What the layout cannot say: a name alone on its side takes the middle, and each line's label and value
  // read away from the card's edge.
  static void placeLines(const Prefab& card, const CardFace& face) {
    const Prefab left = card.piece("_gLeft"), right = card.piece("_gRight");
    // Moves only what differs from the layout, and relies on a freshly created card; a used one
    // would keep its earlier positions.
    if (face.isOwnNameAlone) left["_txtName"].setY(fabs.number("loneNameY"));
    right["_txtName"].setY(fabs.number(face.showsOpponentLines ? "sideNameY" : "loneNameY"));
    if (face.isCenterRaised) card["_txtCenter"].setY(fabs.number("raisedCenterY"));
    for (const char* tag : {"_txtCount", "_txtPower", "_txtServant"}) arrange(left[tag], false);
    for (const char* tag : {"_txtCount", "_txtPower"}) arrange(right[tag], true);
  }

  // The left side reads rightwards from its edge; the right side ends at its edge.
  static void arrange(Node line, bool isRight) {
    const Node tip = line.f("tip"), shown = line.f("value");
    if (isRight) {
      layout::leftInX(0, {tip, shown});
    } else {
      layout::rightInX(0, {tip, shown});
    }
  }

  // The count-down of a round that is locked or running; none in its other phases.
  static std::optional<std::string> clockText(const allianceFight::RoundTimes& times, int64_t now) {
    const allianceFight::ClockReading reading = allianceFight::readClock(times, now);
    if (reading.phase != allianceFight::ClockReading::Phase::locked &&
        reading.phase != allianceFight::ClockReading::Phase::running)
      return std::nullopt;
    return concat(reading.label(), timelib::format(reading.seconds));
  }

  void act(size_t index) {
    // Holds because the button is wired only on cards with a record. The handlers copy the record
    // into their callbacks, since a rebuild resets the one in the card.
    const FightRow& record = *cards_[index].record;
    switch (cards_[index].shown.action) {
      case CardFace::Action::dispatch: return dispatch(model_.data.schedule.timeTip[index], index);
      case CardFace::Action::claim: return claim(record, index);
      case CardFace::Action::replay: return replay(record);
      case CardFace::Action::none: return;
    }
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
    // A reply of kind 1 opens the fight itself; any other kind shows only the round's result.
    model_.reqFightPlayback(
        record.matchID, std::nullopt, popup_.content().whileAlive([this, record](int kind) {
          if (kind == 1) {
            const bool isSkip = model_.isFirstLookCombat(record.warID) == 1;
            allianceFight::intoFightView({.war = war_, .isSkip = isSkip, .group = popup_.content()})
                .doPlay(0);
            return;
          }
          allianceFight::createRoundResult(popup_.content(), model_.data.battle, record.result == 1,
                                           record.isBye());
        }));
  }

  void dispatch(const RoundRow& row, size_t index) {
    if (!model_.data.isPlayer) {
      gUI::toast("大人未拥有凭证，无法派遣门客！");
      return;
    }
    // The request must succeed before the line-up opens. The row is captured by value, so the
    // callback does not depend on the schedule staying as it is.
    model_.reqCheckJoin(row.warID, popup_.content().whileAlive([this, row, index] {
      allianceFight::openLineUp(model_, {.parent = popup_.content(),
                                         .index = static_cast<int>(index),
                                         .warID = row.warID,
                                         .keyWarId = row.position,
                                         .onComplete = [this](int at) { showLineUp(at); }});
    }));
  }

  // The card shows the line-up that the panel left.
  void showLineUp(int index) {
    const size_t at = static_cast<size_t>(index);
    // Taken into the model first, because buildCard reads the record from there and not from the
    // panel that closed.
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
    // The gain shown comes from the model's `addIntegral` once the answer is in.
    model_.reqGetWarIntegral(record.matchID, popup_.content().whileAlive([this, record, index] {
      // A nearly invisible sheet over the whole screen swallows touches while the points rise, so
      // the button cannot be tapped again before the card is rebuilt.
      const Node shield = popup_.content().add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
      holdFlag(shield, PlayerFlag::isPlay, false);
      const Node rise =
          popup_.content().add(fabs.create("createClaimRise", {{"gain", model_.data.addIntegral}}));
      // Turns the card's place in the list into one in the popup: a holder at 300 with the list
      // scrolled to -120 and an offset of 40 gives 220.
      rise.at(cards_[index].holder.position() + fabs.point("riseAt") + list_.getContentPosition());
      animations::upToDisappera(rise, {.time = 500ms, .y = 50, .onComplete = [this, record, index, shield] {
                                         shield.removeSelf();
                                         // Marked before the rebuild, so that the new card finds
                                         // the win claimed and offers the replay instead.
                                         model_.markWinClaimed(record.warID);
                                         buildCard(index);
                                       }});
    }));
  }

  // Runs each second and does the least needed: new data when a result is due, one rebuilt card
  // when a round locks, otherwise just the clock text.
  void tick() {
    const auto [settled, locked] = model_.setCurWarID();
    const int64_t now = timelib::getCurTime();
    const auto& schedule = model_.data.schedule.timeTip;
    const auto& flags = model_.data.isRefresh;
    for (size_t i = 0; i < schedule.size(); ++i) {
      const RoundRow& row = schedule[i];
      // Skips rests, and positions that the flags do not cover, which would read past their end.
      if (!row.isRound() || row.position >= std::ssize(flags)) continue;
      const allianceFight::RoundTimes times = model_.roundTimes(row.position);
      // Leaves the whole pass, as the fights it asks for redraw every card. While flag 0 of the
      // round stays unset, each later tick asks again.
      if (now >= times.result && !flags[row.position][0]) return refetch();
      // Rebuilds the card at the lock, since its dispatch button must go; noting it first keeps
      // the next tick from doing so again.
      if (now >= times.lock && now < times.start && !flags[row.position][1]) {
        model_.noteLockShown(row.position);
        buildCard(i);
      }
      Card& card = cards_[i];
      // Only a round between lock and result has its clock rewritten, and only on a card with a
      // face, which means one with a record.
      if (now >= times.lock && now < times.result && card.face && row.depth <= tip_.kind) {
        card.shown.clock = clockText(times, now).value_or(card.shown.clock);
        card.shown.showsClock = !card.shown.clock.empty();
        card.face.update();
      }
    }
    // Nothing is left to count once all rounds are settled or the standing is 4 or lower. The
    // timer is not started again after this.
    if (settled == model_.data.schedule.size() || tip_.kind <= 4) timer_.cancel();
  }

  void refetch() {
    model_.reqFightList({});
    model_.judgeRefresh(model_.setCurWarID().first, model_.setCurWarID().second);
  }

  // Every card, not only those from the focus on: the clock may have passed several results at once.
  void redraw() {
    // The header goes first, since the cards take their grey and \"out\" states from the `tip_` it
    // renews.
    showHeader();
    for (size_t i = 0; i < cards_.size(); ++i) buildCard(i);
  }

  // Picks one target: the focused round, or a round with a reward waiting, which takes precedence
  // as it is worked out later. Lists that fit on the screen stay at 0.
  void scrollToFirst() {
    const double n = static_cast<double>(cards_.size()), visibleCards = fabs.number("visibleCards");
    const double cardStep = fabs.number("cardStep"), lastRoom = fabs.number("lastCardsRoom");
    double y = 0;
    if (n > visibleCards && tip_.kind > 4) {
      // Puts the focus at the top unless too few cards follow it: of 10 cards with 3 visible,
      // focus 4 scrolls by 4 steps, while focus 8 exceeds 7 and goes to the end.
      y = tip_.focus <= n - visibleCards ? -tip_.focus * cardStep : -n * cardStep + lastRoom;
    }
    // Counted from 1, with 0 for none, so it scrolls one step less than a focus of the same
    // number: reward 4 at a step of 200 gives -600.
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
  std::vector<Card> cards_;
  // Renewed by showHeader and read by the cards, the timer and the scrolling, so it has to be set
  // before any of them run.
  RankTip tip_;
  allianceFight::WarStage warType_ = allianceFight::WarStage::promotion;
  Task timer_;
};

}  // namespace

// The popup's content owns the panel, so the panel lives as long as what it draws on, and the
// whileAlive callbacks on that content may use `this`.
void openMatchPanel(Node view, const WarModel& model) {
  const Popup popup = openFullPanel(view, model, 0.9);
  popup.content().own<MatchPanel>(popup, *model, fightWar(view, model)).build();
}

}  // namespace war
