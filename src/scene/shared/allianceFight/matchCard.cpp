#include "scene/shared/allianceFight/matchCard.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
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
constexpr double rowStep = 165;

std::string withServer(const std::string& name, int64_t area) {
  return concat(name, "(", gFunc::getPlatString(area), ")");
}

class AllianceCard {
 public:
  AllianceCard(Popup popup, MatchCardModel& model, CardArgs args)
      : popup_(popup), model_(model), args_(std::move(args)), warType_(model.getWarType()) {}

  void build() {
    const CommonBox box = gNewUI::createCommonBox(5, popup_.content());
    box.gTop().add(newImage("assets/image/scene/war/title/title14.png"));
    root_ = popup_.content().add(newGroup()).at(box.position());
    const Prefab info = root_.add(fabs.create("createCardInfo")).as<Prefab>();
    info.label("_txtName").setText(args_.allianceName);
    figures_ = root_.add(newGroup());
    refreshFigures();
    list_ = root_.add(fabs.create("createCardList")).as<ScrollView>();
    const std::vector<RoundRow>& schedule = model_.roundSchedule();
    for (size_t index = 0; index < schedule.size(); ++index) addRow(index);
    list_.setScrollHeight(rowStep * static_cast<double>(schedule.size()) + 30);
    popup_.closeWith(box.btnClose());
    scrollToFirst();
  }

 private:
  struct Row {
    Prefab node;
    size_t index = 0;
  };

  void refreshFigures() {
    figures_.removeChildren();
    settled_ = model_.settledCount();
    const Prefab lines = figures_.add(fabs.create("createCardFigures")).as<Prefab>();
    lines.label("_txtArea").setText(gFunc::getPlatString(args_.areaID));
    lines.label("_txtRank").setText(model_.cardRank());
    lines.label("_txtPower").setText(numlib::Y(static_cast<double>(model_.cardTotalPower())));
    lines.label("_txtWins").setText(concat(winCount(model_.cardRecords())));
  }

  void addRow(size_t index) {
    const RoundRow& round = model_.roundSchedule()[index];
    const Prefab row = list_.add(fabs.create("createCardRow")).as<Prefab>();
    row.at(340, rowStep * (static_cast<double>(index) + 0.5));
    rows_.push_back({row, index});
    drawRow(rows_.back());
    if (!round.isRound()) return;
    const RoundTimes times = model_.roundTimes(round.position);
    runRoundClock(row, times,
                  {.onTick = [this, index](const ClockReading& reading) { tick(rows_[index], reading); },
                   .atResult = [this] { settle(); }});
  }

  const MatchRecord* recordOf(const RoundRow& round) const {
    const auto& records = model_.cardRecords();
    const auto found = records.find(round.warID);
    return found == records.end() ? nullptr : &found->second;
  }

  void drawRow(const Row& row) {
    const Node content = row.node["_gContent"];
    content.removeChildren();
    const std::vector<RoundRow>& schedule = model_.roundSchedule();
    const RoundRow& round = schedule[row.index];
    const int place = static_cast<int>(row.index) + 1;
    const int count = recordCount(model_.cardRecords());
    if (!round.isRound()) {
      // The rest between the stages reads the same however far the alliance came.
      content.add(fabs.create("createRestRow")).as<Prefab>().label("_txtLabel").setText(round.label);
      return;
    }
    const Prefab face = content.add(fabs.create("createRoundRow")).as<Prefab>();
    face.label("_txtLabel").setText(round.label);
    face.label("_txtOwn").setText(withServer(args_.allianceName, args_.areaID));
    const MatchRecord* record = recordOf(round);
    if (place <= count + 1) {
      drawPlayed(face, round, record);
    } else if (settled_ < count) {
      std::string waiting = "待定";
      const int64_t now = timelib::getCurTime();
      if (round.kind == RoundKind::knockout && now < model_.roundTimes(round.position - 1).result) {
        waiting = revealText(schedule, row.index);
      }
      face.label("_txtEnemy").setText(waiting);
    } else {
      face.image("_imgBg").setPicture("assets/image/scene/war/image/image31.png");
      for (const char* grey : {"_txtLabel", "_txtOwn"}) face[grey].setFillColor(gColor::gray2);
      face.label("_txtEnemy").setText("大人已被淘汰");
      face["_txtEnemy"].setFillColor(gColor::red);
    }
  }

  void drawPlayed(const Prefab& face, const RoundRow& round, const MatchRecord* record) {
    const int result = record ? record->result : 0;
    std::string background = "image28";
    if (settled_ >= round.position)
      background = result == 1 ? "image27" : result == 0 ? "image28" : "image31";
    if (settled_ == round.position - 1) face["_imgMarker"].show();
    face.image("_imgBg").setPicture(concat("assets/image/scene/war/image/", background, ".png"));
    if (!record) {
      // The server sends a record for every round up to the alliance's latest.
      face.label("_txtEnemy").setText("待定");
      return;
    }
    if (record->isBye) {
      face.label("_txtEnemy").setText("本轮轮空进入下一轮");
      face["_txtEnemy"].setFillColor(defaultTextColor);
    } else {
      face.label("_txtEnemy").setText(withServer(record->opponentName, record->opponentArea));
    }
    if (timelib::getCurTime() >= model_.roundTimes(round.position).result && result != 0) {
      face.image("_imgStamp")
          .setPicture(result == 1 ? "assets/image/scene/war/other/win.png"
                                  : "assets/image/scene/war/other/lose.png");
      face["_imgStamp"].show();
    }
  }

  void tick(const Row& row, const ClockReading& reading) {
    const Node label = row.node["_txtClock"];
    const Node value = row.node["_txtClockValue"];
    const bool isCounting =
        reading.phase == ClockReading::Phase::locked || reading.phase == ClockReading::Phase::running;
    label.setVisible(isCounting);
    value.setVisible(isCounting);
    if (isCounting) {
      label.setText(reading.label());
      value.setText(timelib::format(reading.seconds));
      return;
    }
    const MatchRecord* record = recordOf(model_.roundSchedule()[row.index]);
    if (reading.phase == ClockReading::Phase::resulted && record && record->result == 0) {
      label.setText("正在统计中").show();
    }
  }

  // A round's result has come: ask again, then redraw what it changed.
  void settle() {
    model_.reqBattleInfo(
        {.allianceAreaType = args_.areaID, .warType = warType_, .allianceID = args_.allianceID},
        root_.whileAlive([this] {
          refreshFigures();
          for (const Row& row : rows_) {
            if (static_cast<int>(row.index) + 1 >= settled_) drawRow(row);
          }
        }));
  }

  void scrollToFirst() {
    const int count = recordCount(model_.cardRecords());
    if (count == 0 || settled_ == 0) return;
    const double target = settled_ <= count - 3 ? 170 - 162.0 * (settled_ + 1) : 495 - 162.0 * count;
    const double end = list_.endPosition().y;
    list_.scrollToPosition({.y = std::clamp(target, std::min(end, 0.0), 0.0), .time = 1000ms});
  }

  Popup popup_;
  MatchCardModel& model_;
  CardArgs args_;
  int warType_ = 1;
  int settled_ = 0;
  Node root_, figures_;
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
  popup.content().own<AllianceCard>(popup, model, args).build();
  return popup;
}

}  // namespace allianceFight
