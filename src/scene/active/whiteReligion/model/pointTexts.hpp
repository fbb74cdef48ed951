#pragma once

#include <string>

#include "model/award.hpp"
#include "scene/active/whiteReligion/model/rows.hpp"

// What the story, gain and shop points say; the client's story tables give the words.
namespace whiteReligion {

struct GainTexts {
  struct Outcome {
    std::string message, speech;  // the message has "{1}" for the servant and "{2}" for the percentage
  };
  std::string title, talk1;
  Outcome gain, loss;

  static GainTexts of(int gainID);
  const Outcome& outcome(double buff) const { return buff < 0 ? loss : gain; }
};

// The buff as number glyphs: "+10p", "-10p".
std::string gainGlyphs(double buff);
std::string gainMessage(const GainTexts& texts, const std::string& servant, double buff);

struct PlotTexts {
  std::string title, talk1, talk2, giveTalk, leaveTalk, leaveaSide, roleName;

  static PlotTexts of(int plotID);
};

// The first prop asked for and the first one offered, by name and amount.
struct PlotTrade {
  Award asked, offered;
  std::string askedName, offeredName;

  static PlotTrade of(const StoryRow& row);
};

std::string plotRequest(const PlotTexts& texts, const PlotTrade& trade);
std::string plotQuestion(const PlotTexts& texts, const PlotTrade& trade);
std::string plotGiven(const PlotTrade& trade);

struct OfferTexts {
  std::string name, effect, gained;

  static OfferTexts of(const Offer& offer, const std::string& servant);
};

}  // namespace whiteReligion
