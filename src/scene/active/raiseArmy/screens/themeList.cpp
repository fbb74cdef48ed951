// The list of open themes, each with its period and count-down.
#include "scene/active/raiseArmy/screens/themeList.hpp"

#include "cUI/bindings.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/display/image.hpp"
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

constexpr Millis rowStep = 10ms;

std::string buttonArt(int smallType) {
  // The path has no extension, since the caller appends one ending for the plain art and another
  // for the "_over" art. Types other than these three share button9.
  const char* name = smallType == 240   ? "button5"
                     : smallType == 241 ? "button6"
                     : smallType == 242 ? "button8"
                                        : "button9";
  return concat("assets/image/scene/multiListRank/button/", name);
}

// Owned by the root, so the delayed steps, the ticks and the callbacks can share it after
// createListView has returned.
struct ThemeRows {
  Prefab root;
  std::vector<Prefab> rows;
  double nextY = 0;
};

// A row shows its theme's period, count-down and news dot.
cui::Bindings rowBindings(const ActivityTime& time) {
  // The period is fixed, while count-down, colour and dot are worked out again on each update.
  return {
      {"start", [time] { return timelib::formatDayHour(time.aStart); }},
      {"end", [time] { return timelib::formatDayHour(time.aEnd); }},
      {"countdown", [time] { return remainingText(time, timelib::getCurTime()); }},
      {"countdownColor",
       [time] { return isPastClaiming(time, timelib::getCurTime()) ? "countdownOver" : "countdownLive"; }},
      {"hasNews", [smallType = time.smallType] { return RaiseArmyViewModel::isShowSingleRed(smallType); }}};
}

}  // namespace

std::string bannerOf(int smallType) {
  return concat("assets/image/scene2/raiseArmy/itemBg/img_", smallType, ".png");
}

void createListView(Node view, RaiseArmyViewModel& model, Fn<void(int, Callback)> enter, Callback leave) {
  const Prefab root = view.add(fabs().create("createMainView"));
  ThemeRows& list = root.own<ThemeRows>();
  list.root = root;
  // A copy: rows are added in delayed steps, and their indexes must keep to the list that
  // totalTimes was counted from.
  const std::vector<ActivityTime> themes = model.tActiveConfig;
  const auto updateRows = [&list] {
    for (const Prefab& row : list.rows) row.update();
  };
  const auto addRow = [&list, themes, enter, updateRows, &model](int index) {
    const ActivityTime& time = themes[index - 1];
    // Left before nextY moves, so a skipped theme leaves no hole in the list.
    if (!hasPicture(bannerOf(time.smallType))) return;
    const ScrollView scroll = list.root.scroll("_scrollView");
    const Prefab row = scroll.add(fabs().create("createItemView")).at(_MW, list.nextY);
    // Rows overlap: a height of 200 and an overlap of 20 put them at 0, 180 and 360.
    list.nextY += row["container_1"].height() - fabs().number("themeRowOverlap");
    scroll.setScrollHeight(list.nextY);
    const std::string art = buttonArt(time.smallType);
    row.button("_btnGoto").reLoad({art + ".png", art + "_over.png"});
    row["_gImgBg"].add(newImage(bannerOf(time.smallType)));
    row.bind(rowBindings(time));
    list.rows.push_back(row);
    const int smallType = time.smallType;
    // The dots may have changed while the player was inside a theme, so the rows are updated on
    // the return instead of at the next tick.
    gUI::onClick(row["_btnGoto"], [enter, smallType, updateRows, &model] {
      enter(smallType, [updateRows, &model] {
        updateRows();
        gMusic::rePlayBGM("home");
        model.forgetDetailsShown();
      });
    });
  };
  gFunc::delayToFunc({.group = root, .delayFunc = addRow, .totalTimes = int(themes.size()), .time = rowStep});
  // Without this tick the count-downs would stand still. Rows still to be built are not in the
  // list yet and join in once they are added.
  gFunc::everySecond(root, [updateRows](int64_t) { updateRows(); });
  gUI::onClick(root["_btnClose"], leave);
  gUI::sceneJump(root, backIndex::activity, [leave] {
    gMusic::playEffect("button");
    leave();
  });
}

}  // namespace raiseArmy
