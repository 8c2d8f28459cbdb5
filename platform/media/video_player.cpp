/*
 * Adds the game time since the last Play to what had been saved before it.
 */
#include "platform/media/video_player.h"

#include "platform/engine/time.h"

namespace engine {

void VideoPlayer::Play() {
  // Setting resumedAt_ again would lose the time played since the last resume.
  if (isPlaying()) return;
  resumedAt_ = Time::time;
  state_ = State::Playing;
}

void VideoPlayer::Pause() {
  // Must come before the state change, since time() counts the running part only while playing.
  elapsed_ = time();
  state_ = State::Paused;
}

void VideoPlayer::Stop() {
  elapsed_ = 0;
  state_ = State::Stopped;
}

double VideoPlayer::time() const {
  return isPlaying() ? elapsed_ + (Time::time - resumedAt_) : elapsed_;
}

}  // namespace engine
