/*
 * Sends the summit's requests and writes each answer into the view model before the caller's
 * callback runs, so a screen can read the model as soon as it is called back. Entry is a chain:
 * the entry answer, the product list, the ranks, and then the champions if the caller wants the
 * contest list. Rank, champion, search and award-list requests go through crossRequest and carry
 * the umbrella's scope, while claims, worship and shop buys use the plain request. Cells of an
 * answer are counted from 1.
 */
#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/summit/summitViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace summit {

// Built anew for each request, because areaID is set by mappingEnter during entry; a scope made
// before that would carry the earlier value.
RequestScope SummitViewModel::crossScope() const {
  return {.rankType = codeOf(Run::umbrella),
          .areaID = areaID,
          .areaType = runtimeData::data().areaType,
          .isByUserID = true};
}

void SummitViewModel::crossRequest(const std::string& code, const Value& fields, Reply onReply) {
  request(code, fields, std::move(onReply), {.scope = crossScope()});
}

void SummitViewModel::reqEnter(const SceneParams& params, Reply enter) {
  // Read out now: params is a reference, and the callbacks below run after this call may have
  // returned.
  const bool goList = params["goList"].flag();
  request("200200", {}, [this, goList, enter](const Value& answer) {
    runtimeData::setProductList(keepingAlive([this, goList, enter, answer] {
      // Must come before reqEnter2: it sets isContest, which decides whether an avatar is sent,
      // and areaID, which goes into the scope.
      mapEntered(answer);
      reqEnter2([this, goList, enter](const Value&) {
        if (!goList) return enter();
        reqChampion([enter](const Value&) { enter(); });
      });
    }));
  });
}

void SummitViewModel::reqEnter2(Reply done) {
  Value fields = Value::record();
  if (isContest) {
    const auto& player = userModel::data();
    // Four numbers in a fixed order: figure 3, office 7, honor 0 and fashion 2 give "3_7_0_2". A
    // player who is not a contestant sends no avatar.
    fields.set("avatar", numberText(player.figureID) + "_" + numberText(player.officeLV) + "_" +
                             numberText(player.honorID) + "_" + numberText(player.fashionID));
  }
  crossRequest("110000_GC", fields, [this, done](const Value& reply) {
    mapRanks(reply);
    done(reply);
  });
}

void SummitViewModel::reqChampion(Reply done) {
  // With no contest's results out, nothing is sent and done runs at once, before this method
  // returns. The check also refills tAwardTimeRank.
  if (!getIsAwardTime()) {
    const Value none{{"info", Value::list()}};
    mapChampions(none);
    return done(none);
  }
  crossRequest("110003_GC", {{"isPlayer", isContest ? 1 : 0}}, [this, done](const Value& reply) {
    mapChampions(reply);
    done(reply);
  });
}

void SummitViewModel::reqEnterAwardList(Callback done) {
  crossRequest("110002_GC", {}, [this, done](const Value& reply) {
    // The first cell is the server's row and the second the player's own, as in mapRanks. The two
    // rank lists are left as they are.
    myAreaInfo = OwnRow::from(reply["info"][1]);
    myRankInfo = OwnRow::from(reply["info"][2]);
    changed(Topic::awards);
    done();
  });
}

void SummitViewModel::reqRankList(int listType, Callback done) {
  crossRequest("110001_GC", {{"smallType", listType}}, [this, listType, done](const Value& reply) {
    // One half of the model changes per call: the server's row and list for area, the player's row
    // and list for any other listType.
    if (listType == awardKind::area) {
      myAreaInfo = OwnRow::from(reply["info"]);
      areaRankInfo = reply["rank"].rows<AreaRow>();
    } else {
      myRankInfo = OwnRow::from(reply["info"]);
      personalRankInfo = reply["rank"].rows<PersonalRow>();
    }
    changed(Topic::ranks);
    done();
  });
}

void SummitViewModel::reqSearch(const PlayerKey& goal, Callback done) {
  const Value fields{
      {"isPlayer", isContest ? 1 : 0}, {"goalAreaType", goal.area}, {"goalUserID", goal.userID}};
  crossRequest("110004_GC", fields, [this, done](const Value& reply) {
    otherInfo = FoundPlayer::from(reply["info"]);
    done();
  });
}

void SummitViewModel::reqGetMyAreaRank(Callback done) {
  crossRequest("110005_GC", {}, [this, done](const Value& reply) {
    myAreaRankInfo = reply["areaUserList"].rows<PersonalRow>();
    // Highest popularity first. The comparison is strict, so rows with equal popularity do not
    // count as out of order.
    tablelib::bubbleSort(myAreaRankInfo, [](const PersonalRow& a, const PersonalRow& b) {
      return a.popularity > b.popularity;
    });
    done();
  });
}

void SummitViewModel::reqAward(int awardType, Fn<void(const Awards&)> done) {
  const Value fields{{"rewardType", awardType}, {"rankType", codeOf(Run::umbrella)}};
  request("200501", fields, [this, awardType, done](const Value& reply) {
    tReward = Award::listFrom(reply["reward"]);
    for (Award& award : tReward) {
      // Badges get their mode and the umbrella's end before the awards reach userModel::award and
      // the caller, since both take them from tReward.
      if (award.kind != Award::Kind::badge) continue;
      award.badgeMode = 3;
      award.badgeTime = umbrella.aEnd;
    }
    // Marks the kind as claimed: rankState then gives 0 and getRed no longer counts it. It is set
    // before changed, so that listeners already see the claim.
    isAward[awardType] = 1;
    (awardType == awardKind::area ? myAreaInfo : myRankInfo).rank = Rank::from(reply["info"][1]);
    userModel::award(tReward);
    changed(Topic::awards);
    done(tReward);
  });
}

void SummitViewModel::reqWorshipInfo(Callback done) {
  request("200800", {{"rankType", codeOf(Run::umbrella)}}, [this, done](const Value& reply) {
    // A day's count: a damaged one must not overflow what is left of the day's worships.
    worshipsUsed = tallyFrom(reply["worship"][1]);
    done();
  });
}

void SummitViewModel::reqWorship(const PlayerKey& player, Fn<void(const Award&)> done) {
  const Value fields{{"rankType", codeOf(Run::umbrella)},
                     {"worshipAreaType", player.area},
                     {"worshipUserID", player.userID}};
  request("200801", fields, [this, player, done](const Value& reply) {
    const Award award = Award::from(reply["reward"]);
    awardWorship = award;
    userModel::award({award});
    ++worshipsUsed;
    // The day is taken when the answer arrives, so a worship sent just before midnight and
    // answered after it is filed under the new day. isWorship looks players up by the same date
    // text.
    worshipSummit[timelib::formatDate(timelib::getCurTime())].insert(player);
    saveWorship();
    done(award);
  });
}

void SummitViewModel::reqShop(Callback done) {
  // On this path done is not called, so the shop does not open. getOpenShop has to run first, as
  // it chooses the DistrictID sent below.
  if (DistrictID == 0) {
    gUI::toast("活动尚未开始，请稍后~");
    return;
  }
  const Value fields{
      {"activityType", codeOf(Family::summit)}, {"ActivityID", DistrictID}, {"seasonID", seasonID}};
  request("240002", fields, [this, done](const Value& reply) {
    goldGiftNum = reply["buy"].rows<Bought>();
    done();
  });
}

void SummitViewModel::reqBuyGift(int packageID, int64_t useGold, Callback done) {
  const Value fields{{"seasonID", seasonID},
                     {"PackageID", packageID},
                     {"ActivityType", codeOf(Family::summit)},
                     {"SmallType", DistrictID}};
  request("240000", fields, [this, packageID, useGold, done](const Value& reply) {
    // The balance is the server's figure, not the old one less useGold; useGold goes to the log
    // alone.
    userModel::data().gold = reply["info"][1].integer();
    userModel::award(Award::listFrom(reply["info"][2]));
    auto row = std::ranges::find(goldGiftNum, packageID, &Bought::packageID);
    // A first buy has no row yet and gets one with a count of 1. The count must be right before
    // done, because the card's update reads it through getHaveBuy.
    if (row == goldGiftNum.end()) {
      goldGiftNum.push_back({packageID, 1});
    } else {
      ++row->times;
    }
    logServerUtil::logGoldSpent(useGold);
    changed(Topic::goldPacks);
    done();
  });
}

}  // namespace summit
