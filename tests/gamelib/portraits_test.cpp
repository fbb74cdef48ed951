/*
 * Checks which art is chosen for players, servants, wives, children, props and badges, and how it
 * is placed, scaled and worded. The fixture fills the client's tables straight from the server's
 * and builds a user record without a login, so nodes can be created and inspected at once. Most
 * tests compare the file path behind an image; others compare captured pixels or read texts
 * through screen scripts. The gallery at the end lays many portraits out on sheets and photographs
 * them.
 */
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/media/downloadProgress.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "gamelib/portraits/badgeView.hpp"
#include "gamelib/portraits/bookIcons.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/portraits/vipDecoration.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "platform/render/graphics.hpp"
#include "server/tables.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using userModel::BadgeMode;

// Expects an Image node; the path shows which picture was chosen, including any fallback.
std::string fileOf(Node node) { return node.as<Image>().filePath(); }

// The season 3 and the holder's ID 10086 come back in the certificate's texts further down.
BadgeRecord badge(int badgeID, const std::string& speech = "会当凌绝顶。") {
  return {badgeID, 1700000000, 3, 12, "上官云飞", 10086, {3, 12}, speech};
}

class Portraits : public GameTest {
 protected:
  Portraits() {
    // Each registered schema converts the server's rows for its own table, so a newly registered
    // table is loaded without a change here.
    for (const auto& [name, schema] : Registered<serverData::Schema>::all()) {
      serverData::setTable(name, mapKeyValue(schema, rowsOf(schema, server::table(name))));
    }
    userModel::initUserData();
    // Fixed so that portraits created without arguments look the same in each run.
    userModel::data().figureID = 2;
    userModel::data().officeLV = 10;
  }

  // Lays the nodes out in rows, and photographs them.
  void photograph(const std::string& file, const std::vector<Node>& nodes) {
    const Node board = newGroup();
    board.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(Color::hex(0x3c4a48));
    // Bounds of the row being filled; it starts empty at the top left corner.
    Bounds row = Bounds::at(0, 0, 0, 0);
    for (const Node node : nodes) {
      // An empty node stops the sheet here, under its file name, before its bounds are asked for.
      ASSERT_TRUE(node) << file;
      const Bounds box = board.add(node).contentBounds();
      // A node that would pass the right edge starts a new row 4 below the current one. On a
      // canvas 750 wide, a row ending at 700 has no room for a node of 60, since 760 > 750.
      if (row.xMax + box.width() > _W) row = Bounds::at(0, row.yMax + 4, 0, 0);
      // Nodes are anchored differently, so each is moved by the gap between where its box is and
      // where it should be. With the row ending at 100 and a box starting at -40, it moves by 144
      // and then starts at 104. Including the moved box also makes the row as tall as its tallest
      // node.
      row.include(node.moveBy(row.xMax + 4 - box.xMin, row.yMin - box.yMin).contentBounds());
    }
    walk("wait 100\nshot " + file);
    // Leaves the stage empty for the next sheet.
    board.removeSelf();
  }
};

TEST_F(Portraits, ABodyWearsItsFashionOrTitleOrElseItsRobe) {
  struct Case {
    PlayerLook look;
    bool isClothShown, showsHead;
  };
  // The third number of a look is its title, the fourth its fashion. Title 633 hides the head, but
  // adding fashion 84 shows it again, as the fashion is worn in place of the title. Fashion 7777
  // leads back to the robe.
  for (const auto& [look, isClothShown, showsHead] : {Case{{5}, false, true},
                                                      {{5, 9, 62}, true, true},
                                                      {{5, 9, 633}, true, false},
                                                      {{5, 9, 633, 84}, true, true},
                                                      {{5, 9, 0, 2978}, true, false},
                                                      {{5, 9, 0, 7777}, false, true}}) {
    const auto body = userModel::createBody(look);
    EXPECT_EQ(body.isClothShown(), isClothShown) << look.clothID();
    EXPECT_EQ(body["head"].isVisible(), showsHead) << look.clothID();
  }
  // Title 3390 changes the placing of the same figure 1001: it stands at 250 in full size instead
  // of at 217 scaled to 0.9.
  const Node lady = userModel::createHead({1001})["picture"],
             emperor = userModel::createHead({1001, 1, 3390})["picture"];
  EXPECT_EQ(std::pair(lady.y(), lady.xScale()), std::pair(217.0, 0.9));
  EXPECT_EQ(std::pair(emperor.y(), emperor.xScale()), std::pair(250.0, 1.0));
}

// A head is cut from the sheet of the robes' tops; it must look as one cut from the whole robe does.
TEST_F(Portraits, AHeadFromTheRobesTopsMatchesOneCutFromTheWholeRobe) {
  struct Case {
    PlayerLook look;
    double scale;
    Point figure, mask;
  };
  // The figure and mask offsets belong to each look; they bring the cut from the whole robe to the
  // same place as the ready-made head.
  for (const auto& [look, scale, figure, mask] :
       {Case{{2, 9, 3240}, 1, {-7, 232}, {10, -234}}, Case{{1001, 9, 634}, 0.9, {-9, 240}, {10, -258}},
        Case{{1002, 9, 0, 192}, 0.9, {-7, 217}, {10, -234}}}) {
    SCOPED_TRACE(look.clothID());
    const Node tops = userModel::createHead(look);
    const Node whole =
        portraits::cutOut(userModel::createBody(look),
                          {Size{150, 150}, figure, scale, scale, "other/mask7.jpg", {mask.x, mask.y, 1.05}});
    // If both came from the same file, equal pixels would prove nothing.
    ASSERT_NE(fileOf(tops["picture"]["cloth"]), fileOf(whole["picture"]["cloth"]));
    // Both heads stand on the same spot and are shown one at a time, so the two captures can be
    // compared pixel by pixel.
    tops.at(200, 300);
    whole.at(200, 300).hide();
    const render::Bitmap shown = graphics::captureScreen();
    tops.hide();
    whole.show();
    const render::Bitmap cut = graphics::captureScreen();
    int differing = 0;
    for (size_t at = 0; at < shown.pixels.size(); ++at) {
      const render::Pixel a = shown.pixels[at], b = cut.pixels[at];
      // The differences of the three channels are added up, and a sum of up to 6 is tolerated: 2 +
      // 2 + 2 passes, 3 + 2 + 2 counts as differing.
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
    }
    EXPECT_EQ(differing, 0);
    // Removed so that the next look is captured alone.
    tops.removeSelf();
    whole.removeSelf();
  }
}

TEST_F(Portraits, RankPicturesFollowOfficeTitleAndVip) {
  const Node label = userModel::getOfficeImage({.officeLV = 20});
  EXPECT_EQ(label["txtOfficeName"].text(), "正一品");
  // The last child has to end before the rank's text begins, so the two do not overlap.
  EXPECT_LE(label.children().back().contentBounds().xMax, label["txtOfficeName"].contentBounds().xMin);

  constexpr int fashion = 84;
  // VIP level 0 gives no picture with this fashion, level 5 gives one scaled to 0.8, and 62 brings
  // its title picture even at level 5.
  EXPECT_FALSE(userModel::createVipOrHonrImg(0, fashion));
  EXPECT_EQ(userModel::createVipOrHonrImg(5, fashion).xScale(), 0.8);
  EXPECT_EQ(fileOf(userModel::createVipOrHonrImg(5, 62)), "assets/image/user/title/62.png");
  // Entries whose value is 0 or -1 do not count as owned pets, so there is nothing to show; the
  // two owned ones below give one child each.
  EXPECT_FALSE(createVip13BgID(gUI::VipDecoration::pets, {{1406, 0}, {1407, -1}}).hasContent);
  EXPECT_EQ(createVip13BgID(gUI::VipDecoration::pets, {{1406, 1406}, {1408, 1408}}).group.numChildren(), 2);
}

TEST_F(Portraits, MissingArtFallsBack) {
  const auto bodyOf = [](Node portrait) { return portrait["body"]; };
  // Servant 24 is drawn as a skeleton, while the cases below settle for flat pictures.
  EXPECT_TRUE(bodyOf(servantModel::createFullBody(24)).as<Skeleton>().isFigure());
  EXPECT_EQ(bodyOf(servantModel::createFullBody(24, 3)).parent().width(), 700);
  EXPECT_EQ(fileOf(bodyOf(skinModel::createSerFullBody(3, true))), "assets/image/skin/full/3.png");
  // Skin 12 has no full picture for servant 7, so his ordinary one is used.
  EXPECT_EQ(fileOf(bodyOf(servantModel::createFullBody(7, 12))), "assets/image/servant/full/7.png");
  // An unknown wife's head falls back to a box, whereas a missing name or series gives an empty
  // node that callers have to test.
  EXPECT_EQ(fileOf(wifeModel::createFullHead(999)), "assets/image/box/box7.png");
  EXPECT_FALSE(wifeModel::createNameImg(999));
  EXPECT_FALSE(skinModel::createSeriesID(6));

  // Even when marked isBone, servant 1 is drawn from his flat picture.
  serverData::setTable("servants", {{1, {{"isBone", 1}}}});
  EXPECT_EQ(fileOf(bodyOf(servantModel::createFullBody(1))), "assets/image/servant/full/1.png");
}

TEST_F(Portraits, AChildIsDrawnByAgeTalentAndRank) {
  // A child stays a baby until it has both a name and level 5: the named girl at level 4 and the
  // unnamed boy at level 9 are babies, the same girl at level 5 is a minor. Talent 8 keeps the
  // ordinary picture, 9 and 10 bring a special one, but not for isQinjia. A princeID leads to an
  // adult picture even without isAdult.
  const std::pair<childModel::Look, const char*> cases[] = {
      {{.sex = Sex::female, .imageID = 2, .nickName = "小满", .lv = 4}, "baby/1"},
      {{.sex = Sex::male, .lv = 9, .talentLV = 9}, "baby/special/9"},
      {{.isQinjia = true, .talentLV = 9}, "baby/2"},
      {{.sex = Sex::female, .imageID = 2, .nickName = "小满", .lv = 5, .talentLV = 8}, "minor/girl/2"},
      {{.sex = Sex::male, .nickName = "阿宝", .lv = 5, .talentLV = 10}, "minor/boy/special/10"},
      {{.sex = Sex::male, .identityID = 6, .isAdult = true, .childAttr = 70000}, "adult/boy/6"},
      {{.sex = Sex::male, .identityID = 7, .isAdult = true, .childAttr = 70000}, "adult/boy/7/1"},
      {{.princeID = 3, .sex = Sex::female}, "adult/girl/prince/3"}};
  for (const auto& [look, picture] : cases) {
    EXPECT_EQ(fileOf(createChildBody(look)), concat("assets/image/wives/child/", picture, ".png"));
  }
  // Heads follow the same choice as bodies: identity 6 has a single head, while 7 has a folder of
  // its own, numbered like its bodies.
  EXPECT_EQ(fileOf(createBoxHead(cases[5].first)["picture"]),
            "assets/image/wives/child/adult/boy/head/6.png");
  EXPECT_EQ(fileOf(createBoxHead(cases[6].first)["picture"]),
            "assets/image/wives/child/adult/boy/7head/1.png");
}

TEST_F(Portraits, APropShowsItsTagAndAnAmountThatFits) {
  // The last child is drawn on top, so it is the tag laid over the prop's icon.
  const auto glyph = [](int propID) { return fileOf(propModel::createIcon(propID).children().back()); };
  EXPECT_EQ(glyph(84), "assets/image/num/64/yong.png");
  EXPECT_EQ(glyph(62), "assets/image/num/64/huo.png");
  EXPECT_EQ(glyph(45), "assets/image/props/light_mask.png");

  userModel::prop(45)->number = 7;
  const auto icon = propModel::createIconWithNum(45);
  EXPECT_EQ(icon["imgNum"].text(), "7");
  icon.refresh(12345678);
  // 12345678 / 10000 = 1234.5678, which is cut to two decimals, not rounded up to 1234.57.
  EXPECT_EQ(icon["imgNum"].text(), "1234.56万");
  // The longer text is shrunk to a width of 90.
  EXPECT_NEAR(icon["imgNum"].contentBounds().width(), 90, 0.01);
}

TEST_F(Portraits, ABadgeExpiresAtTheMidnightAfterItsTime) {
  using State = userModel::BadgeValidity::State;
  // Gained at 1000, the badge runs for 50000 seconds to 51000 and then lasts until the next
  // midnight, 86400. It is therefore valid at 86399 and expired one second later.
  serverData::setTable("brageTypeConfig", {{2, {{"expiredSeconds", 50000}}}});
  const auto stateAt = [](int64_t now) {
    timelib::setCurTime(now);
    return userModel::isBadgePast({.badgeID = 2, .gainTime = 1000}).state;
  };
  EXPECT_EQ(stateAt(86399), State::valid);
  EXPECT_EQ(stateAt(86400), State::expired);
  // Badge 1 never ends, while the unknown badge 99 has neither an end text nor a picture.
  EXPECT_EQ(userModel::isBadgePast(badge(1)).endText, "永久");
  EXPECT_EQ(userModel::isBadgePast(badge(99)).endText, "");
  EXPECT_EQ(userModel::createBadgeImg(badge(99)).numChildren(), 0);
}

TEST_F(Portraits, ABadgeRecordIsPositionalOrNamed) {
  // In the positional form the season comes from the inner list and the area from its own place
  // after it. The holder's office level, 9, stands before the figure, 1001, and the speech stands
  // between title and fashion.
  const auto row = BadgeRecord::from(Value::fromJson(R"([1, 50, [3], 12, "甲", 77, 9, 1001, 62, "话", 84])"));
  EXPECT_EQ(std::tuple(row.season, row.areaID, row.holderID, row.speech), std::tuple(3, 12, 77, "话"));
  EXPECT_EQ(std::tuple(row.holder.figureID, row.holder.officeLV, row.holder.honorID, row.holder.fashionID),
            std::tuple(1001, 9, 62, 84));
  const auto named =
      BadgeRecord::from(Value::fromJson(R"({"BadgeID": 5, "UpdateTime": 50, "AdditionInfo": [3, 4]})"));
  // The season stays 0 here, although AdditionInfo begins with 3.
  EXPECT_EQ(std::tuple(named.badgeID, named.gainTime, named.season), std::tuple(5, 50, 0));
}

TEST_F(Portraits, ACertificateUnrollsAndClosesOnATapOrTheBackKey) {
  const Node scroll = userModel::createBadgeImg(
      badge(1, "千淘万漉虽辛苦，吹尽狂沙始到金。今日登临绝顶，愿与诸君共勉。"), BadgeMode::certificate);
  // The texts are read after 1200 ms, when the scroll has finished unrolling.
  walk(R"(wait 1200
          expect text "第三赛季 天下第一"
          expect text "有效期至:永久"
          expect text "ID：10086）"
          shot badge-scroll.png
          tap 375 200)");
  EXPECT_FALSE(scroll);

  const Node slide = userModel::createBadgeImg(badge(2), BadgeMode::certificate);
  // 350 ms catches the certificate half unrolled; after 800 more its text can be read. This badge
  // names no season, and the back key closes it as a tap does.
  walk(R"(wait 350
          shot badge-unrolling.png
          wait 800
          expect text "会当凌绝顶。"
          expect no text "赛季"
          shot badge-slide.png
          back)");
  EXPECT_FALSE(slide);

  // With the last argument true the speech is left out and a tap does not close the certificate.
  const Node seal = userModel::createBadgeImg(badge(3), BadgeMode::certificate, true);
  walk(R"(wait 1200
          expect no text "会当凌绝顶。"
          shot badge-seal.png
          tap 375 200)");
  EXPECT_TRUE(seal);
}

TEST_F(Portraits, HalosAreToldInWords) {
  const auto level = [](const char* row) {
    return servantModel::getHaloTableToStr(HaloEffect::from(Value::fromJson(row)));
  };
  // The third number chooses the unit, 2 for percent and 1 for a plain amount, and the last one is
  // the amount. A row naming all four attributes is told as 全属性.
  EXPECT_EQ(level("[1, [1, 2, 3, 4], 2, 0, 10]"), "全属性增加10%");
  // Attribute 1 is 武力 and 2 is 智力, so the names follow a fixed order, not that of the row.
  EXPECT_EQ(level("[1, [1, 2], 1, 0, 500]"), "智力、武力属性增加500");
  EXPECT_EQ(level("[2, [1], 1, 0, 500]"), "");
  const auto fixed = [](const char* rows) {
    return servantModel::getHaloNoUpdateStr(Value::fromJson(rows).rows<HaloEffect>());
  };
  EXPECT_EQ(fixed("[[1, 1, 2, 0, 15], [1, 3, 2, 0, 15]]"), "武力、政治属性增加15%");
  // With four rows the text speaks of all attributes and takes amount and unit from the last row:
  // 9 without a percent sign, not 5%.
  EXPECT_EQ(fixed("[[1, 1, 2, 0, 5], [1, 2, 2, 0, 5], [1, 3, 2, 0, 5], [1, 4, 1, 0, 9]]"), "全属性增加9");
  EXPECT_EQ(fixed("[]"), "增加0");
}

TEST_F(Portraits, AServantNeverRepeatsHisLastLine) {
  // One servant is kept for all turns, and 40 of them make an accidental repeat very likely to
  // show up.
  Servant servant = Servant::of(1);
  std::string last;
  for (int turn = 0; turn < 40; ++turn) {
    const std::string line = servantModel::getRandomChat(servant);
    // exchange hands over the previous line and stores the new one in a single step. On the first
    // turn the previous line is empty, so an empty answer fails as well.
    EXPECT_NE(line, std::exchange(last, line));
  }
  // An unknown servant still gets a line to say, whereas a missing plan chat is simply empty.
  EXPECT_EQ(servantModel::getTchat(999), servantModel::fallbackChat);
  EXPECT_EQ(servantModel::getPlanChat(5), "");
  EXPECT_EQ(servantModel::getUnLockText(14), "官品达到正七品解锁");
}

TEST_F(Portraits, EverythingInTheWorldHasItsArt) {
  // An empty result means that the halo data has no complaint.
  EXPECT_FALSE(servantModel::checkHaloData());
  const PlayerData& player = userModel::data();
  for (const auto& [id, servant] : player.servants) {
    for (const char* folder : {"half", "full", "name1", "info"})
      EXPECT_TRUE(hasPicture(concat("assets/image/servant/", folder, "/", id, ".png"))) << id;
    // The flag in the table and the skeletal art must agree in both directions.
    EXPECT_EQ(servant.isBone, gUI::hasSkeletalRole(concat("servant/", id))) << id;
    for (const Book& book : servant.books) EXPECT_TRUE(bookModel::createIcon(book.bookID)) << id;
  }
  for (const auto& [id, wife] : player.wives) {
    // Besides her name picture, each wife needs a matching servant who exists.
    EXPECT_TRUE(wifeModel::createNameImg(id) && userModel::servant(wife.matchServantID)) << id;
  }
  for (const auto& [id, prop] : player.props)
    EXPECT_TRUE(hasPicture(concat("assets/image/props/icon/", id, ".png"))) << id;
  for (const Value& office : serverData::table("office"))
    userModel::createOfficeStamp(office["officeLV"].asInt());
}

TEST_F(Portraits, Gallery) {
  using namespace userModel;
  // Calls without arguments draw the fixture's own player, figure 2 at office level 10.
  photograph("portraits-player.png", {createBody(),
                                      createBody({1003, 9, 633}),
                                      createBody({1002, 9, 0, 434}),
                                      createHead(),
                                      createHead({1001, 18}),
                                      createHead({1, 1, 633}),
                                      createHeadNot(),
                                      createHalfBody(),
                                      createHalfBody({.maskType = 2}),
                                      createOfficeStamp(),
                                      createOfficeStamp(20),
                                      createOfficeOrTitel(),
                                      createOfficeOrTitel(21),
                                      createOfficeOrTitel(1, 192),
                                      getOfficeImage({.officeLV = 19}),
                                      getOfficeImage({.officeType = OfficeType::image, .officeLV = 20}),
                                      createVipImg(3),
                                      createVipImg(15),
                                      createHonorImg(633),
                                      createVip13BgID(gUI::VipDecoration::pets, {{1406, 1406}}).group});

  using enum gUI::VipDecoration;
  DownloadProgress& progress = createDownloadProgress();
  // Set before the photograph, so that the bar is seen partly filled.
  progress.setCurProgress(40);
  photograph("portraits-vip.png", {progress.view(), createVip13BgID(namePlate).group,
                                   createVip13BgID(background).group.setScale(0.45),
                                   createVip13BgID(scenery, {{637, 637}}).group.setScale(0.45),
                                   createVip13BgID(scenery, {{2179, 2179}}).group.setScale(0.45)});

  // The skins are put on before the nodes below are created, so portraits that read the player's
  // own records can show them.
  servant(24)->skinID = 3;
  wife(2)->skinID = 8;
  // Includes the unknown servant 999, so the sheet also shows what stands in for missing art.
  photograph("portraits-servants.png",
             {servantModel::newCardImg({1, 0, 4, "管仲", 120}),
              servantModel::createHead(servantModel::Card::own(24)),
              servantModel::createSmallHead({30, 0, 7}),
              servantModel::createHeadIcon(65),
              servantModel::createHeadIcon(24),
              servantModel::createHeadIcon(999),
              servantModel::createImageName(76),
              servantModel::createFullBody(24).setScale(0.5),
              servantModel::createFullBody(24).setGray().setScale(0.5),
              servantModel::createFullBody(2, 2).setFillColor(Color::grey(0.4)).setScale(0.5),
              servantModel::createSetBody(55, 10).setScale(0.6),
              servantModel::createImageInfo(23),
              skinModel::createSkinHeadIcon(3),
              skinModel::createSkinHeadIcon(12),
              skinModel::createSeriesID(7),
              skinModel::createLvLabel(2),
              propModel::createIconWithNum(45, 12),
              propModel::createIcon(62),
              propModel::createIcon(84),
              bookModel::createIcon(5),
              bookModel::createIconWithBg(15, 80),
              bookModel::createStar(9),
              bookModel::createStarT(9)});

  // Named and at level 9, the girl is drawn as a minor; the scholar is an adult of identity 7. The
  // empty look among the circle heads shows the defaults.
  const childModel::Look girl{.sex = Sex::female, .imageID = 2, .nickName = "小满", .lv = 9};
  const childModel::Look scholar{.sex = Sex::male, .identityID = 7, .isAdult = true};
  photograph("portraits-family.png",
             {wifeModel::createCutHead(1), wifeModel::createCutHeadTwo(2), wifeModel::createNameImg(2),
              wifeModel::createHeadIcon(3), wifeModel::createHeadIcon(2), wifeModel::createCircleHead(4),
              wifeModel::createCircleHead(26), wifeModel::createFullStripBody(1, 7).setScale(0.2),
              createCircleHead(girl), createCircleHead(scholar), createCircleHead(childModel::Look{}),
              createBoxHead(scholar), childModel::createBoxHead({.princeID = 1, .sex = Sex::female})});

  std::vector<Node> badges;
  // The mode is the outer loop, so all six cards come first and the small ones follow in the same
  // order, which makes the two sets easy to compare.
  for (const BadgeMode mode : {BadgeMode::card, BadgeMode::smallCard}) {
    for (const int badgeID : {4, 2, 3, 1, 5, 6}) badges.push_back(createBadgeImg(badge(badgeID), mode));
  }
  photograph("portraits-badges.png", badges);
}

}  // namespace
