#include "scene/active/deadRising/screens/dropDown.hpp"

#include "cUI/button.hpp"
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"

namespace deadRising {
namespace {

constexpr double boxWidth = 120, boxHeight = 40;
const char* const art = "assets/newImage/scene/servant/image/";

class Menu {
 public:
  explicit Menu(const DropDown& options) : options_(options) {}

  void build() {
    const Node box = options_.host;
    const Node backing = box.add(newImageRect(concat(art, "1.png"), boxWidth, boxHeight)).setAlpha(0.7);
    label_ = box.add(newText(options_.label, {.size = 22, .color = gColor::hex("c9bfb3")})).at(-10, 0);
    const cui::Button toggle =
        box.add(cui::newButton({.normal = "assets/newImage/common/button/btn40.png",
                                .over = "assets/newImage/common/button/btn40_over.png"}));
    toggle.at(boxWidth / 2, 0);
    for (const Node target : {backing, Node(toggle)})
      gUI::onClick(target, [this] { isOpen() ? close() : open(); });
  }

 private:
  bool isOpen() const { return static_cast<bool>(list_); }

  void open() {
    const int count = static_cast<int>(options_.choices.size());
    const int shown = std::min(count, options_.fixedRows);
    const double height = shown * options_.rowHeight;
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
    const cui::Button button =
        row.add(cui::newButton({.normal = concat(art, "2.png"),
                                .over = concat(art, "3.png"),
                                .text = choice,
                                .textStyle = {.size = 24, .color = gColor::hex("c9bfb3")}}));
    button.at(0, options_.rowHeight / 2);
    gUI::onClick(button, [this, choice, index] {
      close();
      label_.setText(choice);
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
