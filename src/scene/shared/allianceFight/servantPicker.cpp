/*
 * Lists servants in a dialog for the caller to pick from, with a button that turns the sort order
 * round. The caller supplies nearly all behaviour through `PickerOptions`: what each row's cell
 * says, what a tap does and how the sort direction is stored. `openServantPicker` puts a `Picker`
 * on a holder node, `Picker::build` fills the face, and `fillRow` makes one row; a change of order
 * runs `build` again.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.dispatchFabs"};

// `options` is kept by reference in the row's bindings, so it has to be the picker's own
// `options_`, which lives as long as the holder node.
void fillRow(Node row, int servantID, const PickerOptions& options, Callback close) {
  const Prefab cells = row.add(fabs.create("createPickerRow"));
  cells.at(fabs.number("pickerRowX"), fabs.number("pickerRowHeight") / 2);
  cells["_gHead"].add(servantModel::createHead(servantModel::Card::own(servantID)));
  // Null for a servant the player does not own. The bindings then show level 0, an empty book and
  // a power of 0 instead of reading the record.
  const Servant* servant = userModel::servant(servantID);
  // Asked once per row, so state and button stay as they are until the list is built again. A cell
  // with a button text gets the button; its state text shows only when there is no button.
  const PickerCell cell = options.cell(servantID, close);
  cells.bind(
      {{"name", [servantID] { return servantModel::getName(servantID); }},
       {"isOwned", [servant] { return servant != nullptr; }},
       {"level", [servant] { return servant ? servant->lv : 0; }},
       {"book", [servant] { return servant ? concat(servant->getBookAttr(Attribute::force)) : ""; }},
       {"power",
        [servant] { return numlib::YW(servant ? static_cast<double>(servant->getFightValue()) : 0.0); }},
       {"extra", [&options, servantID] { return options.extraLine ? options.extraLine(servantID) : ""; }},
       {"state", [text = cell.text] { return text; }},
       {"hasState", [cell] { return cell.button.empty() && !cell.text.empty(); }}});
  if (cell.button.empty()) return;
  gUI::createCommonButton({.text = cell.button, .parent = cells["_gRight"], .btnNewType = cell.style})
      .onRelease([action = cell.onTap] {
        gMusic::playEffect("button");
        action();
      });
}

class Picker {
 public:
  Picker(PickerOptions options, Fn<std::vector<int>()> reorder)
      : options_(std::move(options)), reorder_(std::move(reorder)) {}

  Node open() {
    const BoxDialog dialog = gNewUI::openBox(
        {.size = 5,
         .title = "assets/newImage/common/title/cn_title6.png",
         .popup = {.parent = options_.parent, .maskAlpha = 0.6, .backIndex = options_.backIndex}});
    popup_ = dialog.popup;
    root_ = popup_.add(newGroup()).at(dialog.box.position());
    build();
    return popup_;
  }

 private:
  // Also serves as the refresh after a sort, so it clears the old face first; otherwise the new
  // list would lie over the old one.
  void build() {
    root_.removeChildren();
    const Prefab face = root_.add(fabs.create("createPicker"));
    const Callback close = [popup = popup_] { popup.close(); };
    const PickerOptions& options = options_;
    face.list("_list").setItems(
        options_.servants, {.rowHeight = fabs.number("pickerRowHeight")},
        [&options, close](Node row, int servantID, int) { fillRow(row, servantID, options, close); });
    face.bind({{"sortCaption", [this] { return options_.upDown() == 0 ? "战力降序" : "战力升序"; }}});
    face.button("_btnSort").onRelease([this] {
      gMusic::playEffect("button");
      // The new direction has to reach the caller before `reorder_` runs, because the picker keeps
      // no direction of its own and takes the new list as it comes. A direction of 0 becomes 1,
      // and any other becomes 0.
      options_.onSort(options_.upDown() == 0 ? 1 : 0);
      options_.servants = reorder_();
      build();
    });
    const double gap = fabs.number("noteGap");
    double y = 0;
    for (const std::string& note : options_.notes) {
      face["_gNotes"].add(fabs.create("createPickerNote", {{"note", note}})).at(0, y);
      y += gap;
    }
  }

  PickerOptions options_;
  Fn<std::vector<int>()> reorder_;
  Popup popup_;
  Node root_;
};

}  // namespace

Node openServantPicker(PickerOptions options, Fn<std::vector<int>()> reorder) {
  // The holder owns the picker because the callbacks in the popup use it after this function
  // returns. It goes when the popup is removed, and the picker with it. The parent is read here,
  // before `options` is moved away.
  const Node holder = newGroup(options.parent ? options.parent : stage());
  Picker& picker = holder.own<Picker>(std::move(options), std::move(reorder));
  const Node popup = picker.open();
  popup.onRemove([holder] { holder.removeSelf(); });
  return popup;
}

}  // namespace allianceFight
