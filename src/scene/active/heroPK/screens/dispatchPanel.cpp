/*
 * Runs the dialog in which the player picks servants for a round, restores spent ones with an item
 * and sends the choice. Taking or giving back a servant changes the panel's own list and tells the
 * model at once, and show() then redraws the totals, rows and slots from that state. The close
 * button has the model undo the visit, while confirming sends the list and, when the answer comes,
 * closes the dialog and runs the caller's callback.
 */
#include "scene/active/heroPK/screens/dispatchPanel.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"

namespace heroPK {
namespace {

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMapFabs"); }

// The choice is the panel's own until it is sent, so its lines update when the panel changes it.
class DispatchPanel {
 public:
  DispatchPanel(BoxDialog box, Prefab root, std::shared_ptr<HeroPKViewModel> model, std::vector<int> saved,
                int roundID, Callback onSent)
      : box_(box),
        root_(root),
        model_(std::move(model)),
        chosen_(saved),
        roundID_(roundID),
        onSent_(std::move(onSent)) {
    // Must be filled before the list is set up, because the row function reads entries_ by index.
    entries_ = model_->getServantList(saved);
    root_.bind(bindings());
    gUI::onClick(root_["_btnConfirm"], [this] { confirm(); });
    // Leaving by this button has the model undo the visit; confirm() removes the popup directly
    // instead.
    box_.popup.closeWith(box_.box.btnClose(), [model = model_] { model->undoDispatchVisit(); });
    const cui::RowList list = root_.list("_list");
    // The list numbers its rows from 1, so 1 is taken off to reach the matching entry.
    list.setFuncAndRow({.rowNum = static_cast<int>(entries_.size()),
                        .rowHeight = fabs().number("servantRowHeight"),
                        .createItemFunc = [this](Node row, int index) { buildRow(row, index - 1); },
                        .delayRow = 2});
    showSlots();
  }

 private:
  // These are functions over chosen_, worked out at each update and not stored.
  cui::Bindings bindings() const {
    return {{"aptitude", [this] { return chosenAptitude(); }},
            {"attr", [this] { return model_->getTotalAttr(chosen_); }},
            {"restores", [this] { return model_->config.base.restores(); }},
            {"hasRestores", [this] { return model_->config.base.restores() != 0; }}};
  }

  // An id that the user's data does not know adds nothing to the sum.
  double chosenAptitude() const {
    double aptitude = 0;
    for (const int id : chosen_)
      if (const Servant* servant = userModel::servant(id)) aptitude += servant->getBookTotalAttr();
    return aptitude;
  }

  bool isChosen(int servantID) const { return std::ranges::find(chosen_, servantID) != chosen_.end(); }

  // Being chosen outranks the entry's state: a dispatchable servant in chosen_ reads as sent and
  // loses its send button, with no change to the entry itself.
  cui::Bindings rowBindings(int index) const {
    // Looks the entry up at each read, so a state changed by giveBack or restore shows at the next
    // update.
    const auto entry = [this, index]() -> const DispatchEntry& { return entries_[index]; };
    const auto isSent = [this, entry] { return isChosen(entry().servant->servantID); };
    const auto isExhausted = [entry, isSent] {
      return !isSent() && entry().state == DispatchState::exhausted;
    };
    return {
        {"name", [entry] { return servantModel::getName(entry().servant->servantID); }},
        {"lv", [entry] { return entry().servant->lv; }},
        {"aptitude", [entry] { return numlib::Y(entry().servant->getBookTotalAttr()); }},
        {"attr", [entry] { return numlib::Y(static_cast<double>(entry().servant->getTotalAttr())); }},
        {"count", [this, entry] { return model_->dispatchesLeft(entry().servant->servantID); }},
        {"hasCount", [isExhausted] { return !isExhausted(); }},
        {"isSent", isSent},
        {"isExhausted", isExhausted},
        {"canSend", [entry, isSent] { return !isSent() && entry().state == DispatchState::dispatchable; }},
        {"canRestore", [entry, isSent] { return !isSent() && entry().state == DispatchState::restorable; }}};
  }

  void buildRow(Node row, int index) {
    const Prefab item = row.add(fabs().create("createServantRow")).as<Prefab>();
    item["_gHead"].add(servantModel::createHead(servantModel::Card::own(entries_[index].servant->servantID)));
    gUI::onClick(item["_btnSend"], [this, index] { take(index); });
    gUI::onClick(item["_btnRestore"], [this, index] { offerRestore(index); });
    item.bind(rowBindings(index));
    // Remembered so that show() can refresh the rows without building them again.
    rows_.push_back(item);
  }

  void show() {
    root_.update();
    // The list may have dropped rows since the last call, so dead handles are removed before the
    // update touches them.
    std::erase_if(rows_, [](const Prefab& row) { return !row.isExist(); });
    for (const Prefab& row : rows_) row.update();
    showSlots();
  }

  // The slots hold heads made in code, so they are built again for each choice.
  void showSlots() {
    const Node slots = root_["_gSlots"];
    slots.removeChildren();
    const int count = model_->config.base.slots();
    const double step = fabs().number("slotStep");
    for (int i = 0; i < count; ++i) {
      const Prefab slot = slots.add(fabs().create("createSlot")).as<Prefab>();
      // Centres the slots around 0. With a step of 100, three slots stand at -100, 0 and 100, and
      // two at -50 and 50.
      slot.at((i - (count - 1) / 2.0) * step, 0);
      // Slots beyond the choice stay drawn but empty, without a head or a remove button.
      if (i >= std::ssize(chosen_)) continue;
      const int id = chosen_[static_cast<size_t>(i)];
      slot["_gHead"].add(servantModel::createHead(servantModel::Card::own(id)));
      slot["_btnRemove"].show();
      // Captures the id and not the position, since positions shift when an earlier servant is
      // removed.
      gUI::onClick(slot["_btnRemove"], [this, id] { giveBack(id); });
    }
  }

  int indexOf(int servantID) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].servant->servantID == servantID) return static_cast<int>(i);
    return -1;
  }

  void take(int index) {
    // Checked before anything changes, so a refused tap leaves both the panel and the model as
    // they were.
    if (std::ssize(chosen_) >= model_->config.base.slots()) {
      gUI::toast("派遣已达上限！");
      return;
    }
    const int id = entries_[index].servant->servantID;
    chosen_.push_back(id);
    model_->takeServant(id);
    show();
  }

  void giveBack(int servantID) {
    std::erase(chosen_, servantID);
    model_->giveBackServant(servantID);
    const int index = indexOf(servantID);
    // A servant from the saved choice may have an entry in another state; once given back, it can
    // be sent again.
    if (index >= 0) entries_[index].state = DispatchState::dispatchable;
    show();
  }

  void offerRestore(int index) {
    const int propID = model_->config.base.restorePropID();
    const int id = entries_[index].servant->servantID;
    // The item is spent only after this prompt is accepted. Its listener keeps the servant's id
    // and not the row index.
    gNewUI::createItemFrame(
        {.prop = propID, .text1 = "是否消耗", .text2 = "恢复门客", .okListener = [this, propID, id] {
           restore(propID, id);
         }});
  }

  void restore(int propID, int servantID) {
    // The stock is checked on acceptance, not when the prompt opens.
    if (userModel::data().props[propID].number <= 0) {
      gUI::toast("道具不足！！");
      return;
    }
    // Status 1 is success; for others the entry keeps its state. The guard is needed because the
    // dialog may be closed before the answer.
    model_->reqUseProp(servantID, root_.whileAlive([this, servantID](int stat) {
      if (stat != 1) {
        gUI::toast("恢复失败！");
        return;
      }
      gUI::toast("恢复成功！");
      const int index = indexOf(servantID);
      if (index >= 0) entries_[index].state = DispatchState::dispatchable;
      show();
    }));
  }

  void confirm() {
    model_->reqSendServant(chosen_, roundID_, root_.whileAlive([this] {
      // Copied first, because removing the popup also ends this panel and its members. The
      // caller's callback thus runs once the dialog is gone.
      const Callback sent = onSent_;
      box_.popup.removeSelf();
      sent();
    }));
  }

  BoxDialog box_;
  Prefab root_;
  std::shared_ptr<HeroPKViewModel> model_;
  // The order of choosing, which is also the order of the slots.
  std::vector<int> chosen_;
  int roundID_ = 0;
  Callback onSent_;
  // Keeps its size and order after the constructor, as the rows and their listeners hold indices
  // into it.
  std::vector<DispatchEntry> entries_;
  std::vector<Prefab> rows_;
};

}  // namespace

void showDispatchPanel(Node parent, const std::shared_ptr<HeroPKViewModel>& model, std::vector<int> saved,
                       int roundID, Callback onSent) {
  const BoxDialog box =
      gNewUI::openBox({.size = 5, .title = fabs().picture("dispatchTitle"), .popup = {.parent = parent}});
  box.box.setBaseHeight(fabs().number("dispatchHeight"));
  const Prefab root = box.box.add(fabs().create("createDispatchPanel")).as<Prefab>();
  // Ownership by the root ties the panel to the dialog, so closing the box also ends the unsent
  // choice.
  root.own<DispatchPanel>(box, root, model, std::move(saved), roundID, std::move(onSent));
}

}  // namespace heroPK
