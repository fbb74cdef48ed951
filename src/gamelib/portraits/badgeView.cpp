/*
 * Turns a badge record into a certificate, a card, a small card or a statement of its validity.
 * `createBadgeImg` looks up the configuration of the badge, lets `inWords` join it with the record
 * into a `Badge` of ready texts, and passes that to the builder for the mode. The builders read
 * the worded badge and do not go back to the tables, though the certificate asks `isBadgePast` for
 * the end date. An unknown badge is caught at the lookup, before a builder runs.
 */
#include "gamelib/portraits/badgeView.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/badge.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/numlib.hpp"

using portraits::Badge;
using portraits::BadgeType;

// The first three cells are taken by position and, where the row lacks that position, by name. The
// others are read by position alone, so a new field that chat records name needs `cell` too.
BadgeRecord BadgeRecord::from(const Value& row) {
  const auto cell = [&row](int position, const char* name) -> const Value& {
    return row.has(position) ? row[position] : row[name];
  };
  const Value& extra = cell(3, "AdditionInfo");
  // The extra list counts as a season only when it holds exactly one value: a list with just 5
  // gives season 5, an empty one or one of two values gives 0. The look is read in the order
  // figure, office, honour, fashion from positions 8, 7, 9 and 11; without position 8 the player's
  // own look stands in.
  return {.badgeID = cell(1, "BadgeID").asInt(),
          .gainTime = cell(2, "UpdateTime").integer(),
          .season = extra.size() == 1 ? extra[1].asInt() : 0,
          .areaID = row[4].asInt(),
          .holderName = row[5].text(),
          .holderID = row[6].integer(),
          .holder = row.has(8) ? PlayerLook{row[8].asInt(), row[7].asInt(1), row[9].asInt(), row[11].asInt()}
                               : PlayerLook::own(),
          .speech = row[10].text()};
}

// The effect name is looked up inside the badge's own folder, so the same "open" or "light" can
// look different for each badge.
Node Badge::newEffect(const std::string& effect, Millis time, int loop) const {
  return gUI::createEffectSprite({.name = effect, .time = time, .loop = loop, .loadPath = folder})
      .setAdditive();
}

// The base of the folder goes along with the joined name, so a picture is sought in the same place
// as the effects.
Image Badge::newPicture(std::string_view file) const {
  return newImage({concat(folder.name, "/", file), folder.base});
}

namespace userModel {
namespace {

// Joined from two tables: type, name and seasons belong to the single badge, while speech and
// lifetime are shared by all badges of a type.
struct BadgeConfig {
  BadgeType type;
  std::string name;
  bool hasSeasons, showsSpeech;
  int64_t expiredSeconds;
};

// Gives nothing for an ID that the table does not hold; callers must test for that before they use
// the result.
std::optional<BadgeConfig> configOf(int badgeID) {
  const Value& row = serverData::table("brageConfig")[badgeID];
  if (row.isAbsent()) return std::nullopt;
  const Value& ofType = serverData::table("brageTypeConfig")[row["iType"]];
  return BadgeConfig{BadgeType(row["iType"].asInt()), row["pathinfo"].text(), row["txtType"] == 1,
                     ofType["isText"] == 1, ofType["expiredSeconds"].integer()};
}

// A folder from the badge's pack wins. Otherwise the effects are the defaults of the type, so a
// slide badge without a pack uses "assets/sheet/effect/badge/default2".
Resource effectFolder(int badgeID, BadgeType type) {
  const std::string shipped = "assets/sheet/effect/badge/";
  return gFileCache::findPackFolder(
             {.loadType = gFileCache::LoadType::badge, .zipID = badgeID, .path = concat(shipped, badgeID)},
             "gif")
      .value_or(concat(shipped, "default", static_cast<int>(type)));
}

// A season is worded only if the badge has seasons and the record names one above 0. The views
// take an empty `season` as the sign that there is none.
Badge inWords(const BadgeRecord& record, const BadgeConfig& config) {
  const bool hasSeason = config.hasSeasons && record.season > 0;
  return {.record = record,
          .type = config.type,
          .name = config.name,
          .season = hasSeason ? concat("第", numlib::numberToString(record.season), "赛季") : "",
          .area = gFunc::getPlatString(record.areaID),
          .gainDate = timelib::formatYMDTime(record.gainTime),
          .showsSpeech = config.showsSpeech,
          .folder = effectFolder(record.badgeID, config.type)};
}

// `nameY` is the line from which the others are counted in units of `step`. For a seal, -49 and 25
// put the date at -24, the area at 1 and the holder, with 5 more, at 31.
struct CardLook {
  const char* ink;
  gColor::TextGradient gradient;
  double nameY, step;
};

CardLook cardLook(BadgeType type) {
  using gColor::rgb;
  if (type == BadgeType::scroll) return {"0c0c0b", {rgb(255, 255, 82), rgb(255, 255, 82)}, -70, 28};
  if (type == BadgeType::seal) return {"2d1c02", {rgb(170, 9, 0), rgb(218, 172, 111)}, -49, 25};
  return {"000000", {rgb(132, 15, 3), rgb(205, 72, 0)}, -53, 22};
}

Node createCard(const Badge& badge) {
  auto [ink, gradient, nameY, step] = cardLook(badge.type);
  const Prefab card = gFabsMgr("portraits.badgeFabs").create("createCard", {{"ink", ink}});
  card.insert(1, badgeImg(badge.record.badgeID, BadgeMode::card));
  // Season and name are first set as one text, because its width decides whether they fit on one
  // line.
  const Node name = card["_txtName"].setText(badge.season + badge.name), season = card["_txtSeason"];
  if (!badge.season.empty() && name.width() > 200) {
    // Beyond a width of 200 the season gets a line of its own, and the lines move closer together:
    // season at -50, then date at -10, area at 10 and holder at 35. `nameY` and `step` are
    // therefore changed before the lower lines are placed.
    nameY = -30;
    step = 20;
    name.setText(badge.name);
    season.setText(badge.season).setY(nameY - step);
  }
  // The scroll sets its name at -90 apart from the rest; its lower lines still count from `nameY`,
  // so from -70 they come to -42, -14 and 19.
  name.setY(badge.type == BadgeType::scroll ? -90 : nameY);
  for (const Node text : {name, season}) gColor::setTextGradient(text, gradient);
  card["_txtGained"].setText(badge.gainDate).setY(nameY + step);
  card["_txtArea"].setText(badge.area).setY(nameY + 2 * step);
  card["_txtHolder"].setText(badge.record.holderName).setY(nameY + 3 * step + 5);
  return card;
}

Node createSmallCard(const Badge& badge) {
  const bool hasSeason = !badge.season.empty();
  // The season label is filled only in the prefab chosen for a season, so this choice and the test
  // below must stay the same.
  const Prefab card =
      gFabsMgr("portraits.badgeFabs").create(hasSeason ? "createSmallSeasonCard" : "createSmallCard");
  card.insert(1, badgeImg(badge.record.badgeID, BadgeMode::smallCard));
  if (hasSeason) card["_txtSeason"].setText(badge.season);
  card["_txtName"].setText(badge.name);
  card["_txtGained"].setText(badge.gainDate);
  card.add(badge.newEffect("light", 500ms, 0)).setScale(0.33);
  return card;
}

}  // namespace

// An unknown badge counts as expired with an empty text. A lifetime of 0 or less means permanent.
// Otherwise the end itself is already outside: at exactly `end` the badge is expired.
BadgeValidity isBadgePast(const BadgeRecord& badge) {
  using State = BadgeValidity::State;
  const auto config = configOf(badge.badgeID);
  if (!config) return {};
  if (config->expiredSeconds <= 0) return {State::permanent, "永久"};
  const int64_t end = expiryAfter(badge.gainTime, config->expiredSeconds);
  return {timelib::getCurTime() < end ? State::valid : State::expired, timelib::formatYMDTime(end)};
}

// The number of the mode names both the folder and the image type: a small card of badge 12 uses
// "assets/image/badge/icon3/12.png". Renumbering `BadgeMode` would therefore change the paths.
Node badgeImg(int badgeID, BadgeMode size) {
  const int kind = static_cast<int>(size);
  return gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::badge,
                                      .zipID = badgeID,
                                      .path = concat("assets/image/badge/icon", kind, "/", badgeID, ".png"),
                                      .imgType = kind})
      .node;
}

// Logs the record before the lookup, so that unknown badges appear in the log as well. `noMask`
// counts only for a certificate, where it is turned round into `isPopUp`.
Node createBadgeImg(const BadgeRecord& badge, BadgeMode mode, bool noMask) {
  logging::info("badgedata ", Value::list({badge.badgeID, badge.gainTime, badge.season, badge.areaID,
                                           badge.holderName, badge.holderID})
                                  .toJson());
  const auto config = configOf(badge.badgeID);
  if (!config) return newGroup();
  const Badge worded = inWords(badge, *config);
  if (mode == BadgeMode::certificate) return portraits::createCertificate(worded, !noMask);
  return mode == BadgeMode::card ? createCard(worded) : createSmallCard(worded);
}

}  // namespace userModel
