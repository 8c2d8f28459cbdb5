#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

// The house phone: it rings for the level scripts and plays their messages.
class PhoneManaging : public engine::Behaviour {
 public:
  std::string ringSong;
  bool isRinging = false;
  // Both on the phone's own object, taken on its first frame.
  engine::Ref<engine::AudioSource> phoneAudioSource;
  engine::Ref<engine::Animator> phoneAnimator;
  std::string ringParameterName = "RingPhone";

  virtual void AnswerThePhoneCall();
  virtual void ControlPhoneRing(bool ring);
  virtual void PlayClip(std::string_view clip);

  void Start() override;

 private:
  void CheckLevelProgress();
};

}  // namespace game
