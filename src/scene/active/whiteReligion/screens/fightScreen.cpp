// The fight screen: the shared boss panel over the route's enemy, whose hit points every player shares.
#include "scene/active/whiteReligion/screens/fightScreen.hpp"

#include <cmath>

#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "scene/shared/boss/fightPanel.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

// Answers come back to the model even after the screen has gone, so they hold it.
class LotusFight : public boss::FightModel, public std::enable_shared_from_this<LotusFight> {
 public:
  // Filling the snapshot here gives the panel a fight to draw before the first request. It is safe
  // in the constructor because take() reads only `model_`, which is initialised before the body
  // runs.
  explicit LotusFight(const Screen& screen) : screen_(screen), model_(screen.model) { take(); }

  // Hands out the snapshot itself, so a caller holding the reference sees new numbers once take()
  // has run again.
  const boss::Fight& fight() const override { return fight_; }
  std::vector<boss::ServantTurn> servantOrder() const override { return model_->getServantOrder(); }
  bool ascending() const override { return model_->upDown; }
  void setAscending(bool ascending) override { model_->orderServants(ascending); }
  int64_t shownPower(int servantID) const override {
    return mathlib::wholeOf(std::floor(model_->getServantFight(servantID)));
  }
  // A servant without a buff entry comes back as null and counts as having no extra restores.
  int extraRestores(int servantID) const override {
    const ServantBuff* buff = model_->servants.buff(servantID);
    return buff ? buff->extraRestores : 0;
  }
  double charmPercent() const override { return 0; }
  double pollSeconds(double) const override { return 0; }
  // The model's gate tells the hours and leads out of the campaign itself.
  bool mayAct() const override { return true; }
  bool polls() const override { return false; }

  // Completes at once without asking the server. `fight_` changes only in take(), so damage dealt
  // by others shows up with the answer to the player's own next fight.
  void reqPoll(Callback done) override { done(); }

  // The callback's shared pointer keeps this object alive until the answer arrives, which requires
  // that it was created under a shared_ptr. When the welfare has changed, the snapshot stays as it
  // was and the panel is told so; otherwise take() must run before `done`, or the panel would draw
  // the numbers from before the hit.
  void reqFight(int servantID, Fn<void(boss::FightReply)> done) override {
    model_->reqStartFight(servantID, [self = shared_from_this(), done](bool welfareChanged) {
      if (welfareChanged) return done(boss::FightReply::welfareChanged);
      self->take();
      done(boss::FightReply::fought);
    });
  }

  void reqRestore(int servantID, Callback done) override { model_->reqRestoreServant(servantID, done); }
  void reqLeave(Callback done) override { done(); }
  // The badge of the screen shows the buff list.
  void openShop(Node, Callback closed) override {
    // The list gets no callback, so `closed` runs as soon as it has been opened, not when the
    // player shuts it.
    showBuffList(screen_);
    closed();
  }

 private:
  // A killer of another server carries its label, as every name of the cross-server campaign does.
  void take() {
    // Rebuilds the snapshot from the model's enemy, damage ranking and last hurt values. It runs
    // on opening and after each fought answer, so every line must cope with being run again.
    const Npc& npc = model_->npcInfo;
    fight_.enemyID = npc.npcID;
    fight_.hpLeft = npc.hpLeft;
    fight_.hpFull = npc.hpFull;
    fight_.killer = npc.killer;
    // Assigned afresh each time; without that, the server label appended below would pile up with
    // every fight.
    fight_.killerName = npc.killerName;
    if (model_->isArea() && npc.hasKiller())
      fight_.killerName += "（" + gFunc::getPlatString(npc.killer.area) + "）";
    fight_.fighters = npc.fighters;
    fight_.damage = model_->damageRank;
    // Unranked is anything but a number; a ranked player far down the list still sees his row.
    const Place& own = model_->myDamage;
    fight_.ownDamage =
        own.rank.isNumber() ? std::optional(boss::OwnDamage{own.rank.place(), own.amount}) : std::nullopt;
    fight_.fightDamage = model_->hurtValue.damage;
    fight_.score = model_->hurtValue.points;
    fight_.isMyKill = model_->isMyKill;
    // An enemy missing from the configuration gets a bonus of 0, while its awards still come from
    // the enemy itself.
    const auto config = model_->config.npcs.find(npc.npcID);
    const int64_t bonus = config == model_->config.npcs.end() ? 0 : config->second.killAward;
    fight_.killAward = boss::KillAward{.bonus = bonus, .awards = npc.killAward, .onBoard = npc.killAward};
  }

  const Screen screen_;
  // Shared ownership, so a late answer still finds its model.
  const std::shared_ptr<WhiteReligionViewModel> model_;
  boss::Fight fight_;
};

// Builds the look once per opening. The nested callbacks capture copies of the art prefix and the
// name, not the model reference, because the panel may call them after this function has returned.
boss::FightLook lotusLook(const WhiteReligionViewModel& model) {
  const std::string art = concat("assets/image/scene2/whiteReligion/", model.variant().bossFolder);
  const std::string name = model.config.npcName(model.npcInfo.npcID);
  boss::FightLook look{
      .background = "assets/image/scene2/whiteReligion/bg/bg12.jpg", .enemy = [art, name](int npcID) {
        return boss::EnemyLook{
            .name = name, .art = concat(art, npcID, ".png"), .hpText = [](int64_t hpLeft, int64_t) {
              // The second argument, the full hit points, is ignored: the bar shows an absolute
              // figure. An overkill of -500 is clamped and shown as 0.
              return numlib::YW(double(std::max<int64_t>(hpLeft, 0)));
            }};
      }};
  look.killTitle = "assets/image/tip/tip65.png";
  look.hitTitle = "assets/image/tip/tip67.png";
  look.servantsTitle = "assets/image/title/title62.png";
  look.servantRowsPerStep = 20;
  look.ownKillLeaves = true;
  look.isCharmless = true;
  // The special theme applies only when the enemy met is the campaign's boss; soldiers and
  // guardians keep the default one.
  if (model.npcInfo.npcID == model.bossInfo.npcID) look.theme = "servant101";
  boss::FightTexts& texts = look.texts;
  texts.killer = "<text color = '6CFF00'>击杀者：{1}</text>";
  texts.killPays = "击杀奖励：{1}+{3} {2}+{4}";
  // The name is fixed here, while {1} stays in the text as a placeholder for the number of
  // fighters.
  texts.killTip = name + "已被击杀，共{1}人参与";
  texts.rankRow = "累计造成";
  texts.noDamage = "暂无伤害信息";
  texts.noServant = "已无门客可出战";
  texts.paysOwnOnly = true;
  texts.hidesServers = !model.isArea();
  return look;
}

}  // namespace

// Both the model and the look read `npcInfo` during this call, so it must already hold the right
// enemy. The model has to come from make_shared, since reqFight calls shared_from_this.
void openFightScreen(const Screen& screen, Node layer, Callback closed) {
  boss::showFightPanel({.group = layer,
                        .model = std::make_shared<LotusFight>(screen),
                        .look = lotusLook(*screen.model),
                        .onComplete = std::move(closed),
                        .layout = boss::FightLayout{.module = "active.whiteReligionView.fightFabs",
                                                    .underEffect = "white/smoke",
                                                    .ranksByLine = true,
                                                    .rankWindow = 140,
                                                    .serverPattern = "（{1}）",
                                                    .killEffect = "white/lightKill",
                                                    .hasResultView = true,
                                                    .keepsDeadEnemy = true}});
}

}  // namespace whiteReligion
