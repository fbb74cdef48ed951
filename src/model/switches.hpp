/*
 * Declares the feature switches from three macro lists, grouped by the state a switch has before
 * anything is read into it. Each list takes a macro `X` and applies it to its names, so one
 * expansion declares the members of `Switches` and another builds the table behind `all()`. Code
 * that knows a switch uses the member directly; code that holds only its name as text goes through
 * `switchNamed`. Adding a name to one list is enough for both.
 */
#pragma once

#include <span>
#include <string_view>

#include "model/switch.hpp"

// Each switch is named once, here: the lists declare the members and let the login answer find them by name.
// clang-format off
#define SWITCHES_STARTING_ON(X) \
  X(isOpenAllianceFight) X(isOpenCrossRealmRank) X(isOpenFeast) X(isOpenNewNotice) X(isOpenServantHonor) \
  X(isOpenTaofa) X(isOpenTrade) X(isOpenWelfare) X(isShowCafe)

// The names become text as they are spelled here, so a changed letter breaks the match with a name
// that arrives from outside. `X(isVip)` turns into a member `isVip` that starts off and a table
// entry named isVip. A name may stand in just one of the three lists, since a second would declare
// the member twice.
#define SWITCHES_STARTING_OFF(X) \
  X(grayCloth) X(isAreaQuarter) X(isCreateFirstSevenDay) X(isFirstChat) X(isHadMarriageChild) \
  X(isJuediOnekey) X(isMultiUseHuangC) X(isOpenAcademy) X(isOpenADActive) X(isOpenAlliance) \
  X(isOpenAllianceAssign) X(isOpenAllianceBuild) X(isOpenAllianceChat) X(isOpenAllianceMass) \
  X(isOpenAllianceNotice) X(isOpenaptitude) X(isOpenAptitudeArea) X(isOpenAreaChat) X(isOpenAreaImperial) \
  X(isOpenAreaRootDemon) X(isOpenAreaYaMen) X(isOpenAutoBuild) X(isOpenAutoFight) X(isOpenAutoFightBoss) \
  X(isOpenBattleField) X(isOpenBattleRankGuanYuan) X(isOpenBattleRankShangYuan) X(isOpenBattleRankShuYuan) \
  X(isOpenBlackList) X(isOpenBookFive) X(isOpenBuryPoint) X(isOpenCabinet) X(isOpenCDKey) X(isOpenChat) \
  X(isOpenClanHall) X(isOpenCountry) X(isOpenCrossBadgeRank) X(isOpenCrossChat) X(isOpenCrossLineRank) \
  X(isOpenDanmu) X(isOpenDeath) X(isOpenEliteBoss) X(isOpenFaq) X(isOpenFeastJoinFormat) \
  X(isOpenFightSkip) X(isOpenFirst7day) X(isOpenFiveUse) X(isOpenFund) X(isOpenGongNent) \
  X(isOpenGreetings) X(isOpenHoraseRace) X(isOpenHuanYiFang) X(isOpenImperial) X(isOpenJoinGroup) \
  X(isOpenJueDiYaMen) X(isOpenLimitChat) X(isOpenLingyange) X(isOpenMvpVote) X(isOpenNewAcademy) \
  X(isOpenNewAptitudeRank) X(isOpenNewAreaYamen) X(isOpenNewAttributeRank) X(isOpenNewFavorRank) \
  X(isOpenNewFight) X(isOpenNewPlot) X(isOpenOneAreaYamen1) X(isOpenOneAreaYamen2) X(isOpenOneAreaYamen3) \
  X(isOpenOneAreaYamen4) X(isOpenOneAreaYamen5) X(isOpenOneComplex) X(isOpenPalaceAchieve) \
  X(isOpenPushMessige) X(isOpenQinJia) X(isOpenServantIntensify) X(isOpenServantRank) X(isOpenServantRing) \
  X(isOpenServantSkin) X(isOpenServantTen) X(isOpenShareGift) X(isOpenStrip) X(isOpenSutra) \
  X(isOpenSYOneKeyXX) X(isOpenTabled) X(isOpenThirdPalace) X(isOpenUnionClash) X(isOpenUpdate) \
  X(isOpenVip11) X(isOpenVip12) X(isOpenVip13) X(isOpenVip14) X(isOpenVip15) X(isOpenVip16) X(isOpenVip17) \
  X(isOpenVip18) X(isOpenVX) X(isOpenWar) X(isOpenWifeBook) X(isOpenWifeIdentity) X(isOpenWifeRing) \
  X(isOpenWifeSkin) X(isOpenWifeTen) X(isOpenYamenChase) X(isOpenYearCard) X(isPlayAnimation) \
  X(isShowDanmu) X(isShowProb) X(isTwohundredDays) X(isUnionOnekey) X(isVip) X(isVip13ShowBg) \
  X(isVip14ShowBg)

// These start neither on nor off: until a value arrives, `isOn()` and `isOff()` are both false.
// Each line but the last needs its closing backslash, and a line comment inside a list would
// swallow the names after it.
#define SWITCHES_STARTING_ABSENT(X) \
  X(isActiveMaster) X(isAutoMonthCard) X(isCardFreeBoss) X(isCardFreeBuild) X(isNewJuediOnekey) \
  X(isOpenAllianceAptitude) X(isOpenAllianceAttr) X(isOpenAllianceFavor) X(isOpenAllianceWar) \
  X(isOpenAllianceYamen) X(isOpenAllServerShopping) X(isOpenAntiFraud) X(isOpenAptitudeRank) \
  X(isOpenAreaAttrRank) X(isOpenAreaFavorRank) X(isOpenAreaHorse) X(isOpenAreaMultiActive) \
  X(isOpenAreaWhite) X(isOpenAreaYamenRank) X(isOpenChristmasActive) X(isOpenChuHan) X(isOpenClothChange) \
  X(isOpenCoachSum) X(isOpenCrossLineChat) X(isOpenDeadRising) X(isOpenDeadRisingArea) X(isOpenDefendCity) \
  X(isOpenDrawAward) X(isOpenFilterSutraMsg) X(isOpenHeadChange) X(isOpenJueWeiTiggerGift) \
  X(isOpenLaunchSkin) X(isOpenLimitWelfare) X(isOpenLuckyBuy) X(isOpenMahjong) X(isOpenMaster) \
  X(isOpenNavigation) X(isOpenNewFeast) X(isOpenNewJueDiYaMen) X(isOpenOfficalBanquet) \
  X(isOpenOfficalBanquetArea) X(isOpenOneGetAward) X(isOpenProtect) X(isOpenQintian) X(isOpenQintianArea) \
  X(isOpenRaiseArmy) X(isOpenRaiseArmyOneKeyPao) X(isOpenRaiseArmyShiLian) X(isOpenRefute) \
  X(isOpenRefuteOneKey) X(isOpenRegression) X(isOpenShow) X(isOpenShowMan) X(isOpenSummit) X(isOpenVip19) \
  X(isOpenVip20) X(isOpenWantStrong) X(isOpenWarLords) X(isOpenWhite) X(isOpenYingtian) X(isRmbSummitGift) \
  X(isWeballPpowerful) X(openFindChouheung) X(openHeroPK) X(openMvpVoteTuning)

struct Switches {
// Defined anew for each list, because the starting state differs, and undefined in between,
// because a macro may not be redefined with another body.
#define DECLARE(name) Switch name = Switch::on;
  SWITCHES_STARTING_ON(DECLARE)
#undef DECLARE
#define DECLARE(name) Switch name = Switch::off;
  SWITCHES_STARTING_OFF(DECLARE)
#undef DECLARE
#define DECLARE(name) Switch name;
  SWITCHES_STARTING_ABSENT(DECLARE)
#undef DECLARE

  struct Named {
    // Points at a string literal, which lasts as long as the program.
    std::string_view name;
    // Not tied to an object, so one table serves every `Switches`; it is applied with `this->*`.
    Switch Switches::*member;
  };
  static std::span<const Named> all();
  // For tables that name their switch. An unknown name is absent.
  Switch switchNamed(std::string_view name) const;
};
// clang-format on
