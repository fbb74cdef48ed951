#pragma once

#include <optional>
#include <string>

#include "gamelib/navigation/activityTime.hpp"
#include "util/text.hpp"

// A page, as a notice code names it through the client table `noticeGoto`.
struct NoticePage {
  std::string scene;
  int tab = 0;  // the code's last digit

  static std::optional<NoticePage> of(const std::string& code);
  Value paramsFor(int64_t itemIndex) const { return {{"gotoTab", tab}, {"gotoNumItem", itemIndex}}; }
};

// What the notice board asks of the view model of the themed events; `getIsOpen` takes the activity id.
class ThemedEvents {
 public:
  virtual ~ThemedEvents() = default;
  // The image pack: `activeID`, `activityVer`.
  virtual Value getMultiActiveConfig(int activityID) const = 0;
  virtual void reqPowerfulEnter(int activityID, Fn<void(const Value&)> done) = 0;
};

// What a summit notice asks of the view model of "active.summitView".
class SummitSchedule {
 public:
  virtual ~SummitSchedule() = default;
  virtual std::optional<ActivityTime> activeTimeConfig() const = 0;
  // Form 4: the titles of its contests, each in brackets, with a line break before the third.
  virtual std::string getSummitActive(int form) const = 0;
};

namespace gUI {

// Opens the page of a notice code, or says that there is none.
void gotoOther(const Shown& code, int64_t itemIndex = 0);
void toastNoSuchPage();

}  // namespace gUI
