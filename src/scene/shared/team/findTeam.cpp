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

constexpr double teamRowHeight = 135, areaRowHeight = 50;

class Finder {
 public:
  Finder(const Host& host, Popup popup, FinderOptions options)
      : host_(host),
        popup_(popup),
        options_(std::move(options)),
        root_(popup.add(createPiece(isCard() ? "createSearch" : "createFinder"))) {
    root_["_txtAreaCaption"].setText(options_.areaCaption);
    root_["_txtCaptainCaption"].setText(options_.captainCaption);
    popup.mask().onTap([] { return textEntry::end(), true; });
    const bool mayQuery = !options_.queriesWhileFormingOnly || host.model->stage() == Stage::forming;
    gUI::onClick(root_["_btnQuery"].setVisible(mayQuery), [this] { query(); });
    listAreas();
    if (isCard()) {
      connectClose({"_btnCancel", "_btnClose"});
      return;
    }
    gUI::onClick(root_["_btnClose"], [popup] {
      textEntry::end();
      popup.removeSelf();
    });
    root_["_txtNone"].setVisible(host.model->mRanko.empty());
    root_.list("_list").setItems(
        host.model->mRanko, {.rowHeight = teamRowHeight, .delayRow = 10},
        [this](Node slot, const Listing& team, int place) { addRow(slot, team, place); });
  }

 private:
  bool isCard() const { return options_.form == FinderOptions::Form::card; }

  void connectClose(std::initializer_list<const char*> tags) const {
    for (const char* tag : tags) {
      root_.button(tag).onRelease([popup = popup_] {
        textEntry::end();
        popup.close();
      });
    }
  }

  void listAreas() {
    const std::vector<int64_t>& areas = host_.model->areaList;
    if (!areas.empty()) selectArea(areas.front());
    const Node menu = root_["_gAreas"];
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
    const char* rowBuilder = isCard() ? "createAreaButton" : "createAreaRow";
    root_.list("_listAreas")
        .setItems(areas, {.rowHeight = areaRowHeight}, [this, rowBuilder](Node slot, int64_t area, int) {
          const Prefab row = slot.add(createPiece(rowBuilder));
          row["_txtArea"].setText(gFunc::getPlatString(area));
          gUI::onClick(row, [this, area] { selectArea(area); });
        });
  }

  void selectArea(int64_t area) {
    area_ = area;
    root_["_gAreas"].hide();
    root_["_txtArea"].setText(gFunc::getPlatString(area));
  }

  void addRow(Node slot, const Listing& team, int place) const {
    const Prefab row = slot.add(createPiece("createListingRow"));
    row["_txtPlace"].setText(place);
    const Node name = row["_txtTeam"].setText(team.name);
    row["_line"].setWidth(name.width());
    row.fill("_txtCount", team.memberCount, host_.model->limitNum);
    row.fill("_txtCaptain", team.captainName);
    row.fill("_txtPower", numlib::Y(team.power));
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
    if (!parseNumber(number.text())) return (void)gUI::toast(options_.notNumber);
    if (!gFunc::isCheck(number)) return (void)gUI::toast("队伍不存在");
    const PlayerKey captain{number.integer(), area_};
    if (isCard()) {
      return host_.model->reqCaptain(captain, popup_.whileAlive([this] {
        if (host_.model->lookedUpCard.exists()) return showTeamCard(host_, popup_, options_);
        gUI::toast("队伍不存在");
      }));
    }
    lookUp(host_, captain, popup_, [this] {
      root_["_gBody"].removeChildren();
      root_["_gBody"].add(createQueryResult(host_, popup_));
    });
  }

  const Host host_;
  const Popup popup_;
  const FinderOptions options_;
  const Prefab root_;
  int64_t area_ = 0;
};

}  // namespace

void showRecommendedTeams(const Host& host, const FinderOptions& options) {
  host.model->inquire(host.view.whileAlive([host, options] {
    const Popup popup = options.form == FinderOptions::Form::card
                            ? openPanel(host.view)
                            : openPanel(host.view, {.motion = PopupOptions::Motion::none});
    popup.own<Finder>(host, popup, options);
  }));
}

}  // namespace team
