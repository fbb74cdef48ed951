// The worship list of the preparation day: the contestants, a search by server and number, and the worship.
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/requests/reports.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/heroPK/rules/panelRules.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "scene/shared/yamen/visits/searchDrops.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

// Runs the worship popup and the box that names the taking-part servers. WorshipList belongs to
// the popup's root node and draws its rows from the model's list. A search reads the typed number
// and the chosen server_, asks the model for a new list and fills the rows again. A worship goes
// from the row's button through a confirming frame to the model's request, and on its answer the
// popup closes and the "worshipped" panel opens. Answers that come late are wrapped in
// root_.whileAlive, since the popup may be closed by then.
constexpr int worshipPoint = 50;

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKWorshipFabs"); }
void say(const char* text) { gUI::toast(text); }

class WorshipList {
 public:
  WorshipList(Popup popup, Prefab root, const PanelArgs& args)
      : popup_(popup), root_(root), args_(args), model_(args.model) {
    // Set ahead of the bindings, whose server line reads it; until another server is picked, a
    // search goes to this one.
    server_ = runtimeData::data().areaType;
    popup_.closeWith(root_["_btnClose"]);
    popup_.onMaskTap([this] { hideDrops(); }, false);
    buildServers();
    buildSaved();
    // Every event of the field folds both drops, as the handler does not look at which one it is.
    root_.input("_inputPlayID").setHandlerFunction([this](cui::InputField::Event) {
      root_["_gAreaScroll"].hide();
      root_["_gPerpleScroll"].hide();
    });
    gUI::onClick(root_["_btnQuery"], [this] { query(); });
    // The closures read server_, the saved searches and the model's list afresh at each update, so
    // none of them needs to be pushed into the view.
    bindToModel(*model_, root_,
                {{"server", [this] { return gFunc::getPlatString(server_); }},
                 {"hasSaved", [] { return !stored().selectStorage.empty(); }},
                 {"hasNoPlayers", [this] { return model_->tWorshipList.empty(); }}});
    fill();
  }

 private:
  void hideDrops() {
    textEntry::end();
    root_["_gAreaScroll"].hide();
    root_["_gPerpleScroll"].hide();
  }

  // The server chosen is the panel's own, so its line is written again when it changes.
  void pickServer(int64_t server) {
    server_ = server;
    root_.update();
  }

  void buildServers() {
    const PrefabModule look = fabs();
    searchDrops::buildServers(root_["_gAreaScroll"], model_->tJoinArea,
                              {.rowHeight = look.number("serverRowHeight"),
                               .shownRows = static_cast<size_t>(look.number("serverRows")),
                               .fullHeight = look.number("serverDropHeight")},
                              [this](int64_t area) { pickServer(area); });
    gUI::onClick(root_["_btnArea"], [this] {
      const Node drop = root_["_gAreaScroll"];
      drop.setVisible(!drop.isVisible());
    });
  }

  // Runs again after a search for a player, so that the drop includes the entry just noted.
  void buildSaved() {
    std::vector<searchDrops::SavedSearch> saved;
    for (const SavedSearch& entry : stored().selectStorage)
      saved.push_back({entry.userID, entry.name, entry.areaType});
    const PrefabModule look = fabs();
    const double rowHeight = look.number("savedRowHeight");
    const auto height = [rowHeight, shown = look.number("savedRows"),
                         full = look.number("savedDropHeight")](size_t entries) {
      // Grows with the entries until the drop is full. With rows of 50, 4 shown and a full height
      // of 200, 3 entries give 150, and 4 or more give 200.
      return double(entries) >= shown ? full : rowHeight * double(entries);
    };
    searchDrops::buildSaved(root_["_gPerpleScroll"], saved,
                            {.width = look.number("savedWidth"),
                             .rowHeight = rowHeight,
                             .height = height,
                             .numberText = "编号:{1}"},
                            [this](const searchDrops::SavedSearch& entry) {
                              // Picking an entry fills in the number and the server but sends
                              // nothing; the search still waits for the query button. An entry
                              // without an area keeps the server already chosen.
                              root_.input("_inputPlayID").setText(std::to_string(entry.userID));
                              pickServer(entry.areaType.value_or(server_));
                            });
    // Folds the server drop and ends text entry before toggling its own.
    gUI::onClick(root_["_btnPlayDown"], [this] {
      textEntry::end();
      root_["_gAreaScroll"].hide();
      const Node drop = root_["_gPerpleScroll"];
      drop.setVisible(!drop.isVisible());
    });
  }

  // The old rows are cleared first, and the update lets hasNoPlayers follow the new list before
  // the rows are set.
  void fill() {
    const cui::RowList list = root_.list("_tableView");
    list.clearGroup();
    root_.update();
    list.setItems(model_->tWorshipList, {.rowHeight = fabs().number("worshipRowHeight"), .delayRow = 15},
                  [this](Node slot, const WorshipRow& row, int index) { buildRow(slot, row, index); });
  }

  void buildRow(Node slot, const WorshipRow& row, int index) {
    const PrefabModule look = fabs();
    const Prefab item = slot.add(look.create("createWorshiplItem")).as<Prefab>();
    // The closures here and in the buttons keep copies of the row's values, because the next
    // search can replace the model's list while they are still in use.
    item.bind({{"index", [index] { return index; }},
               {"name", [name = row.name] { return name; }},
               {"area", [area = gFunc::getPlatString(row.areaType)] { return area; }},
               {"power", [power = numlib::Y(static_cast<double>(row.power))] { return power; }},
               {"popularity", [popularity = row.popularity] { return popularity; }}});
    const Node head = item["_gHead"];
    const double scale = look.number("headScale");
    head.add(newImage(look.picture("headBg"))).setScale(scale);
    const Node face = head.add(userModel::createHead({row.head.figureID, row.head.officeLV, row.head.honorID,
                                                      row.head.fashionID}))
                          .setScale(scale);
    gUI::onClick(face, [key = row.key()] { gUI::playerInfo({.userID = key.userID, .area = key.areaType}); });
    gUI::onClick(item["_btnWorship"], [this, row] { offerWorship(row); });
  }

  void offerWorship(const WorshipRow& row) {
    // Reported before the check below, so a tap outside the preparation day counts as well.
    gReq::reqClientPoint(worshipPoint, {"1:" + std::to_string(userModel::data().vipLV)});
    if (model_->btnToast()) return say("仅可在备战日膜拜");
    // Read once and passed on, so the price shown in the frame is the one worship compares with
    // the player's gold.
    const int64_t fee = model_->config.base.worshipPrice();
    gNewUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                             .fragment = "元宝",
                             .num = fee,
                             .text1 = "是否使用",
                             .text2 = stringUtil::format("膜拜 {1}？", row.name),
                             .okListener = root_.whileAlive([this, row, fee] { worship(row, fee); })});
  }

  // Checks the day again, as it may have ended while the confirming frame was open. Gold equal to
  // the fee is enough: with a fee of 100, 100 goes through and 99 leads to the recharge.
  void worship(const WorshipRow& row, int64_t fee) {
    if (model_->btnToast()) return say("仅可在备战日膜拜");
    if (fee > userModel::data().gold) return void(gUI::gotoRecharge());
    model_->reqWorshipUser(row.key(), root_.whileAlive([this] {
      // The closing callback takes its own copy of args_, since this object goes with the popup
      // and could not be asked for it afterwards.
      popup_.close([args = args_] { openPanel("worshipped", args); });
    }));
  }

  // Each check ends the search with its own message, so the request goes out only on the
  // preparation day and with a number that could be read.
  void query() {
    gMusic::playEffect("button");
    hideDrops();
    if (model_->btnToast()) return say("仅可在备战日膜拜");
    const PlayerNumber number = readPlayerNumber(root_.input("_inputPlayID").text());
    if (number.kind == PlayerNumber::Kind::notNumber) return say("搜索不到该玩家");
    if (number.kind == PlayerNumber::Kind::invalid) return say("请输入正确的玩家编号！");
    const PlayerKey target{server_, number.value};
    // target is a copy, so a server picked while the request is under way does not change which
    // search is saved.
    model_->reqWorshipList(target, root_.whileAlive([this, target] {
      // A userID of 0 still fetches a list but is not kept as a saved search. Otherwise the name
      // comes from the first row, or is blank when the answer has none.
      if (target.userID != 0) {
        const std::string name = model_->tWorshipList.empty() ? "" : model_->tWorshipList.front().name;
        model_->noteSearch(target, name);
        buildSaved();
      }
      fill();
    }));
  }

  Popup popup_;
  Prefab root_;
  // Kept whole so that the next panel opens with the same parent, model and kind as this one.
  PanelArgs args_;
  std::shared_ptr<HeroPKViewModel> model_;
  int64_t server_ = 0;
};

void showWorshipList(const PanelArgs& args) {
  const Popup popup = gUI::openPopup({.parent = args.parent});
  const Prefab root = popup.add(fabs().create("createWorshipList")).as<Prefab>();
  // Tied to the root node, so the object lives as long as the controls whose callbacks hold its
  // address.
  root.own<WorshipList>(popup, root, args);
}

void showServers(const PanelArgs& args) {
  // The unit is added once after the joined list, not after each server.
  const std::string servers = stringUtil::join(numlib::quSortConnact(args.model->tJoinArea), "、") + "区";
  gNewUI::createMoreAreaView(
      args.parent, servers,
      {.title = fabs().picture("serversTitle"), .top = fabs().number("serversTop"), .frame = 2});
}

const Registered<Panel> list{"worshipList", {showWorshipList}};
const Registered<Panel> servers{"servers", {showServers}};

}  // namespace
}  // namespace heroPK
