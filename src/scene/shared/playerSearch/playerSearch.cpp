#include "scene/shared/playerSearch/playerSearch.hpp"

#include <charconv>

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/honors.hpp"
#include "platform/input/textField.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace playerSearch {
namespace {

constexpr double areaRowHeight = 50;
constexpr int stampScaledBelow = 19;

PrefabModule fabs() { return gFabsMgr("shared.playerSearchFabs"); }

}  // namespace

std::optional<int64_t> playerNumber(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number <= 0 || number >= numlib::MaxInt) return std::nullopt;
  return number;
}

Node createSearchBar(const BarOptions& options) {
  const Prefab bar = fabs().create("createSearchBar");
  auto& chosen = bar.own<int64_t>(options.area);
  bar.fill("_txtArea", gFunc::getPlatString(chosen));
  const Node table = bar["_gAreas"];
  const ScrollView areas = bar.scroll("_gAreas/_areaScroll");
  for (size_t index = 0; index < options.areas.size(); ++index) {
    const int64_t area = options.areas[index];
    const Prefab row = areas.add(fabs().create("createAreaRow", {{"label", gFunc::getPlatString(area)}}));
    row.at(70, areaRowHeight / 2 + areaRowHeight * static_cast<double>(index));
    gUI::onClick(row["btn"], [bar, table, area, &chosen] {
      textEntry::end();
      table.hide();
      chosen = area;
      bar.fill("_txtArea", gFunc::getPlatString(area));
    });
  }
  areas.setScrollHeight(areaRowHeight * static_cast<double>(options.areas.size()));
  gUI::onClick(bar["_btnDrop"], [table] { table.setVisible(!table.isVisible()); });
  bar.input("_input").setHandlerFunction([table](cui::InputField::Event event) {
    if (event == cui::InputField::Event::began) table.hide();
  });
  gUI::onClick(bar["_btnSearch"], [bar, &chosen, options] {
    textEntry::end();
    const std::string text = bar["_input"].text();
    if (text.empty()) return void(gUI::toast(options.emptyText));
    const std::optional<int64_t> number = playerNumber(text);
    if (!number) return void(gUI::toast(options.wrongText));
    options.onSearch(chosen, *number);
  });
  return bar;
}

Node createFoundFigure(const PlayerLook& look) {
  const Prefab figure = fabs().create("createFoundFigure");
  figure["_gBody"].add(userModel::createBody(look)).at(0, 80);
  const bool hasTitle = tablelib::contains(userModel::getAllHonorProps(), look.honorID);
  if (hasTitle) {
    figure["_gTitle"].add(newImage(concat("assets/image/user/palace/title/", look.honorID, ".png")));
  } else {
    figure["_gTitle"]
        .add(userModel::createOfficeStamp(look.officeLV))
        .setScale(look.officeLV < stampScaledBelow ? 1.1 : 1);
  }
  return figure;
}

}  // namespace playerSearch
