/*
 * Lets the player type a number, looks that player up on a chosen server, and sends a servant to
 * chase or protect them. A Search object owned by the tab's node keeps the mode, the server and
 * the number last found. build() resets these and lays the tab out anew, at first and again on a
 * change of mode. search() asks the visit book for the player, shows the card and saves the
 * search. act() works from that found player and not from the text in the input, so a lookup has
 * to succeed before it.
 */
#include "scene/shared/yamen/visits/chaseSearch.hpp"

#include <algorithm>
#include <cstdlib>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/text.hpp"
#include "platform/input/textField.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/visits/searchDrops.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "scene/shared/yamen/visits/targetCard.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using yamen::SearchMode, yamen::SearchTarget, yamen::RecentTarget;

constexpr int pickerBackIndex = 20;

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.searchFabs"); }
double number(std::string_view name) { return fabs().number(name); }

const char* ruleOf(SearchMode mode) {
  return mode == SearchMode::chase
             ? "被追捕的玩家将被扣除双倍衙门分数"
             : "目标被复仇、挑战、追捕时，优先挑战援助门客\n保护效果在次日或触发一次论战后失效";
}

// The drop shows up to two saved searches whole, and more in a window a little taller.
double historyHeight(size_t entries) {
  // No entries also gives one row, though searchDrops::buildSaved returns before it asks for a
  // height when nothing is saved.
  const double row = number("historyRow");
  return entries <= 1 ? row : entries == 2 ? 2 * row : number("historyMaxHeight");
}

// Group 0 is left out of the label: area 5 reads "5q" there, and "2f5q" in group 2.
std::string areaBadge(int64_t area) {
  const gFunc::Plat plat = gFunc::getPlat(area);
  return plat.group == 0 ? concat(plat.area, "q") : concat(plat.group, "f", plat.area, "q");
}

class Search {
 public:
  // look_ is filled through book_, so the book must not be null and book_ must stay declared ahead
  // of look_: members are initialised in the order of their declaration.
  Search(Node content, Node dialog, Court court, std::shared_ptr<yamen::VisitBook> book, VisitEnds ends)
      : content_(content),
        dialog_(dialog),
        court_(std::move(court)),
        book_(std::move(book)),
        ends_(std::move(ends)),
        look_(book_->look()) {}

  SearchMode firstMode() const { return look_.modes.empty() ? SearchMode::chase : look_.modes.front(); }

  // May run again on the same content_: the old children go first, and root_ then stands for the
  // new prefab. Node handles taken from an earlier root_ must not be kept across a call.
  void build(SearchMode mode) {
    mode_ = mode;
    // Zero means that no lookup stands. The same number can then be searched again in the new
    // mode, and act() finds no target left from the old one.
    queried_ = 0;
    content_.removeChildren();
    history_ = book_->getStorageDataNumber(mode);
    const bool isChase = mode == SearchMode::chase;
    // An activity that offers servers in both modes picks from them in both.
    const bool isListed = static_cast<bool>(look_.servers);
    const std::vector<int64_t> areas = isListed ? look_.servers(mode) : book_->areaList();
    // A chase starts on the first server offered; protecting, or a chase with no servers, starts
    // on the player's own.
    server_ = isChase && !areas.empty() ? areas.front() : runtimeData::data().areaType;
    // The newest saved search then takes over if it carries a server. Protecting without a server
    // list of its own skips this and stays on the player's own server.
    if (!history_.empty() && (isChase || isListed) && history_.front().areaType)
      server_ = *history_.front().areaType;
    // A single server leaves nothing to choose, so the picker needs at least two.
    const bool hasPicker = (isChase || isListed) && book_->showsServerPicker() && areas.size() > 1;
    // The server picker takes the left of the row, and the input narrows beside it.
    const auto place = [hasPicker](std::string_view alone, std::string_view beside) {
      return number(hasPicker ? beside : alone);
    };
    const double inputX = place("inputX", "pickerInputX");
    root_ = content_.add(
        fabs().create("createTab", {{"inputWidth", place("inputWidth", "pickerInputWidth")},
                                    {"backWidth", place("backWidth", "pickerBackWidth")},
                                    {"inputX", inputX},
                                    {"historyX", inputX + place("historyGap", "pickerHistoryGap")},
                                    {"action", isChase ? "追捕" : "保护"}}));
    // An activity's own rule replaces the standard text for a chase; protecting keeps the standard
    // one.
    root_.bind(bindings(isChase && !look_.chaseRule.empty() ? look_.chaseRule : ruleOf(mode), hasPicker));
    // A search foot line that is set but empty still wins over footLine, and so leaves the foot
    // blank.
    const std::string foot = look_.searchFootLine.value_or(look_.footLine);
    const std::optional<yamen::VisitLook::SearchPlaces>& places = look_.searchPlaces;
    if (isChase && !foot.empty())
      content_.add(newText(foot, {.size = 22, .color = gColor::red}))
          .at(0, places ? places->footY : number("footY"));
    buildModes();
    if (look_.isBareSearch) bare();
    // This lift adds to the one bare() may have made. The action button is placed after the loop,
    // since the loop would otherwise shift it away from actionY.
    if (places) {
      for (const Node child : root_.children()) child.moveBy(0, -places->lift);
      root_["_btnAction"].setY(places->actionY);
    }
    root_.button("_btnServer").onRelease([this, hasPicker] {
      gMusic::playEffect("button");
      textEntry::end();
      if (hasPicker) root_["_gServerList"].setVisible(!root_["_gServerList"].isVisible());
    });
    if (hasPicker) buildServerList(areas);
    buildInput();
    buildHistory();
    root_.button("_btnSearch").onRelease([this] { search(); });
    root_.button("_btnAction").onRelease([this] { act(); });
  }

 private:
  // A look that lists modes decides alone. Without a list a chase is on offer regardless, and
  // protecting depends on the user's switch.
  bool offers(SearchMode mode) const {
    if (!look_.modes.empty()) return std::ranges::find(look_.modes, mode) != look_.modes.end();
    return mode == SearchMode::chase || userModel::data().isOpenProtect.isOn();
  }

  // The modes, the rule, the picker and canAct are fixed when this runs. The server and the
  // history are read through `this`, so they follow server_ and history_ at the next
  // root_.update(). Without a model canAct is false.
  cui::Bindings bindings(std::string rule, bool hasPicker) {
    const bool isBare = look_.isBareSearch;
    const yamen::Model* model = court_.model.get();
    return {{"offersChase", [shows = !isBare && offers(SearchMode::chase)] { return shows; }},
            {"offersProtect", [shows = !isBare && offers(SearchMode::protect)] { return shows; }},
            {"hasRuleBox", [isBare] { return !isBare; }},
            {"rule", [rule = std::move(rule)] { return rule; }},
            {"hasPicker", [hasPicker] { return hasPicker; }},
            {"server", [this] { return gFunc::getPlatString(server_); }},
            {"hasHistory", [this] { return !history_.empty(); }},
            {"canAct", [isOpen = model && !model->yamenData().isActiveOver] { return isOpen; }}};
  }

  void buildModes() {
    const bool allowsProtect = offers(SearchMode::protect);
    const auto pick = [this](cui::CheckBox box, SearchMode mode) {
      box.setChecked(mode == mode_);
      // The box is set checked again because tapping the current mode would otherwise clear it and
      // leave neither mode marked. The rebuild waits for a timer on content_, as build() removes
      // the very box whose handler is still running.
      box.onRelease([this, box, mode](bool) {
        gMusic::playEffect("button");
        textEntry::end();
        box.setChecked(true);
        if (mode != mode_) content_.after(0ms, [this, mode] { build(mode); });
      });
    };
    if (offers(SearchMode::chase)) pick(root_.checkBox("_chkChase"), SearchMode::chase);
    if (allowsProtect) pick(root_.checkBox("_chkProtect"), SearchMode::protect);
  }

  // Without the row of modes and the rule's box the search rides higher, in a shorter panel.
  void bare() const {
    const double lift = number("bareLift");
    for (const Node child : root_.children()) child.moveBy(0, -lift);
    // Set after the loop: this is an absolute place, and the lift would otherwise be added to it.
    root_["_txtRule"].setY(number("bareRuleY"));
  }

  void showServer() const { root_.update(); }

  void buildServerList(const std::vector<int64_t>& areas) {
    searchDrops::buildServers(root_["_gServerList"], areas,
                              {.rowHeight = number("serverRow"),
                               .shownRows = static_cast<size_t>(number("listedServers")),
                               .fullHeight = number("serverListHeight")},
                              [this](int64_t area) {
                                // A number names a player only together with a server, so picking
                                // one drops the last lookup. The same number can then be searched
                                // again, and act() refuses until that is done.
                                server_ = area;
                                queried_ = 0;
                                showServer();
                              });
  }

  void buildInput() {
    const cui::InputField input = root_.input("_input");
    // The newest saved number is filled in but not looked up; the player still has to press
    // search.
    if (!history_.empty()) input.setText(concat(history_.front().userID));
    input.setHandlerFunction([this](cui::InputField::Event event) {
      if (event == cui::InputField::Event::ended) root_["_gHistory"].hide();
      if (event == cui::InputField::Event::began) root_["_gServerList"].hide();
    });
  }

  // Runs in build() and again after a successful lookup, so the drop is emptied first. The update
  // lets hasHistory turn true once the first search is saved.
  void buildHistory() {
    root_["_gHistory"].removeChildren();
    root_.update();
    root_.button("_btnHistory").onRelease([this] {
      gMusic::playEffect("button");
      root_["_gHistory"].setVisible(!root_["_gHistory"].isVisible());
      textEntry::end();
    });
    std::vector<searchDrops::SavedSearch> saved;
    for (const RecentTarget& entry : history_) saved.push_back({entry.userID, entry.name, entry.areaType});
    // An activity's own height function wins over historyHeight, which is wrapped in the same Fn
    // type so that both arms of the choice agree. The width is read from the input's background,
    // so the drop matches the input as it is laid out.
    searchDrops::buildSaved(
        root_["_gHistory"], saved,
        {.width = root_["_imgInputBg"].width(),
         .rowHeight = number("historyRow"),
         .height = look_.savedHeight ? look_.savedHeight : Fn<double(size_t)>(historyHeight)},
        [this](const searchDrops::SavedSearch& entry) {
          root_.input("_input").setText(concat(entry.userID));
          // An entry saved without a server fills in the number and leaves the chosen server
          // alone.
          if (!entry.areaType) return;
          server_ = *entry.areaType;
          showServer();
        });
  }

  void search() {
    gMusic::playEffect("button");
    textEntry::end();
    const std::string typed = root_.input("_input").text();
    // Typed text may pass the range: strtoll then stops at its end where atoll is undefined.
    const int64_t number = std::strtoll(typed.c_str(), nullptr, 10);
    // The player's own number is refused only on the player's own server, as the same number
    // elsewhere can be someone else.
    if (number == userModel::data().userID && server_ == runtimeData::data().areaType)
      return void(gUI::toast("查询对象不能为自己"));
    if (look_.maySearch && !look_.maySearch(number)) return;
    // Text that fails the check also takes down the earlier card and its number, so act() cannot
    // go on with a player who is no longer shown.
    if (!gFunc::isCheck(typed)) {
      gUI::toast("玩家编号不存在");
      root_["_gTarget"].removeChildren();
      queried_ = 0;
      return;
    }
    // queried_ is set only when an answer brings a player, so a number that found nobody can be
    // sent again.
    if (number == queried_) return;
    // Server and mode are copied because the player may change them while the request runs; the
    // search is then saved under what was asked for. The answer is tied to root_, which a rebuild
    // removes, so it does not land in the tab of another mode.
    const int64_t server = server_;
    const SearchMode mode = mode_;
    book_->reqEnemy(number, server, mode, root_.whileAlive([this, number, server, mode] {
      const std::optional<SearchTarget> found = book_->chaseInfo();
      if (!found) return;
      showCard(*found);
      root_["_btnAction"].setGrey(look_.isFoundOut && look_.isFoundOut() ? 1 : 0);
      queried_ = number;
      book_->saveStorageDataNumber({number, found->name, server}, mode);
      // Read back from the book instead of being patched here, so that the drop shows the list as
      // the book keeps it.
      history_ = book_->getStorageDataNumber(mode);
      buildHistory();
    }));
  }

  // An activity's own card replaces the standard one entirely. In the standard card the last two
  // labels and the two values of the array must be changed together: alliance name and score for
  // an alliance yamen, otherwise score and rank. A place that holds no number reads "10000+".
  void showCard(const SearchTarget& target) const {
    const Node holder = root_["_gTarget"];
    holder.removeChildren();
    if (look_.card) return void(holder.add(look_.card(target)));
    const bool isAlliance = book_->isAllianceYamen();
    const Value labels =
        isAlliance
            ? Value{{"l1", "势力："}, {"l2", "门客数量："}, {"l3", "联盟："}, {"l4", "衙门涨幅："}}
            : Value{{"l1", "势力："}, {"l2", "门客数量："}, {"l3", "衙门分数："}, {"l4", "分数排行："}};
    holder.add(createTargetCard(target, labels, areaBadge(target.areaType),
                                isAlliance
                                    ? std::array<Value, 2>{target.allianceName, target.score}
                                    : std::array<Value, 2>{target.score, target.place.numberOr("10000+")}));
  }

  void act() {
    gMusic::playEffect("button");
    textEntry::end();
    const std::optional<SearchTarget> found = book_->chaseInfo();
    // Both are needed: a lookup that still stands and a result in the book. The pointer leads into
    // the local `found`, so it must not be kept beyond this call.
    const SearchTarget* shown = queried_ != 0 && found ? &*found : nullptr;
    // Asked before the check for a missing player, so mayAct has to cope with null and can give
    // its own answer in that case.
    if (look_.mayAct && !look_.mayAct(shown)) return;
    if (!shown) return void(gUI::toast("请输入玩家编号"));
    const bool isChase = mode_ == SearchMode::chase;
    const int64_t target = queried_, area = found->areaType;
    // The picker answers after this call has returned, so its callback holds copies of all it
    // needs and neither `this` nor `found`.
    const Node dialog = dialog_;
    const VisitEnds ends = ends_;
    optionalBox(
        court_,
        {.challengeType = isChase ? PickKind::chase : PickKind::protect,
         .enemyName = found->name,
         .enemyID = target,
         .enemyAreaType = area,
         .txtType = look_.pickerTextType,
         .curSceneLv2 = pickerBackIndex,
         .parent = dialog},
        [court = court_, dialog, ends, target, area, name = found->name](int servantID, const Callback&) {
          yamen::Model* model = court.model.get();
          if (!model) return;
          // The visit starts only from the answer to this request, and only if the dialog is still
          // there by then.
          model->reqReady({.fightType = yamen::FightType::chase,
                           .enemyUserID = target,
                           .servantID = servantID,
                           .enemyAreaType = area,
                           .enemyName = name},
                          dialog.whileAlive([court, dialog, ends] { startVisit(court, dialog, ends); }));
        });
  }

  Node content_, dialog_;
  Court court_;
  std::shared_ptr<yamen::VisitBook> book_;
  VisitEnds ends_;
  yamen::VisitLook look_;
  Prefab root_;
  SearchMode mode_ = SearchMode::chase;
  // queried_ is the number last found, or 0 when there is none to act on.
  int64_t server_ = 0, queried_ = 0;
  // The front entry fills in the input and, where a server may be chosen, the server too.
  std::vector<RecentTarget> history_;
};

}  // namespace

void buildChaseTab(const Court& court, Node content, Node dialog, std::shared_ptr<yamen::VisitBook> book,
                   const VisitEnds& ends) {
  // The handlers hold the Search by `this`, so the tab's own node owns it and both go together.
  const Node tab = content.add(newGroup());
  Search& search = tab.own<Search>(tab, dialog, court, std::move(book), ends);
  search.build(search.firstMode());
}

}  // namespace yamen
