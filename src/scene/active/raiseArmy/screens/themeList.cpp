// The list of open themes, each with its period and count-down.
#include "scene/active/raiseArmy/screens/themeList.hpp"

#include "cUI/gColor.hpp"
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
  const char* name = smallType == 240   ? "button5"
                     : smallType == 241 ? "button6"
                     : smallType == 242 ? "button8"
                                        : "button9";
  return concat("assets/image/scene/multiListRank/button/", name);
}

struct ThemeRows {
  Prefab root;
  std::vector<std::pair<Prefab, ActivityTime>> rows;
  double nextY = 0;
};

void writeCountdown(const Prefab& row, const ActivityTime& time, int64_t now) {
  const Node text = row["_txtRemainingTime"].setText(remainingText(time, now));
  if (isPastClaiming(time, now)) text.setFillColor(gColor::red);
}

}  // namespace

std::string bannerOf(int smallType) {
  return concat("assets/image/scene2/raiseArmy/itemBg/img_", smallType, ".png");
}

void createListView(Node view, RaiseArmyViewModel& model, Fn<void(int, Callback)> enter, Callback leave) {
  const Prefab root = view.add(fabs().create("createMainView"));
  ThemeRows& list = root.own<ThemeRows>();
  list.root = root;
  const std::vector<ActivityTime> themes = model.tActiveConfig;
  const auto refreshDots = [&list] {
    for (auto& [row, time] : list.rows)
      row["_imgRed"].setVisible(RaiseArmyViewModel::isShowSingleRed(time.smallType));
  };
  const auto addRow = [&list, themes, enter, refreshDots, &model](int index) {
    const ActivityTime& time = themes[index - 1];
    if (!hasPicture(bannerOf(time.smallType))) return;
    const ScrollView scroll = list.root.scroll("_scrollView");
    const Prefab row = scroll.add(fabs().create("createItemView")).at(_MW, list.nextY);
    list.nextY += row["container_1"].height() - fabs().number("themeRowOverlap");
    scroll.setScrollHeight(list.nextY);
    const std::string art = buttonArt(time.smallType);
    row.button("_btnGoto").reLoad({art + ".png", art + "_over.png"});
    row["_gImgBg"].add(newImage(bannerOf(time.smallType)));
    row["_imgRed"].setVisible(RaiseArmyViewModel::isShowSingleRed(time.smallType));
    row["_txtTime"].setText(
        concat("活动时间：", timelib::formatDayHour(time.aStart), "-", timelib::formatDayHour(time.aEnd)));
    writeCountdown(row, time, timelib::getCurTime());
    list.rows.emplace_back(row, time);
    const int smallType = time.smallType;
    gUI::onClick(row["_btnGoto"], [enter, smallType, refreshDots, &model] {
      enter(smallType, [refreshDots, &model] {
        refreshDots();
        gMusic::rePlayBGM("home");
        model.forgetDetailsShown();
      });
    });
  };
  gFunc::delayToFunc({.group = root, .delayFunc = addRow, .totalTimes = int(themes.size()), .time = rowStep});
  gFunc::everySecond(root, [&list](int64_t now) {
    for (auto& [row, time] : list.rows) writeCountdown(row, time, now);
  });
  gUI::onClick(root["_btnClose"], leave);
  gUI::sceneJump(root, backIndex::activity, [leave] {
    gMusic::playEffect("button");
    leave();
  });
}

}  // namespace raiseArmy
