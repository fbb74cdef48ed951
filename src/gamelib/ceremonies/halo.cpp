/*
 * Shows the page on which a set of servants, or a single servant's set, reaches a new bonus level.
 * A row of the halo table is read into a HaloSet, which decides the figures, the numbers, the
 * particles and where the strip stands. The play flag is lowered while the page is open and, if
 * wanted, raised again on closing. A second entry point finds a set's tag from a servant type.
 */
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/queries.hpp"
#include "tools/animations.hpp"
#include "tools/particleDesigner.hpp"
#include "util/counts.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

struct HaloSet {
  int tag;
  std::string name, label;
  int64_t step;  // percent a level
  int servantType;
  std::vector<int> members;  // from the back row to the front; none when the set is one servant's
  bool hasSetArt;
  double stripAlpha;
  std::string sparks, stripSparks;

  static HaloSet from(int tag, const Value& row) {
    const auto design = [&](int which) {
      return concat("assets/particle/", row["particles"][which], ".json");
    };
    return {tag,
            row["name"].text(),
            row["label"].text(),
            countFrom(row["step"]),
            row["servantType"].asInt(),
            userModel::idsFrom(row["members"]),
            row["hasSetArt"].flag(),
            row["stripAlpha"].number(1),
            design(1),
            design(2)};
  }

  // For a set with members the given level is ignored and the number of owned servants of the type
  // counts. With five members, owning 0 gives level 1, owning 3 gives 3 and owning 7 gives 5.
  int64_t level(int given) const {
    if (members.empty()) return given;
    return std::clamp<size_t>(userModel::getExistServantByType(servantType).size(), 1, members.size());
  }
};

Node fullBody(int servantID) {
  const Servant* servant = userModel::servant(servantID);
  // A servant the user does not own is drawn with skin 0.
  return servantModel::createFullBody(servantID, servant ? servant->skinID : 0);
}

// Left and right in turn, from the outside in, so that the last stands in front.
Point placeOf(int slot, int count) {
  // slot / 2 is a whole-number division, so slots go in pairs. With five figures the slots stand
  // at x -248, 248, -124, 124 and 0, and at y -50, -50, -25, -25 and 0.
  const double fromMiddle = (count - 1) / 2.0 - slot / 2;
  return {(slot % 2 == 0 ? -1 : 1) * fromMiddle * 620 / count, -fromMiddle * 25};
}

void showMembers(Node stand, const HaloSet& set, int newcomer) {
  std::vector<int> members = set.members;
  // The last slot is the front one, so the newcomer trades places with whoever holds it. Figures
  // with set art keep the table's order, and a newcomer outside the set changes nothing. The swap
  // works on a copy of the members.
  if (const auto found = std::ranges::find(members, newcomer); !set.hasSetArt && found != members.end()) {
    std::swap(*found, members.back());
  }
  int slot = 0;
  for (const int id : members) {
    const Node figure =
        set.hasSetArt ? Node(servantModel::createSetBody(id, set.tag)) : fullBody(id).setScale(0.7);
    stand.add(figure).at(placeOf(slot++, std::ssize(members))).moveBy(0, set.hasSetArt ? -220 : -170);
    // Members still to be won are shown in grey, so the line-up is always complete.
    if (!userModel::ownsServant(id)) gColor::setGray(figure);
    if (id == newcomer) animations::seal(figure);
  }
}

void showFigures(Node stand, const HaloSet& set, int newcomer) {
  constexpr int offCentreServant = 77;
  if (!set.members.empty()) return showMembers(stand, set, newcomer);
  const Node figure =
      set.hasSetArt ? Node(servantModel::createSoloSetBody(newcomer, set.tag)) : fullBody(newcomer);
  // One servant's set art is moved 70 to the right; other figures stand at 0.
  stand.add(figure).at(set.hasSetArt && newcomer == offCentreServant ? 70 : 0, -260);
}

void showBonus(Prefab page, const HaloSet& set, int64_t level) {
  page["_txtSet"].setText(set.name);
  page["_txtLabel"].setText(set.label);
  // The old values are derived from the new level, not stored. Level 3 with a step of 5 shows 2 to
  // 3 and 10 to 15.
  page.fill("_txtOldLv", level - 1);
  page.fill("_txtNewLv", level);
  page.fill("_txtOldBonus", (level - 1) * set.step);
  page.fill("_txtNewBonus", level * set.step);
  animations::seal(page["_imgBanner"]);
  // The texts slide in only when the title's animation has finished.
  animations::seal(page["_imgTitle"], {.onComplete = [page] {
                     for (const Node text : page["_gTexts"].children())
                       animations::slideIn(text, {.time = 250ms});
                   }});
}

}  // namespace

Popup upgradeHalo(int setTag, int level, int servantID, std::optional<bool> isPlayAfter) {
  const Value& row = clientData::table("haloSets")[setTag];
  // An unknown tag returns an empty popup before the play flag is touched, so there is nothing to
  // restore.
  if (row.isAbsent()) {
    logging::error("No set has the tag ", setTag);
    return {};
  }
  const HaloSet set = HaloSet::from(setTag, row);
  // The flag has to be read before it is lowered on the next line. A value given by the caller
  // takes precedence over it.
  const bool resumes = isPlayAfter.value_or(userModel::data().isPlay);
  setFlag(PlayerFlag::isPlay, false);
  const Popup popup =
      openCeremony({.maskAlpha = 0.9, .armDelay = 1s, .closeDelay = 100ms, .onClose = [resumes] {
                      if (resumes) setFlag(PlayerFlag::isPlay, true);
                    }});

  const Prefab page = popup.add(gFabsMgr("gamelib.servantCeremonyFabs").create("createHalo", row));
  if (set.hasSetArt && !set.members.empty()) page["_gStrip"].setY(900);
  page["_imgStrip"].setAlpha(set.stripAlpha);
  page["_gSparks"].add(particleDesigner::newEmitter(set.sparks));
  page["_gStrip"].add(particleDesigner::newEmitter(set.stripSparks));
  animations::circle(page["_imgLight"], 15s);
  showFigures(page["_gFigures"], set, servantID);
  showBonus(page, set, set.level(level));
  return popup;
}

std::optional<int> haloTagOf(int servantType) {
  for (const auto& [tag, row] : clientData::table("haloSets").fields()) {
    // If several sets share a servant type, the first in the table's order is returned.
    if (row["servantType"] == servantType) return tag.asInt();
  }
  return std::nullopt;
}

}  // namespace gUI
