/*
 * Plays the voice of a servant, wife or child by id.
 */
#pragma once

namespace servantModel {
void playSound(int servantID);
}

namespace wifeModel {
void playSound(int wifeID);
}

namespace childModel {
void playSound(int childID);
}
