/*
 * Checks who may be challenged from a notice row and which colours a kill notice gives to killer
 * and victim. The fixture makes the player a participant of server 1, and contest() turns one
 * model to a contest type before a rule is asked. The model and the user data last through a test,
 * so a flag set for one check holds for the next until it is put back.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewNotices.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "support/gameTest.hpp"

namespace newAreaYamen {
namespace {

constexpr int64_t ownArea = 1, ownAlliance = 7;

class Notices : public GameTest {
 protected:
  void SetUp() override {
    userModel::data().userID = 100001;
    userModel::data().isPlayer = contest::participant;
    runtimeData::data().areaType = ownArea;
  }

  // Sets type, server and alliance and leaves the rest of the model as it was, data.isActiveOver
  // included.
  NewAreaYamenViewModel& contest(int activeType) {
    model.area.activeType = activeType;
    model.areaType = ownArea;
    model.area.allianceID = ownAlliance;
    return model;
  }

  static yamen::NoticeRow rowOf(int64_t userID, int64_t area, int64_t alliance = 0) {
    return {.userID = userID, .name = "楚怀瑾", .areaType = area, .allianceID = alliance};
  }

  NewAreaYamenViewModel model;
};

TEST_F(Notices, OnlyOpponentsCanBeChallenged) {
  struct Case {
    int activeType;
    yamen::NoticeRow row;
    bool isChallengeable;
  };
  // An id counts together with its server: in crossServer, 100001 of server 2 is another player
  // and can be challenged. In summitYamen players of the own server are opponents too, except the
  // player himself. In alliance the server decides, so even a member of the own alliance 7 on
  // server 2 is an opponent.
  const Case cases[] = {
      {crossServer, rowOf(30203, 2), true},           {crossServer, rowOf(30103, ownArea), false},
      {crossServer, rowOf(100001, 2), true},          {twoServer, rowOf(30203, ownArea), false},
      {summitYamen, rowOf(30103, ownArea), true},     {summitYamen, rowOf(100001, ownArea), false},
      {alliance, rowOf(30203, 2, ownAlliance), true}, {alliance, rowOf(30103, ownArea, 9), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isChallengeable(contest(c.activeType), c.row), c.isChallengeable)
        << c.activeType << " " << c.row.userID << " of " << c.row.areaType;

  contest(crossServer).data.isActiveOver = true;
  EXPECT_FALSE(isChallengeable(model, rowOf(30203, 2))) << "after the end";
  // Put back so that being a spectator alone accounts for the next refusal.
  model.data.isActiveOver = false;
  userModel::data().isPlayer = contest::spectator;
  EXPECT_FALSE(isChallengeable(model, rowOf(30203, 2))) << "for a spectator";
}

TEST_F(Notices, TheOwnSideIsBlueInTheKillStreak) {
  using Colours = std::pair<std::string, std::string>;
  // The killer's colour comes first, the victim's second; a kill between two other servers has the
  // same colour twice.
  const Colours ownKills{"7EBAE8", "DF320A"}, ownKilled{"DF320A", "7EBAE8"}, others{"DF320A", "DF320A"};
  const yamen::KillInfo byOwn{.streak = 6, .killerArea = ownArea, .victimArea = 3};
  const yamen::KillInfo ofOwn{.streak = 6, .killerArea = 3, .victimArea = ownArea};
  const yamen::KillInfo between{.streak = 6, .killerArea = 2, .victimArea = 3};
  EXPECT_EQ(killColours(contest(crossServer), byOwn), ownKills);
  EXPECT_EQ(killColours(contest(crossServer), ofOwn), ownKilled);
  EXPECT_EQ(killColours(contest(summitYamen), between), others);
  // The alliance contest sides by server unless its protect type is 0.
  EXPECT_EQ(killColours(contest(alliance), byOwn), ownKills);
  EXPECT_EQ(killColours(contest(alliance), between), others);
}

}  // namespace
}  // namespace newAreaYamen
