/*
 * Seats the baby as a child of the chair, so it follows the chair, and marks the chair full.
 */
#include "gameplay/props/baby_chair_managing.h"

#include "gameplay/props/baby_placement.h"

namespace game {

void BabyChairManaging::PutDownTheBaby(BabyBoyManager& baby) {
  PlaceBaby(baby, &transform(), {"SitOnTable", babySeatPosition, babyRotation, 0.15f});
  chairIsFull = true;
}

}  // namespace game
