// The progress ranking, the one-key result and the tier caption and awards.
#include "cUI/gColor.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "model/userModel.hpp"
#include "scene/active/limitAward/goalPanels.hpp"
#include "scene/shared/contest/listLines.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace limitAward {
namespace {

// The module that `layout()` opens and that the ranking's lines are built from.
constexpr const char* goalLayout = "active.limitAwardView.limitAwardViewFabs";
constexpr rankStrip::LineStyle rankLine{"createRankLine", 70, 0, 1, goalLayout};
// Both popups here open with `rankPanelIndex`. Places 1 to `medals` have a picture each, the rest
// share one.
constexpr int rankPanelIndex = 6, medals = 3;

void showBadge(Node holder, size_t place) {
  // Place 2 shows "medal2" and no digits; place 4 shows "medalOther" with a 4 in number pictures
  // over it.
  holder.add(newImage(layout().picture(place <= medals ? concat("medal", place) : "medalOther")));
  if (place > medals)
    layout::centerInX(0, {gUI::createNumImg({.num = place, .imgType = 10, .parent = holder})});
}

}  // namespace

PrefabModule layout() { return gFabsMgr(goalLayout); }

Prefab createPiece(std::string_view builder) { return layout().create(builder); }

// The pieces are handed to `centerInX` in reading order and together straddle x = 0, so a
// two-digit tier widens the caption evenly to both sides.
Node createTierCaption(int tier) {
  const Node caption = newGroup();
  const Node first = caption.add(newImage(layout().picture("tierFirst")));
  const Node number = gUI::createNumImg({.num = tier, .imgType = 55, .parent = caption});
  const Node last = caption.add(newImage(layout().picture("tierLast")));
  layout::centerInX(0, {first, number, last});
  return caption;
}

gUI::AwardGrid createTierAwards(const Awards& awards) {
  // The table's first icon stands at (125, 180) of its origin.
  return gUI::createAwardIconTable(awards).at(layout().point("awardsAt"));
}

// Shows `limitRank` and `limitInfo` as they stand in the model. They carry no event type, so the
// ranking of this very event must have been fetched with `reqGetLimitRank` before the call.
void showProgressRank(Node screen, const LimitAwardViewModel& model, const GoalEvent& event) {
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = rankPanelIndex});
  const OldBox box = gUI::createCommonBox(706, 1060, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(createPiece("createProgressRank"));
  std::vector<rankStrip::Line> lines;
  for (const RankLine& row : model.limitRank) {
    // The place is the row's position in the answer: `lines` does not yet hold this row, so the
    // first one gets 0 + 1 = 1.
    lines.push_back({{row.name, numlib::Y(static_cast<double>(row.value))},
                     contest::podiumColor(lines),
                     {},
                     [place = lines.size() + 1](Prefab line) { showBadge(line["_gBadge"], place); }});
  }
  rankStrip::fillList(body.list("_list"), std::move(lines), rankLine);
  // The model is const here, so the entry is looked up and not created; an event without one shows
  // a progress of 0.
  const auto own = model.limit.find(event.type);
  const int64_t progress = own == model.limit.end() ? 0 : own->second.value;
  // Event texts, progress and place are captured as copies, so the bindings do not depend on
  // `event` or on a later ranking. Only the nickname is read afresh at each evaluation.
  body.bind({{"eventName", [name = event.name] { return name; }},
             {"nickName", [] { return userModel::data().nickName; }},
             {"content", [content = event.content] { return content; }},
             {"progress", [progress] { return numlib::Y(static_cast<double>(progress)); }},
             {"place", [place = model.limitInfo[1].text()] { return place; }}});
}

// `goals` counts the tiers claimed, not the awards: two tiers with five awards each read
// "已一键领取2档奖励".
void showOneKeyAwards(Node screen, const Awards& awards, size_t goals, Callback onClose) {
  const PrefabModule look = layout();
  gUI::showRewardView(awards, {.sCongra = stringUtil::format("已一键领取{1}档奖励", goals),
                               .congraColor = gColor::yellow,
                               .congraSize = look.number("oneKeyFont"),
                               .rise = look.number("oneKeyRise"),
                               .maskAlpha = look.number("oneKeyDim"),
                               .hasDetailTaps = true,
                               .holdsSound = true,
                               .parent = screen,
                               .backIndex = rankPanelIndex,
                               .onClose = onClose});
}

}  // namespace limitAward
