/*
 * Builds a search bar that takes a player number and, where wanted, a server area, and a figure
 * for the player found. The bar's state is a Chosen attached to its node, so the helpers need just
 * the bar to reach it. Picking an area or a recent player changes that state and updates the
 * bindings; the search button then checks the typed number and passes it to onSearch with the
 * chosen area. The two drop-downs exclude each other, and typing or searching closes both.
 */
#include "scene/shared/playerSearch/playerSearch.hpp"

#include <charconv>
#include <cmath>

#include "cUI/attached.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/honors.hpp"
#include "platform/input/textField.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace playerSearch {
namespace {

// A sliding server list starts `slideDrop` above its place and moves `slideStep` a tick.
constexpr Millis slideTick = 20ms, fadeTime = 500ms;

PrefabModule fabs() { return gFabsMgr("shared.playerSearchFabs"); }

struct Chosen {
  int64_t area = 0;
  bool hasAreas = true;
  // Tracks the sliding list, which stays visible while it closes, so its visibility cannot tell
  // which way the next tap should go.
  bool isAreaListOpen = false;
  bool hasRecent = false;
  // Kept so that a new slide or a sudden hide can stop the ones still running.
  Task slide, fade;
};

cui::InputField numberField(Prefab bar) {
  // The bar has two number fields, and hasAreas decides which one counts.
  return bar.input(Attached<Chosen>::of(bar)->hasAreas ? "_input" : "_inputWide");
}

void choose(Prefab bar, int64_t area) {
  Attached<Chosen>::of(bar)->area = area;
  bar.update();
}

cui::Bindings bindings(Prefab bar, const BarOptions& options) {
  // Held by reference, so the bindings follow later changes to the attached state; the label is
  // copied because the options may be gone by then.
  const Chosen& chosen = *Attached<Chosen>::of(bar);
  return {{"area", [&chosen] { return gFunc::getPlatString(chosen.area); }},
          {"hasAreas", [&chosen] { return chosen.hasAreas; }},
          {"isWide", [&chosen] { return !chosen.hasAreas; }},
          {"hasRecent", [&chosen] { return chosen.hasRecent; }},
          {"searchLabel", [label = options.searchLabel] { return label; }}};
}

void hideAreas(Prefab bar) {
  Chosen& chosen = *Attached<Chosen>::of(bar);
  // A fade or slide left running would go on working on a list that is already hidden.
  chosen.slide.cancel();
  chosen.fade.cancel();
  chosen.isAreaListOpen = false;
  bar["_gAreas"].hide();
}

void closeDropDowns(Prefab bar) {
  hideAreas(bar);
  bar["_gRecent"].hide();
}

// Opening drops the rows in from above their place while the list fades in; closing lifts them away.
void slideAreas(Prefab bar, bool opens) {
  Chosen& chosen = *Attached<Chosen>::of(bar);
  chosen.slide.cancel();
  chosen.fade.cancel();
  chosen.isAreaListOpen = opens;
  const Node table = bar["_gAreas"];
  const ScrollView areas = bar.scroll("_gAreas/_areaScroll");
  const double slideDrop = fabs().number("slideDrop"), slideStep = fabs().number("slideStep");
  if (opens) {
    table.show().setAlpha(0);
    areas.scrollToPosition({.y = -slideDrop, .time = 0ms});
  }
  // Closing starts from where the content stands, so a list that was scrolled or is still opening
  // does not jump first.
  const double from = opens ? -slideDrop : areas.getContentPosition().y, to = opens ? 0 : -slideDrop;
  // Rounded up so that the last, shorter step arrives. Opening with a drop of 100 and a step of 30
  // takes 4 ticks: -70, -40, -10 and 0, where std::min stops the last one at its goal.
  const int steps = static_cast<int>(std::ceil(std::abs(to - from) / slideStep));
  // Shared because the tick's lambda cannot change its own captures, yet the offset must carry
  // over from tick to tick.
  const auto offset = std::make_shared<double>(from);
  if (steps > 0) {
    chosen.slide = areas.every(
        slideTick,
        [areas, offset, to, slideStep] {
          *offset = to > *offset ? std::min(*offset + slideStep, to) : std::max(*offset - slideStep, to);
          areas.scrollToPosition({.y = *offset, .time = 0ms});
        },
        steps);
  }
  // A closing list is hidden when the fade completes, so it stays visible while it moves.
  chosen.fade = table.to({.time = fadeTime, .alpha = opens ? 1 : 0, .onComplete = [table, opens] {
                            if (!opens) table.hide();
                          }});
}

}  // namespace

std::optional<int64_t> playerNumber(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be digits: "12a" stops early, an empty text or a leading plus fails, and a
  // number too long for 64 bits reports an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // A minus sign does parse, so negatives are turned away here together with 0 and numbers from
  // MaxInt up.
  if (number <= 0 || number >= numlib::MaxInt) return std::nullopt;
  return number;
}

// Replaces the former rows and leaves the list closed, whether or not it was open.
void SearchBar::setRecent(const std::vector<Recent>& recent) const {
  const Prefab bar = as<Prefab>();
  bar["_gRecent"].hide();
  Attached<Chosen>::of(bar)->hasRecent = !recent.empty();
  bar.update();
  const double recentRowHeight = fabs().number("recentRowHeight");
  const ScrollView list = bar.scroll("_gRecent/_recentScroll");
  list.removeChildren();
  // With rows of 40 and a maximum of 150, 3 rows make the list 120 high, while 5 rows make it 150
  // and scroll over 200.
  const double height =
      std::min(recentRowHeight * static_cast<double>(recent.size()), fabs().number("recentMaxHeight"));
  list.setSize(list.width(), height).setY(height / 2);
  bar["_gRecent/imgFrame"].setSize(bar["_gRecent/imgFrame"].width(), height);
  for (size_t index = 0; index < recent.size(); ++index) {
    const Recent& each = recent[index];
    const Prefab row =
        list.add(fabs().create("createRecentRow", {{"name", each.name}, {"userID", each.userID}}));
    // Rows are placed by their middle: at a height of 40 the third one sits at 100.
    row.at(list.width() / 2, recentRowHeight / 2 + recentRowHeight * static_cast<double>(index));
    // The entry is captured by value, since the caller's vector may be gone when the row is
    // tapped.
    gFunc::setTap(
        row,
        [bar, each] {
          gMusic::playEffect("button");
          // Fills in area and number but does not search; the player still presses the button.
          choose(bar, each.area);
          numberField(bar).setText(concat(each.userID));
          bar["_gRecent"].hide();
        },
        0.95);
  }
  list.setScrollHeight(recentRowHeight * static_cast<double>(recent.size()));
}

// The qualified name is needed, because inside the class the plain one finds this method and hides
// the free function.
void SearchBar::closeDropDowns() const { playerSearch::closeDropDowns(as<Prefab>()); }

SearchBar createSearchBar(const BarOptions& options) {
  const Prefab bar = fabs().create("createSearchBar");
  Chosen& chosen = *Attached<Chosen>::of(bar);
  // Set before binding, and before numberField is used, as both depend on it.
  chosen.hasAreas = options.hasAreas;
  chosen.area = options.area;
  bar.bind(bindings(bar, options));
  // With no area to name, the search label moves into the place of the area label.
  if (!options.hasAreas) bar["_txtSearchLabel"].setX(bar["_txtAreaLabel"].x());
  const Node table = bar["_gAreas"];
  const ScrollView areas = bar.scroll("_gAreas/_areaScroll");
  for (size_t index = 0; index < options.areas.size(); ++index) {
    const int64_t area = options.areas[index];
    const Prefab row = areas.add(fabs().create("createAreaRow", {{"label", gFunc::getPlatString(area)}}));
    row.at(fabs().number("areaRowX"),
           options.areaRowHeight / 2 + options.areaRowHeight * static_cast<double>(index));
    gUI::onClick(row["btn"], [bar, area] {
      textEntry::end();
      hideAreas(bar);
      choose(bar, area);
    });
  }
  const double listed = options.areaRowHeight * static_cast<double>(options.areas.size());
  areas.setScrollHeight(listed);
  // A height of 0 keeps the size from the layout. With a height of 300 and rows of 40, 3 areas
  // make a list of 120, but if areaListFullFrom is 3 they get the full 300.
  if (options.areaListHeight > 0) {
    const bool isFull = options.areaListFullFrom > 0 && options.areas.size() >= options.areaListFullFrom;
    const double height = isFull ? options.areaListHeight : std::min(listed, options.areaListHeight);
    areas.setSize(areas.width(), height).setY(height / 2);
    table["imgFrame"].setSize(table["imgFrame"].width(), height);
  }
  gUI::onClick(bar["_btnDrop"], [bar, table, slides = options.slidesAreas] {
    textEntry::end();
    bar["_gRecent"].hide();
    // The sliding list toggles by its flag, the plain one by its visibility.
    if (slides) return slideAreas(bar, !Attached<Chosen>::of(bar)->isAreaListOpen);
    table.setVisible(!table.isVisible());
  });
  gUI::onClick(bar["_btnRecent"], [bar] {
    textEntry::end();
    hideAreas(bar);
    bar["_gRecent"].setVisible(!bar["_gRecent"].isVisible());
  });
  // Both fields are prepared alike, so it does not matter which of them hasAreas brings into use.
  for (const char* field : {"_input", "_inputWide"}) {
    bar.input(field).setHolder(options.holder).setHandlerFunction([bar](cui::InputField::Event) {
      closeDropDowns(bar);
    });
  }
  gUI::onClick(bar["_btnSearch"], [bar, options] {
    textEntry::end();
    closeDropDowns(bar);
    // Runs before the number is checked, so it is also called when the text turns out empty or
    // wrong.
    options.onQuery();
    const std::string text = numberField(bar).text();
    if (text.empty()) return void(gUI::toast(options.emptyText));
    const std::optional<int64_t> number = playerNumber(text);
    if (!number) return void(gUI::toast(options.wrongText));
    options.onSearch(Attached<Chosen>::of(bar)->area, *number);
  });
  // Hides the recent list, sets hasRecent to false and gives the bar its first update after
  // binding.
  bar.as<SearchBar>().setRecent({});
  return bar.as<SearchBar>();
}

Node createFoundFigure(const PlayerLook& look) {
  const Prefab figure = fabs().create("createFoundFigure");
  figure["_gBody"].add(userModel::createBody(look)).at(fabs().point("bodyAt"));
  // A known honor takes the title's place; otherwise the office stamp stands there, scaled for
  // levels below stampScaledBelow.
  const bool hasTitle = tablelib::contains(userModel::getAllHonorProps(), look.honorID);
  if (hasTitle) {
    figure["_gTitle"].add(newImage(fabs().picture("honor", {{"honor", look.honorID}})));
  } else {
    const bool isLow = look.officeLV < fabs().number("stampScaledBelow");
    figure["_gTitle"]
        .add(userModel::createOfficeStamp(look.officeLV))
        .setScale(isLow ? fabs().number("stampScale") : 1);
  }
  return figure;
}

}  // namespace playerSearch
