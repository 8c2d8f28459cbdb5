/*
 * Supplies the hint texts of the six levels as constant tables and hands each table to its
 * manager's constructor. The base keeps only a span over the table, so a table needs static
 * storage, as these namespace-scope arrays have. A lookup takes the first entry whose pair
 * matches, so a second entry with the same pair would never show.
 */
#include "gameplay/levels/hint_managers.h"

namespace game {
namespace {

// Each hint helps with the step that follows its pair.
constexpr HintText kLevelOne[] = {
    {{3, 2},
     "The gaming computer is in the gaming room, across the upstairs corridor from the "
     "baby room."},
    {{5, 0},
     "Follow the crying downstairs: the baby is on the rug by the sofa. Carry it back to "
     "its crib."},
};
constexpr HintText kLevelTwo[] = {
    {{1, 1}, "Look under the big bed in the baby room."},
};
constexpr HintText kLevelThree[] = {
    {{2, 0}, "Look in the kitchen. But answer the phone first ;)"},
    {{2, 4}, "Look in the gaming room."},
};
// Level 4 also passes (2, 1) and (6, 0); neither is listed, so while a video is ready they take
// the hint button away.
constexpr HintText kLevelFour[] = {
    {{2, 0}, "Find the bathroom upstairs and look inside :)"},
    {{5, 0}, "Look in the second bedroom, upstairs."},
};
constexpr HintText kLevelFive[] = {
    {{1, 1}, "Look and search only in the kitchen :)"},
    {{2, 0},
     "Look in the gaming room, the bathroom, the baby room, the kitchen and the changing "
     "room ;)"},
};
constexpr HintText kLevelSix[] = {
    {{2, 1}, "Find the fridge in the kitchen and open its door."},
    {{4, 0}, "Search in the baby room only :)"},
};

}  // namespace

HintManagerOne::HintManagerOne() : HintManagerOf(kLevelOne) {}
HintManagerTwo::HintManagerTwo() : HintManagerOf(kLevelTwo) {}
HintManagerThree::HintManagerThree() : HintManagerOf(kLevelThree) {}
HintManagerFour::HintManagerFour() : HintManagerOf(kLevelFour) {}
HintManagerFive::HintManagerFive() : HintManagerOf(kLevelFive) {}
HintManagerSix::HintManagerSix() : HintManagerOf(kLevelSix) {}

}  // namespace game
