/*
 * Checks that marks saved through named slots have the same bytes on disk as the same marks
 * written by hand under their raw keys. Each case starts from the baseline files, writes by hand,
 * saves, reloads and reads through the name; then it starts again, writes through the name and
 * compares the files. The fixture drives the real stores, so the order of entering an area, saving
 * and loading matters. A second test reads records and writes them straight back, which must not
 * change a byte.
 */
#include "model/storeKeys.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "sdks/nativeBridge.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace userModel {
namespace {

using storageData::data;
using storageData::tUserPerData;

constexpr int64_t area = 1, otherArea = 2;
// A slot made here over the area's store, so that this store is covered by the same round trip as
// the others.
const storageData::Slot<GiftsShown> shownInArea{storageData::tUserAreaData, {"tHideRmbGiftTrigger"}};
// One file holds the store shared by all areas, the other the store of area 1. A mark may land in
// either, so both are compared.
constexpr const char* files[] = {"data.jpg", "userData_1.jpg"};
using Files = std::vector<std::string>;

class StoredMarks : public GameTest {
 protected:
  StoredMarks() {
    nativeBridge::makePlain();
    runtimeData::init();
    storageData::init();
    // The hand-written keys are made of the area and this ID, so it has to match the 70 used
    // there.
    userModel::data().userID = 70;
    enter(area);
    // Saving before the baseline is taken puts whatever init and entering the area create into it,
    // so that later differences come from the marks alone.
    storageData::saveDataAll();
    baseline = saved();
  }

  static void enter(int64_t areaType) {
    runtimeData::setAreaType(areaType);
    storageData::getUserAreaStroage();
  }
  static Files saved() {
    // Marks are set in memory, so the files are only worth reading after a save.
    storageData::saveDataAll();
    Files bytes;
    for (const char* name : files)
      bytes.push_back(filelib::read(storage::documentsPath(name)).value_or("none"));
    return bytes;
  }
  // Leaving the area first keeps its store from being saved over the file put back.
  static void loadFrom(const Files& bytes) {
    enter(otherArea);
    for (size_t file = 0; file < std::size(files); ++file)
      filelib::write(storage::documentsPath(files[file]), bytes[file]);
    // Reads the files just written in place of what memory held. Entering the area afterwards
    // brings in its own store again.
    storageData::init();
    enter(area);
  }

  Files baseline;
};

// Each mark written by hand, as the stores were written before it had a name, and through its name.
TEST_F(StoredMarks, AMarkWrittenUnderItsOldKeyReadsBackAndSavesTheSameBytes) {
  // The lambdas below hold this key and the two lucky records by reference, so all three have to
  // outlive the cases.
  const std::string key = concat(area, 70);
  // The start and its flag come first, then the draws by round. Round 3 was drawn at 900 with a
  // prize waiting, round 4 at 950 without one.
  const Value luckyRaw = Value::fromJson(R"([[500, 0], {"3": [900, 1], "4": [950, 0]}])");
  LuckyBuyMarks lucky{500, false};
  lucky.draws = {{3, {900, true}}, {4, {950, false}}};
  const struct Case {
    const char* name;
    // Both must leave equal files. The first case writes nothing by hand and only reads by name,
    // so it fails if a get creates a record. Some flags are stored as 1 and others as true, and
    // the named slot has to keep to the form used by hand.
    Callback byHand, byName;
    Fn<bool()> readsBack;
  } cases[] = {
      {"nothing, only read", [] {},
       [] {
         (void)warlordsSeenAt.get(), (void)offerNews.get(2), (void)luckyBuyMarks.get(),
             (void)coachMarks.get(88);
       },
       [] { return !fundOpened.has() && !offerNews.get(2) && !coachMarks.has(88); }},
      {"a time", [] { tUserPerData().set("warlordsRed", 1234); }, [] { warlordsSeenAt.set(1234); },
       [] { return warlordsSeenAt.get() == 1234; }},
      {"a flag below a record", [] { tUserPerData().slot("yingtianData").set("award", 1); },
       [] { academyAward.set(1); }, [] { return academyAward.get() == 1 && mahjongTeams.get() == 0; }},
      {"a flag of the area's player", [&] { data().slot("isFirstFund").set(key, 1); },
       [] { markFundOpened(); }, [] { return hasOpenedFund(); }},
      {"a state", [&] { data().slot("isShowVIPcusService").set(key, 2); },
       [] { serviceNews.set(ServiceNews::seen); }, [] { return serviceNews.get() == ServiceNews::seen; }},
      {"a key given inside the place",
       [&] { data().slot("limitWelfareRed").slot(key).slot(2).set("isRed", true); },
       [] { offerNews.set(2, true); }, [] { return offerNews.get(2) && !offerNews.get(3); }},
      {"a pair", [&] { data().slot("limitWelfareTabRed").set(key, Value::list({50, 60})); },
       [] { offerResets.set({50, 60}); },
       [] { return offerResets.get().weekly == 50 && offerResets.get().monthly == 60; }},
      {"a record by round", [&] { tUserPerData().set("luckyBuyRed", luckyRaw); },
       [&] { luckyBuyMarks.set(lucky); },
       [] {
         const LuckyBuyMarks read = luckyBuyMarks.get();
         return read.start == 500 && !read.hadStarted && read.draws.size() == 2 &&
                read.draws.at(3).at == 900 && read.draws.at(3).isPrizeWaiting &&
                !read.draws.at(4).isPrizeWaiting;
       }},
      {"a record by ally", [] { tUserPerData().slot("chatSutraMsg").set(88, Value::list({700, 0, 1})); },
       [] { coachMarks.set(88, {700, false, true}); },
       [] {
         // The raw list is [700, 0, 1]: the time, then wasCoached, then wasFull. The two flags
         // differ, so swapping them would show.
         const CoachMark read = coachMarks.get(88);
         return read.answeredAt == 700 && !read.wasCoached && read.wasFull && !coachMarks.has(89);
       }},
      {"a day's list in the area's store",
       [] {
         // A day followed by a nested list of gift IDs, not one flat list.
         storageData::tUserAreaData().set("tHideRmbGiftTrigger", Value::list({900, Value::list({5, 6})}));
       },
       [] { shownInArea.set({900, {5, 6}}); },
       [] {
         return shownInArea.get().day == 900 && shownInArea.get().giftIDs == std::vector<int64_t>{5, 6};
       }},
  };
  for (const Case& mark : cases) {
    loadFrom(baseline);
    mark.byHand();
    const Files byHand = saved();
    // Reloading makes the read go through the saved file rather than through values still in
    // memory.
    loadFrom(byHand);
    EXPECT_TRUE(mark.readsBack()) << mark.name;
    // Back to the start, or the hand-written mark would still be there and the named write could
    // do nothing and pass.
    loadFrom(baseline);
    mark.byName();
    EXPECT_TRUE(mark.readsBack()) << mark.name;
    EXPECT_EQ(saved(), byHand) << mark.name;
  }
}

// The same record read and written back through its name keeps its bytes, as an activity does when it
// changes one cell.
TEST_F(StoredMarks, ReadingAndWritingBackKeepsTheFile) {
  // Rounds 2 and 7 leave a gap, so the rounds have to be kept as keys and not renumbered as a
  // plain list.
  tUserPerData().set("luckyBuyRed", Value::fromJson(R"([[500, 1], {"2": [900, 0], "7": [990, 1]}])"));
  tUserPerData().slot("chatSutraMsg").set(88, Value::list({700, 1, 0}));
  // A pair of zeros is still a record: writing it back must not drop it as if it were empty.
  data().slot("limitWelfareTabRed").set(concat(area, 70), Value::list({0, 0}));
  const Files before = saved();
  luckyBuyMarks.set(luckyBuyMarks.get());
  coachMarks.set(88, coachMarks.get(88));
  offerResets.set(offerResets.get());
  EXPECT_EQ(saved(), before);
  // Shows that the records did reach the files. Otherwise the comparison above would hold for two
  // untouched saves.
  EXPECT_NE(before, baseline);
}

}  // namespace
}  // namespace userModel
