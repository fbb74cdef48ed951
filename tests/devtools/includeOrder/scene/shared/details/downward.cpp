#include "scene/shared/mvpVote/voteRows.hpp"
