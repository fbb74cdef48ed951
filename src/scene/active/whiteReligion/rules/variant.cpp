/*
 * Holds the two tables of what differs between the campaign inside one server and the one across
 * servers, and picks one by `Reach`, which `reachOf` makes from a plain number.
 */
#include "scene/active/whiteReligion/rules/variant.hpp"

namespace whiteReligion {
namespace {

// The codes are found by position, so they must keep the order of `Code`: `buyKey` is 14, which
// reads "280114" here and in the area's table. A list cut short still compiles and leaves null
// pointers at its end.
const Variant local{
    .reach = Reach::local,
    .family = Family::server,
    .isArea = false,
    .codes = {"280100", "280101", "280102", "280103", "280104", "280105", "280106", "280107", "280108",
              "280109", "280110", "280111", "280112", "280113", "280114", "",       "280115", "280116",
              "280117", "280118", "280119", "280120", "280121", "280122", "200200"},
    .routeConfig = "whiteRouteConfig",
    .exchange = "whiteExchange",
    .exchangePer = "whiteExchangePer",
    .perRankAward = "whitePerAward",
    .npcConfig = "whiteNpcConfig",
    .storyConfig = "whiteReligionConfig",
    .chestAward = "whiteChestAward",
    .mapCache = "whiteMap",
    .giftEntry = 6,
    .bossFolder = "role/npcRole/",
    .bossPlate = "tip/cn_tip3.png",
    .title = "title/cn_title1.png",
};

const Variant area{
    .reach = Reach::area,
    .family = Family::crossServer,
    .isArea = true,
    .codes = {"120000_GC", "120001_GC", "120002_GC", "120003_GC", "120004_GC", "120005_GC", "120006_GC",
              "120007_GC", "120008_GC", "120009_GC", "120010_GC", "120011_GC", "120012_GC", "120013_GC",
              "280114",    "120014_GC", "120015_GC", "120016_GC", "120017_GC", "120018_GC", "120019_GC",
              "200501",    "120020_GC", "",          "200200"},
    .routeConfig = "areaWhiteRouteConfig",
    .exchange = "areaWhiteExchange",
    .exchangePer = "areaWhiteExchangePer",
    .perRankAward = "multiPerRankAward",
    .npcConfig = "areaWhiteNpcConfig",
    .storyConfig = "areaWhiteReligionConfig",
    .chestAward = "areaWhiteChestAward",
    .mapCache = "areaWhiteMap",
    .giftEntry = 7,
    .bossFolder = "role/npcAreaRole/",
    .bossPlate = "tip/cn_tip5.png",
    .title = "title/cn_title11.png",
};

}  // namespace

// Both tables are constants of this file, so the reference stays good while the program runs.
const Variant& variantOf(Reach reach) { return reach == Reach::area ? area : local; }

// 412 gives the area; 12 and, say, 7 both give the local campaign, so there is no value for
// failure.
Reach reachOf(int activeType) { return activeType == int(Reach::area) ? Reach::area : Reach::local; }

}  // namespace whiteReligion
