/*
 * Builds a choice box whose list exists only while it is open. Tapping the box toggles the list,
 * and a mask on a separate host closes it on a tap elsewhere. Choosing a row closes the list,
 * writes the choice into the label and then tells the caller.
 */
#include "scene/active/deadRising/screens/dropDown.hpp"

#include "cUI/button.hpp"
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "scene/active/deadRising/screens/siege.hpp"

namespace deadRising {
namespace {

class Menu {
 public:
  explicit Menu(const DropDown& options) : options_(options) {}

  void build() {
    const Prefab box = options_.host.add(mapFabs().create("createSortBox", Value{{"label", options_.label}}));
    label_ = box["_txtLabel"];
    for (const Node target : {box["_imgBacking"], box["_btnToggle"]})
      gUI::onClick(target, [this] { isOpen() ? close() : open(); });
  }

 private:
  // The list node doubles as the open flag, so close() has to empty list_ as well as remove it
  // from the screen.
  bool isOpen() const { return static_cast<bool>(list_); }

  void open() {
    const int count = static_cast<int>(options_.choices.size());
    // With rows 50 high and a limit of 11, 4 choices give a list of 200 without bounce, and 14
    // give 550 that scrolls.
    const int shown = std::min(count, options_.fixedRows);
    const double height = shown * options_.rowHeight;
    const auto [boxWidth, boxHeight] = mapFabs().point("sortBoxSize");
    list_ = options_.host.add(newGroup()).at(0, boxHeight / 2);
    list_.add(newRect(boxWidth, height)).setFillColor(gColor::hex("262425")).setAnchor(0.5, 0);
    const cui::RowList rows = list_.add(cui::newDelayTableView(
        {.width = boxWidth, .height = height, .isBounceEnabled = count > options_.fixedRows}));
    rows.at(0, height / 2);
    rows.setItems(options_.choices, {.rowHeight = options_.rowHeight},
                  [this](Node row, const std::string& choice, int index) { addChoice(row, choice, index); });
    mask_ = cui::newMaskLayer(options_.maskHost);
    gUI::onClick(mask_, [this] { close(); });
  }

  void addChoice(Node row, const std::string& choice, int index) {
    const Node button = row.add(mapFabs().create("createSortChoice", Value{{"choice", choice}}));
    button.at(0, options_.rowHeight / 2);
    gUI::onClick(button, [this, choice, index] {
      close();
      label_.setText(choice);
      // Row indexes count from 1 and the caller's from 0, so the first row reports 0.
      options_.onChoose(index - 1);
    });
  }

  void close() {
    list_.removeSelf();
    list_ = {};
    mask_.removeSelf();
  }

  DropDown options_;
  Node label_, list_, mask_;
};

}  // namespace

void buildDropDown(const DropDown& options) { options.host.own<Menu>(options).build(); }

}  // namespace deadRising
