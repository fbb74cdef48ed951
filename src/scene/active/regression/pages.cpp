/*
 * Builds the prefabs that the event's pages are made of and ties each page to the model. Builders
 * and layout numbers are looked up by name in one layout module. A page is first opened, which
 * puts its prefab into the host's area and wires its close button, and then bound, which adds the
 * count-down names to the page's own bindings and starts a tick each second.
 */
#include "scene/active/regression/pages.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

namespace regression {
namespace {

const char* const layoutPath = "active.regressionView.regressionViewFabs";

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) {
  return gFabsMgr(layoutPath).create(builder, with);
}

double number(std::string_view name) { return gFabsMgr(layoutPath).number(name); }

Prefab createAwardRow(std::string_view builder, const Awards& awards, double lineStep) {
  const double height = gUI::awardRowCount(awards) * lineStep + number("awardRowMargin");
  return createPiece(builder, {{"height", height}, {"foot", height - number("footAboveBottom")}});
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
  return page;
}

void PageHost::bind(Prefab page, Section section, cui::Bindings bindings, BindOptions options) const {
  // Copied, so the bindings keep the times of this moment even if the model's config is replaced.
  const Span span = model.config.span(section);
  // The count-down moves on its own ticks, not at each change of the model.
  const auto tick = std::make_shared<int64_t>(timelib::getCurTime());
  bindings.insert(bindings.end(), {{"timeLeft", [span, tick] { return timelib::format(span.aEnd - *tick); }},
                                   {"isRunning", [span] { return !span.hasEnded(); }},
                                   {"hasEnded", [span] { return span.hasEnded(); }}});
  // Copied before options is moved away below, since the ticks still need it.
  const Callback onWritten = options.onWritten;
  bindToModel(model, page, std::move(bindings), std::move(options));
  gFunc::everySecond(page, [page, onWritten, tick](int64_t now) {
    *tick = now;
    // The new time is stored first, because the timeLeft binding reads it during update.
    if (page.update()) onWritten();
  });
}

bool PageHost::refusesAsEnded(Section section) const {
  return model.config.span(section).clock().refusesFrom(ActivityTime::Phase::over, {}, Span::edges);
}

}  // namespace regression
