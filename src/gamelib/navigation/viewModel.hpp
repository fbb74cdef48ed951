#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/scenes/scene.hpp"
#include "platform/time/signal.hpp"

// Whether a notice or task link may open a page.
struct NoticeGoto {
  NoticeGoto(bool isAllowed) : isAllowed(isAllowed) {}
  NoticeGoto(std::string reason) : reason(std::move(reason)) {}
  NoticeGoto(const char* reason) : reason(reason) {}

  bool isAllowed = false;
  std::string reason;  // why not, when the page can say
};

// The fields that every request of a model serving one activity carries, named once. The channel adds the
// session's own, `guid` among them, so a player known by the guid needs nothing here.
struct RequestScope {
  std::optional<int64_t> rankType;  // the activity's type
  std::optional<int64_t> areaID;    // its group of servers
  std::optional<int64_t> areaType;  // the server the player stands for
  bool isByUserID = false;

  Value fields() const;
  // The same, naming the player too: for the requests of an activity that alone carry `userID`.
  RequestScope withUserID() const;
};

// What a request does besides acknowledging.
struct RequestOptions {
  // A `stat` -7 answer is a refusal: its `msg` shows in the standard dialog, and once that is answered
  // `onRefused` runs in place of the acknowledgement. Left false, -7 is a success like 1.
  bool isReservationRefused = false;
  Callback onRefused;
  // What the activity still keeps of a refusal: runs with its answer as the dialog opens.
  Fn<void(const Value&)> takeRefusal;
  // Where the activity tells a refusal its own way: runs with the answer in place of the standard dialog and
  // of `onRefused`.
  Fn<void(const Value&)> showRefusal;
  // Once the error dialog of a failed request is answered, such as to lift a touch shield.
  Callback onFailed;
  // For a model that serves several activities: the one this request is for, in place of the model's.
  std::optional<RequestScope> scope;
};

// The refusal rule of `ViewModel::request`, for an acknowledgement that goes out another way, such as a
// chat's through the activity that hosts it.
Fn<void(const Value&)> withRefusal(Fn<void(const Value&)> acknowledge, const RequestOptions& options);

// A screen's data and requests. Every opening makes a fresh one, and the instance that answers `reqEnter` is
// the one that its scene keeps. It announces its changes, and its screens redraw on them.
class ViewModel : public SceneModel, public std::enable_shared_from_this<ViewModel> {
 public:
  // Hears an answer. As the `enter` of `reqEnter` it opens the screen: `enter()` once the model has mapped
  // its answers. A model that still leaves them to its scene's `create` hands them on: `enter(answers)`.
  class Reply : public Fn<void(const Value&)> {
   public:
    using Fn::Fn;
    Reply(Fn<void(const Value&)> hear) : Fn(std::move(hear)) {}
    using Fn::operator();
    void operator()() const { (*this)(Value()); }
  };

  virtual ~ViewModel() = default;

  // The screen opens when `enter` is called, and never if it is not.
  virtual void reqEnter(const SceneParams& params, Reply enter) {
    mapEntered(params.enterData);
    enter(params.enterData);
  }
  // What an opening brought in place of a request, such as another screen's answer handed over, or a
  // walk's: mapped before `create`, and with the same function as `reqEnter` maps what it fetched.
  virtual void mapEntered([[maybe_unused]] const Value& enterData) {}
  // Whether the screen opens over the current scene.
  virtual bool isPop(const SceneParams&) const { return false; }

  // Heard for as long as `owner` exists: every change, or only those of one topic, from an enum of the
  // model's own, for a part of a screen that redraws alone.
  void onChange(Node owner, Callback redraw);
  template <class Topic>
    requires std::is_enum_v<Topic>
  void onChange(Node owner, Topic topic, Callback redraw) {
    listen(owner, keyOf(topic), redraw);
  }

  // `which` tells apart the activities of a model that serves several: a type or an id, else 0.
  virtual bool getIsOpen([[maybe_unused]] int which = 0) const { return false; }
  virtual NoticeGoto getIsNoticeGoto([[maybe_unused]] int tab) const { return false; }

 protected:
  // The model lives until the answer is in, so `onReply` may capture `this`. It runs only on success. The
  // scope's fields go first; `fields` may override them.
  //   request("060001_GC", fields, found, {.isReservationRefused = true, .onRefused = rebuild});
  void request(const std::string& code, const Value& fields, Reply onReply, RequestOptions options = {});
  virtual RequestScope scope() const { return {}; }

  // Everything changed; or one topic, which listeners of every change hear as well.
  void changed() { changes_.emit(std::nullopt); }
  template <class Topic>
    requires std::is_enum_v<Topic>
  void changed(Topic topic) {
    changes_.emit(keyOf(topic));
  }

  // The same guarantee for a callback handed to any other channel.
  template <class Function>
  auto keepingAlive(Function function) {
    return [self = shared_from_this(), function](const auto&... args) mutable -> void {
      detail::callWithOrWithout(function, args...);
    };
  }

 private:
  // A topic by its enum as well as its value, so that a kit's topics and those of a model built on it stay
  // apart.
  struct TopicKey {
    const void* kind;
    int value;
    bool operator==(const TopicKey&) const = default;
  };
  template <class Topic>
  static TopicKey keyOf(Topic topic) {
    static constexpr char kind = 0;
    return {&kind, static_cast<int>(topic)};
  }
  void listen(Node owner, std::optional<TopicKey> topic, Callback redraw);

  Signal<std::optional<TopicKey>> changes_;  // none for all
};

using ViewModelMaker = std::shared_ptr<ViewModel> (*)();

// By the name of its scene: const RegisteredModel<HarvestViewModel> registration{"active.harvestView"};
template <class Kind>
struct RegisteredModel : Registered<ViewModelMaker> {
  explicit RegisteredModel(const std::string& sceneName)
      : Registered(sceneName, []() -> std::shared_ptr<ViewModel> { return std::make_shared<Kind>(); }) {}
};

namespace gFunc {

// `state<gFunc::ModelSource>()`: a test of one screen puts its own models in the place of all registered
// ones.
struct ModelSource {
  Fn<std::shared_ptr<ViewModel>(std::string_view sceneName)> make;
};

// A fresh view model of the scene; null when it has none.
std::shared_ptr<ViewModel> getModel(std::string_view sceneName);

// Null too when the model does not offer that interface.
template <class Interface>
std::shared_ptr<Interface> getModel(std::string_view sceneName) {
  return std::dynamic_pointer_cast<Interface>(getModel(sceneName));
}

}  // namespace gFunc
