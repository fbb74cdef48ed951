/*
 * Declares `playSound` for wives and for children, each taking an ID.
 */
#pragma once

namespace wifeModel {
void playSound(int wifeID);
}

namespace childModel {
void playSound(int childID);
}
