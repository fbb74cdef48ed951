// Every fief request; the acknowledgements write the model before the callback runs.
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// The plain list requests carry the code and guid alone. A -7 maps nothing: an empty status would put the
// player on the default fief.
const RequestOptions plain{.isReservationRefused = true, .scope = RequestScope{}};

// Points into the live player data, so a write through it changes the balance itself. Kind 1 is
// food, 2 soldier, 3 money and 4 gold; outside 1 to 4 the result is null and must be checked
// before use.
int64_t* stockOf(int edictKind) {
  PlayerData& player = userModel::data();
  int64_t* const stocks[] = {&player.food, &player.soldier, &player.money, &player.gold};
  return edictKind >= 1 && edictKind <= edictKinds ? stocks[edictKind - 1] : nullptr;
}

}  // namespace

// Every fief "_GC" request: the scope's area, server and user, and the player's fief. A -7 shows its message,
// changes nothing and is followed by `onRefused`.
void CountryViewModel::requestGC(const std::string& code, Value fields, Reply onReply, Callback onRefused) {
  fields.set("countryID", userModel::data().countryData.countryID);
  request(code, fields, std::move(onReply),
          {.isReservationRefused = true, .onRefused = std::move(onRefused)});
}

// Reports the outcome through `done`, with the answer's `msg`, for callers that must tell
// acceptance from refusal. On acceptance `onReply` runs before `done`, and on refusal `onRefused`
// does, so in both cases `done` sees the updated model.
void CountryViewModel::requestWithStatus(const std::string& code, Value fields, Reply onReply, Status done,
                                         Callback onRefused) {
  fields.set("countryID", userModel::data().countryData.countryID);
  request(code, fields,
          [onReply, done](const Value& answer) {
            onReply(answer);
            done(gNet::status::ok, answer["msg"].text());
          },
          {.isReservationRefused = true, .showRefusal = [done, onRefused](const Value& answer) {
             if (onRefused) onRefused();
             done(gNet::status::okWithReservation, answer["msg"].text());
           }});
}

void CountryViewModel::reqEnter(const SceneParams& params, Reply enter) {
  isPop_ = params["isPop"].flag();
  // The screen's answer is mapped by then.
  const auto second = [enter](const Value&) { enter(); };
  // A caller that names a screen goes straight to it. `activeType` must be set before `reqEnter2`,
  // which falls back on it when given no type.
  if (params["openType"].isPresent()) {
    activeType = OpenType(params["openType"].asInt());
    return reqEnter2(second);
  }
  // The home entry: the stored edict record first, then the standing picks the screen.
  reqLookAffair([this, second] {
    activeType = homeOpenType();
    isPop_ = activeType == OpenType::memberEdicts;
    reqEnter2(second);
  });
}

// Loads the data for one open type and then calls `done`. The own fief takes one request; member
// edicts need none, so `done` runs before this returns, with an empty value; other types fetch the
// fief list and, if its version has changed, the declarations too.
void CountryViewModel::reqEnter2(Reply done, std::optional<OpenType> openType) {
  mapCrossServer();
  const OpenType type = openType.value_or(activeType);
  if (type == OpenType::ownFief) {
    return requestGC("020002_GC", Value::record(), [this, done](const Value& answer) {
      mapOwnFief(answer);
      done(answer);
    });
  }
  if (type == OpenType::memberEdicts) {
    mapMemberEdicts();
    return done(Value());
  }
  request(
      "250100", Value::record(),
      [this, done](const Value& answer) {
        mapFiefList(answer);
        const std::string version = answer["info"][1].text();
        // Declarations are fetched again only when the list's version differs from the stored one.
        // An empty list has none to fetch and leaves the stored version as it is.
        if (fiefs.empty() || version == storageData::data()["guoJiaPerAllianceMD5"].text())
          return done(answer);
        reqFestoMd5([version, answer, done](const Value&) {
          // The version is stored once the declarations have arrived; storing it earlier would
          // make a failed fetch look complete at the next entry. `done` gets the list's answer,
          // not that of the second request.
          storageData::data().set("guoJiaPerAllianceMD5", version);
          storageData::saveStroage();
          done(answer);
        });
      },
      plain);
}

void CountryViewModel::reqFestoMd5(Reply done) {
  request(
      "250102", Value::record(),
      [done](const Value& answer) {
        // Rows are written over the stored ones by key, so declarations that this answer does not
        // carry stay in storage. The texts travel escaped and are kept unescaped.
        Value& declarations = storageData::data().slot("tGuoJiaPerAllianceMD5");
        for (const Value& row : answer["info"])
          declarations.set(concat(row[1]), numlib::unescape(row[2].text()));
        storageData::saveStroage();
        done(answer);
      },
      plain);
}

// Founds a fief. The fields are checked in turn, and the first one refused ends the call with no
// request and no `done`. The escaped forms go out, while the plain accepted name is kept for the
// model.
void CountryViewModel::reqChangeSata(const std::string& mark, const std::string& password,
                                     const std::string& manifesto, Reply done) {
  const auto name = checkField(config, Field::name, mark);
  if (!name) return;
  const auto secret = checkField(config, Field::password, password);
  if (!secret) return;
  const auto declaration = checkField(config, Field::declaration, manifesto);
  if (!declaration) return;
  const Value fields{{"countryName", numlib::escape(*name)},
                     {"pwd", numlib::escape(*secret)},
                     {"declaration", numlib::escape(*declaration)}};
  requestGC("020000_GC", fields, [this, done, name = *name](const Value& answer) {
    foundFief(answer["info"], name);
    done(answer);
  });
}

// Sets up the founder's state from the answer and the local player data, with no further fetch.
// `mapConfig` comes first because the member cap and the issue counter are read from `config`.
void CountryViewModel::foundFief(const Value& info, const std::string& name) {
  mapConfig();
  addIntegral = JoinResult::from(info);
  PlayerData& player = userModel::data();
  countryInfo = OwnFief{.id = info[1].integer(),
                        .name = name,
                        .leaderName = player.nickName,
                        .wealth = info[2].integer(),
                        .maxpNum = mathlib::wholeOf(getLevelNum(config, memberCapKind, 0).value),
                        .myQufu = runtimeData::data().areaType,
                        .YF = Value::list({player.figureID, player.officeLV})};
  // The counter starts full, so `regainStep` has nothing to add until an edict has been issued and
  // `reqIssueAffair` has set a due time.
  cdTime = {config.maxIssues(), 0, config.maxIssues(), config.hoursPerIssue()};
  noticeInfo.clear();
  lockText.clear();
  officials.tGaiHName.clear();
  officials.tUserInfo.clear();
  player.countryData.isLeader = 1;
  player.countryData.countryID = countryInfo.id;
  activeType = OpenType::ownFief;
  userModel::setServantAdd({});
  userModel::reduce({Award::prop(foundingProp, 1)});
}

void CountryViewModel::reqChangeKing(int64_t fightID, Reply done) {
  const Value fields{{"matchID", fightID}, {"changeID", fightID}, {"nickName", userModel::data().nickName}};
  requestGC("020001_GC", fields, [this, fightID, done](const Value& answer) {
    changeFief(fightID, answer);
    done(answer);
  });
}

void CountryViewModel::changeFief(int64_t fightID, const Value& answer) {
  const JoinResult result = JoinResult::from(answer["info"]);
  // The result is kept even when it is not 1, so the caller's `done` can look at it; in that case
  // nothing else changes.
  addIntegral = result;
  if (result.result != 1) return;
  MyranSata.countryID = result.joined;
  MyranSata.lockedUntil = result.until;
  PlayerData& player = userModel::data();
  player.countryData.countryID = fightID;
  player.countryData.isLeader = 2;
  player.isFirstCountryLogain = true;
  tChangeCountryID = {result.left, result.joined};
  // Records when the fief just left may be joined again, using the hours at position 9: a setting
  // of 0.5 adds 1800 seconds to the current time.
  tLastCountry[result.left] = mathlib::added(timelib::getCurTime(), config.secondsOfHours(9));
  updataTCor(result.left, result.leftCount, result.joined, result.joinedCount);
  countryInfo.pNum = result.joinedCount;
  myKingstr(result.joined);
  if (answer.has("positionModifyInfo")) {
    officials.tGaiHName = answer["positionModifyInfo"].rows<PostName>();
    officials.tUserInfo = answer["memberStr"].rows<PostHolderName>();
  }
}

void CountryViewModel::reqCountryInfo(Callback done) {
  requestGC("020003_GC", Value::record(), [this, done](const Value& answer) {
    countryInfo.pNum = answer["info"][1].integer();
    countryInfo.declaration = numlib::unescape(answer["info"][2].text());
    done();
  });
}

// An unchanged name gets a toast and a name that fails the check just returns; in neither case is
// `done` called.
void CountryViewModel::reqChangeName(const std::string& name, Callback done) {
  if (name == countryInfo.name) return void(gUI::toast("请输入不同的领地名称"));
  const auto accepted = checkField(config, Field::name, name);
  if (!accepted) return;
  requestGC("020004_GC", {{"countryName", numlib::escape(*accepted)}},
            [this, done, name = *accepted](const Value& answer) {
              userModel::data().gold = answer["info"][1].integer(userModel::data().gold);
              countryInfo.name = name;
              changed(Topic::renamed);
              done();
            });
}

// Unlike renaming, saving an unchanged declaration counts as success: `done` runs at once and
// nothing is sent.
void CountryViewModel::reqChangeInfo(const std::string& declaration, Callback done) {
  if (declaration == countryInfo.declaration) return done();
  const auto accepted = checkField(config, Field::declaration, declaration);
  if (!accepted) return;
  requestGC("020005_GC", {{"declaration", numlib::escape(*accepted)}},
            [this, done, text = *accepted](const Value&) {
              countryInfo.declaration = text;
              done();
            });
}

void CountryViewModel::reqActiveInfo(Callback done) {
  requestGC("020006_GC", Value::record(), [this, done](const Value& answer) {
    for (const Welfare& each : answer["info"].rows<Welfare>()) setWelfare(each.kind, each.level);
    done();
  });
}

// Kind, level and remaining wealth are taken from the answer rather than worked out from the
// request. The member cap is also held in `countryInfo`, so a new level of `memberCapKind` must
// refresh `maxpNum` as well.
void CountryViewModel::reqActiveUp(int kind, Reply done) {
  requestGC("020007_GC", {{"welfareType", kind}}, [this, done](const Value& answer) {
    const Welfare reached = Welfare::from(answer["info"][2]);
    setWelfare(reached.kind, reached.level);
    countryInfo.wealth = answer["info"][1].integer();
    if (reached.kind == memberCapKind) {
      countryInfo.maxpNum = mathlib::wholeOf(getLevelNum(config, memberCapKind, reached.level).value);
    }
    changed(Topic::welfareRaised);
    done(answer);
  });
}

void CountryViewModel::reqClose(const std::string& password, Reply done) {
  requestGC("020008_GC", {{"pwd", password}}, [this, done](const Value& answer) {
    closeFief();
    done(answer);
  });
}

// Returns the player to the default fief after closing. Fief ID and leader mark both go to 0,
// edicts and their sums are dropped, and the open type moves to the fief list, which a later
// `reqEnter2` without a type will load.
void CountryViewModel::closeFief() {
  countryInfo = OwnFief::defaultFief();
  PlayerData& player = userModel::data();
  player.countryData.countryID = 0;
  player.countryData.isLeader = 0;
  newInfo.clear();
  eventInfo.clear();
  perWealth = {};
  activeType = OpenType::fiefListAfterLoss;
  userModel::setServantAdd({});
}

void CountryViewModel::reqNotice(Callback done) {
  requestGC("020015_GC", Value::record(), [this, done](const Value& answer) {
    noticeInfo = answer["info"].rows<NoticeRow>();
    done();
  });
}

void CountryViewModel::reqIssueAffair(int kind, int64_t amount, const std::string& text, Callback done) {
  const auto accepted = checkField(config, Field::edict, text);
  if (!accepted) return;
  // The configured default text goes out as an empty string, so only wording that differs from it
  // is sent.
  const std::string sent = *accepted == config.declarationTxt ? "" : *accepted;
  const Value fields{{"eventType", kind}, {"num", amount}, {"eventTxt", numlib::escape(sent)}};
  requestGC("020011_GC", fields, [this, kind, amount, done](const Value& answer) {
    // `perWealth` is indexed by kind - 1, so kind 4 uses slot 3. A kind outside 1 to 4 has no slot
    // and is not recorded, though `done` still runs.
    if (kind < 1 || kind > edictKinds) return done();
    eventInfo[kind] = {kind, 1, answer["info"][1].integer(), amount};
    perWealth[kind - 1] = amount;
    cdTime.left = mathlib::subtracted(cdTime.left, 1);
    cdTime.regainAt = cdTime.regainAfter(answer["info"][2].integer());
    done();
  });
}

// Loads one more page of answers to an edict, or its closing figures once it has ended; exactly
// one of `onPage` and `onEnded` runs per accepted answer.
void CountryViewModel::reqEventSingle(int kind, int page, Callback onPage, Callback onEnded) {
  Value fields{{"eventType", kind}};
  // The cursor is the `fourth` field of the last row held, and a first load sends none. The rows
  // must therefore belong to this edict, as `reqEvenLeave` fills the same `eventSinglePage`.
  if (!eventSinglePage.rows.empty()) fields.set("lastTime", eventSinglePage.rows.back().fourth);
  requestGC("020009_GC", fields, [this, page, onPage, onEnded](const Value& answer) {
    const Value& info = answer["info"];
    if (info[1].asInt() != 1) {
      tAffairEndInfo = {info[2].integer(), info[3].integer(), info[4].integer()};
      return onEnded();
    }
    const std::vector<AnswerRow> rows = info[3].rows<AnswerRow>();
    eventSinglePage.page = page;
    // An empty page does not advance: page 3 with rows makes 4 the next, while an empty page 3
    // stays the next to ask for.
    eventSinglePage.nextPage = rows.empty() ? page : page + 1;
    eventSinglePage.count = info[2].integer();
    eventSinglePage.rows = eventSinglePage.noRepeat(rows, 1);
    onPage();
  });
}

void CountryViewModel::reqEvenLeave(int page, Callback done) {
  requestGC("020013_GC", {{"pageNum", page}}, [this, page, done](const Value& answer) {
    const std::vector<AnswerRow> rows = answer["info"][2].rows<AnswerRow>();
    eventSinglePage.page = page;
    eventSinglePage.nextPage = rows.empty() ? page : page + 1;
    eventSinglePage.count = answer["info"][1].integer();
    eventSinglePage.rows = eventSinglePage.noRepeat(rows, 2);
    done();
  });
}

void CountryViewModel::reqAffairEndSelect(int kind, int handleType, Callback done) {
  requestGC("020010_GC", {{"eventType", kind}, {"handleType", handleType}},
            [this, kind, handleType, done](const Value& answer) {
              // The row stays in the map with its phase set to none and an end time of now; an
              // edict with no local row is passed over without creating one.
              if (const auto row = eventInfo.find(kind); row != eventInfo.end()) {
                row->second.state = static_cast<int>(EdictPhase::none);
                row->second.endTime = timelib::getCurTime();
              }
              countryInfo.pNum = answer["info"][1].integer();
              countryInfo.wealth = answer["info"][2].integer();
              wasJudged = handleType != edictAcknowledged;
              changed(Topic::edictSettled);
              done();
            });
}

void CountryViewModel::reqAcceptReject(int kind, int handleType, Callback done, Callback onRefused) {
  const Value fields{
      {"eventType", kind}, {"handleType", handleType}, {"nickName", userModel::data().nickName}};
  requestGC(
      "020012_GC", fields,
      [this, kind, handleType, done](const Value& answer) {
        // Only handling 1 changes a stock, and the answer holds its new balance, not the amount
        // paid. A kind without a stock, or an answer without a balance, leaves the player data as
        // it is.
        int64_t* stock = stockOf(kind);
        if (handleType == 1 && stock && answer["info"][1].isPresent()) *stock = answer["info"][1].integer();
        removeTExistAffair(kind);
        changed(Topic::memberEdicts);
        changed(Topic::edictAnswered);
        done();
      },
      onRefused);
}

// Sent through `request` rather than `requestGC`, so the fief ID is added by hand and the -7
// refusal option is not set. `done` runs even when the answer brings no record, which lets
// `reqEnter` go on.
void CountryViewModel::reqLookAffair(Callback done) {
  const Value fields{{"countryID", userModel::data().countryData.countryID}, {"isAsyn", 1}};
  request("250101", fields,
          [this, done](const Value& answer) {
            const Value& info = answer["info"];
            if (info.isPresent() && info[1].isPresent()) {
              storageData::data().slot("tCountAffairInfo").set("tAffair", EdictRecord::from(info).toValue());
              mapLookedAffair(info);
              isShowCountryEunuch();
            }
            done();
          },
          {.scope = RequestScope{}});
}

void CountryViewModel::reqMember(int pageIndex, Callback done) {
  requestGC("020014_GC_N", {{"pageIndex", pageIndex}}, [this, pageIndex, done](const Value& answer) {
    const std::vector<MemberRow> page = answer["info"].rows<MemberRow>();
    // The cache is replaced only when older than `rosterFreshSeconds` or empty, so loading page 2
    // while the roster is fresh does not overwrite it; an age equal to the limit still counts as
    // fresh.
    const bool isStale = timelib::getCurTime() - membersFetchedAt() > rosterFreshSeconds;
    if (isStale || cachedMembers().empty()) cacheMembers(page);
    // The page asked for, whatever the appointment search keeps.
    memberFuncData = page;
    memberPage = pageIndex;
    countryDatanum = answer["country"][1].integer();
    memberPlayerInfo = {answer["playerInfo"][1].integer(), answer["playerInfo"][2].integer()};
    changed(Topic::members);
    done();
  });
}

void CountryViewModel::reqCountryMember(Callback done) {
  requestGC("020014_GC", Value::record(), [this, done](const Value& answer) {
    tMemberInfo = answer["info"].rows<MemberRow>();
    done();
  });
}

void CountryViewModel::reqOut(PlayerKey member, Status done) {
  const Value fields{{"kickOutUserID", member.userID}, {"kickOutAreaType", member.server}};
  requestWithStatus("020021_GC", fields, [](const Value&) {}, done);
}

void CountryViewModel::reqEnterOfficial(Callback done) {
  requestGC("020016_GC", Value::record(), [this, done](const Value& answer) {
    // `getIDNumInfo` and `getPositionIdData` count and list holders from this list, so they depend
    // on this request having been answered.
    officials.tNumberData = answer["info"].rows<HolderRow>();
    done();
  });
}

void CountryViewModel::reqOfficiallEntrance(Reply done) {
  requestGC("020018_GC", Value::record(), [done](const Value& answer) {
    cacheMembers(answer["info"].rows<MemberRow>(), timelib::getCurTime());
    done(answer);
  });
}

// On refusal the player is dropped from the local data before `done` runs, and `tSelectUserInfo`
// keeps its former value.
void CountryViewModel::reqUserInfo(const Value& userID, int64_t server, Status done) {
  requestWithStatus(
      "020019_GC", {{"memberUserID", userID}, {"memberAreatType", server}},
      [this](const Value& answer) { tSelectUserInfo = LookedUpPlayer::from(answer["info"]); }, done,
      [this, player = PlayerKey{server, userID.integer()}] { dropNonMember(player); });
}

void CountryViewModel::reqOfficiallChange(const LookedUpPlayer& member, int newPost, Status done) {
  const Value fields{{"memberUserID", member.key.userID},
                     {"memberAreatType", member.key.server},
                     {"oldPositionID", member.post},
                     {"newPositionID", newPost}};
  // Only an accepted appointment seats the member; a refused one shows that he is no member.
  requestWithStatus(
      "020020_GC", fields,
      [this, member, newPost](const Value&) {
        // `member` is a copy made at the call, so `member.post` still holds the old post in all
        // four steps. `getChangeTData` needs it to find the holder row to move.
        officials.amendOfficialName(member, newPost);
        officeJumpJL(newPost);
        setCacheData(member.key, newPost);
        officials.getChangeTData(member.key, newPost, member.post, member);
      },
      done, [this, player = member.key] { dropNonMember(player); });
}

void CountryViewModel::reqRename(int post, const std::string& name, Reply done) {
  const auto accepted =
      numlib::inputLimit({.str = name, .inType = numlib::InputType::title, .len = config.postNameLen()});
  if (!accepted) return;
  requestGC("020017_GC", {{"positionID", post}, {"positionName", numlib::escape(*accepted)}},
            [this, post, name, done](const Value& answer) {
              officials.amendName(post, name);
              changed(Topic::postRenamed);
              done(answer);
            });
}

}  // namespace country
