/*
 * Builds the card of one servant on offer, in the look its theme asks for, and keeps its countdown
 * going. CardView::build fixes the frame's height from the theme and the number of books, draws
 * the parts, and then binds the texts. The time lives in a shared `now` that the bindings read, so
 * update only has to write it and refresh the root. Held and needed amounts and the recruited
 * state are taken once, at build time.
 */
#include "scene/active/recruit/recruitCard.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servant.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace recruit {
namespace {

PrefabModule layout() { return gFabsMgr("active.recruitingView.recruitFabs"); }

struct LineRule {
  double frameHeight = 0;
  std::vector<double> rows;  // of the horizontal lines
  // The middle of the vertical lines and their stretch, which fits one line picture to frames of
  // different height.
  double columnsY = 0, columnsScale = 1;
};

// The layout names each look by `prefix`: its frame's height, its lines' rows, and its columns' middle and
// stretch.
LineRule lineRuleNamed(const std::string& prefix) {
  const PrefabModule fabs = layout();
  const Point columns = fabs.point(prefix + "Columns");
  // The point is used as a pair of numbers: x is the columns' middle and y their stretch.
  return {fabs.number(prefix + "Frame"), fabs.numbers(prefix + "Rows"), columns.x, columns.y};
}

LineRule lineRuleOf(const Theme& theme, size_t bookCount) {
  switch (theme.lines) {
    // Without lines only the frame's height matters, and drawLines returns before it reads the
    // rest.
    case Theme::Lines::none: return {.frameHeight = layout().number("plainFrame")};
    case Theme::Lines::one: return lineRuleNamed("oneLine");
    case Theme::Lines::two: return lineRuleNamed("twoLine");
    case Theme::Lines::byBooks:
      // Past three lines of books, the card grows by one more.
      return lineRuleNamed(bookCount > 9 ? "manyBookLine" : "bookLine");
  }
  // Reached only by a value outside the enum; the frame height is then 0.
  return {};
}

void drawLines(Prefab card, const Theme& theme, const LineRule& rule) {
  card.image("_imgFrame").setHeight(rule.frameHeight);
  const Image light = card.image("_imgLight");
  light.setWidth(light.width() + layout().number("lightWider"));
  // The frame and the light above are set for every look, so this return must come after them.
  if (theme.lines == Theme::Lines::none) return;
  const double centre = layout().number(theme.lines == Theme::Lines::byBooks ? "bookLinesX" : "linesX");
  const Node lines = card["_gLines"];
  for (const double y : rule.rows) lines.add(newImage(theme.art["hLine"].text())).at(centre, y);
  const Point columns = layout().point("columnsX");
  // Here too the point is a pair: x and y are the horizontal places of the two columns.
  for (const double x : {columns.x, columns.y}) {
    lines.add(newImage(theme.art["vLine"].text())).at(x, rule.columnsY).setYScale(rule.columnsScale);
  }
}

void drawBooks(Prefab card, const Theme& theme, const Servant& servant) {
  const auto perLine = static_cast<size_t>(layout().number("booksPerLine"));
  const Point step = layout().point("bookStep");
  for (size_t index = 0; index < servant.books.size(); ++index) {
    const Book& book = servant.books[index];
    const Value with{{"bookColor", theme.bookColor}, {"star", theme.art["star"]}};
    const Prefab entry = card["_gBooks"].add(layout().create("createBook", with));
    entry.at(static_cast<double>(index % perLine) * step.x, static_cast<double>(index / perLine) * step.y);
    entry.bind(
        {{"name", [name = book.name] { return name; }}, {"stars", [stars = book.star] { return stars; }}});
    const Image star = entry.image("_imgStar");
    // The star picture comes from the theme, so the number's place is worked out from its actual
    // width.
    entry["_txtStar"].setX(star.x() + star.width() / 2);
  }
}

void drawFigure(Prefab card, const Theme& theme, const Servant& servant) {
  // A portrait theme uses a ready picture by the servant's number; the others build his full body.
  const Node figure =
      theme.isPortrait
          ? Node(newImage(concat("assets/image/scene/liangShan/box/", servant.servantID, ".png")))
          : Node(servantModel::createFullBody(servant));
  card["_gFigure"].add(figure).setScale(theme.figureScale);
  // A wide caption keeps to the card's right edge.
  const Node info = card["_gInfo"].add(servantModel::createImageInfo(servant.servantID));
  const double widest = layout().number("infoWidth");
  // The caption is only ever shrunk: a width of 250 against a limit of 200 gives a scale of 0.8.
  // The anchor moves to the right edge so that the shrinking happens on the left.
  if (info.width() > widest)
    info.setScale(widest / info.width()).setAnchor(1, 0.5).setX(layout().number("infoRight"));
  card["_gName"].add(servantModel::createImageName(servant.servantID, "name2")).setAnchor(0.5, 0);
}

void drawTotal(Prefab card, const Theme& theme, const Servant& servant) {
  const Node tip = card["_gTip"];
  const Node label = tip.add(newImage(theme.art["tipLabel"].text()));
  const Node total = gUI::createNumImg({.num = floorToInteger(servant.getBookTotalAttr()),
                                        .imgType = theme.numberStyle,
                                        .xSpan = 8,
                                        .parent = tip});
  // The label and the number are centred as one group, so the number must exist first, as its
  // width depends on its digits. The shift afterwards moves the number alone.
  layout::centerInX(0, {label, total});
  total.moveBy(layout().number("totalShift"), 0);
}

}  // namespace

CardView CardView::build(const Theme& theme, const RecruitCard& card) {
  // The layout takes the theme's pictures and its measures as one table of parameters.
  const Value with = Value(theme.art).merge(
      {{"figureX", theme.figureX}, {"nameTop", theme.nameTop}, {"bookColor", theme.bookColor}});
  const Prefab root = layout().create("createCard", with);
  const Servant servant = Servant::of(card.servantID);
  const LineRule rule = lineRuleOf(theme, servant.books.size());
  drawFigure(root, theme, servant);
  drawLines(root, theme, rule);
  drawTotal(root, theme, servant);
  drawBooks(root, theme, servant);

  // A servant without a token counts as 0 held and 0 needed, which the bindings show as enough.
  const std::optional<Award> token = tokenOf(card.servantID);
  CardView view{root, layout().number("frameTop") + rule.frameHeight, token ? heldOf(*token) : 0,
                token ? token->amount : 0};
  // Must be set before bindings runs, since the bindings copy this pointer and read through it.
  // Copies of the view share the same time.
  view.now = std::make_shared<int64_t>(timelib::getCurTime());
  root.bind(bindings(theme, card, view));
  return view;
}

// The stamp or the button as the record stood when the card was built: the stamp lands only after a recruit.
cui::Bindings CardView::bindings(const Theme& theme, const RecruitCard& card, const CardView& view) {
  const bool isRecruited = !isLocked(card.servantID);
  const auto isEnded = [time = card.time, now = view.now] {
    // Relies on the order of the phases: each one after `running` counts as ended.
    return time.phaseAt(*now) > ActivityTime::Phase::running;
  };
  return {
      {"start", [text = theme.dateText(card.time.aStart)] { return text; }},
      {"end", [text = theme.dateText(card.time.aEnd)] { return text; }},
      {"held", [held = view.held] { return held; }},
      {"needed", [needed = view.needed] { return needed; }},
      {"heldColor", [isScarce = view.held < view.needed] { return isScarce ? "scarce" : "enough"; }},
      {"isRecruited", [isRecruited] { return isRecruited; }},
      {"canRecruit", [isRecruited] { return !isRecruited; }},
      {"countLabel", [isEnded] { return isEnded() ? "活动已结束" : "倒计时："; }},
      {"count", [time = card.time, now = view.now] { return time.countdownAt(*now, {.running = "{1}"}); }}};
}

// Const although the time changes, because only the shared value behind the pointer is written. It
// has to be written before the refresh, or the countdown would show the previous time.
void CardView::update(int64_t now) const {
  *this->now = now;
  root.update();
}

void CardView::stamp(Callback landed) const {
  // The recruit group goes before the stamp plays, so it cannot be tapped again during the
  // animation; `landed` runs when the stamp is done.
  root["_gRecruit"].removeSelf();
  animations::seal(root["_imgStamp"], {.onComplete = std::move(landed)});
}

}  // namespace recruit
