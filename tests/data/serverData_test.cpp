/*
 * Checks how configuration tables are decoded, compared and fetched. checkConfigTotalVer() first
 * compares one total for all tables; if it differs, it asks 020100_N for the single versions and
 * 020101_N for the rows of the changed ones. The results land in the area and common caches, from
 * which table() reads.
 */
#include "data/serverData.hpp"

#include "data/schema.hpp"
#include "drive/headless.hpp"
#include "gamelib/config/configCheck.hpp"
#include "platform/codec/crypto.hpp"
#include "platform/system/settings.hpp"
#include "server/tables.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

using namespace serverData;

// Counts the completion callbacks; check() settles before returning, so the count can be read
// straight away.
class Config : public GameTest {
 protected:
  static Value json(const char* text) { return Value::fromJson(text); }

  void check(const std::string& total, CheckMode mode = CheckMode::full) {
    checkConfigTotalVer(total, [this] { ++timesDone; }, mode);
    drive::settle();
  }

  int timesDone = 0;
};

TEST_F(Config, TableIdsAreUnique) {
  // If two schemas shared an ID, the lookup would return the wrong name for one of them.
  for (const auto& [name, schema] : Registered<Schema>::all()) EXPECT_EQ(nameOfTable(schema.id), name);
}

TEST_F(Config, DecodesRowsByTheirSchema) {
  const Schema nested{.fields = {"id", {"levels", {"lv", "exp"}, 1}, "note"}, .indexBy = 1};
  const Value rows = json(R"([[7, [[1, 5]], "old"], [3], [7, [[2, 9]], "new"], []])");
  const Value decoded =
      json(R"({"3": {"id": 3}, "7": {"id": 7, "levels": {"2": {"lv": 2, "exp": 9}}, "note": "new"}})");
  // Columns count from 1 for indexBy. The second row for ID 7 replaces the first entirely, levels
  // included; a short row sets only the fields it has, and an empty row is skipped.
  EXPECT_EQ(mapKeyValue(nested, rows), decoded);
  EXPECT_EQ(rowsOf(nested, decoded)[2], rows[3]);
  // Without field names the row stays a list, keyed here by its second column.
  EXPECT_EQ(mapKeyValue({.indexBy = 2}, json("[[1, 8]]")), json(R"({"8": [1, 8]})"));
  EXPECT_EQ(mapKeyValue(*Registered<Schema>::find("map"), json("[[1, 2, 3, 4, 5, 6, 7, 8]]"))[1]["imageID"],
            8);
}

TEST_F(Config, TotalFollowsTheServersOddities) {
  const drive::Scratch shipped;
  filelib::write(shipped.path() + "/assets/data/fixationConfig.json",
                 R"({"9001": ["9001", "a", []], "9004": ["9004", "skipped", []]})");
  storage::Directories directories = storage::directories();
  directories.resources.insert(directories.resources.begin(), shipped.path());
  storage::setDirectories(directories);

  EXPECT_EQ(getCurtTotalVersion(), "");
  areaCache() = json(R"({"9003": ["9003", "c", []], "9005": ["9005", "x", [[1, "area"]]]})");
  commonCache() = json(R"({"9005": ["9005", "e", [[1, "common"]]]})");
  // The letters are the versions in ID order: a from the shipped file, c from the area cache, and
  // e twice, because a table in both caches counts its common version two times. Table 9004 is
  // left out.
  check(crypto::md5Hex("acee"));
  walk("expect not sent 020100_N");
  EXPECT_EQ(table("specialty")[1]["name"], "area");
  EXPECT_FALSE(has("servants"));
}

TEST_F(Config, FetchesOnlyWhatChanged) {
  areaCache() = json(
      R"({"9001": ["9001", "1", []], "9002": ["9002", "1", []], "9003": ["9003", "", []], "9004": ["9004", "1", []]})");
  walk(
      R"(reply 020100_N {"info_Area": [["9001", "1"], ["9002", "2"], ["9003", "2"], ["9006", 5]], "info_Common": [["9005", "3"]]})");
  // 123 joins the versions of 9001, 9002 and 9005. Table 9004, no longer listed, and 9009, not
  // asked for, add nothing.
  walk(concat(
      R"(reply 020101_N {"info_Area": [["9002", "2", [[7, "韩信"]]], ["9009", "1", []]], "info_Common": [["9005", "3", []]], "ver_a": ")",
      crypto::md5Hex("123"), "\"}"));
  check("other", CheckMode::background);
  walk(R"(expect sent 020101_N {"action": ["9002", "9005"], "isAsyn": 1})");
  EXPECT_EQ(timesDone, 1);
  EXPECT_EQ(table("servants")[7]["name"], "韩信");
  EXPECT_FALSE(has("servantLV") || has("props"));
  EXPECT_TRUE(commonCache().has("9005"));
}

TEST_F(Config, GivesUpOnATotalThatNeverAgrees) {
  for (int round = 0; round < 4; ++round) walk(R"(reply 020101_N {"ver_a": "never"})");
  // "never" is no MD5 hash, so no set of tables can match it; the check must still end and call
  // back once.
  check("never");
  EXPECT_EQ(timesDone, 1);
  EXPECT_FALSE(has("office"));
}

TEST_F(Config, TheNewWayLoadsOnlyItsOwnTables) {
  settings::set(Value(settings::all()).set("sdk", {{"isNewPlayConfig", 1}}));
  walk(R"(reply 020100_N {"info_Area": [["9001", "1"], ["9026", "1"]]})");
  check("", CheckMode::entering);
  // In entering mode 9026 is left out of the request, though its version is new.
  walk(R"(expect sent 020101_N {"action": ["9001"]})");
  EXPECT_TRUE(has("office"));

  check("");
  EXPECT_EQ(getCurtTotalVersion(), server::configVersion());
  // One callback from each of the two checks, since the count is not reset.
  EXPECT_EQ(timesDone, 2);
}
