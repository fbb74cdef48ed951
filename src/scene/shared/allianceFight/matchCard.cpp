/*
 * Fills a popup with one alliance's tournament schedule, one row per entry, and keeps it current
 * while it is open. Each real round has a clock: a tick stores its reading in the row and redraws
 * it, and the arrival of the result time makes settle() request the records again and redraw the
 * figures and faces. The bindings work out their values from the model, the stored readings and
 * settled_ at each update, so these have to be set before a redraw. Rest rows have neither a clock
 * nor a face.
 */
#include "scene/shared/allianceFight/matchCard.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.cardFabs"};

std::string withServer(const std::string& name, int64_t area) {
  return concat(name, "(", gFunc::getPlatString(area), ")");
}

// What a round's row shows of its opponent and result; the names are the layout's pictures and inks.
struct FaceLook {
  std::string backdrop = "pending";
  bool hasMarker = false;
  std::string enemy;
  std::string ownInk = "rowInk", enemyInk = "rowInk";
  std::string stamp;  // none until the result is in
};

class AllianceCard {
 public:
  AllianceCard(Popup popup, MatchCardModel& model, CardArgs args)
      : popup_(popup), model_(model), args_(std::move(args)), warType_(model.getWarType()) {}

  void build() {
    const CommonBox box = gNewUI::createCommonBox(5, popup_.content());
    box.gTop().add(newImage(fabs.picture("title")));
    root_ = popup_.content().add(newGroup()).at(box.position());
    const Prefab info = root_.add(fabs.create("createCardInfo")).as<Prefab>();
    info.bind({{"allianceName", [this] { return args_.allianceName; }}});
    // Has to be set before the rows are added, since their faces compare round positions with it.
    settled_ = model_.settledCount();
    figures_ = root_.add(fabs.create("createCardFigures")).as<Prefab>();
    figures_.bind(figureBindings());
    list_ = root_.add(fabs.create("createCardList")).as<ScrollView>();
    const std::vector<RoundRow>& schedule = model_.roundSchedule();
    rows_.reserve(schedule.size());
    for (size_t index = 0; index < schedule.size(); ++index) addRow(index);
    list_.setScrollHeight(fabs.number("rowStep") * static_cast<double>(schedule.size()) +
                          fabs.number("listFoot"));
    popup_.closeWith(box.btnClose());
    // Comes last because the scroll range depends on the height set above.
    scrollToFirst();
  }

 private:
  // The face stays empty for a rest row, which settle() checks before redrawing.
  struct Row {
    Prefab node, face;
    size_t index = 0;
    ClockReading reading;
  };

  cui::Bindings figureBindings() const {
    return {{"area", [this] { return gFunc::getPlatString(args_.areaID); }},
            {"rank", [this] { return model_.cardRank(); }},
            {"power", [this] { return numlib::Y(static_cast<double>(model_.cardTotalPower())); }},
            {"wins", [this] { return winCount(model_.cardRecords()); }}};
  }

  void addRow(size_t index) {
    const RoundRow& round = model_.roundSchedule()[index];
    const Prefab row = list_.add(fabs.create("createCardRow")).as<Prefab>();
    // The half step puts the row's origin in the middle of its band: with a step of 100, index 2
    // lands at 250.
    row.at(fabs.number("rowX"), fabs.number("rowStep") * (static_cast<double>(index) + 0.5));
    // The row is stored before its bindings and clock are set up, because both look it up by index
    // in rows_.
    rows_.push_back({row, {}, index});
    row.bind(clockBindings(index));
    const Node content = row["_gContent"];
    if (!round.isRound()) {
      // The rest between the stages reads the same however far the alliance came.
      content.add(fabs.create("createRestRow", {{"label", round.label}}));
      return;
    }
    rows_.back().face = content.add(fabs.create("createRoundRow")).as<Prefab>();
    rows_.back().face.bind(faceBindings(index));
    // Times are asked by the round's position, not by the row index: the rest row takes up an
    // index as well, so the two part after it.
    const RoundTimes times = model_.roundTimes(round.position);
    runRoundClock(row, times,
                  {.onTick = [this, index](const ClockReading& reading) { tick(index, reading); },
                   .atResult = [this] { settle(); }});
  }

  cui::Bindings clockBindings(size_t index) const {
    const auto isCounting = [this, index] {
      const ClockReading::Phase phase = rows_[index].reading.phase;
      return phase == ClockReading::Phase::locked || phase == ClockReading::Phase::running;
    };
    // Once the result time has come, the row says so until the result is in.
    const auto isTallying = [this, index] {
      const MatchRecord* record = recordOf(model_.roundSchedule()[index]);
      // A missing record does not count as being tallied; it takes a record whose result is still
      // 0.
      return rows_[index].reading.phase == ClockReading::Phase::resulted && record && record->result == 0;
    };
    return {{"isCounting", isCounting},
            {"hasClockLabel", [=] { return isCounting() || isTallying(); }},
            {"clockLabel",
             [=, this] {
               return isCounting() ? rows_[index].reading.label() : isTallying() ? "正在统计中" : "";
             }},
            {"clock", [this, index] { return timelib::format(rows_[index].reading.seconds); }}};
  }

  cui::Bindings faceBindings(size_t index) const {
    const RoundRow& round = model_.roundSchedule()[index];
    const auto look = [this, index] { return lookOf(index); };
    return {{"label", [label = round.label] { return label; }},
            {"own", [this] { return withServer(args_.allianceName, args_.areaID); }},
            {"backdrop", [look] { return look().backdrop; }},
            {"hasMarker", [look] { return look().hasMarker; }},
            {"enemy", [look] { return look().enemy; }},
            {"ownInk", [look] { return look().ownInk; }},
            {"enemyInk", [look] { return look().enemyInk; }},
            {"stamp", [look] { return look().stamp; }},
            {"hasStamp", [look] { return !look().stamp.empty(); }}};
  }

  // The pointer leads into the model's own map and is null when the round has no record. Use it at
  // once and do not keep it, as a later answer may change the records.
  const MatchRecord* recordOf(const RoundRow& round) const {
    const auto& records = model_.cardRecords();
    const auto found = records.find(round.warID);
    return found == records.end() ? nullptr : &found->second;
  }

  FaceLook lookOf(size_t index) const {
    const std::vector<RoundRow>& schedule = model_.roundSchedule();
    const RoundRow& round = schedule[index];
    const int place = static_cast<int>(index) + 1;
    const int count = recordCount(model_.cardRecords());
    // The place counts schedule rows from 1. With three records, places 1 to 4 are drawn from
    // their records, the fourth being the one that may have none yet.
    if (place <= count + 1) return playedLook(round);
    // Fewer settled rounds than records means the latest match is still open, so later rounds are
    // undecided. With 3 records and 2 settled, place 5 is pending; with 3 settled, no further
    // match has followed and place 5 shows the alliance as out.
    if (settled_ < count) {
      const int64_t now = timelib::getCurTime();
      // A knockout pairing stays unknown until the round before it has its result. The kind is
      // tested first, so a promotion round never asks for the times of a preceding one.
      const bool isUnknown =
          round.kind == RoundKind::knockout && now < model_.roundTimes(round.position - 1).result;
      return {.enemy = isUnknown ? revealText(schedule, index) : "待定"};
    }
    return {.backdrop = "lost", .enemy = "大人已被淘汰", .ownInk = "outInk", .enemyInk = "outEnemyInk"};
  }

  FaceLook playedLook(const RoundRow& round) const {
    const MatchRecord* record = recordOf(round);
    const int result = record ? record->result : 0;
    // The marker sits on the first unsettled round: with 4 settled, on position 5.
    FaceLook look{.hasMarker = settled_ == round.position - 1};
    // Until the round is settled the backdrop stays pending, even if the record already holds a
    // result.
    if (settled_ >= round.position) look.backdrop = result == 1 ? "won" : result == 0 ? "pending" : "lost";
    // The server sends a record for every round up to the alliance's latest.
    if (!record) {
      look.enemy = "待定";
      return look;
    }
    look.enemy =
        record->isBye ? "本轮轮空进入下一轮" : withServer(record->opponentName, record->opponentArea);
    if (record->isBye) look.enemyInk = "byeInk";
    // Both conditions are needed: a result that arrives early waits for its time, and a time that
    // has passed without a result gives no stamp.
    if (timelib::getCurTime() >= model_.roundTimes(round.position).result && result != 0) {
      look.stamp = result == 1 ? "win" : "lose";
    }
    return look;
  }

  void tick(size_t index, const ClockReading& reading) {
    // The reading is stored first because the clock bindings fetch it from the row during the
    // update.
    rows_[index].reading = reading;
    rows_[index].node.update();
  }

  // A round's result has come: ask again, then redraw what it changed.
  void settle() {
    // The answer may arrive after the card was closed, so whileAlive ties the callback to the root
    // node.
    model_.reqBattleInfo(
        {.allianceAreaType = args_.areaID, .warType = warType_, .allianceID = args_.allianceID},
        root_.whileAlive([this] {
          settled_ = model_.settledCount();
          figures_.update();
          for (const Row& row : rows_) {
            // Rows before the latest settled round keep their look and are skipped: with 5
            // settled, redrawing starts at index 4, the fifth row.
            if (static_cast<int>(row.index) + 1 >= settled_ && row.face) row.face.update();
          }
        }));
  }

  void scrollToFirst() {
    const int count = recordCount(model_.cardRecords());
    if (count == 0 || settled_ == 0) return;
    const double step = fabs.number("scrollStep");
    // With at least three records beyond the settled rounds the target follows the settled count,
    // otherwise the record count. For 6 records, 3 settled gives scrollTop less 4 steps, while 4
    // settled gives scrollEnd less 6 steps.
    const double target = settled_ <= count - 3 ? fabs.number("scrollTop") - step * (settled_ + 1)
                                                : fabs.number("scrollEnd") - step * count;
    const double end = list_.endPosition().y;
    // std::clamp needs its lower bound not to exceed the upper, so a positive end position is cut
    // to 0, which leaves the list at its top.
    list_.scrollToPosition({.y = std::clamp(target, std::min(end, 0.0), 0.0), .time = 1000ms});
  }

  Popup popup_;
  // Held by reference and read by bindings and callbacks for as long as the card is open, so the
  // model has to outlive it.
  MatchCardModel& model_;
  CardArgs args_;
  WarStage warType_ = WarStage::promotion;
  // A snapshot taken in build() and renewed only in settle(), so the faces do not move on before
  // the new records have arrived.
  int settled_ = 0;
  Node root_;
  Prefab figures_;
  ScrollView list_;
  std::vector<Row> rows_;
};

}  // namespace

Node createAllianceCard(Node parent, MatchCardModel& model, const CardArgs& args) {
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 0.5,
                                      .backIndex = args.lastSceneIndex + 1,
                                      .motion = PopupOptions::Motion::popInAndOut,
                                      .onBack = args.refreshEnter});
  // The bindings capture the card itself, so it is handed to the popup's content to live as long
  // as the nodes that use it.
  popup.content().own<AllianceCard>(popup, model, args).build();
  return popup;
}

}  // namespace allianceFight
