/*
 * Builds the scrolling page of posts: one shared section for the court posts and one section with
 * rows of four seats for each other post that isn't a commoner's. `showOfficialList` opens the
 * popup, lets the page own an `OfficialPage` and draws it. Taps lead to a holder's card, to a
 * search for a candidate or to a rename. Sections aren't patched in place: `refreshList` throws
 * them away and builds them again from the model, also when the model reports a renamed post.
 */
#include "scene/active/country/screens/officialList.hpp"

#include <cmath>

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/rename.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "scene/active/country/screens/appointment.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr Millis scrollTime = 500ms;

PrefabModule officials() { return gFabsMgr("active.countryView.officialsFabs"); }

Prefab create(std::string_view builder, const Value& with = {}) { return officials().create(builder, with); }

double named(std::string_view name) { return officials().number(name); }

// Reads slots 1 to 4 of the figure record as figure, office level, honor and fashion.
PlayerLook lookOf(const Value& look) {
  return {.figureID = look[1].asInt(1),
          .officeLV = look[2].asInt(1),
          .honorID = look[3].asInt(),
          .fashionID = look[4].asInt()};
}

// The section builders call this before they add the head and the cards or seats, so the frame
// lies behind them. The height has to be worked out beforehand for the same reason.
void addFrame(Node sections, double top, bool isCourt, double height) {
  const Prefab frame = sections.add(create(isCourt ? "createCourtFrame" : "createPostFrame")).at(0, top);
  frame["_imgFrame"].setHeight(height);
}

// A section's name, how many of its seats are held, and the pen that renames it.
cui::Bindings headBindings(const std::string& name, int64_t held, int64_t seats, bool isRenamable) {
  return {{"name", [name] { return name; }},
          {"held", [held] { return held; }},
          {"seats", [seats] { return seats; }},
          {"isRenamable", [isRenamable] { return isRenamable; }}};
}

}  // namespace

// Whether the player is the monarch is read once, here, and holds for the life of the page. The
// monarch's name and area stay bound to the model's fief by reference.
OfficialPage::OfficialPage(Popup popup, Prefab page, CountryViewModel& model)
    : popup(popup), page(page), model(model), isMonarch(userModel::data().countryData.isLeader == 1) {
  const OwnFief& fief = model.countryInfo;
  page["_gMonarchBody"].add(userModel::createBody(
      {.figureID = fief.YF[1].asInt(1), .officeLV = fief.YF[2].asInt(1), .honorID = 0, .fashionID = 888}));
  page.bind({{"monarch", [&fief] { return fief.leaderName; }},
             {"area", [&fief] { return gFunc::getPlatString(fief.myQufu); }}});
  // Centring comes after the bind because it depends on the widths of the filled texts.
  layout::centerInX(0, 0, {page["_txtMonarch"], page["_txtMonarchArea"]});
}

void OfficialPage::refreshList(int target) {
  const ScrollView scroll = page.scroll("_scroll");
  // The scroll target is looked up before the rebuild, so it uses the section tops of the previous
  // build. On the first call that map is still empty and only a court post could cause a scroll.
  const auto court = std::ranges::find(model.config.posts, target, &PostRow::id);
  if (court != model.config.posts.end() && court->kind == PostRow::court) {
    scroll.scrollToPosition({.y = 0, .time = scrollTime});
  } else if (const auto offset = sectionTops_.find(target); offset != sectionTops_.end()) {
    // The content moves up to show what lies lower, hence the minus: a section top of 600 and a
    // `strPosition` of 20 scroll to -620.
    scroll.scrollToPosition({.y = -(offset->second + model.strPosition), .time = scrollTime});
  }
  const Node sections = page["_gSections"];
  sections.removeChildren();
  const double gap = named("sectionGap");
  double top = 0;
  bool isCourtBuilt = false;
  for (const PostRow& post : model.config.posts) {
    // The first court post stands for the whole court, since `buildCourt` draws all of them. With
    // court posts 1, 2 and 3, only post 1 gets an entry in `sectionTops_`, which is why a court
    // target is handled apart above.
    if (post.kind == PostRow::commoner || (post.kind == PostRow::court && isCourtBuilt)) continue;
    sectionTops_[post.id] = top;
    if (post.kind == PostRow::court) {
      isCourtBuilt = true;
      // Each builder returns the height of its frame, and the next section starts one gap below
      // it.
      top += buildCourt(sections, top) + gap;
    } else {
      top += buildPost(sections, top, post) + gap;
    }
  }
  scroll.setScrollHeight(top + named("sectionEnd"));
}

// Draws all court posts as cards in two columns and returns the height of their frame.
double OfficialPage::buildCourt(Node sections, double top) {
  std::vector<PostRow> posts;
  std::ranges::copy_if(model.config.posts, std::back_inserter(posts),
                       [](const PostRow& row) { return row.kind == PostRow::court; });
  const double cardWidth = named("cardWidth"), cardHeight = named("cardHeight");
  // An odd last card still takes a full row. Five posts make three rows, so a card height of 200
  // and a cut of 30 give 3 * 200 + 100 - 30 = 670.
  const double height =
      std::ceil(static_cast<double>(posts.size()) / 2) * cardHeight + cardHeight / 2 - named("courtFrameCut");
  addFrame(sections, top, true, height);
  const Prefab head = sections.add(create("createCourtHead")).at(0, top);
  const double firstX = named("firstCardX"), stepX = cardWidth + named("cardGap");
  const double firstY = top + named("headNameY") + named("firstRowBelow"),
               stepY = cardHeight + named("sectionGap");
  int held = 0;
  for (size_t at = 0; at < posts.size(); ++at) {
    const PostRow& post = posts[at];
    const std::vector<HolderRow> holders = model.officials.getPositionIdData(post.id);
    // A court card shows one person: when a post has several holders, the last one is taken and
    // the post counts once in `held`.
    const std::optional<HolderRow> holder =
        holders.empty() ? std::nullopt : std::optional<HolderRow>(holders.back());
    held += holder ? 1 : 0;
    const Prefab card = sections.add(create("createCourtCard"));
    // Cards fill from left to right: index 3 lands in column 3 % 2 = 1 and row 3 / 2 = 1, the
    // second card of the second row.
    card.at(firstX + static_cast<double>(at % 2) * stepX, firstY + static_cast<double>(at / 2) * stepY);
    card.bind(cardBindings(post.id, holder));
    gUI::onClick(card["_btnPen"], [this, id = post.id] { rename(id); });
    if (holder) {
      card["_gHalf"].add(
          userModel::createHalfBody({.look = lookOf(holder->figure), .width = 180, .height = 190}));
      // The handler keeps a copy of the row, because `holder` ends with this pass of the loop.
      gUI::onClick(card["_btnCard"], [this, row = *holder] { openHolder(row); });
    } else if (isMonarch) {
      gUI::onClick(card["_btnVacantCard"], [this, id = post.id] { openSearch(id); });
    }
  }
  // The head was added before the cards but is bound here, as `held` is complete only after the
  // loop.
  head.bind({{"held", [held] { return held; }}, {"seats", [seats = std::ssize(posts)] { return seats; }}});
  return height;
}

// A court post's name, who holds it, and the pen that renames it.
cui::Bindings OfficialPage::cardBindings(int post, const std::optional<HolderRow>& holder) const {
  const bool isHeld = holder.has_value();
  // The post's name is looked up at each evaluation, while the holder's name is copied because the
  // optional belongs to the caller.
  return {{"post", [this, post] { return model.officials.getIdInfo(model.config, post).name; }},
          {"holder", [name = isHeld ? holder->name : std::string()] { return name; }},
          {"isHeld", [isHeld] { return isHeld; }},
          {"isVacant", [isHeld] { return !isHeld; }},
          {"isRenamable", [this] { return isMonarch; }}};
}

double OfficialPage::buildPost(Node sections, double top, const PostRow& post) {
  // A negative seat count is treated as 0, which gives no rows and a frame of only the extra
  // height.
  const int seats = std::max(0, post.seats);
  // Rounds up to whole rows of four: 5 seats give (5 + 3) / 4 = 2.
  const int rows = (seats + 3) / 4;
  const double seatHeight = named("seatHeight"), seatRowGap = named("seatRowGap");
  // The gap share is fractional on purpose of the formula: 5 seats with a gap of 20, a seat height
  // of 100 and an extra of 50 give 1.25 * 20 + 2 * 100 + 50 = 275.
  const double height = seats / 4.0 * seatRowGap + rows * seatHeight + named("postFrameExtra");
  addFrame(sections, top, false, height);
  const Prefab head = sections.add(create("createSectionHead")).at(0, top);
  const std::vector<HolderRow> holders = model.officials.getPositionIdData(post.id);
  // The head's total is `maxHolders`, whereas the number of boxes drawn below comes from `seats`;
  // the two are separate settings.
  head.bind(headBindings(model.officials.getIdInfo(model.config, post.id).name, std::ssize(holders),
                         post.maxHolders, isMonarch));
  if (isMonarch) {
    for (const char* tag : {"_btnPen", "_txtName"})
      gUI::onClick(head[tag], [this, id = post.id] { rename(id); });
  }
  const double seatStep = named("seatStep");
  const double firstY = top + named("headNameY") + named("firstRowBelow") - named("seatRise");
  for (int at = 0; at < seats; ++at) {
    const int row = at / 4, inRow = std::min(4, seats - row * 4);
    const Prefab seat = sections.add(create("createSeat", {{"post", post.id}}));
    // Centres each row around x = 0 by its own count. Six seats give a row of four at -1.5, -0.5,
    // 0.5 and 1.5 steps and a row of two at -0.5 and 0.5.
    seat.at((at % 4 - (inRow - 1) / 2.0) * seatStep, firstY + row * (seatHeight + seatRowGap));
    // Holders fill the seats in list order and the seats left over get null. Holders beyond the
    // last seat aren't drawn.
    fillSeat(seat, post, at < std::ssize(holders) ? &holders[at] : nullptr);
  }
  return height;
}

// A null holder means a vacant seat, which reacts to taps only for the monarch. The pointer refers
// to the caller's list, so the bindings and handlers copy what they need from it.
void OfficialPage::fillSeat(Prefab seat, const PostRow& post, const HolderRow* holder) {
  const bool isHeld = holder != nullptr;
  seat.bind({{"holder", [name = isHeld ? holder->name : std::string()] { return name; }},
             {"isHeld", [isHeld] { return isHeld; }},
             {"isVacant", [isHeld] { return !isHeld; }}});
  if (!holder) {
    if (isMonarch) gUI::onClick(seat["_btnVacantSeat"], [this, id = post.id] { openSearch(id); });
    return;
  }
  seat["_gHalf"].add(userModel::createHalfBody({.look = lookOf(holder->figure)}));
  gUI::onClick(seat["_btnSeat"], [this, row = *holder] { openHolder(row); });
}

void OfficialPage::openHolder(const HolderRow& holder) {
  model.reqUserInfo(Value(holder.key.userID), holder.key.server,
                    popup.whileAlive([this, holder](int stat, const std::string& msg) {
                      if (stat != gNet::status::ok) {
                        gUI::toast(msg);
                        // After a failed request the sections are rebuilt without scrolling, and
                        // no card opens.
                        return refreshList();
                      }
                      showCandidateCard(*this, {.sceneIndex = officialListIndex});
                    }));
}

void OfficialPage::openSearch(int post) {
  // A cached roster younger than `rosterFreshSeconds` opens the search at once. An empty cache is
  // asked for again whatever its age.
  const bool isFresh =
      !cachedMembers().empty() && timelib::getCurTime() - membersFetchedAt() < rosterFreshSeconds;
  if (isFresh) return showAppointSearch(*this, post);
  model.reqOfficiallEntrance(
      popup.whileAlive([this, post](const Value&) { showAppointSearch(*this, post); }));
}

void OfficialPage::rename(int post) {
  // The callback inside the options needs the dialog that `rename` has yet to return. Both share
  // this pointer, which is filled by the assignment before a name can be entered.
  const auto dialog = std::make_shared<Popup>();
  *dialog = gNewUI::rename({.birth = RenameOptions::Mode::post,
                            .onComplete = popup.whileAlive([this, post, dialog](const std::string& name) {
                              model.reqRename(post, name, popup.whileAlive([dialog](const Value&) {
                                // The dialog goes away only in the answer to the request, so it
                                // stays open while the new name is being sent.
                                dialog->removeSelf();
                                gUI::toast("改名成功！");
                              }));
                            }),
                            .parent = popup.content()});
}

void showOfficialList(Node parent, CountryViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .backIndex = officialListIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = onClose});
  const Prefab page = popup.add(create("createOfficialList"));
  popup.closeWith(page["_top/btnClose"]);
  OfficialPage& screen = page.own<OfficialPage>(popup, page, model);
  // The subscription is made on the page, which also owns `screen`, so the captured reference and
  // the subscription belong to the same node.
  model.onChange(page, Topic::postRenamed, [&screen] { screen.refreshList(); });
  screen.refreshList();
}

}  // namespace country
