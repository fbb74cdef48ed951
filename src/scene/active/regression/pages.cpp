#include "scene/active/regression/pages.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

namespace regression {

Prefab createPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("active.regressionView.regressionViewFabs").create(builder, with);
}

Prefab createAwardRow(std::string_view builder, const Awards& awards, double lineStep) {
  constexpr double margin = 180, footAboveBottom = 55;
  const double height = gUI::awardRowCount(awards) * lineStep + margin;
  return createPiece(builder, {{"height", height}, {"foot", height - footAboveBottom}});
}

Prefab PageHost::open(std::string_view builder, Section section) const {
  constexpr int captionedRuleButton = 21;
  const Prefab page = area.add(createPiece(builder));
  if (section == Section::packs) {
    gUI::onClick(page["_btnClose"], leave);
  } else {
    gUI::onClick(page["_top/btnClose"], leave);
    page["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model.tCurRule())).at(0, 0);
  }
  gFunc::everySecond(page, [page, span = model.config.span(section)](int64_t now) {
    if (span.hasEnded()) {
      page["_rTxtTime"].setText("<text color = 'DF320A'>活动已结束</text>");
    } else {
      page.fill("_rTxtTime", timelib::format(span.aEnd - now));
    }
  });
  return page;
}

bool PageHost::refusesAsEnded(Section section) const {
  return model.config.span(section).clock().refusesFrom(ActivityTime::Phase::over, {}, Span::edges);
}

}  // namespace regression
