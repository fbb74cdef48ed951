/*
 * Turns an id into a sound name and hands it to the music player: servants and wives go out as
 * dubs, such as "servant12", children as effects.
 */
#include "gamelib/media/voices.hpp"

#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

void servantModel::playSound(int servantID) { gMusic::playDub(concat("servant", servantID)); }

void wifeModel::playSound(int wifeID) { gMusic::playDub(concat("wife", wifeID)); }

void childModel::playSound(int childID) {
  constexpr int firstTalkingLevel = 5;
  const Child* child = userModel::child(childID);
  // Below level 5 every child shares "child0"; from level 5 on the number comes from `voiceOf`. An
  // unknown id plays nothing.
  if (child) gMusic::playEffect(concat("child", child->lv < firstTalkingLevel ? 0 : voiceOf(childID)));
}
