#pragma once

#include <set>

#include "model/servant.hpp"
#include "scene/shared/yamen/records.hpp"
#include "util/fn.hpp"

// What the shared yamen screens ask of the model of the activity on screen. Every yamen activity fills it,
// mostly through `yamen::Battle`.
namespace yamen {

// The state of the player's visits that the shared screens read.
struct YamenData {
  int myServantID = 0;      // -1: no servant of level 60
  int64_t enemyUserID = 0;  // the proposed rival; 0 when none was found
  std::string enemyName;
  std::optional<int64_t> enemyAreaType;
  FightType fightType = FightType::none;
  bool haveAccept = false;  // a visit is running
  bool isCallPreparations = false;
  int64_t nextFightTime = 0;
  int fightTimes = 0, normalTimes = 4, propTimes = 0;
  int64_t yamenIntegral = 0;
  int noReadVisitNum = 0;
  std::vector<int> hadFightList;
  int64_t lastCombo = 0;
  bool haveReceive = false;
  std::vector<int64_t> tWinTimes;  // ascending
  std::optional<Award> tAward;     // the last kill-streak award
  LastChallenge lastChallenge;
  std::vector<NoticeRow> noticeInfo;
  KillInfo killInfo;
  int noticeConditions = 0;  // 0: no condition shown
  std::vector<Protection> protectInfo;
  std::vector<ProtectDuel> enemyProtectInfo;
  int numProtect = 1;
  bool isYaMenShow = false;
  bool isOpenOnekey = false;
  int oneKeyNeedVIP = 0;
  OneKeyResult oneKeyFightInfo;
  bool isActiveOver = false;
  FightInfo fightInfo;
};

struct ReadyArgs {
  FightType fightType = FightType::arrest;
  int64_t enemyUserID = 0;
  int servantID = 0;
  std::optional<int64_t> enemyAreaType;  // the proposed rival's when absent
  std::optional<std::string> enemyName;
  int64_t enemyAllianceID = 0;  // kept with the last challenge, not sent
  std::optional<int> index;     // a notice row's position; no model reads it yet
  // A city war's target; the city of `enemyAreaType` when absent.
  std::optional<int> enemyDynastyID, enemyCityID;
  bool isFromNotices = false;  // sends an empty `noticeDate`
};

struct ProtectArgs {
  int64_t goalUserID = 0;
  int64_t goalAreaType = 0;
  int servantID = 0;
  std::string goalName;
};

struct OneKeyArgs {
  int servantID = 0;
  int autoBuffType = 0;  // 0: buy none; 1 to 3: the level bought on the way
};

using FightDone = Fn<void(bool isOver)>;

// Requests call `done` only from their acknowledgement; a local refusal calls nothing.
class Model {
 public:
  virtual ~Model() = default;

  virtual YamenData& yamenData() = 0;
  const YamenData& yamenData() const { return const_cast<Model*>(this)->yamenData(); }

  virtual void reqRival(Callback done) = 0;
  virtual void reqReady(const ReadyArgs& args, Callback done) = 0;
  virtual void reqEnterPreFight(Callback done) = 0;
  // `index` is the enemy's slot, 1 to 3.
  virtual void reqFight(int index, FightDone done) = 0;
  virtual void reqBuff(int index, const std::vector<BuffPrice>& tAttr, Callback done) = 0;
  virtual void reqOneKeyFight(const OneKeyArgs& args, Callback done) = 0;
  virtual void reqAward(Callback done) = 0;
  virtual void reqProtect(const ProtectArgs& args, Callback done) = 0;
  virtual void reqNotice(Callback done) = 0;

  virtual VisitState getState() const = 0;
  // Empty outside a visit.
  virtual std::string getHaveAccept() const = 0;
  // For a challenge, revenge or chase; those already sent come last.
  virtual std::vector<Servant*> getServantOrder() const = 0;
  virtual std::set<int> isBattle() const = 0;
  virtual std::vector<Servant*> getServantProtect() const = 0;
  virtual int64_t getCurNeedWinNum(int64_t kills) const = 0;
  virtual bool isShowHint(int64_t kills) const = 0;
  // The granted award first, then five decoys.
  virtual Awards getAwardTable(int64_t winNum) const = 0;
  virtual std::vector<BuffPrice> getTempAttribute(int level, bool forOneKey = false) const = 0;
  // Nothing when no price row matches.
  virtual std::optional<bool> buffEnough(int level) const = 0;
  virtual bool getIsFightFirst(int lvOne, int lvTwo, const Fn<int64_t(int64_t)>& randomNext) const = 0;
  virtual std::string getHurtText() = 0;
  // The position of the user's first notice row; a model without notices gives nothing.
  virtual std::optional<int> getNoticeInfoIndex([[maybe_unused]] int64_t userID) const {
    return std::nullopt;
  }
  // Prepares the next duel of a protect chain.
  virtual ProtectStep mappingProtectData() = 0;
};

}  // namespace yamen
