// The reveal of ten deals one card a beauty, and hands a found target over to its show.
#include "cUI/theme.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "platform/display/image.hpp"
#include "scene/active/findChouheung/effects.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/active/findChouheung/results.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace findChouheung {
namespace {

// Card n, counted from 0, comes after n * 200 ms, so the tenth comes at 1800 ms.
constexpr Millis dealStep = 200ms;

// Moves forward only; the taps and the pending deal timers read it to tell whether their step is
// still due.
enum class Phase { waiting, dealing, shown };

// The cards' measures, as the layout names them.
struct Cards {
  double top, foot, labelGap, pictureHeight, leftX, rightX;

  static Cards read() {
    const PrefabModule layout = fabs();
    return {layout.number("cardTop"),           layout.number("cardFoot"),  layout.number("cardLabelGap"),
            layout.number("pictureCardHeight"), layout.number("cardLeftX"), layout.number("cardRightX")};
  }

  // Counts merged entries, as labelCard prints one label for each. createCard makes the same
  // choice between picture and frame, and the two have to agree or the cards would not fit their
  // places.
  double height(const TenRow& row) const {
    const size_t entries = gFunc::conbineFormat(row.awards).size();
    return entries == 0 || row.level == targetLevel ? pictureHeight
                                                    : foot + labelGap * static_cast<double>(entries);
  }
};

// The labels stand left-aligned in one column that is centred on the card.
void labelCard(Node card, const Awards& merged, double height, const Cards& cards) {
  // All labels are created before the first is placed, because the widest one sets the column.
  std::vector<Node> labels;
  double widest = 0;
  const PrefabModule layout = fabs();
  const gUI::PropTapNumOptions look{.scale = layout.number("cardLabelScale"),
                                    .size = layout.number("labelFont"),
                                    .color = theme::text("gain").color.value_or(Color())};
  for (const Award& award : merged) {
    labels.push_back(card.add(gUI::createPropTapNum(award, look)));
    widest = std::max(widest, labels.back().width());
  }
  // With a foot of 60, a labelGap of 30 and three entries the height is 150, so the labels stand
  // at 0, 30 and 60 in a card from -75 to 75, and the first 60 stay free for the foot.
  double y = cards.foot + cards.labelGap / 2 - height / 2;
  for (const Node label : labels) {
    // With a widest label of 100, one of 60 moves to -20 and so starts at -50, as the widest does.
    label.at((label.width() - widest) / 2, y);
    y += cards.labelGap;
  }
}

Node createCard(const TenRow& row, const Cards& cards) {
  const Awards merged = gFunc::conbineFormat(row.awards);
  const Node card = newGroup();
  const PrefabModule layout = fabs();
  // The target shows its face, whatever it brought.
  if (merged.empty() || row.level == targetLevel)
    return card.add(newImage(layout.picture("bareCard", {{"level", row.level}}))), card;
  const double height = cards.height(row);
  card.add(layout.create("createFramedCard", {{"level", row.level}, {"height", height}}));
  labelCard(card, merged, height, cards);
  return card;
}

void celebrate(Node card, int level) {
  animations::popIn(card, {.time = 400ms});
  if (level != targetLevel) return playEffect(card, "chouheung/light_2", 600ms), void();
  gMusic::playEffect("chouHeung");
  playEffect(card, "chouheung/light_1", 600ms);
  playEffect(card, "chouheung/light_spot", 1000ms, 0);
}

// Shared by the timers and the tap handler, which run after showTenPopup has returned. A
// targetSlot of 0 means that no target was found, as slots count from 1.
struct Ten {
  Phase phase = Phase::waiting;
  std::vector<TenRow> rows;
  Node group, list;
  Prefab root;
  Skeleton curtain;
  int targetSlot = 0;
  Cards cards = Cards::read();

  // Works out the position from the rows alone, so a card lands in the same place whether its
  // timer deals it or a skip lays it down.
  void place(size_t index, bool isAnimated) const {
    double y = cards.top;
    // Adds up the pairs above, each as tall as its taller card: index 5 passes rows 0 and 2 and,
    // being odd, goes to the right column.
    for (size_t row = 0; row + 1 < index - index % 2 + 1; row += 2)
      y += std::max(cards.height(rows[row]), row + 1 < rows.size() ? cards.height(rows[row + 1]) : 0.0);
    const Node card = list.add(createCard(rows[index], cards));
    card.at(index % 2 == 0 ? cards.leftX : cards.rightX, y + cards.height(rows[index]) / 2);
    if (isAnimated) celebrate(card, rows[index].level);
  }
};

// Called at the end of the fade-in or by an earlier tap; the phase lets only the first call
// through.
void deal(std::shared_ptr<Ten> ten) {
  if (ten->phase != Phase::waiting) return;
  ten->root["_imgShadow"].hide();
  // A tap can come before the fade-in has ended.
  ten->root["_gShow"].setAlpha(1);
  loopCurtain(ten->curtain);
  gMusic::playEffect("tenDraw");
  ten->phase = Phase::dealing;
  if (ten->targetSlot != 0) showPetals(ten->group);
  for (size_t index = 0; index < ten->rows.size(); ++index) {
    ten->list.after(dealStep * static_cast<int>(index), [ten, index] {
      // Timers left over after a skip must not add their cards a second time.
      if (ten->phase != Phase::dealing) return;
      ten->place(index, true);
      if (index + 1 == ten->rows.size()) ten->phase = Phase::shown;
    });
  }
  // With no rows there is no timer that could set the last phase.
  if (ten->rows.empty()) ten->phase = Phase::shown;
}

}  // namespace

// The shadow is gone by 1700 ms and the list has faded in by 2000 ms, which starts the deal. The
// tap handler keeps model by reference, so it has to outlive the popup.
void showTenPopup(Node parent, const FindChouheungViewModel& model, const Awards& combined) {
  const auto ten = std::make_shared<Ten>();
  ten->rows = model.tenAward;
  const auto target = std::ranges::find(ten->rows, targetLevel, &TenRow::level);
  ten->targetSlot = target == ten->rows.end() ? 0 : target->slot;
  ten->group = newGroup(parent);
  const Node dim = cui::newMaskLayer(ten->group, 0.4);
  ten->root = ten->group.add(createPiece("createTenView"));
  ten->root["_gTop/btnClose"].hide();
  ten->root["_gTop/btnTail"].hide();
  ten->root["_gShow"].setAlpha(0);
  ten->list = ten->root.scroll("_scrollView");
  ten->curtain = openCurtain(ten->root["_gAnimation"]);
  ten->root["_imgShadow"].to(
      {.time = 500ms, .delay = 1200ms, .alpha = 0, .onComplete = [curtain = ten->curtain] {
         loopCurtain(curtain);
       }});
  ten->root["_gShow"].to({.time = 300ms, .delay = 1700ms, .alpha = 1, .onComplete = [ten] { deal(ten); }});
  const Awards merged = gFunc::conbineFormat(combined);
  // One handler serves the whole popup: by phase, a tap deals early, lays out all cards at once or
  // closes.
  dim.onTap([ten, parent, merged, &model](const Touch&) {
    gMusic::playEffect("button");
    if (ten->phase == Phase::waiting) return deal(ten), true;
    if (ten->phase == Phase::dealing) {
      ten->phase = Phase::shown;
      // Cards already dealt are dropped first, since the loop places every row again.
      ten->list.removeChildren();
      for (size_t index = 0; index < ten->rows.size(); ++index) ten->place(index, false);
      return true;
    }
    ten->group.removeSelf();
    // With a target the skins are not shown here, because the reveal popup shows them when it
    // closes.
    if (ten->targetSlot != 0) return showRevealPopup(parent, model, ten->targetSlot, {}), true;
    FindChouheungViewModel::showSkins(merged);
    return true;
  });
}

}  // namespace findChouheung
