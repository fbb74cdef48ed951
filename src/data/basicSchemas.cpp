#include "data/schema.hpp"

namespace serverData {
namespace {

const Registered<Schema> schemas[] = {
    {"office",
     {.id = "9001",
      .fields = {"officeLV", "name", "exp", "unLockServantID", "moneyMaxTimes", "foodMaxTimes",
                 "soldierMaxTimes", "affairsMaxTimes", "salaryFormat", "demonSpanMinutes",
                 "imperialSpanMinutes", "areaDemonSpanMinutes", "areaImperialSpanMinutes"}}},
    {"servants",
     {.id = "9002",
      .fields = {"servantID", "name", "specialtyID", "servantType", "sort", "books", "unLockFormat", "skills",
                 "halo", "haloNoUpdate", "channels", "isBone"},
      .indexBy = 1}},
    {"books",
     {.id = "9003",
      .fields = {"bookID", "name", "specialtyID", "star", "aptitude", "content", "studyTime"},
      .indexBy = 1}},
    {"servantLV", {.id = "9004", .fields = {"lv", "exp"}}},
    {"specialty", {.id = "9005", .fields = {"specialtyID", "name"}}},
    // The later of the two `imageID` cells is the one that counts.
    {"map",
     {.id = "9006",
      .fields = {"mapID", "name", "imageID", "bossID", "bossName", "bossScript", "bossSynopsis", "imageID",
                 "title", "bossOfficeLV", "prestige", "prisonerID"}}},
    {"mapNPC", {.id = "9007", .fields = {"npcID", "name", "npcType"}}},
    {"mapStronghold",
     {.id = "9008",
      .fields = {"mapID", "strongholdID", "maxProgress", "initForce", "forceAddition", "initSoldier",
                 "soldierAddition", "addressID", "addressName", "isBoss", "battleImageID"}}},
    {"props",
     {.id = "9009",
      .fields = {"propID", "name", "sort", "effect", "status", "isExpired", "expiredSeconds", "propUrl",
                 "propVer", "isMultiUse", "channels", "approach", "propType"},
      .indexBy = 1}},
    // The options of a prop that gives what the player picks.
    {"chooseAwardConfig", {.id = "9888", .fields = {"propID", "detail"}, .indexBy = 1}},
    {"findLuckGold", {.id = "9010", .fields = {"min", "max", "luckGold"}}},
    {"vip",
     {.id = "9011",
      .fields = {"vipLV", "minRMB", "minGold", "childProperty", "physical", "energy", "freeLuck", "vitality",
                 "miracle", "openSkipPoint", "joinFeastNum"},
      .indexBy = 1}},
    {"gift",
     {.id = "9012",
      .fields = {"giftID", "propFormat", "startTime", "endTime", "cost", "buyTimes", "vip", "sort"},
      .indexBy = 1}},
    {"favourable",
     {.id = "9013",
      .fields = {"giftID", "name", "giftFormat", "cost", "startTime", "endTime", "sort", "buyTimes", "vip"},
      .indexBy = 1}},
};

}  // namespace
}  // namespace serverData
