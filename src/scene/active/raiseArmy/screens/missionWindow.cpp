/*
 * Shows a long run of missions through a short deque of row views. When scrolling passes a
 * threshold, the row at one end is given the neighbouring mission, moved to the other end, and the
 * content jumps back, so only data travels and no new view is built. Claiming goes through claim,
 * stamp and landed; each finds its row again by mission id, because a row can be handed another
 * mission while the request is out.
 */
#include "scene/active/raiseArmy/screens/missionWindow.hpp"

#include <deque>

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"
#include "scene/active/raiseArmy/screens/recruitResults.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

// Recycling needs at least this many rows, and the scroll height is set for this many even when
// fewer are shown.
constexpr int windowRows = 7;
const Color plain = gColor::white, faded = gColor::hex("A0A0A0");

// One slot on screen: recycling keeps the view and replaces the mission, while landed() changes
// the mission's state in place.
struct Row {
  Prefab view;
  MissionRow mission;
};

class MissionWindow {
 public:
  MissionWindow(Prefab page, RaiseArmyViewModel& model, std::string label, Node screen, Callback onPayChanged)
      : scroll_(page.scroll("_scrollView")),
        model_(model),
        label_(std::move(label)),
        screen_(screen),
        onPayChanged_(std::move(onPayChanged)) {}

  void build() {
    for (const MissionRow& mission : model_.getEndMission(model_.iMissionID, windowRows - 1, true)) {
      const Prefab view = scroll_.add(fabs().create("createMissionItem"));
      // The size is read before the push, so the first row stands at missionFirstY and the third
      // at missionFirstY plus two steps.
      view.at(scroll_.width() / 2,
              fabs().number("missionFirstY") + double(rows_.size()) * fabs().number("missionRowStep"));
      rows_.push_back({view, mission});
      draw(rows_.back());
    }
    // The seventh row stands six steps below the first, so this height leaves one and a half steps
    // beneath it.
    scroll_.setScrollHeight(fabs().number("missionFirstY") + windowRows * fabs().number("missionRowStep") +
                            fabs().number("missionRowStep") / 2);
    scroll_.onScroll([this](ScrollView::Event event) {
      if (event == ScrollView::Event::moved) recycle();
    });
    // The drag goes on from where the rows were put back.
    scroll_.onTouch([this](const Touch& touch) {
      // A recycle sets the flag and the next touch event clears it, so focus is retaken once per
      // recycle, and not when that event ends the touch.
      if (isMoved_ && !touch.isOver()) scroll_.takeFocus(touch);
      isMoved_ = false;
      return false;
    });
  }

 private:
  // Too few rows means there is nothing to bring in. Backward moves also stop at mission 1, the
  // start of the run.
  void recycle() {
    if (rows_.size() < windowRows) return;
    const double y = scroll_.getContentPosition().y;
    if (y <= fabs().number("missionPushedAt"))
      pushUp();
    else if (y >= fabs().number("missionPulledAt") && rows_.front().mission.id > 1)
      pullDown();
  }

  void pushUp() {
    const std::vector<MissionRow> next = model_.getEndMission(rows_.back().mission.id, 1);
    if (next.empty()) return;
    // Copied before pop_front(), which destroys the element that front() refers to.
    Row moved = rows_.front();
    rows_.pop_front();
    moved.mission = next.front();
    rows_.push_back(moved);
    place();
    draw(rows_.back());
    scroll_.jumpTo({0, 0});
    isMoved_ = true;
  }

  // The mirror of pushUp(): the last row becomes the first. It lands on missionAfterPull instead
  // of 0, and vertical scrolling is locked while the rows change places.
  void pullDown() {
    const std::vector<MissionRow> previous = model_.getPreMission(rows_.front().mission.id, 1);
    if (previous.empty()) return;
    scroll_.setIsLocked(true, ScrollView::Axis::vertical);
    Row moved = rows_.back();
    rows_.pop_back();
    moved.mission = previous.front();
    rows_.push_front(moved);
    place();
    draw(rows_.front());
    scroll_.jumpTo({0, fabs().number("missionAfterPull")});
    scroll_.setIsLocked(false, ScrollView::Axis::vertical);
    isMoved_ = true;
  }

  void place() {
    for (size_t at = 0; at < rows_.size(); ++at)
      rows_[at].view.setY(fabs().number("missionFirstY") + double(at) * fabs().number("missionRowStep"));
  }

  // A view serves one mission after another, so whatever depends on the state is set on each draw,
  // not only when it differs.
  void draw(Row& row) {
    const Prefab view = row.view;
    const MissionRow& mission = row.mission;
    view["_txtIndex"].setText(concat(mission.id));
    view.rich("_rtxtAward").format("奖励：军饷x{1}", mission.pay);
    view.rich("_rtxtIncrease").setText(increaseLine(label_, model_.iIncrease, mission));
    // Takes off the gray that an unreached mission may have left on this view.
    gColor::removeAllEffect(view);
    view["_imgGet"].setVisible(mission.state == MissionState::claimed);
    view["_imgDoing"].setVisible(mission.state == MissionState::inProgress ||
                                 mission.state == MissionState::notReached);
    view["_txtDoing"].setText(mission.state == MissionState::inProgress ? "进行中" : "未获得");
    view["_btnGet"].setVisible(mission.state == MissionState::ready);
    const Color tint = mission.state == MissionState::claimed ? faded : plain;
    view["_imgGet"].setTint(tint);
    view["_imgBg"].setTint(tint);
    if (mission.state == MissionState::notReached) gColor::setGray(view);
    // The button keeps the id, not the Row, since recycling copies rows and drops the old entries.
    const int id = mission.id;
    view.button("_btnGet/btn").onRelease([this, id] { claim(id); });
  }

  // Null when the mission has been scrolled out of the window. The pointer holds only until the
  // deque next changes.
  Row* rowOf(int id) {
    for (Row& row : rows_) {
      if (row.mission.id == id) return &row;
    }
    return nullptr;
  }

  // The rows show consecutive ids, so the following id is the next row: found by place, not by counting on an
  // id that may stand at the end of the range.
  Row* rowAfter(const Row& row) {
    // Compares addresses, so the argument must be an element of rows_ and not a copy. The last row
    // has no successor.
    for (size_t at = 0; at + 1 < rows_.size(); ++at) {
      if (&rows_[at] == &row) return &rows_[at + 1];
    }
    return nullptr;
  }

  void claim(int id) {
    Row* row = rowOf(id);
    if (!row) return;
    gMusic::playEffect("findBeauty");
    // Hidden before the request leaves, so a second press cannot claim the same mission while the
    // answer is awaited.
    row->view["_btnGet"].hide();
    model_.reqGetMissionAward(scroll_.whileAlive([this, id] { stamp(id); }));
  }

  void stamp(int id) {
    Row* row = rowOf(id);
    if (!row) return;
    // Keeps the rows from being scrolled or pressed while the seal plays; it comes off after
    // landed() has settled the states.
    const Node shield = addTouchShield(screen_);
    const Prefab view = row->view;
    animations::seal(view["_imgGet"], {.onComplete = view.whileAlive([this, id, shield] {
                       landed(id);
                       shield.removeSelf();
                     })});
  }

  void landed(int id) {
    Row* row = rowOf(id);
    if (!row) return;
    onPayChanged_();
    row->mission.state = MissionState::claimed;
    draw(*row);
    if (Row* following = rowAfter(*row)) {
      // With an increase of 50, a next goal of 40 becomes ready and one of 60 becomes in progress.
      following->mission.state =
          following->mission.needed <= model_.iIncrease ? MissionState::ready : MissionState::inProgress;
      draw(*following);
    }
    const Prefab label = createMissionPayLabel(row->mission.pay);
    row->view["_gbtn"].insert(label);
    animations::upToDisappera(label, {.y = fabs().number("missionLabelRise")});
  }

  ScrollView scroll_;
  RaiseArmyViewModel& model_;
  std::string label_;
  Node screen_;
  Callback onPayChanged_;
  // Top to bottom in order of id; a row's place in the deque gives its height on screen.
  std::deque<Row> rows_;
  bool isMoved_ = false;
};

}  // namespace

// The colour follows the numbers, not the state: 50 against a goal of 40 gives the first colour,
// 30 the second. A claimed row gets no colour markup.
std::string increaseLine(const std::string& label, int64_t increase, const MissionRow& row) {
  if (row.state == MissionState::claimed)
    return markup::format("{1}涨幅达到({2}/{3})", label, increase, row.needed);
  const char* color = increase >= row.needed ? "1f9200" : "9f2516";
  return markup::format("{1}涨幅达到<text size = 26 color = '{2}'>({3}/{4})</text>", label, color, increase,
                        row.needed);
}

void createMissionWindow(Prefab page, RaiseArmyViewModel& model, const std::string& label, Node screen,
                         Callback onPayChanged) {
  // The page owns the window because the scroll and button handlers hold its address; build() runs
  // once the object is in its final place.
  page.own<MissionWindow>(page, model, label, screen, std::move(onPayChanged)).build();
}

}  // namespace raiseArmy
