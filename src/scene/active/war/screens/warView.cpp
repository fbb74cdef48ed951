// The cross-server alliance tournament: the ranking, the count-down, the rules and the way to every panel.
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/war/screens/rankBlock.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace war {
namespace {

constexpr int captionedRuleButton = 21;

void openPanel(const char* name, Node view, const WarModel& model) {
  if (const PanelOpener* opener = Registered<PanelOpener>::find(name)) return opener->open(view, model);
  gUI::toast("暂未开放");
}

class WarView : public ModelScene<WarViewModel> {
  void create(const SceneParams&) override {
    chat::resetKuafu();
    gMusic::rePlayBGM("raid");
    createMainView();
    // The promotion ranking replaces the entry list once it is in; a refused or dropped request leaves the
    // entry list in its place rather than an empty screen.
    if (model_->isPromotionSettling()) model_->reqPromotionRanking();
  }

  static PrefabModule fabs() { return gFabsMgr("active.warView.warViewFabs"); }

  void createMainView() {
    root_ = view().add(fabs().create("createMainView"));
    model_->onChange(root_, Topic::entry, [this] { reenter(); });
    model_->onChange(root_, Topic::standings, [this] { buildRankBlock(root_["_gRank"], view(), model_); });
    const Node top = root_.add(gNewUI::createTopView(2)).at(_MW, 28);
    leaveWith(top.f("btnClose"));
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->getTxtRule()));
    gUI::onClick(root_["_btnBracket"], [this] { openPanel("bracket", view(), model_); });
    gUI::onClick(root_["_btnAward"], [this] {
      model_->listRanking(whileOpen([this] { openPanel("rewards", view(), model_); }));
    });
    gUI::onClick(root_["_btnAction"], [this] { act(); });
    // A tap does what the button says, though the clock may have moved on since it was written.
    bindToModel(*model_, root_, bindings(), {.onWritten = [this] { action_ = actionLabel(); }});
    buildRankBlock(root_["_gRank"], view(), model_);
    model_->reviewAwards();
    chat::chat({.g = root_["_gChat"], .cType = 1, .activityType = crossServer, .activeType = tournamentID});
    showCountDown();
  }

  // The promotion ranking stands in for the entry list while the last promotion race settles.
  void reenter() {
    const bool isSettling = model_->isPromotionSettling();
    model_->reqStandings(isSettling ? whileOpen([this] { model_->reqPromotionRanking(); }) : Callback{});
    model_->reviewAwards();
  }

  cui::Bindings bindings() {
    const auto isPromotion = [this] { return model_->getTimeStatus().status <= 1; };
    return {{"title", [isPromotion] { return isPromotion() ? "titleJJ" : "titleJS"; }},
            {"tip", [this] { return model_->getTimeStatus().tip; }},
            {"section", [isPromotion] { return isPromotion() ? "晋级赛" : "决赛"; }},
            {"sectionTime", [this, isPromotion] { return sectionTime(isPromotion()); }},
            {"action", [this] { return actionLabel(); }},
            {"hasAction", [this] { return !actionLabel().empty(); }},
            {"hasActionNews", [this] { return !actionLabel().empty() && hasActionNews(); }},
            {"isAwardWaiting", [this] { return model_->isAwardWaiting(); }},
            {"voucher", [this] { return model_->voucherName(); }},
            {"finalists", [this] { return model_->data.schedule.base.finalists; }},
            {"joinNote", [this] { return joinNote(); }},
            {"joinTone", [this] { return model_->data.isPlayer ? "joined" : "notJoined"; }}};
  }

  // The promotion races' days, or the final's.
  std::string sectionTime(bool isPromotion) const {
    const Schedule& schedule = model_->data.schedule;
    const auto day = [](int64_t time) { return timelib::formatDayHour(time); };
    const int64_t last = schedule.lastPromotionStart();
    return isPromotion ? concat(day(schedule.time.iStart), "-", day(last))
                       : concat(day(last), "-", day(schedule.getFightTime(schedule.size())));
  }

  // The race to enter, the admiration to make or to follow, or nothing.
  std::string actionLabel() const {
    const WarData& data = model_->data;
    const int status = model_->getTimeStatus().status;
    return data.myAdmireID == -1 ? (status <= 1 ? "晋级赛" : "决赛")
           : data.myAdmireID > 0 ? "膜拜战况"
           : status == 0         ? "膜拜"
                                 : "";
  }

  bool hasActionNews() const {
    const WarData& data = model_->data;
    return ((data.myAdmireID == -1 && data.isPlayer) || data.myAdmireID > 0) && data.redInfo.hasNews;
  }

  void act() {
    if (action_ == "膜拜") return openPanel("admireList", view(), model_);
    if (action_ == "膜拜战况") return openPanel("admireResults", view(), model_);
    model_->reqFightList(whileOpen([this] { openMatchPanel(view(), model_); }));
  }

  std::string joinNote() const {
    const std::string voucher = model_->voucherName();
    return model_->data.isPlayer ? concat("大人联盟已拥有【", voucher, "】，成功参与本次活动")
                                 : concat("大人联盟未拥有【", voucher, "】，无法参与活动！");
  }

  // The count-down to the next race is bound apart, so that its ticks write nothing else of the screen.
  void showCountDown() {
    const Prefab line = root_["_gCountDown"].add(fabs().create("createCountDown")).as<Prefab>();
    const auto next = [this] { return model_->nextRaceAfter(now_); };
    const auto hasNext = [this, next] { return next() <= model_->data.schedule.size(); };
    line.bind({{"hasNextRace", hasNext}, {"countDown", [this, next, hasNext] {
                                            const int64_t left =
                                                hasNext() ? model_->data.schedule.getFightTime(next()) - now_
                                                          : 0;
                                            return timelib::format(std::max<int64_t>(left, 0));
                                          }}});
    countDown_ = gFunc::everySecond(line, [this, line, hasNext](int64_t now) {
      now_ = now;
      line.update();
      if (!hasNext()) countDown_.cancel();
    });
  }

  Prefab root_;
  std::string action_;                   // as the button shows it
  int64_t now_ = timelib::getCurTime();  // of the count-down's last tick
  Task countDown_;
};

const RegisteredScreen<WarView, WarViewModel> registration{"active.warView"};

}  // namespace
}  // namespace war
