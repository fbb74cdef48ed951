#include "data/currentPlayer.hpp"

#include "util/context.hpp"

currentPlayer::Hooks& currentPlayer::hooks() { return state<Hooks>(); }
