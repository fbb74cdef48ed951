/*
 * Finds a team to join, in one of two forms: a small card that looks up a captain, or a panel that
 * also lists recommended teams. The recommended teams are requested before the pop-up opens, and
 * the pop-up then owns the finder, whose callbacks use it. The layout is filled by bindings that
 * read the model and the chosen area, so changing the area takes an update to show. A query takes
 * the captain's number with the chosen area and shows a team card or a result in the panel's body.
 */
#include "cUI/tap.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "platform/input/textField.hpp"
#include "scene/shared/team/pieces.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace team {
namespace {

class Finder {
 public:
  Finder(const Host& host, Popup popup, FinderOptions options)
      : host_(host),
        popup_(popup),
        options_(std::move(options)),
        root_(popup.add(isCard() ? createPiece(host.look, "createSearch") : createPiece("createFinder"))) {
    popup.mask().onTap([this] {
      textEntry::end();
      if (options_.maskShutsAreas) root_["_gAreas"].hide();
      return true;
    });
    gUI::onClick(root_["_btnQuery"], [this] { query(); });
    const std::vector<int64_t>& areas = host.model->areaList;
    // Set before the bindings are connected, which show its name. Without servers it stays 0 and
    // the chosen area is shown as empty text.
    if (!areas.empty()) area_ = areas.front();
    root_.bind(bindings(), rowHooks());
    connectAreaMenu();
    if (isCard()) {
      connectClose({root_["_btnCancel"], closeButton(host.look, root_)});
      return;
    }
    gUI::onClick(root_["_btnClose"], [popup] {
      textEntry::end();
      popup.removeSelf();
    });
  }

 private:
  bool isCard() const { return options_.form == FinderOptions::Form::card; }

  void connectClose(std::initializer_list<Node> buttons) const {
    for (const Node button : buttons) {
      gUI::onRelease(button, [popup = popup_] {
        textEntry::end();
        popup.close();
      });
    }
  }

  cui::Bindings bindings() const {
    const TeamModel& model = *host_.model;
    // Settled once, when the finder is made. The other bindings read the model or the options each
    // time they run.
    const bool mayQuery = !options_.queriesWhileFormingOnly || model.stage() == Stage::forming;
    cui::Bindings bindings{
        {"areaCaption", [this] { return options_.areaCaption; }},
        {"captainCaption", [this] { return options_.captainCaption; }},
        {"mayQuery", [mayQuery] { return mayQuery; }},
        {"chosenArea", [this] { return host_.model->areaList.empty() ? "" : gFunc::getPlatString(area_); }},
        {"areas", [this] {
           return cui::rowsOf(host_.model->areaList, [](int64_t area) -> Value {
             return {{"area", area}, {"areaName", gFunc::getPlatString(area)}};
           });
         }}};
    // The card has no list of teams, so neither its bindings nor its row hooks mention one.
    if (isCard()) return bindings;
    bindings.emplace_back("hasNoTeams", [this] { return host_.model->mRanko.empty(); });
    bindings.emplace_back("teams", [this] {
      return cui::rowsOf(host_.model->mRanko, [this](const Listing& team, size_t index) -> Value {
        // One flag drives both states, so a row offers either to apply or shows that it has been
        // done, never both.
        const bool hasLapsed = host_.model->isRefreshOver(team.captain);
        return {{"place", static_cast<int64_t>(index) + 1},
                {"team", team.name},
                {"count", team.memberCount},
                {"limit", host_.model->limitNum},
                {"captain", team.captainName},
                {"power", numlib::Y(team.power)},
                {"mayApply", hasLapsed},
                {"hasApplied", !hasLapsed}};
      });
    });
    return bindings;
  }

  cui::RowHooks rowHooks() {
    cui::RowHooks hooks{{"areas", [this](Prefab row, const Value& record) {
                           // The area's number is taken from the record now and kept by value, so
                           // the tap does not need the record later.
                           gUI::onClick(row, [this, area = record["area"].integer()] { selectArea(area); });
                         }}};
    if (!isCard())
      hooks.emplace_back("teams", [this](Prefab row, const Value& record) { connectRow(row, record); });
    return hooks;
  }

  // The area menu opens and shuts with a tap on the chosen area, and shuts as the number is typed.
  void connectAreaMenu() const {
    const Node menu = root_["_gAreas"];
    // Ends typing as well, so the keyboard and the menu are not open together.
    const auto toggle = [menu] {
      textEntry::end();
      menu.setVisible(!menu.isVisible());
    };
    gUI::onClick(root_["_btnAreas"], toggle);
    gUI::onClick(root_["_txtArea"], toggle);
    using Event = cui::InputField::Event;
    root_.input("_inputCaptain").setHandlerFunction([menu](Event event) {
      if (event == Event::began) menu.hide();
    });
  }

  void selectArea(int64_t area) {
    area_ = area;
    root_["_gAreas"].hide();
    // Needed for the bindings to show the new area's name.
    root_.update();
  }

  // The team's name underlines itself and opens its sheet.
  void connectRow(Prefab row, const Value& record) const {
    // Undoes the + 1 of the "place" binding: the first team has place 1 and is read at index 0.
    // The reference is for this call alone, and the tap below copies the captain.
    const Listing& team = host_.model->mRanko.at(static_cast<size_t>(record["place"].integer() - 1));
    const Node name = row["_txtTeam"];
    // The line is as wide as the name, so the name must already be filled in.
    row["_line"].setWidth(name.width());
    gFunc::setTap(name, [this, captain = team.captain] {
      textEntry::end();
      showTeamInfo(host_, captain, popup_);
    });
    connectApply(host_, row, team.captain, team.name, popup_);
  }

  void query() const {
    textEntry::end();
    root_["_gAreas"].hide();
    const Value number = root_["_inputCaptain"].text();
    // Two checks come before any request. Text that does not parse as a number gets the caller's
    // own message, and a number that fails isCheck is reported as a team that does not exist.
    if (!parseNumber(number.text())) return (void)gUI::toast(options_.notNumber);
    if (!gFunc::isCheck(number)) return (void)gUI::toast("队伍不存在");
    const PlayerKey captain{number.integer(), area_};
    if (isCard()) {
      // The answer itself does not say whether a team was found, so the card that the model stored
      // is asked.
      return host_.model->reqCaptain(captain, popup_.whileAlive([this] {
        if (host_.model->lookedUpCard.exists()) return showTeamCard(host_, popup_, options_);
        gUI::toast("队伍不存在");
      }));
    }
    lookUp(host_, captain, popup_, [this] {
      // Clears the list or an earlier result, so that results do not pile up.
      root_["_gBody"].removeChildren();
      root_["_gBody"].add(createQueryResult(host_, popup_));
    });
  }

  // The order of these members matters: root_ is made with isCard, which reads options_, and is
  // added to popup_, so it has to come after both.
  const Host host_;
  const Popup popup_;
  const FinderOptions options_;
  const Prefab root_;
  int64_t area_ = 0;
};

}  // namespace

void showRecommendedTeams(const Host& host, const FinderOptions& options) {
  // Tied to the view, as the pop-up does not exist yet. The host and the options are copied
  // because the answer may come after this call has returned.
  host.model->inquire(host.view.whileAlive([host, options] {
    // The list of teams keeps the darker dim of a pop-up.
    const Popup popup = options.form == FinderOptions::Form::card
                            ? openPanel(host, host.view)
                            : openPanel(host.view, {.motion = PopupOptions::Motion::none});
    popup.own<Finder>(host, popup, options);
  }));
}

}  // namespace team
