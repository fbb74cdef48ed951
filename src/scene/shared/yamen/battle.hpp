#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/shared/yamen/model.hpp"
#include "util/mathlib.hpp"

// The part of a yamen activity's model that every activity shares: visit state, kill streaks, buffs, the
// duel mappings and the visit requests. An activity gives its request codes and request scope, and overrides
// a hook where its rules differ.
namespace yamen {

struct Code {
  const char* cmd = "";
  bool isGuarded = false;  // a refusal is followed by the recovery
  bool isOwnArea = false;  // sent for the player's own yamen, where the activity tells the two apart
};

struct Codes {
  Code rival, preFight, ready, fight, buff, award, notice, oneKey, protect;
};

class Battle : public ViewModel, public Model {
 public:
  YamenData data;

  YamenData& yamenData() override { return data; }

  void reqReady(const ReadyArgs& args, Callback done) override;
  void reqEnterPreFight(Callback done) override;
  void reqFight(int index, FightDone done) override;
  void reqBuff(int index, const std::vector<BuffPrice>& tAttr, Callback done) override;
  void reqOneKeyFight(const OneKeyArgs& args, Callback done) override;
  void reqAward(Callback done) override;
  void reqProtect(const ProtectArgs& args, Callback done) override;
  void reqNotice(Callback done) override { reqNoticeOr(done, {}); }
  // `onFailed` once the error dialog of a failure is answered.
  void reqNoticeOr(Callback done, Callback onFailed);

  VisitState getState() const override;
  std::string getHaveAccept() const override;
  std::vector<Servant*> getServantOrder() const override;
  std::set<int> isBattle() const override;
  std::vector<Servant*> getServantProtect() const override;
  int64_t getCurNeedWinNum(int64_t kills) const override;
  bool isShowHint(int64_t kills) const override;
  Awards getAwardTable(int64_t winNum) const override;
  std::vector<BuffPrice> getTempAttribute(int level, bool forOneKey = false) const override;
  std::optional<bool> buffEnough(int level) const override;
  bool getIsFightFirst(int lvOne, int lvTwo, const Fn<int64_t(int64_t)>& randomNext) const override;
  std::string getHurtText() override;
  std::optional<int> getNoticeInfoIndex(int64_t userID) const override;
  ProtectStep mappingProtectData() override;

  // The answer mappings, in the server's positions; an activity with rows of its own overrides them.
  virtual void mappingMyServantModel(const Value& servant);
  virtual void mappingPreFightData(const Value& answer);
  // True when the duel ended the visit.
  bool mappingFightData(const Value& answer);

  // Level times the skill's effect per level.
  static double getSkilllv(int skillID, int level);
  // The recovery after a refused action.
  void gotoMainView(Callback refresh) { refreshMainView_ = refresh; }

 protected:
  // A `stat` -7 answer shows its message and goes no further.
  virtual void send(const Code& code, const Value& fields, Reply onReply, Callback onFailed = {});
  // The enemy's side of a duel, from the answer's `enemyServant` and the roster card fought.
  virtual Fighter enemyFighter(const Value& enemyServant, const EnemyServant* fought) const;

  virtual const Codes& codes() const = 0;
  // The fields of the request scope that one code carries.
  virtual RequestScope scopeOf([[maybe_unused]] const Code& code) const { return scope(); }
  // After a refusal of a guarded code, before the recovery.
  virtual void onRefused() {}
  // Why a visit or a protection may not start; empty when it may.
  virtual std::string refusesVisit() const { return {}; }
  virtual std::string refusesProtect() const { return {}; }
  // 0 for a visit that costs nothing.
  virtual int propOf(FightType type) const;
  // Whether the model asks before spending the visit's prop; an activity whose screen asks answers false.
  virtual bool asksForProp(FightType type) const { return propOf(type) != 0; }
  virtual const char* propCostWay() const = 0;
  // After the visit has been recorded: the activity's own bookkeeping.
  virtual void onVisitStarted([[maybe_unused]] const ReadyArgs& args) {}
  // The score fields: the player's own and the enemy's.
  virtual void addOwnScore(int64_t change) {
    data.yamenIntegral = mathlib::added(data.yamenIntegral, change);
  }
  virtual void takeEnemyScore(int64_t score) { data.fightInfo.enemyInfo.yamenIntegral = score; }
  // Notice rows in the activity's positions.
  virtual std::vector<NoticeRow> noticesOf(const Value& rows) const { return rows.rows<NoticeRow>(); }
  // The activity's own parts of a pre-fight answer, after the shared ones.
  virtual void onPreFightMapped([[maybe_unused]] const Value& answer) {}
  // A duel's outcome, after the score is credited.
  virtual void onDuelMapped([[maybe_unused]] const DuelOutcome& result) {}
  // What a one-key fight changes beyond the score and the awards.
  virtual void onOneKeyMapped([[maybe_unused]] const Value& answer) {}
  virtual void onProtectorMapped([[maybe_unused]] const ProtectDuel& row) {}
  // Most activities protect only players of the player's own server.
  virtual int64_t protectAreaOf(const ProtectArgs& args) const;

 private:
  void sendReady(const ReadyArgs& args, Callback done);

  Callback refreshMainView_;
  int lastHurtIndex_ = 0;
};

// The thresholds of `yamenCombo`, ascending.
std::vector<int64_t> winTimesOf(const std::vector<ComboStep>& steps);

}  // namespace yamen
