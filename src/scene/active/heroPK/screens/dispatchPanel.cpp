#include "scene/active/heroPK/screens/dispatchPanel.hpp"

#include <algorithm>
#include <map>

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

constexpr double slotStep = 127, rowHeight = 200, baseHeight = 900;

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMapFabs"); }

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
    entries_ = model_->getServantList(saved);
    const Base& base = model_->config.base;
    root_["_txtNote"].setVisible(base.restores() != 0);
    if (base.restores() != 0) root_.fill("_txtNote", base.restores());
    gUI::onClick(root_["_btnConfirm"], [this] { confirm(); });
    box_.popup.closeWith(box_.box.btnClose(), [model = model_] { model->undoDispatchVisit(); });
    const cui::RowList list = root_.list("_list");
    list.setFuncAndRow({.rowNum = static_cast<int>(entries_.size()),
                        .rowHeight = rowHeight,
                        .createItemFunc = [this](Node row, int index) { buildRow(row, index - 1); },
                        .delayRow = 2});
    refreshTop();
  }

 private:
  bool isChosen(int servantID) const { return std::ranges::find(chosen_, servantID) != chosen_.end(); }

  void buildRow(Node row, int index) {
    const Prefab item = row.add(fabs().create("createServantRow")).as<Prefab>();
    Servant& servant = *entries_[index].servant;
    item["_gHead"].add(servantModel::createHead(servantModel::Card::own(servant.servantID)));
    item.label("_txtName").setText(servantModel::getName(servant.servantID));
    item.fill("_txtLv", servant.lv);
    item.fill("_txtAptitude", numlib::Y(servant.getBookTotalAttr()));
    item.fill("_txtAttr", numlib::Y(static_cast<double>(servant.getTotalAttr())));
    gUI::onClick(item["_btnSend"], [this, index] { take(index); });
    gUI::onClick(item["_btnRestore"], [this, index] { offerRestore(index); });
    rows_[index] = item;
    refreshRow(index);
  }

  void refreshRow(int index) {
    const auto found = rows_.find(index);
    if (found == rows_.end() || !found->second.isExist()) return;
    const Prefab& item = found->second;
    const DispatchEntry& entry = entries_[index];
    const bool chosen = isChosen(entry.servant->servantID);
    const bool exhausted = !chosen && entry.state == DispatchState::exhausted;
    item["_imgSent"].setVisible(chosen);
    item["_txtNoRestore"].setVisible(exhausted);
    item["_btnSend"].setVisible(!chosen && entry.state == DispatchState::dispatchable);
    item["_btnRestore"].setVisible(!chosen && entry.state == DispatchState::restorable);
    item["_txtCount"].setVisible(!exhausted);
    item.fill("_txtCount", model_->dispatchesLeft(entry.servant->servantID));
  }

  void refreshTop() {
    double aptitude = 0;
    for (const int id : chosen_)
      if (const Servant* servant = userModel::servant(id)) aptitude += servant->getBookTotalAttr();
    root_.rich("_txtAptitude").format("总资质：<text color = '6CFF00'>{1}</text>", aptitude);
    root_.rich("_txtAttr").format("总属性：<text color = '6CFF00'>{1}</text>", model_->getTotalAttr(chosen_));
    const Node slots = root_["_gSlots"];
    slots.removeChildren();
    const int count = model_->config.base.slots();
    for (int i = 0; i < count; ++i) {
      const Prefab slot = slots.add(fabs().create("createSlot")).as<Prefab>();
      slot.at((i - (count - 1) / 2.0) * slotStep, 0);
      if (i >= std::ssize(chosen_)) continue;
      const int id = chosen_[static_cast<size_t>(i)];
      slot["_gHead"].add(servantModel::createHead(servantModel::Card::own(id)));
      slot["_btnRemove"].show();
      gUI::onClick(slot["_btnRemove"], [this, id] { giveBack(id); });
    }
  }

  int indexOf(int servantID) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].servant->servantID == servantID) return static_cast<int>(i);
    return -1;
  }

  void take(int index) {
    if (std::ssize(chosen_) >= model_->config.base.slots()) {
      gUI::toast("派遣已达上限！");
      return;
    }
    const int id = entries_[index].servant->servantID;
    chosen_.push_back(id);
    model_->takeServant(id);
    refreshRow(index);
    refreshTop();
  }

  void giveBack(int servantID) {
    std::erase(chosen_, servantID);
    model_->giveBackServant(servantID);
    const int index = indexOf(servantID);
    if (index >= 0) entries_[index].state = DispatchState::dispatchable;
    refreshTop();
    if (index >= 0) refreshRow(index);
  }

  void offerRestore(int index) {
    const int propID = model_->config.base.restorePropID();
    const int id = entries_[index].servant->servantID;
    gNewUI::createItemFrame(
        {.prop = propID, .text1 = "是否消耗", .text2 = "恢复门客", .okListener = [this, propID, id] {
           restore(propID, id);
         }});
  }

  void restore(int propID, int servantID) {
    if (userModel::data().props[propID].number <= 0) {
      gUI::toast("道具不足！！");
      return;
    }
    model_->reqUseProp(servantID, root_.whileAlive([this, servantID](int stat) {
      if (stat != 1) {
        gUI::toast("恢复失败！");
        return;
      }
      gUI::toast("恢复成功！");
      const int index = indexOf(servantID);
      if (index >= 0) entries_[index].state = DispatchState::dispatchable;
      refreshTop();
      if (index >= 0) refreshRow(index);
    }));
  }

  void confirm() {
    model_->reqSendServant(chosen_, roundID_, root_.whileAlive([this] {
      const Callback sent = onSent_;
      box_.popup.removeSelf();
      sent();
    }));
  }

  BoxDialog box_;
  Prefab root_;
  std::shared_ptr<HeroPKViewModel> model_;
  std::vector<int> chosen_;
  int roundID_ = 0;
  Callback onSent_;
  std::vector<DispatchEntry> entries_;
  std::map<int, Prefab> rows_;
};

}  // namespace

void showDispatchPanel(Node parent, const std::shared_ptr<HeroPKViewModel>& model, std::vector<int> saved,
                       int roundID, Callback onSent) {
  const BoxDialog box = gNewUI::openBox(
      {.size = 5, .title = "assets/newImage/scene/heroPK/dispatch/title.png", .popup = {.parent = parent}});
  box.box.setBaseHeight(baseHeight);
  const Prefab root = box.box.add(fabs().create("createDispatchPanel")).as<Prefab>();
  root.own<DispatchPanel>(box, root, model, std::move(saved), roundID, std::move(onSent));
}

}  // namespace heroPK
