/*
 * Supplies the fixture that model tests share: it loads small configuration tables into serverData
 * and then builds the player's record. Tests change that record through player or own(), and add
 * or replace single tables with table() before they ask a query.
 */
#pragma once

#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "support/gameTest.hpp"

// A record filled from a world small enough to work out by hand.
class ModelTest : public GameTest {
 protected:
  ModelTest() {
    table("specialty", R"([{"name":"武力"},{"name":"智力"},{"name":"政治"},{"name":"魅力"}])");
    table("books", R"({"1":{"bookID":1,"specialtyID":1,"star":2,"aptitude":20},
                       "2":{"bookID":2,"specialtyID":2,"star":1,"aptitude":3}})");
    table("servants", R"({
      "1":{"servantID":1,"name":"甲","books":[[1],[2]],"skills":[[1,3]]},
      "2":{"servantID":2,"name":"乙","books":[[1]],"halo":[1,2]},
      "30":{"servantID":30,"servantType":7,"books":[[1],[2]]},
      "31":{"servantID":31,"servantType":7,"books":[[1]]},
      "60":{"servantID":60,"books":[[1],[2]],"haloNoUpdate":8}})");
    table("servantHaloBase", R"({"1":{"lv":1},"2":{"lv":1}})");
    table("servantHalo", R"({"1":{"haloLVConfig":[{"effectFormat":[1,[1,2],2,0,10]}]},
                             "2":{"haloLVConfig":[{"effectFormat":[1,[1],1,0,7]}]}})");
    table("servantSkill", R"({"1":{"initial":5,"expList":[0,10,20,30]}})");
    table("servantHonor", R"({"1":{"maxServantLV":100,"maxBookLV":5}})");
    table("wife", R"({"1":{"wifeID":1,"name":"丙","skill":[
      {"favor":1,"maxLV":2,"effectFormat":[1,1,1,1,0,100]},
      {"favor":50,"maxLV":3,"effectFormat":[1,1,5,2,0,2]},
      {"favor":999,"maxLV":9,"effectFormat":[1,1,11,1,0,4],"unLockTable":[1,2]}]}})");
    table("props", R"({
      "7":{"propID":7,"name":"丹","status":0,"propType":5},
      "8":{"propID":8,"status":0,"propType":18},
      "62":{"propID":62,"status":-2,"isExpired":1,"expiredSeconds":50000},
      "84":{"propID":84,"status":-4,"propType":13},
      "99":{"propID":99,"status":-1,"isExpired":1,"expiredSeconds":50000},
      "1501":{"propID":1501,"status":-4,"propType":16,"isExpired":1,"expiredSeconds":50000}})");
    // The effect with amount 0 and the one that starts with 1 are left out of the skin's effect
    // text; the other two appear in it.
    table("skinBaseConfig", R"({"5":{"skinID":5,"skinName":"霓裳","text":"说明",
                                     "effect":[[4,1,1,50],[4,1,2,0],[1,2,3,9],[4,1,3,8]]}})");
    // The tables must be loaded before this, since the record is built from them: player.servants,
    // for one, gets an entry for each of the five servants.
    userModel::init();
    userModel::initUserData();
  }

  static void table(const std::string& name, std::string_view json) {
    const Value decoded = Value::fromJson(json);
    // A failed ASSERT returns from this function and not from the test, so a broken table is
    // reported and not stored while the caller goes on. The macro needs a function returning void,
    // which a constructor is not.
    ASSERT_TRUE(decoded.isTable()) << name;
    serverData::setTable(name, decoded);
  }
  static Awards awards(std::string_view json) { return Award::listFrom(Value::fromJson(json)); }
  // The ID must be in the servants table, because the pointer found is dereferenced at once.
  static Servant& own(int servantID) {
    userModel::unLockServant(servantID);
    return *userModel::servant(servantID);
  }

  // Bound before the constructor body runs, so init() and initUserData() must refill this same
  // object; replacing it would leave the reference on the old record.
  PlayerData& player = userModel::data();
};
