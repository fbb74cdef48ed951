#pragma once

#include <map>

#include "gamelib/awards/owedAwards.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/playerData.hpp"
#include "scene/active/costume/looks.hpp"

namespace costume {

// Where the disguise and the face change part.
struct Twin {
  int smallType;
  Switch PlayerData::* gate;
  int configIndex;  // in `changeHeadConfig`
  const char* enterCode;
  const char* drawCode;
  int limitedAt, noticesAt;  // in the entry answer's `info`
};

// Both events of big type 25: one draws a fashion, the other a head.
class CostumeViewModel : public ViewModel {
 public:
  // The big type under which the activity times list both events.
  static constexpr int bigID = 25;

  explicit CostumeViewModel(const Twin& twin) : twin_(twin) {}

  bool getIsOpen(int = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& answer) override;
  int smallType() const { return twin_.smallType; }
  DrawCost nextDrawCost() const { return drawCost(haveUse, freeDraws, price); }
  // Pays the draw once the answer is in, and puts the drawn look on.
  void reqRandomChange(const DrawCost& cost, Reply done);

  int64_t haveUse = 0;
  std::vector<int> tSpcialHaveGet;
  std::vector<Notice> tNotice;
  int64_t freeDraws = 0;
  DrawPrice price;
  std::string gotoCode;
  int64_t gotoItem = 0;

 protected:
  static const Value& changeHeadConfig();
  virtual void mapConfig(const Value& config) = 0;
  virtual void wear(const Value& info) = 0;

 private:
  const Twin& twin_;
};

class ClothChangeViewModel : public CostumeViewModel {
 public:
  ClothChangeViewModel();
  // Whether the id is a fashion of the event, from the table itself.
  static bool getIsCloth(int id);
  // The strip turns on by one fashion, or back by one.
  void turnStrip(bool isNext);
  // The drawn fashion is put on: a limited one's prop is paid and it counts as gained.
  void settleDrawn(int fashionID);

  std::string introText, guideText;  // empty: our own lines
  std::map<int, FashionRow> tClothInfo;
  std::vector<FashionRow> tListCloth;
  int spcialID = 0, normalID = 0;
  // A limited fashion's prop, from the answer until the travel caption.
  OwedAwards owed;

 private:
  void mapConfig(const Value& config) override;
  void getClothInfo(const std::vector<FashionRow>& rows);
  void getClothList(const std::vector<FashionRow>& rows);
  void wear(const Value& info) override;
};

class HeadChangeViewModel : public CostumeViewModel {
 public:
  HeadChangeViewModel();
  static bool getIsHead(int id);
  bool getIsSpcialHead(int id) const;

  std::map<int, HeadRow> tHeadInfo;
  std::vector<HeadRow> tSpcialHead, tNormalHead;
  std::string npcText;

 private:
  void mapConfig(const Value& config) override;
  void getHeadInfo(const Value& rows);
  void wear(const Value& info) override;
};

}  // namespace costume
