/*
 * Builds the tab of the player's own fief inside a given node. The model reads the declaration
 * first, because the bindings copy it; then the tab and its figure are created, the texts are
 * bound to the model, and the bubble and the two roster buttons are set up. The remaining bindings
 * read the model through references, so the model must outlive the tab. An unseen appointment
 * opens its edict last, once the tab stands.
 */
#include "scene/active/country/screens/myFief.hpp"

#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/country/screens/appointEdict.hpp"
#include "scene/active/country/screens/memberList.hpp"
#include "scene/active/country/screens/officialList.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr Millis bubbleShown = 5000ms, bubbleFade = 1000ms;

// Numbers the lines from 1 and ends each with a line break, so {"a", "b"} gives "1.a", a break,
// "2.b" and a break.
std::string welfareText(const std::vector<std::string>& lines) {
  if (lines.empty()) return "无";
  std::string text;
  for (size_t at = 0; at < lines.size(); ++at) text += concat(at + 1, ".", lines[at], "\n");
  return text;
}

void showDeclaration(Prefab tab, const std::string& declaration) {
  if (declaration.empty()) return;
  const Node bubble = tab["_gBubble"];
  animations::popIn(bubble);
  // The bubble is faded but not removed: after five seconds it takes one more to reach alpha 0 and
  // stays in the tab.
  Sequence(tab).wait(bubbleShown).to(bubble, {.time = bubbleFade, .alpha = 0}).play();
}

bool hasRosters(const CountryViewModel& model) { return model.countryInfo.id > 0; }

void wireRosters(Prefab tab, CountryViewModel& model, int64_t memberCap) {
  if (!hasRosters(model)) return;
  // Over the whole screen, its rule button included.
  const Node screen = tab.parent().parent();
  gUI::onClick(tab["_btnMembers"], [screen, &model, memberCap] {
    // The list opens in the callback of the request for page 1, so it is not built before the
    // model has answered.
    model.reqMember(
        1, screen.whileAlive([screen, &model, memberCap] { showMemberList(screen, model, memberCap); }));
  });
  gUI::onClick(tab["_btnOfficials"], [screen, &model] {
    model.reqEnterOfficial(screen.whileAlive([screen, &model] { showOfficialList(screen, model, {}); }));
  });
}

// The declaration and the rosters' buttons stay as the tab was built, since their events are wired then.
cui::Bindings tabBindings(const CountryViewModel& model, int64_t memberCap) {
  // Lambdas that capture this reference read the fief each time they are evaluated, while those
  // with an initialiser keep the value from when the tab was built.
  const OwnFief& fief = model.countryInfo;
  const auto hasMonarch = [&fief] { return fief.myQufu != 0; };
  return {
      {"declaration", [said = fief.declaration] { return said; }},
      {"hasDeclaration", [isSaid = !fief.declaration.empty()] { return isSaid; }},
      {"hasRosters", [shown = hasRosters(model)] { return shown; }},
      {"name", [&fief] { return fief.name; }},
      {"leader",
       [&fief, hasMonarch] { return hasMonarch() ? "君主：" + fief.leaderName : defaultFiefCaption; }},
      {"hasMonarch", hasMonarch},
      {"server", [&fief] { return gFunc::getPlatString(fief.myQufu); }},
      {"members",
       [&model, &fief, memberCap] {
         // A player with country ID 0 sees a configured text instead of a count. Otherwise 37
         // members under a cap of 200 show as "37/200", where the cap stays as it was at creation.
         const bool isDefault = userModel::data().countryData.countryID == 0;
         return isDefault ? concat(model.config.at(5)) : concat(fief.pNum, "/", memberCap);
       }},
      {"wealth", [&fief] { return numlib::Y(static_cast<double>(fief.wealth)); }},
      {"welfare", [&model, &fief] { return welfareText(getTextActiveInfo(model.config, fief.activeInfo)); }},
      {"footnote", [&model] { return model.config.base[12].text(); }},
      {"hasFootnote", [&model] { return model.config.base[12].isPresent(); }}};
}

}  // namespace

void createMyCountryTab(Node content, CountryViewModel& model) {
  model.readOwnDeclaration();
  const OwnFief& fief = model.countryInfo;
  const Prefab tab = content.add(gFabsMgr("active.countryView.countryViewFabs").create("createMyCountryTab"));
  // Only the figure comes from the fief's data here; office level, honor and fashion are fixed.
  const PlayerLook look{.figureID = fief.YF[1].asInt(1), .officeLV = 1, .honorID = 0, .fashionID = 888};
  tab["_gFigure"].add(userModel::createBody(look));
  const int64_t members = model.memberCap();
  bindToModel(model, tab, tabBindings(model, members));
  showDeclaration(tab, fief.declaration);
  wireRosters(tab, model, members);
  if (model.tIsExistInfo.isUnseen && model.tIsExistInfo.post > 0) {
    // The edict hangs on the content's parent, so it isn't a child of the tab or of the node that
    // holds it.
    showAppointEdict(content.parent(), model,
                     {.old = model.tIsExistInfo.previous, .ID = model.tIsExistInfo.post});
  }
}

}  // namespace country
