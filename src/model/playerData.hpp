#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/child.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/skin.hpp"
#include "model/switches.hpp"
#include "model/wife.hpp"

// The parts of the player record. A field of type Value is a row that one feature owns and reads into a
// struct of its own.

struct PlayerIdentity {
  std::string session, guid, nickName, loginAccount;
  int64_t userID = 0;
  int64_t hmVer = 0, hmVer_RC = 0;
  // The configuration version of the last reply, and of the login answer.
  std::string ver, nowMD5;
  // Set by cross-area screens.
  std::optional<int> myArea;
  int areaType = 0;
  // Activity type to the endpoint of its cross-area server.
  std::map<int, std::string> crossUrl;
  // False while the spinner shows.
  bool isNet = true;
  int64_t loopTime = 0, serverTime = 0, enterAppTime = 0, roleCreateTime = 0;
  bool isNewRole = false, isFirstLogin = false, isChangeServerTime = false;
  int isCheckPhone = 0;
};

struct PlayerAttire {
  int figureID = 0, honorID = 0, fashionID = 0, headFrameID = 0, huaAnFigureID = 0;
  int headID = 0, homeThemeID = 0, isVip13ShowBgID = 0;
  std::optional<int> userFigureID, userFashionID;
  // Prop id to itself while it is shown, else to 0.
  std::map<int, int> hasVipProp;
};

struct PlayerStanding {
  int64_t soldier = 0, money = 0, food = 0, gold = 0, exp = 0, star = 0;
  int officeLV = 0, vipLV = 1, moneyLV = 1, foodLV = 1;
  int64_t RMB = 0, dayRecharge = 0;
  // As the attribute queries last computed them.
  int64_t force = 0, brains = 0, political = 0, charm = 0, influence = 0, favor = 0;
  // Campaign progress.
  Value map = Value::list();

  int stage() const { return map[2].asInt(); }
};

struct SkinProp {
  int id = 0;
  int64_t number = 0;
  bool isCollected = false;

  static SkinProp from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3] == 1}; }
};

struct WifeBookRise {
  int wifeID = 0;
  std::vector<SpecialtyValue> rises;
};

struct PlayerHousehold {
  // One object for every configured id, owned or not.
  std::map<int, Servant> servants;
  std::map<int, Wife> wives;
  std::map<int, Prop> props;
  std::map<int, Skin> skins;

  std::map<int, SkinProp> skinProps;
  std::set<int> exileServants, exileWifes;
  // Book id to the owned servants who study it, by id and name.
  std::map<int, std::map<int, std::string>> bookServants;
  // Unlocked during this login, in order.
  std::vector<int> unLockServantList, needShowServantRed;
  std::set<int> servantAddIDIndex;
  // Servant id to the share that the fief adds to his power.
  std::map<int, double> servantFightAdd;
  // Book id to the levels that the academy adds.
  std::map<int, int> tHanlinBookLVAdd;
  std::vector<WifeBookRise> tShowWifeBookUp;
  int64_t wifeBookUnlock = 0, wifeBookUpdate = 0;
  int bookVipLimit = 0, sortTypeServant = 0;
  bool isServantCallPort = false;
  Value wifeSkins = Value::list(), servantSkins = Value::list();

  std::map<int, Child> childs;
  std::set<int> childNotice;
  // By identity: its married children's ids, earliest marriage first, and those that reached a tier.
  std::map<int, std::vector<int>> marriedList, marriedBreakList;
  std::map<int, MarriageBonus> addMarryData;
  int childSeat = 0;
  // A count.
  int isHadAdultChild = 0;
  bool isCallChild = false;
};

struct PlayerAlliance {
  int64_t allianceID = 0;
  int position = 0;
  std::string allianceName;
  int64_t contribution = 0, contributionAll = 0, exp = 0, wealth = 0;
  // While true, an expulsion is not announced.
  bool popOut = false;
};

struct PlayerFief {
  // 1 the monarch, 2 a member, 0 neither.
  int isLeader = 0;
  int64_t countryID = 0;
  std::string countryUserName;
};

struct PlayerCompany {
  PlayerAlliance alliance;
  std::string allianceNotice;
  // Member rows by user id.
  std::map<int64_t, Value> memberData;
  bool isCallMember = false;
  int64_t randomAllianceCoolTime = 0;
  int alreadyCoach = 0, coachLimit = 0;
  int64_t coachTime = 0;

  PlayerFief countryData;
  bool isFirstCountryLogain = true;
  Value tCountryAdd = {
      {"tProducing", Value::list()}, {"tChildView", Value::list()}, {"tPalaceView", Value::list()}};

  // Rows [user id, name] by the id of the list's owner.
  Value tChatBanList = Value::record();
  std::map<int64_t, std::string> tMyBanList;
  bool isHadGetList = false;
  int limitChatLen = 0;
};

struct PlayerNavigation {
  // Cleared while a ceremony or dialog is up; each restores what it found.
  bool isPlay = true, isGuideText = true, isServantBack = true;
  bool gooToastState = false, hadHomeNotice = false, isSkipMapAnimations = false;
  int isShowGameNotice = 0;
  // In a cross-area activity: 1 takes part, 0 watches, 2 not known yet.
  int isPlayer = 2;
  int rankingID = 0, yamenActivity = 0, areaQuarterType = 0;
  std::string areaPropName;
  // The tutorial step last reported; absent when the login answer leaves it out.
  std::optional<int> guideID;
  std::vector<int> tLockScene, tLockGongNeng, isFirstClear;
  bool isYamenGuide = false, isFindGuide = false, isMarryGuide = false, isSutraGuide = false;
  std::vector<int> chapterTab{1, 1};
};

struct RankLimit {
  // 0: no limit.
  int rank = 0;
  bool isMet = false;

  static RankLimit from(const Value& row) { return {row[1].asInt(), row[2].flag(true)}; }
};

struct PlayerLimits {
  int findOpenOfficeLV = 0, cabinetOfficeLv = 0, feastOfficeLv = 0, openDefendCityOfficeLv = 0;
  int sutraOfficeLv = 8, masterOfficeLV = 0, oneGetOfficeLv = 0, battlefieldOfficeLv = 0;
  // Both by event index, from 1.
  std::map<int, int> demonOpenOfficeLV;
  std::map<int, RankLimit> rankLimit;
  int rankLimitVip = 0, oneKeyNeedVIP = 0, OneKeyLimitAwardVip = 0;
  // The contest's pause in hours, the last stand's in minutes; both may hold a fraction. Then minutes.
  double oneKeyLimitTime = 0, oneKeyLimitTimeJuedi = 0;
  int autoLongestTime = 0;
  int collTimeInterval = 300, mailConfigHour = 0;
  // Milliseconds.
  int whiteRunTime = 0;
};

struct PlayerPurchases {
  std::vector<std::string> firstRecharge;
  // Gift id to the times bought or triggered, and to the time of the trigger.
  std::map<int, int> buyRmbGiftTimes, weekGiftTimes, monthGiftTimes, regressionGiftTimes, triggerGiftTriNum;
  std::map<int, int64_t> triggerGiftStamp;
  std::string rmbOrderID = "0";
  // The orders that the waiting dialog is verifying.
  std::vector<std::string> orderList;
  bool isSendMail = false, isGetFund = false;
  Value fundData = Value::list();
};

struct PlayerEvents {
  // Big activity type to the count of each small type.
  std::map<int, std::map<int, int>> newRedInfo;
  Value shareTimes = Value::list(), sevenDayData = Value::list(), sevenDayTime = Value::list();
  Value mvpVoteConfig = Value::list(), backReward, bigParty, landExpandFightID;
  Value buryPoint = Value::record(), behavioData;
  // The banquet being visited.
  std::optional<int64_t> partyID;
  std::string nameBoss;
  int areaBoss = 0;
  int64_t MuserID = 0;
  std::vector<std::string> Downloading;

  std::string isOpenFaqUrl;
  int readState = 0;
  Value nameCheckRule, nameCheckAward = Value::list(), phoneCheckAward = Value::list();
  Value battleRank = Value::list(), badgeRankList = Value::list(), battlefieldRes = Value::list();
  Value kefu = Value::list(), updateState = Value::list(), isGetRedADActive = Value::list();
  Value awardGetInfo = Value::list(), tShowSutraBook = Value::list();
  Value tHomeEunuch = {{"isEnding", 0}, {"isTwoEnding", 0}};
};

// The role's state for one login.
struct PlayerData : PlayerIdentity,
                    PlayerAttire,
                    PlayerStanding,
                    PlayerHousehold,
                    PlayerCompany,
                    PlayerNavigation,
                    PlayerLimits,
                    PlayerPurchases,
                    PlayerEvents,
                    Switches {};
