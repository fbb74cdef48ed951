/*
 * Shows the open currency recruit records as a scrolling list with live countdowns, and opens a
 * group's detail when its button is tapped. Items are built one by one from the model's
 * `tActiveConfig`, each bound to the shared `now_`. A timer moves `now_` on every second and
 * refreshes the items, and closing a detail refreshes them again.
 */
#include "cUI/tap.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/storage/resources.hpp"
#include "scene/active/recruit/currencyPanels.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace recruit {
namespace {

constexpr Millis itemTick = 10ms;
const std::string ended = "<text color = 'DF320A'>活动已结束</text>";
// The records listed are open, so play has begun.
const ActivityTime::CountdownLines countdownLines{.running = "倒计时：<text color = 'dfdfdf'>{1}</text>",
                                                  .settling = ended,
                                                  .claiming = ended,
                                                  .over = ended};

std::string itemPicture(int group) {
  // The existence check and the image both use this path, so a group is listed only if its own
  // picture is there.
  return concat("assets/newImage/scene/currencyRecruit/", group, "/imgTitleBg.jpg");
}

// The record list: one item per open group, built one a tick, all counting down together.
class CurrencyRecruitView : public ModelScene<CurrencyRecruitViewModel> {
  void create(const SceneParams&) override {
    root_ = view().add(currencyFabs("createMainView"));
    leaveWith(root_["_gTop/btnClose"]);
    const size_t count = model_->tActiveConfig.size();
    if (count > 0) {
      // The first item is built at once and the timer builds the other count - 1, so with 4
      // records it runs 3 times. With a single record no timer is started.
      addItem(0);
      if (count > 1) root_.every(itemTick, [this] { addItem(nextItem_); }, static_cast<int>(count) - 1);
    }
    gFunc::everySecond(root_.scroll("_scrollView"), [this](int64_t now) {
      // The countdown bindings read `now_`, so it has to be set before the items update.
      now_ = now;
      updateItems();
    });
  }

  // A record whose picture is missing is left out, and leaves no gap.
  void addItem(size_t index) {
    // Moved on before the picture check, so that the next tick goes to the next record even when
    // this one is left out.
    nextItem_ = index + 1;
    const ActivityTime time = model_->tActiveConfig.at(index);
    if (!storage::exists(itemPicture(time.smallType))) return;
    const ScrollView list = root_.scroll("_scrollView");
    const Prefab item = list.add(currencyFabs("createItemView")).at(list.width() / 2, nextY_);
    // Each item starts `itemOverlap` short of the full height of the one before, and the scroll
    // height follows the same sum.
    nextY_ += item["container_1"].height() - currencyLayout().number("itemOverlap");
    list.setScrollHeight(nextY_);
    item["_gImgBg"].add(newImage(itemPicture(time.smallType)));
    // Items can be built before the first tick of the second timer, when `now_` would still be 0.
    now_ = timelib::getCurTime();
    item.bind(itemBindings(time));
    items_.push_back(item);
    gFunc::setTap(item["_btnGoto"], [this, time] { openGroup(time); }, 1);
  }

  cui::Bindings itemBindings(const ActivityTime& time) {
    return {{"start", [text = timelib::formatMonthDay(time.aStart)] { return text; }},
            {"end", [text = timelib::formatMonthDay(time.aEnd)] { return text; }},
            {"countdown", [this, time] { return time.countdownAt(now_, countdownLines); }},
            {"hasNews", [this, group = time.smallType] { return model_->getItemRed(group); }}};
  }

  void updateItems() const {
    for (const Prefab& item : items_) item.update();
  }

  void openGroup(const ActivityTime& time) {
    gMusic::playEffect("button");
    // The phase is asked again at the tap, since the record may have ended while the list was
    // open.
    if (time.refusesFrom(ActivityTime::Phase::settling, {.text = "活动已结束!"})) return;
    // The detail can lead to a recruit, which may change an item's dot, so the items are refreshed
    // when it closes.
    showGroupDetail(root_, model_, time.smallType, root_.whileAlive([this] { updateItems(); }));
  }

  Prefab root_;
  std::vector<Prefab> items_;
  int64_t now_ = 0;  // the time the count-downs show
  size_t nextItem_ = 0;
  double nextY_ = 0;
};

const RegisteredScreen<CurrencyRecruitView, CurrencyRecruitViewModel> registration{
    "active.currencyRecruitView"};

}  // namespace
}  // namespace recruit
