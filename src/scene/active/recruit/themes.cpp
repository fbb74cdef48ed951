/*
 * Turns rows of the client table `recruitThemes` into themes and finds the one for a big type or a
 * group position. The first matching row wins, and no match gives no value, so callers have to
 * cope without a theme.
 */
#include "scene/active/recruit/themes.hpp"

#include "data/clientData.hpp"
#include "tools/timelib.hpp"

namespace recruit {
namespace {

Theme::Lines linesOf(const std::string& name) {
  if (name == "one") return Theme::Lines::one;
  if (name == "two") return Theme::Lines::two;
  if (name == "byBooks") return Theme::Lines::byBooks;
  // Any other text, an empty one included, draws no lines.
  return Theme::Lines::none;
}

template <class Matches>
std::optional<Theme> findTheme(Matches matches) {
  for (const Value& row : clientData::table("recruitThemes")) {
    if (matches(row)) return Theme::from(row);
  }
  return std::nullopt;
}

}  // namespace

Theme Theme::from(const Value& row) {
  Value art = Value::record();
  // Only these names are copied, so a further picture has to be named here as well as in the
  // table.
  for (const char* name : {"bg", "card", "button", "frame", "hLine", "vLine", "light", "tipPlate", "tipLabel",
                           "star", "close"}) {
    art.set(name, row[name].text());
  }
  // The numbers passed as arguments are fallbacks and agree with the initial values in `Theme`.
  return {.group = row["group"].asInt(),
          .token = row["token"].asInt(),
          .isPortrait = row["figure"].text() == "portrait",
          .figureX = row["figureX"].number(),
          .figureScale = row["figureScale"].number(1),
          .isMonthDay = row["monthDay"].flag(),
          .nameTop = row["nameTop"].number(94),
          .numberStyle = row["numberStyle"].asInt(56),
          .lines = linesOf(row["lines"].text()),
          .bgColor = row["bgColor"].text(),
          .bookColor = row["bookColor"].text("lightWhite"),
          .art = art};
}

std::string Theme::dateText(int64_t time) const {
  return isMonthDay ? timelib::formatMonthDay(time) : timelib::formatDate(time);
}

std::optional<Theme> themeOfType(int bigType) {
  return findTheme([bigType](const Value& row) { return row["bigType"].asInt() == bigType; });
}

std::optional<Theme> themeOfGroup(int position) {
  // Position 0 is refused, since rows that belong to no group carry 0 and would match it.
  return findTheme(
      [position](const Value& row) { return position != 0 && row["group"].asInt() == position; });
}

}  // namespace recruit
