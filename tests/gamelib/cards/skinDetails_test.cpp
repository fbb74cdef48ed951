/*
 * Opens the skin details for a servant's skin, a wife's skin and a skin nobody holds, and follows
 * the first two into the ranking. Holder and wearer are read from plain rows, so the expected
 * numbers depend on cell positions.
 */
#include "gamelib/cards/skinDetails.hpp"

#include "gamelib/cards/skinRanking.hpp"
#include "support/gameTest.hpp"

namespace {

constexpr int fiveBookSkin = 3, booklessSkin = 6, wifeSkin = 7;

class SkinDetails : public GameTest {
 protected:
  SkinDetails() { walk("login"); }

  const SkinHolder holder = SkinHolder::from(Value::fromJson(R"([0, 0, "顾长风", 2, 880, 990])"));
};

TEST_F(SkinDetails, LeadsFromAServantsSkinToItsRankingAndAHoldersCard) {
  gNewUI::dermaDetailsView(
      {.itemBaseConfig = Skin::of(fiveBookSkin),
       .itemData = holder,
       .infoData = SkinWearer::from(Value::fromJson("[1000, 200, 30, 4, 0, [[9, 12]]]"))});
  // The total is the sum of the first four cells, 1000 + 200 + 30 + 4 = 1234.
  walk(R"(
    wait 300
    expect text "顾长风（"
    expect text "总属性：1234"
    expect text "政治：30"
    expect text "使用后获得5本全新书籍"
    expect text "》 Lv12"
    shot servantSkin.png
    tap "查看榜单"
    expect sent 200401 {"rankType": 5, "skinID": 3}
    wait 1000
    expect text "综合属性："
    expect no text "暂无排名"
    shot skinRanking.png
    tap _rectTap 1
    expect sent 0005_CT {"userID": 20002, "areaType": 2})");
  // Each step back closes the topmost view: the player card, then the ranking, then the details.
  for (const int index : {2012, 8, 7}) {
    EXPECT_EQ(gUI::curSceneIndex(), index);
    walk("back\nwait 500");
  }
  walk("expect no text \"查看榜单\"");
}

TEST_F(SkinDetails, ShowsAWifesSkinWithAnEmptyRanking) {
  // The holder's cells 880 and 990 are labelled as intimacy and charm here.
  gNewUI::dermaDetailsView({.itemBaseConfig = Skin::of(wifeSkin), .itemData = holder});
  walk(R"(
    wait 300
    expect text "红颜亲密度：880"
    expect text "红颜魅力值：990"
    shot wifeSkin.png
    reply 200401 {"info": []}
    tap "查看榜单"
    expect sent 200401 {"rankType": 6}
    wait 500
    expect text "暂无排名")");
}

TEST_F(SkinDetails, ShowsASkinWithoutHolderOrBooks) {
  gNewUI::dermaDetailsView({.itemBaseConfig = Skin::of(booklessSkin)});
  walk(R"(
    expect text "暂无人拥有此皮肤"
    expect text "*怀旧皮肤无解锁新书籍"
    expect no text "查看榜单"
    shot unheldSkin.png)");
}

}  // namespace
