/*
 * Checks the records the client keeps while running and on disk, and what it reports from them.
 * The tests write to the shared runtimeData record or put files into the documents directory, run
 * the initialisers, and read the results back. Analytics gather in the server's list, which is
 * read after drive::settle() has let pending work finish. The codecs chosen through nativeBridge
 * decide how saved files are written, so a test picks them before it initialises storage.
 */
#include "data/gDebug.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "drive/headless.hpp"
#include "gamelib/config/products.hpp"
#include "model/userModel.hpp"
#include "platform/audio/audio.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

using logServerUtil::LogType;
using stringUtil::contains;
using Texts = std::vector<std::string>;

class Records : public GameTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the record is initialised before each test
  // body.
  Records() { runtimeData::init(); }

  static Value json(const std::string& text) { return Value::fromJson(text); }
  static std::string file(const char* name) {
    // A missing file reads as "none", which keeps it apart from a file that exists but is empty.
    return filelib::read(storage::documentsPath(name)).value_or("none");
  }
  static void putFile(const char* name, const char* text) {
    filelib::write(storage::documentsPath(name), text);
  }

  static Texts takeLoggedPaths() {
    drive::settle();
    Texts paths;
    // Exchanging the list empties it, so the next call sees only newer records.
    for (const auto& record : std::exchange(server::analytics(), {})) paths.push_back(record.path);
    return paths;
  }

  static Value logged(const logServerUtil::Event& event) {
    // Cleared first, so the result belongs to this event; an absent value means that it sent
    // nothing. The record stays in the list for takeLoggedPaths().
    server::analytics().clear();
    logServerUtil::doLog(event);
    drive::settle();
    return server::analytics().empty() ? Value() : server::analytics().back().fields;
  }

  static void enter(int64_t area, int64_t userID) {
    runtimeData::setAreaType(area);
    userModel::data().userID = userID;
    // Takes no arguments, so the area and the user must both be set before it.
    storageData::getUserAreaStroage();
  }

  runtimeData::Record& run = runtimeData::data();
};

TEST_F(Records, TheHeadStringTellsTheCodecs) {
  nativeBridge::installCipher();
  EXPECT_EQ(runtimeData::getHeadStr(), "zsdat=");
  nativeBridge::makeCompressionPlain();
  EXPECT_EQ(runtimeData::getHeadStr(), "shade=");
  // The print setting reaches the head string only through a new init().
  settings::set(Value(settings::all()).set("build", {{"canPrint", 1}}));
  runtimeData::init();
  EXPECT_EQ(runtimeData::getHeadStr(), "light=");
}

TEST_F(Records, TheRouteDataChoosesEntriesAndAddresses) {
  run.routeData = json(
      R"({"url": [{"areaType": 3, "chatUrl": "own"}, {"areaType": 9, "fromArea": 3, "dnsChat": "k"}, {"areaType": 4, "chatUrl": "four"}],
    "other": {"chatUrl": "common", "dnsChatConfig": {"k": "keyed"}, "exceptChannel": [200], "cont": "a#b"}})");
  // With no area chosen the common address applies. For area 3, the entry whose fromArea is 3
  // supplies the key "k", looked up in dnsChatConfig, and this wins over the "own" address that
  // getAreaConfig() still shows. A second area of 4 switches to that entry's address.
  EXPECT_EQ(runtimeData::getChatUrl(), "common");
  runtimeData::setAreaType(3);
  EXPECT_EQ(runtimeData::getChatUrl(), "keyed");
  EXPECT_EQ(runtimeData::getAreaConfig()["chatUrl"], "own");
  runtimeData::setAreaType(3, 4);
  EXPECT_EQ(runtimeData::getChatUrl(), "four");
  EXPECT_FALSE(runtimeData::getChannelOpen());
  EXPECT_TRUE(runtimeData::getChannelAllianceOpen());
  EXPECT_EQ(runtimeData::getContantUS(), (Texts{"a", "b"}));

  const std::tuple<const char*, const char*, int> addresses[] = {
      {"tcp://host:81", "host", 81}, {"fe80::1:82", "fe80::1", 82}, {"bare", "bare", 0}};
  // The scheme is dropped and the port follows the last colon, so fe80::1:82 splits into fe80::1
  // and 82. Without a port the result is 0.
  for (const auto& [address, host, port] : addresses) {
    sdk::setRouteData({{"other", {{"proxyUrl", address}}}});
    runtimeData::longConfig();
    EXPECT_EQ(run.longConnect.longHost, host);
    EXPECT_EQ(run.longConnect.longPort, port);
  }
}

TEST_F(Records, TheProductListIsBuiltOnce) {
  const sdk::Product first = sdk::getProductList().at(1);
  walk(R"(reply 000004_R {"values": [[0, 330, 0, 0.29, 2]]})");
  int timesReady = 0;
  for (int call = 0; call < 2; ++call) {
    runtimeData::setProductList([&] { ++timesReady; });
    // The first call asks the server and the second uses the list already built, yet the ready
    // callback runs both times.
    walk(call == 0 ? "wait 100\nexpect sent 000004_R" : "wait 100\nexpect not sent 000004_R");
  }
  EXPECT_EQ(timesReady, 2);
  EXPECT_EQ(runtimeData::product(2)->productId, "330yb");
  // 0.29 * 100 falls just below 29 in floating point, so cutting off the fraction would give 28.
  EXPECT_EQ(runtimeData::product(2)->price, 29);
  // The reply has no row for product 1, which keeps the gold from the SDK's own list.
  EXPECT_EQ(runtimeData::product(1)->gold, first.gold);

  sdk::setRouteData({{"other", {{"isCloseRecharge", 1}}}});
  runtimeData::gotoRechargeScene();
  walk("wait 200\nexpect text \"测试版本不支持付费\"");
}

TEST_F(Records, AFirstStartIsReportedOnceAndSuspendSaves) {
  nativeBridge::installCipher();
  storageData::init();
  // On a first start the file is created empty; the settings are written on suspend.
  EXPECT_EQ(file("data.jpg"), "");
  EXPECT_EQ(takeLoggedPaths(), (Texts{"live/client/device_activate", "live/activate"}));
  storageData::data().set("fightChoice", 2);
  runtimeData::setSoundOpen(false, true);
  native::events().suspend.emit();
  // With the cipher on, the saved settings are not readable as JSON, while number.jpg stays plain.
  EXPECT_TRUE(json(file("data.jpg")).isAbsent());
  EXPECT_TRUE(json(file("number.jpg")).has("t_oldNumber"));

  // Raised first, so that the 0 below can only come from the saved sound setting.
  audio::setVolume(1, 1);
  storageData::init();
  runtimeData::init();
  // The second start reports the suspend but no further activation.
  EXPECT_EQ(takeLoggedPaths(), Texts{"live/client/device_suspend"});
  EXPECT_EQ(storageData::data()["fightChoice"], 2);
  EXPECT_EQ(audio::volume(1), 0);
  EXPECT_EQ(audio::volume(32), 1);

  // Without the cipher the saved file cannot be read, and fightChoice returns to its default of 1.
  nativeBridge::makePlain();
  storageData::init();
  EXPECT_EQ(storageData::data()["fightChoice"], 1);
}

TEST_F(Records, OlderAndDamagedFilesAreTakenOver) {
  nativeBridge::makePlain();
  // Three kinds of bad input: an older file name with a list under CommonConfig, JSON cut off in
  // the middle, and a bare number where an object belongs. The usable UserData survives, filled up
  // with defaults, and still supplies area 6; the unusable parts are dropped or replaced by empty
  // records.
  putFile("data.json", R"({"CommonConfig": [1], "UserData": {"areaType": 6}})");
  putFile("dataArea.jpg", "{\"areaTy");
  putFile("areaData_6.jpg", "12");
  storageData::init();
  storageData::initAreaConfig(6);
  EXPECT_FALSE(storageData::data().has("CommonConfig"));
  EXPECT_EQ(storageData::data()["UserData"]["isShowhavePropRed"], 1);
  EXPECT_EQ(storageData::getLastArea(), 6);
  EXPECT_EQ(storageData::getAreaConfig(6), json(R"({"server": [], "client": []})"));
}

TEST_F(Records, PlayersAndAreasKeepTheirOwnRecords) {
  putFile("userData_1.jpg", R"({"70": {"myUnionInfo": [5]}})");
  enter(1, 70);
  // Files are kept per area, with one entry per user ID. A list that is too short is filled up
  // with zeros.
  EXPECT_EQ(storageData::tUserPerData()["myUnionInfo"], json("[5, 0, 0]"));
  storageData::tUserPerData().set("callTime", 9);
  enter(1, 71);
  EXPECT_EQ(storageData::tUserPerData()["callTime"], -1);
  enter(2, 70);
  // The same user in another area starts from the defaults; returning to area 1 finds the 9 again.
  EXPECT_EQ(storageData::tUserPerData()["callTime"], -1);
  enter(1, 70);
  EXPECT_EQ(storageData::tUserPerData()["callTime"], 9);
}

TEST_F(Records, AnalyticsRecordsHaveTheirKeys) {
  EXPECT_TRUE(logged({.logType = LogType::scene}).isAbsent());
  run.areaType = 4;
  run.areaName = "四区";
  userModel::data().gold = 500;
  const Value purchase = logged({.logType = LogType::recharge, .payID = "o1", .payState = "开始"});
  const Value expected =
      json(R"({"0": "2000", "10": 330206, "14": 4, "15": "四区", "18": 500, "20": "o1", "23": "开始"})");
  // Only the listed keys are compared, so the record may hold others.
  for (const auto& [key, value] : expected.fields()) EXPECT_EQ(purchase[key], value) << key.text();
  run.endGameTime = 90;
  const Value session = logged({.logType = LogType::session});
  EXPECT_EQ(session.size(), 14);
  EXPECT_EQ(session["12"], 90);

  run.testNet = true;
  logged({.logType = LogType::goldSpent});
  // On the test net the path begins with "test" in place of "live".
  EXPECT_EQ(takeLoggedPaths(), Texts{"test/client/gold_ingot_consume"});
}

TEST_F(Records, NothingIsPrintedUnlessSwitchedOn) {
  gDebug::init();
  logging::info("quiet");
  // The file exists but stays empty, and jsonEncode gives an empty string while printing is off.
  EXPECT_EQ(file("output.txt"), "");
  EXPECT_EQ(gDebug::jsonEncode({{"a", 1}}), "");

  run.canPrint = true;
  gDebug::debugTransitionTo();
  // Keep this directly above the to() call: the output names the caller's line, and a line put
  // between them would make the number wrong.
  const int line = __LINE__ + 1;
  newGroup().to({.time = 5s, .x = 1});
  const Node overlay = gDebug::createSystemInfo();
  walk("wait 1100\nexpect text \"帧数：\"");
  EXPECT_TRUE(file("output.txt").starts_with(".\\data/debugViews.cpp:"));
  EXPECT_TRUE(contains(file("output.txt"), concat("records_test.cpp:", line, "\t")));
  EXPECT_GT(overlay.height(), 70);
}

TEST_F(Records, ReportsHoldTheTrafficButNoSession) {
  settings::set(Value(settings::all()).set("sdk", {{"isLogCenter", 1}, {"isLogSendData", 1}}));
  nativeBridge::installCipher();
  run.canPrint = true;
  gDebug::init();
  // Four requests are made, but the report keeps the last three: "second" is in it and "first" has
  // dropped out.
  for (const char* cmd : {"first", "second", "third", "fourth"}) {
    runtimeData::setRequestData(Value({{"cmd", cmd}, {"session", "secret"}}).toJson());
  }
  // The body is compressed and then encrypted, so the report can show the gold only after undoing
  // both.
  runtimeData::setResponseData("cmd01##" +
                               *nativeBridge::aes(nativeBridge::gzip(R"({"session":"secret","gold":77})")));
  // guarded() catches the exception and turns it into a report.
  logging::guarded([] { throw std::runtime_error("boom"); });
  EXPECT_TRUE(drive::takeError("boom"));

  const std::string output = file("output.txt");
  // The response stands inside a JSON string, so its quotes carry a backslash in the output.
  for (const char* part :
       {"\n区服: 0\nV3.3.0206\nchannelID：200\n", "错误类型： game_other_err", "second", "gold\\\":77"}) {
    EXPECT_TRUE(contains(output, part)) << part;
  }
  // The session value must be gone from both the requests and the decoded response.
  EXPECT_FALSE(contains(output, "secret") || contains(output, "first"));
}
