/*
 * Shows the certificate for an awarded badge after the badge ranks have been requested. Depending
 * on the badge's mode, the row behind it is either put together from the current player and the
 * tables or searched for in the stored ranks. Both ways end in the same row layout, so one
 * conversion to a BadgeRecord serves them.
 */
#include "gamelib/ceremonies/badgeCeremony.hpp"

#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/awards/badgeNames.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/badgeView.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "model/userModel.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

constexpr int seasonMode = 1, lastFreshMode = 3;

// A row as the badge ranks would hold it.
Value freshRow(const Award& award, const Value& config) {
  const PlayerData& player = userModel::data();
  const Value& quarter = serverData::table("areaQuarterConfig");
  const bool isSeasonal = award.badgeMode == seasonMode;
  const Value& praise = clientData::table("ceremonyTexts")["badgeSpeeches"][award.badgeMode];
  // The order of these fields must stay that of the stored rows. A seasonal badge takes its time
  // and the list after it from the quarter table, others take the award's time and an empty text.
  return Value::list({award.id, isSeasonal ? quarter[7].integer() : award.badgeTime,
                      isSeasonal ? Value::list({quarter[3].integer()}) : Value(""),
                      runtimeData::data().areaType, player.nickName, player.userID, player.officeLV,
                      player.figureID, player.honorID, config["defaultText"].text(praise.text()),
                      player.fashionID});
}

// Finds this user's newest gain of the badge in the current area. The result is absent when no row
// matches.
Value latestStoredRow(const Award& award, const Value& config) {
  const int64_t area = runtimeData::data().areaType;
  Value latest;
  for (const Value& row : storageData::data()["badgeRankList"][area][config["iType"]]) {
    const BadgeRecord gain = BadgeRecord::from(row);
    if (gain.badgeID != award.id || gain.areaID != area || gain.holderID != userModel::data().userID)
      continue;
    // The absent test comes first because there is nothing to convert until a row has matched. The
    // comparison is strict, so of gains at 10, 30 and 30 the first 30 stays.
    if (latest.isAbsent() || gain.gainTime > BadgeRecord::from(latest).gainTime) latest = row;
  }
  return latest;
}

void showCertificate(const BadgeRecord& badge) {
  const Popup popup = openCeremony({.maskAlpha = 1});
  holdFlag(popup, PlayerFlag::isServantBack, false);
  popup.add(userModel::createBadgeImg(badge, userModel::BadgeMode::certificate, true));
  const Prefab caption = popup.add(gFabsMgr("gamelib.ceremonyFabs").create("createBadgeCaption"));
  caption.fill("_txtGain", BadgeNames::of(badge.badgeID).full());
  caption.from({.time = 500ms, .alpha = 0});
}

}  // namespace

void showBadgeCeremony(const Award& award) {
  // The reply may come after the caller has returned, so the award is copied.
  gReq::reqBadgeRank([award] {
    const Value& config = serverData::table("brageConfig")[award.id];
    // Modes 1 to 3 are built fresh; every other mode must already be in the stored ranks.
    const bool isFresh = award.badgeMode >= seasonMode && award.badgeMode <= lastFreshMode;
    const Value row = isFresh ? freshRow(award, config) : latestStoredRow(award, config);
    if (row.isAbsent()) return void(toast("未获取到史册数据"));
    logging::info("randUserData ", row.toJson());
    showCertificate(BadgeRecord::from(row));
  });
}

}  // namespace gUI
