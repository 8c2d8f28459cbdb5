/*
 * Rings a phone and plays other clips through one audio source, so a new clip replaces the one
 * sounding. Answering stops the ring and then reports to the level. Start must run first, since
 * ringing and playing use the components it caches.
 */
#include "gameplay/props/phone_managing.h"

#include "gameplay/levels/level_reports.h"
#include "platform/engine/game_object.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"

namespace game {

void PhoneManaging::Start() {
  phoneAudioSource = GetComponent<engine::AudioSource>();
  phoneAnimator = GetComponent<engine::Animator>();
}

void PhoneManaging::ControlPhoneRing(bool ring) {
  phoneAnimator->SetBool(ringParameterName, ring);
  isRinging = ring;
  // PlayClip leaves the loop setting alone, so it is set before the ring starts and cleared when
  // the ring ends.
  phoneAudioSource->loop = ring;
  if (ring) {
    PlayClip(ringSong);
  } else {
    phoneAudioSource->Stop();
  }
}

void PhoneManaging::PlayClip(std::string_view clip) {
  phoneAudioSource->Stop();
  phoneAudioSource->clip = clip;
  phoneAudioSource->Play();
}

void PhoneManaging::AnswerThePhoneCall() {
  if (!isRinging) return;
  // Clears isRinging, so answering again reports nothing.
  ControlPhoneRing(false);
  CheckLevelProgress();
}

void PhoneManaging::CheckLevelProgress() {
  ReportToCurrentLevel({{1, {{0, 0}}}, {3, {{2, 2}}}, {5, {{0, 0}}}});
}

}  // namespace game
