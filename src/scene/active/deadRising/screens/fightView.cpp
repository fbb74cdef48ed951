// The zombie fight view: the boss fight panel over the camp's shared zombie.
#include <cmath>

#include "gamelib/requests/zombieSiege.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "scene/shared/boss/fightPanel.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace deadRising {
namespace {

const std::string zombieArt = "assets/newImage/scene/deadRising/zombie/battleRole/";

// Answers come back to the model even after the view has gone, so they hold it.
class SiegeFight : public boss::FightModel, public std::enable_shared_from_this<SiegeFight> {
 public:
  // Copies the model's fight record at once, so the panel has figures before its first poll; the
  // model must already hold this zombie's fight. take() may run here because it does not use
  // shared_from_this(), which fails inside a constructor.
  SiegeFight(Siege& siege, const Zombie& zombie) : siege_(siege), data_(siege.model), zombie_(zombie) {
    take();
  }

  const boss::Fight& fight() const override { return fight_; }
  std::vector<boss::ServantTurn> servantOrder() const override { return data().getServantOrder(); }
  bool ascending() const override { return data().upDown; }
  void setAscending(bool ascending) override { data().upDown = ascending; }
  // The bonus is added to 100 percent before scaling: qiangHuaTimes 3 and charmPercent 10 give a
  // factor of 1.3, so a fight value of 1005 is shown as 1306 after rounding down. charmPercent()
  // below returns the bare 30.
  int64_t shownPower(int servantID) const override {
    const double factor = (double(data().qiangHuaTimes) * data().deadViewInfo.other.charmPercent + 100) / 100;
    return mathlib::wholeOf(std::floor(double(servantModel::getFightValue(servantID)) * factor));
  }
  double charmPercent() const override {
    return double(data().qiangHuaTimes) * data().deadViewInfo.other.charmPercent;
  }
  double pollSeconds(double hpPercent) const override { return data().getRefreshTime(hpPercent); }
  bool mayAct() const override { return data().isOpenNow(); }

  void reqPoll(Callback done) override {
    // The callback's shared pointer keeps this object alive until the answer, and take() runs
    // before done() so that the caller reads the new figures.
    data().reqFightView(zombie_.id, [self = shared_from_this(), done] {
      self->take();
      done();
    });
  }

  void reqFight(int servantID, Fn<void(boss::FightReply)> done) override {
    const auto refused = [done] { done(boss::FightReply::refused); };
    // The server's refusal closes the fight and changes nothing: the zombie still lives.
    const auto ended = [done] { done(boss::FightReply::ended); };
    data().reqStartFight(
        zombie_.id, zombie_.kind, servantID,
        [self = shared_from_this(), done](bool welfareChanged, DispatchGain gain) {
          // A welfare change is reported without touching fight_. After a real fight the record is
          // copied first, with the gain that only this answer carries.
          if (welfareChanged) return done(boss::FightReply::welfareChanged);
          self->take(gain);
          done(boss::FightReply::fought);
        },
        ended, refused);
  }

  void reqRestore(int servantID, Callback done) override { data().reqRestoreServant(servantID, done); }
  // The callers send the leave and the sync once the view has gone.
  void reqLeave(Callback done) override { done(); }
  // The qualified name reaches the free function; a bare openShop would find this method instead.
  void openShop(Node parent, Callback closed) override {
    deadRising::openShop(siege_, parent, std::move(closed));
  }

  // The opposite of the test in listen(): a siege either polls or uses the fight channel, not
  // both.
  bool polls() const override { return !data().deadViewInfo.other.isPushMode(); }

  // In poll mode owner_ stays empty, which later makes stopListening() do nothing. In push mode
  // the handler is attached once the join has answered, and it holds this object for as long as it
  // is kept.
  void listen(Node owner, Callback changed) override {
    if (!data().deadViewInfo.other.isPushMode()) return;
    owner_ = owner;
    const auto handler = [self = shared_from_this(), changed](const Value& push) {
      if (self->take(push)) changed();
    };
    gReqLong::reqJoinZombieFight(gate(), zombie_.id, owner.whileAlive([owner, handler] {
      longConnect::Long_PushDeadRisingFightFunc(owner, handler);
    }));
  }

  void onReconnect(Node owner, Callback reconnected) override {
    longConnect::reconnect_reqFunc(owner, std::move(reconnected));
  }

  // Quits the channel, replaces the handler with an empty one and clears owner_, so a second call
  // returns at once.
  void stopListening() override {
    if (!owner_) return;
    gReqLong::reqQuitZombieFight(gate(), zombie_.id);
    longConnect::Long_PushDeadRisingFightFunc(owner_, {});
    owner_ = {};
  }

 private:
  DeadRisingViewModel& data() const { return *data_; }

  // Server camps are not divided by alliance here, so 0 is sent in place of the alliance's ID.
  gReqLong::ZombieGate gate() const {
    const DeadRisingViewModel& siege = data();
    return {siege.activeType, siege.areaID, siege.areaType, siege.isServerCamps ? 0 : siege.allianceID};
  }

  // Another player's fight on this zombie; the player's own was told by its answer.
  bool take(const Value& push) {
    if (push["NpcID"].integer() != zombie_.id) return false;
    const auto& me = userModel::data();
    // Area type, user ID and nickname must all match for a push to count as the player's own; a
    // match on the user ID alone is still taken as somebody else's fight.
    if (push["GroupAreaType"].integer() == data().areaType && push["AttackUserID"].integer() == me.userID &&
        push["AttackNickName"].text() == me.nickName)
      return false;
    // The model digests the push first, since take() reads from the model and not from the push.
    data().fightLongConnectData(push);
    take();
    return true;
  }

  // The siege's record as the panel reads it; a kill pays the kind's score and points and the award list.
  void take(DispatchGain gain = DispatchGain::none) {
    const ZombieFight& source = data().fight;
    const ZombieKind& kind = data().deadViewInfo.kind(zombie_.kind);
    // The panel's enemy is the zombie's kind, not its own ID: siegeLook() picks the picture by
    // this number.
    fight_.enemyID = zombie_.kind;
    fight_.hpLeft = mathlib::wholeOf(source.hpLeft);
    fight_.hpFull = mathlib::wholeOf(source.hpFull);
    fight_.killer = source.killer;
    fight_.killerName = source.killerName;
    // fight_ is refilled on each poll, fight and accepted push, so old rows must go or the ranking
    // would repeat them.
    fight_.damage.clear();
    for (const DamageRow& row : source.damageRank)
      fight_.damage.push_back({row.key, row.name, row.damage, row.honorID});
    fight_.fightDamage = source.damage;
    fight_.score = source.score;
    fight_.points = source.points;
    fight_.isMyKill = data().isMyKill;
    // Polls and pushes come here with DispatchGain::none; a gain is passed on only from the
    // player's own fight answer.
    const KillShown shown = killShown(source, zombie_.kind, kind.name, data().activeType, gain);
    fight_.killAward = boss::KillAward{.bonus = kind.killScore,
                                       .awards = shown.awards,
                                       .pointsBonus = kind.killPoints,
                                       .capLine = shown.capLine,
                                       .onBoard = killBoardAwards(source, zombie_.kind, data().activeType)};
  }

  Siege& siege_;  // only while the panel, which holds this, is open
  const std::shared_ptr<DeadRisingViewModel> data_;
  // A copy, so the ID and kind stay valid whatever becomes of the map's zombie list.
  const Zombie zombie_;
  boss::Fight fight_;
  Node owner_;  // while the fight channel is joined
};

// Sets out the panel's art, sizes and wording for the siege. The enemy lookup captures the name
// and area prefix by value, because it is called after this function has returned.
boss::FightLook siegeLook(const Siege& siege, const Zombie& zombie) {
  const DeadRisingViewModel& data = siege.data();
  const std::string area = data.isServerCamps ? "area_" : "";
  const std::string name = data.getZombieNameByType(zombie.kind);
  boss::FightLook look{.background = "assets/newImage/scene/deadRising/bg/img5.jpg",
                       .emblem = "assets/newImage/scene/deadRising/zombie/battleBase.png",
                       .enemy = [name, area](int kind) {
                         // The name stays that of the opened zombie, while the picture follows the
                         // number passed in: 3 in a server camp gives "area_3.png" under
                         // zombieArt, and "3.png" in an alliance camp.
                         return boss::EnemyLook{.name = name,
                                                .art = concat(zombieArt, area, std::to_string(kind), ".png")};
                       }};
  look.killTitle = "assets/newImage/common/title/cn_title3.png";
  look.servantRowHeight = 195;
  look.servantListHeight = 900;
  look.servantBaseHeight = 920;
  look.servantNameFont = look.servantLineFont = 26;
  look.gainFont = 24;
  look.isShopInHoursOnly = false;  // the shop itself refuses a purchase outside them
  boss::FightTexts& texts = look.texts;
  texts.killer = "<text color = '6cff00'>击杀者：{1}</text>";
  texts.killPays = "击杀奖励：{1}+{3}  {2}+{4}";
  texts.hit = "对{1}造成了{2}点伤害";
  texts.killed = "对{1}造成了{2}点伤害，成功击杀";
  texts.rankRow = "对{1}造成了";
  texts.timeOver = "今日活动已结束";
  texts.noDamage = "暂无伤害信息";
  texts.noServant = "已无门客可出战";
  texts.leaveHint = "点击空白处即可退出";
  texts.paysShownToAll = true;
  return look;
}

}  // namespace

// Opened from the defend map, the panel hangs in that map's group, otherwise in the scene's view.
// When time runs out it calls the leave callback the defend map published, which removes that
// group.
void openFightView(Siege& siege, const Zombie& zombie, Callback done) {
  boss::showFightPanel({.group = siege.defendMapGroup ? siege.defendMapGroup : siege.view,
                        .model = std::make_shared<SiegeFight>(siege, zombie),
                        .look = siegeLook(siege, zombie),
                        .onComplete = std::move(done),
                        .onTimeOver = siege.leaveDefendMap,
                        .layout = boss::FightLayout{.module = "active.deadRisingView.deadRisingFabs",
                                                    .underEffect = "deadRising/zombieBottom",
                                                    .overEffect = "deadRising/zombieTop"}});
}

}  // namespace deadRising
