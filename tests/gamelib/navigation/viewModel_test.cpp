/*
 * Exercises the base of the view models from both sides: listeners that hear of changes, and
 * requests whose answers are acknowledged, refused or failed. SampleModel records what it
 * acknowledges, and the Requests fixture counts the callbacks, so each test can tell which path an
 * answer took and whether it ran before or after the dialog was tapped. A reply scripted by walk
 * serves one request; a further one reaches the plain handler and succeeds.
 */
#include "gamelib/navigation/viewModel.hpp"
#include "drive/screen.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "server/script.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"

namespace {

constexpr const char* code = "000910";

Value plain(server::Call&) { return {}; }
const Registered<server::Handler> handlers[] = {{code, {plain}}};

class SampleModel : public ViewModel {
 public:
  void send(const Value& fields, const RequestOptions& options = {}) {
    // Notes the reply's stat, or 1 when the reply has none, as with the plain handler. An entry of
    // 1 therefore means a plain success.
    request(
        code, fields, [this](const Value& reply) { acknowledged.push_back(reply["stat"].asInt(1)); },
        options);
  }
  // Returns the field as it stands, so a test can change the scope between two requests of one
  // model.
  RequestScope scope() const override { return ownScope; }

  RequestScope ownScope;
  std::vector<int> acknowledged;
};

enum class Part { score, name };
// A kit's own, numbered as the model's are.
enum class KitPart { stock };

class ChangingModel : public ViewModel {
 public:
  void scored() { changed(Part::score); }
  void renamed() { changed(Part::name); }
  void restocked() { changed(KitPart::stock); }
  void reset() { changed(); }
};

class Changes : public GameTest {};

TEST_F(Changes, ReachTheListenersOfTheirTopicAndOfAllWhileTheOwnerLives) {
  const auto model = std::make_shared<ChangingModel>();
  const Node screen = newGroup(), panel = newGroup(screen), badge = newGroup(screen);
  std::string heard;
  model->onChange(screen, [&] { heard += "screen "; });
  model->onChange(panel, Part::score, [&] { heard += "panel "; });
  model->onChange(badge, Part::name, [&] { heard += "badge "; });
  model->scored();
  model->renamed();
  model->reset();
  // Scoring reaches the general listener and the panel, renaming the general one and the badge.
  // The change without a topic reaches all three, in the order in which they were added.
  EXPECT_EQ(heard, "screen panel screen badge screen panel badge ");

  heard.clear();
  panel.removeSelf();
  model->scored();
  EXPECT_EQ(heard, "screen ");

  // A listener may close what the next one would redraw.
  heard.clear();
  const Node dialog = newGroup(), row = newGroup(dialog);
  // This listener runs before the row's and removes the dialog with the row inside it, so the row
  // must stay silent within the same round. The second reset finds the whole screen gone and adds
  // nothing.
  model->onChange(dialog, [&] { dialog.removeSelf(); });
  model->onChange(row, [&] { heard += "row "; });
  model->reset();
  screen.removeSelf();
  model->reset();
  EXPECT_EQ(heard, "screen badge ");
}

TEST_F(Changes, OfAKitsTopicsPassTheModelsOwnOfTheSameNumber) {
  const auto model = std::make_shared<ChangingModel>();
  const Node screen = newGroup();
  std::string heard;
  model->onChange(screen, Part::score, [&] { heard += "score "; });
  // score and stock are both 0 in their enums, so the topics have to differ by type and not by
  // number alone.
  model->onChange(screen, KitPart::stock, [&] { heard += "stock "; });
  model->restocked();
  model->scored();
  EXPECT_EQ(heard, "stock score ");
}

// A panel that holds its model's handle in a listener must not keep the model once the screen has gone.
TEST_F(Changes, AListenerFreesWhatItHoldsWithItsOwner) {
  auto model = std::make_shared<ChangingModel>();
  const std::weak_ptr<ChangingModel> held = model;
  const Node screen = newGroup(stage());
  // The model holds the listener and the listener holds the model, a cycle that lasts as long as
  // the screen. Removing the screen has to drop the listener and with it the last handle.
  model->onChange(screen, [model] { model->scored(); });
  model.reset();
  walk("wait 20");
  EXPECT_FALSE(held.expired());
  screen.removeSelf();
  walk("wait 20");
  EXPECT_TRUE(held.expired());
}

class Requests : public GameTest {
 protected:
  Requests() { walk("login"); }

  // Lets the answer in without answering any dialog.
  void sendAndWait(const Value& fields, const RequestOptions& options = {}) {
    model->send(fields, options);
    walk("wait 300");
  }

  Value lastHeard() const {
    // Searches from the newest request backwards, so the latest one under the code is found; an
    // empty value means none was sent.
    for (auto request = server::script().received.rbegin(); request != server::script().received.rend();
         ++request) {
      if ((*request)["cmd"] == code) return *request;
    }
    return {};
  }

  const std::shared_ptr<SampleModel> model = std::make_shared<SampleModel>();
  int followUps = 0, failures = 0;
  const Callback followUp = [this] { ++followUps; };
  const Callback onFailed = [this] { ++failures; };
};

TEST_F(Requests, AReservationTakenAsARefusalShowsItsMessageThenTheFollowUpAndNeverTheAcknowledgement) {
  walk(R"(reply 000910 {"stat": -7, "msg": "活动已结束"})");
  sendAndWait({}, {.isReservationRefused = true, .onRefused = followUp});
  walk("expect text \"活动已结束\"");
  EXPECT_EQ(followUps, 0);
  walk("tap \"确定\"\nwait 300\nexpect no text \"活动已结束\"");
  EXPECT_EQ(followUps, 1);
  EXPECT_TRUE(model->acknowledged.empty());

  // The scripted refusal is used up, so the same options now meet a plain success, and the
  // follow-up must not run again.
  sendAndWait({}, {.isReservationRefused = true, .onRefused = followUp});
  EXPECT_EQ(model->acknowledged, std::vector{1}) << "a plain success is acknowledged";
  EXPECT_EQ(followUps, 1);
}

// What a refusal keeps runs as its dialog opens; a refusal told another way replaces dialog and follow-up.
TEST_F(Requests, ARefusalKeepsOnlyWhatItsRequestTakesAndMayBeToldItsOwnWay) {
  std::vector<std::string> taken, shown;
  const auto take = [&](const Value& reply) { taken.push_back(reply["msg"].text()); };
  walk(R"(reply 000910 {"stat": -7, "msg": "活动已结束"})");
  // takeRefusal sees the reply as soon as it arrives, while onRefused waits for the tap on the
  // dialog.
  sendAndWait({}, {.isReservationRefused = true, .onRefused = followUp, .takeRefusal = take});
  EXPECT_EQ(taken, std::vector<std::string>{"活动已结束"}) << "before the dialog is answered";
  walk("expect text \"活动已结束\"\ntap \"确定\"\nwait 300");
  EXPECT_EQ(followUps, 1);

  walk(R"(reply 000910 {"stat": -7, "msg": "已被驱逐"})");
  sendAndWait({}, {.isReservationRefused = true,
                   .onRefused = followUp,
                   .takeRefusal = take,
                   .showRefusal = [&](const Value& reply) { shown.push_back(reply["msg"].text()); }});
  walk("expect no text \"已被驱逐\"");
  EXPECT_EQ(taken.size(), 2U);
  EXPECT_EQ(shown, std::vector<std::string>{"已被驱逐"});
  EXPECT_EQ(followUps, 1) << "the own telling runs in its place";

  // The same function serves as both callbacks, so either of them running on a success would
  // lengthen taken.
  sendAndWait({}, {.isReservationRefused = true, .takeRefusal = take, .showRefusal = take});
  EXPECT_EQ(taken.size(), 2U) << "a success takes nothing of a refusal";
  EXPECT_EQ(model->acknowledged, std::vector{1});
}

TEST_F(Requests, AReservationIsASuccessUnlessTheRequestSaysOtherwise) {
  walk(R"(reply 000910 {"stat": -7, "msg": "活动已结束"})");
  // Without isReservationRefused, a stat of -7 goes to the acknowledgement like a success and no
  // dialog opens.
  sendAndWait({});
  walk("expect no text \"活动已结束\"");
  EXPECT_EQ(model->acknowledged, std::vector{-7});

  // The verification of a payment tells -7 apart itself: the order is still being checked.
  walk(R"(reply 990100 {"stat": -7})");
  purchase::buy({.payID = 1, .giftID = 7, .showsVipUp = false});
  walk("wait 3000\nexpect sent 990100\nexpect text \"订单验证中，请耐心等待\"");
}

TEST_F(Requests, TheFailureCallbackRunsOnceTheErrorDialogIsAnswered) {
  walk(R"(reply 000910 {"stat": 0, "msg": "请求失败"})");
  // Both callbacks are given, and stat 0 must pick onFailed alone: onRefused belongs to the
  // reservation refusal.
  sendAndWait({}, {.isReservationRefused = true, .onRefused = followUp, .onFailed = onFailed});
  walk("expect text \"请求失败\"");
  EXPECT_EQ(failures, 0);
  walk("tap \"确定\"\nwait 300");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(followUps, 0);
  EXPECT_TRUE(model->acknowledged.empty());

  walk(R"(reply 000910 {"stat": 0, "msg": "请求失败"})");
  // Sent without onFailed, so answering this dialog must leave the count at 1.
  sendAndWait({});
  walk("tap \"确定\"\nwait 300");
  sendAndWait({}, {.onFailed = onFailed});
  EXPECT_EQ(failures, 1) << "neither a request without one nor a success calls it";
  EXPECT_EQ(model->acknowledged, std::vector{1});
}

TEST_F(Requests, TheScopeIsCarriedOnceAndTheCallsOwnFieldsWin) {
  sendAndWait({{"teamName", "甲"}});
  const Value unscoped = lastHeard();
  model->ownScope = {.rankType = 405, .areaID = 3, .areaType = 2, .isByUserID = true};
  // The call names areaID 9 against the scope's 3, and the call's value must win.
  sendAndWait({{"teamName", "甲"}, {"areaID", 9}});
  const Value scoped = lastHeard();

  std::vector<std::string> added;
  // Collects the keys that only the scoped request carries, which shows that the scope adds its
  // four fields and nothing else.
  for (const auto& [key, value] : scoped.fields()) {
    if (!unscoped.has(key)) added.push_back(key.text());
  }
  EXPECT_EQ(added, (std::vector<std::string>{"areaID", "areaType", "rankType", "userID"}));
  EXPECT_EQ(
      concat(scoped["rankType"], " ", scoped["areaID"], " ", scoped["areaType"], " ", scoped["teamName"]),
      "405 9 2 甲");
  EXPECT_EQ(scoped["userID"], userModel::data().userID);
  EXPECT_EQ(scoped["guid"], userModel::data().guid) << "the channel's own field";

  // A scope given with the request replaces the model's own instead of merging with it: the model
  // still has rankType 405, yet none is sent.
  sendAndWait({}, {.scope = RequestScope{.areaType = 2}.withUserID()});
  EXPECT_EQ(lastHeard()["userID"], userModel::data().userID);
  EXPECT_FALSE(lastHeard().has("rankType")) << "the scope given, named";
}

}  // namespace
