/*
 * Fills a scroll view page by page. `createPagedList` expects the first page to be in `pages`
 * already, since it appends at once; later pages are asked for as the user nears the end, and
 * `refresh` calls `append` when they have arrived. The list keeps a reference to `pages`, which
 * must outlive the group that owns it.
 */
#include "scene/active/country/screens/pagedList.hpp"

#include "platform/display/text.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/screens/court.hpp"

namespace country {

namespace {

double named(std::string_view name) { return courtLayout().number(name); }

}  // namespace

PagedList::PagedList(Node group, ScrollView scroll, const AnswerPages& pages, PagedListOptions options)
    : group_(group), scroll_(scroll), pages_(pages), options_(std::move(options)) {}

void PagedList::append() {
  const ScrollView scroll = scroll_;
  if (!scroll) return;
  // The placeholder needs an empty first page and no rows shown so far.
  if (pages_.page == 1 && pages_.rows.empty() && shown_ == 0) {
    group_.add(newText("暂无成员接旨", {.size = 24})).at(options_.scroW / 2, options_.scroH / 2);
    return;
  }
  for (const AnswerRow& row : pages_.rows) {
    const Node item = scroll.add(options_.createItem(row, ++shown_));
    item.at(0, bottom_);
    // Keeps the top of the newest row, which the scroll handler measures against.
    lastTop_ = bottom_;
    bottom_ += item.height() + named("pageRowGap");
  }
  scroll.setScrollHeight(bottom_);
  const bool hasMore = pages_.page < pages_.nextPage;
  const double nearBottom = named("pageNearBottom");
  scroll.onScroll([this, scroll, hasMore, nearBottom](ScrollView::Event) {
    // The content's y falls below 0 while scrolling down. At y = -900, with the last row at 1400,
    // a height of 450 and a margin of 100, 500 <= 550 asks for the next page.
    if (hasMore && scroll.getContentPosition().y + lastTop_ <= options_.scroH + nearBottom) askNext();
  });
}

void PagedList::askNext() {
  const int page = pages_.page + 1;
  // Scrolling fires this repeatedly, so `asked_` limits each page to one request.
  if (pages_.nextPage < page || asked_.contains(page)) return;
  asked_.insert(page);
  options_.refresh(page, group_.whileAlive([this] { append(); }));
}

Node createPagedList(Node parent, const AnswerPages& pages, const PagedListOptions& options) {
  const Node group = parent.add(newGroup()).at(options.scroX, options.scroY);
  const ScrollView scroll = group
                                .add(newScrollView({.width = options.scroW,
                                                    .height = options.scroH,
                                                    .topPadding = named("pageRowGap"),
                                                    .horizontalScrollDisabled = true}))
                                .setAnchor(0, 0)
                                .as<ScrollView>();
  group.own<PagedList>(group, scroll, pages, options).append();
  return group;
}

}  // namespace country
