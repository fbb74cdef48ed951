/*
 * Builds the sign-in page, a strip of day columns that opens scrolled towards the current day.
 * Each column is drawn from the model as claimed, due today or still to come, and only today's
 * unclaimed one glows and can be pressed. A press goes to the model as a request, and its callback
 * stamps that same column in place, without rebuilding the page.
 */
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"

namespace welfareHub {
namespace {

constexpr int columns = 11, dayGlyphs = 5;

// The distance to scroll to the left, which createSign negates: on day 5 the strip jumps to x
// -210. Before day 4 it stays at the start, and after day 5 it stays at 340.
double openingScroll(int64_t curDay) { return curDay > 5 ? 340 : curDay == 5 ? 210 : curDay == 4 ? 80 : 0; }

void listAwards(Node group, const Awards& awards, bool isToday) {
  const double step = hubFabs().number("signAwardStep");
  for (const Award& award : awards) {
    const double y = step * group.numChildren();
    const Node slot = group.add(createPiece("createSignAward")).setY(y);
    slot.add(gUI::createIconWithNum(award));
    if (isToday) slot.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
  }
}

void stamp(Prefab root, Prefab column, const Awards& awards) {
  column["_gAward"].hide();
  column["_imgGlow"].removeSelf();
  column.button("_btnSign").setEnabled(false);
  // The column moves with the strip while the seal belongs to the root, so the mark's position
  // goes through screen coordinates to hit the column wherever the strip is scrolled.
  const Node seal = root["_imgSeal"].at(root.contentToLocal(column["_gClaimed"].localToContent()));
  animations::seal(seal, {.onComplete = [=] {
                     column["_gClaimed"].show();
                     root.add(gUI::createAwardFullEffect(awards)).at(seal.hide().position());
                   }});
}

Prefab createColumn(const Page& page, Prefab root, int index) {
  const ActiveViewModel& model = *page.model;
  const int64_t day = model.getItemDay(index);
  // Earlier days count as claimed by their number alone; isSign matters only for today. With
  // curDay 5, day 4 is claimed, day 5 depends on isSign and day 6 is not claimed.
  const bool isToday = day == model.curDay, isClaimed = day < model.curDay || (isToday && model.isSign);
  const Awards awards = model.getSignAwards(model.getSignDay(day));
  const Prefab column = createPiece("createSignDay");
  column["_gRopes"].setVisible(index > 1);
  const Node number =
      column["_gDay"].add(gUI::createNumImg({.num = day, .imgType = dayGlyphs, .isNew = true}));
  layout::centerInX(0, {number});
  if (!isClaimed) listAwards(column["_gAward"], awards, isToday);
  column["_gClaimed"].setVisible(isClaimed);
  if (day > model.curDay) column["_cover"].setAlpha(hubFabs().number("futureDayCover"));
  column.button("_btnSign").setEnabled(isToday && !isClaimed);
  if (!isToday || isClaimed) return column;
  animations::breathingAlpha(column["_imgGlow"].show(), {.showAlpha = 0.4, .hideAlpha = 0.2});
  column["_imgGlow"].setAdditive();
  gUI::onClick(column["_btnSign"], [=] {
    page.model->reqSignInfo([=] {
      // The page may have been emptied by the time the answer comes, and then there is no column
      // to stamp.
      if (column) stamp(root, column, awards);
    });
  });
  return column;
}

}  // namespace

void createSign(const Page& page) {
  const Prefab root = page.show(7, "createSign");
  const ScrollView days = root.scroll("_days");
  const double columnStep = hubFabs().number("signColumnStep");
  // Columns sit at the middle of their steps, from 0.5 to 10.5, so the eleven fill a scroll width
  // of 11 steps.
  for (int index = 1; index <= columns; ++index)
    days.add(createColumn(page, root, index)).at(columnStep * (index - 0.5), 0);
  days.setScrollWidth(columnStep * columns).jumpTo({-openingScroll(page.model->curDay), 0});
  fadeEnds(days);
}

}  // namespace welfareHub
