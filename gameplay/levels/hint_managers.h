#pragma once

#include "gameplay/levels/hint_manager.h"

namespace game {

// The hint managers of levels 1 to 6; they differ only in their hints.
class HintManagerOne : public HintManagerOf<HintManagerOne> {
 public:
  HintManagerOne();
};

class HintManagerTwo : public HintManagerOf<HintManagerTwo> {
 public:
  HintManagerTwo();
};

class HintManagerThree : public HintManagerOf<HintManagerThree> {
 public:
  HintManagerThree();
};

class HintManagerFour : public HintManagerOf<HintManagerFour> {
 public:
  HintManagerFour();
};

class HintManagerFive : public HintManagerOf<HintManagerFive> {
 public:
  HintManagerFive();
};

class HintManagerSix : public HintManagerOf<HintManagerSix> {
 public:
  HintManagerSix();
};

}  // namespace game
