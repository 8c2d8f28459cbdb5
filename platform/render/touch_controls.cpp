/*
 * Maps pointers to a walk stick, a look pad and named buttons, and draws the stick and the
 * buttons. Layout fixes sizes and positions for the window and has to run before presses are
 * tested. Press gives a pointer to one control, Move and Release then find that control by the
 * pointer's id, and the return value tells the caller whether the pointer was taken. Buttons
 * report straight to Input, while stick and look movement wait until stick and TakeLook are
 * called.
 */
#include "platform/render/touch_controls.h"

#include "platform/input/input.h"
#include "platform/math/color.h"
#include "platform/render/ui_draw.h"

namespace engine {

void TouchControls::Layout(float width, float height) {
  width_ = width;
  height_ = height;
  scale_ = height / kUiReferenceHeight;
  buttonRadius_ = 38 * scale_;
  stickRadius_ = 80 * scale_;
  const float s = scale_;
  // Same order as buttons_, which the loop below pairs by index. In a 1280 x 720 window Jump sits
  // at (1200, 324) and StandUP at (1200, 229): 95 apart with radii of 38, so they do not overlap.
  const Vector2 at[] = {
      {width - 80 * s, height * 0.45f},           // Jump
      {100 * s, height * 0.45f},                  // Sprint
      {width - 80 * s, height * 0.45f - 95 * s},  // StandUP
      {width - 56 * s, 56 * s},                   // Pause
      {width - 146 * s, 56 * s},                  // Hint
  };
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].centre = at[i];
  stickRest_ = {150 * s, height - 150 * s};
}

TouchControls::Claim TouchControls::Press(long long pointer, float x, float y, bool dragToLook) {
  const Vector2 p(x, y);
  // Buttons are tested before the halves of the window, because they lie inside them and would
  // otherwise never be hit.
  for (OnScreenButton& b : buttons_) {
    if (glm::length(p - b.centre) > buttonRadius_) continue;
    // A second pointer on a held button takes it over without a second press being sent; the
    // button is then let go when that later pointer lifts.
    if (b.pointer == kNoPointer) Input::PressButton(b.name);
    b.pointer = pointer;
    return Claim::Control;
  }
  if (x < width_ * 0.5f) {
    stickPointer_ = pointer;
    // The stick is centred wherever the finger lands, so it starts with no deflection.
    stickBase_ = stickAt_ = p;
    return Claim::Control;
  }
  if (!dragToLook) return Claim::LookArea;
  lookPointer_ = pointer;
  lookLast_ = p;
  return Claim::Control;
}

bool TouchControls::Move(long long pointer, float x, float y) {
  if (pointer == stickPointer_) {
    stickAt_ = {x, y};
    return true;
  }
  if (pointer == lookPointer_) {
    // Moves add up until TakeLook, so several events between two calls are not lost.
    lookDelta_ += Vector2(x, y) - lookLast_;
    lookLast_ = {x, y};
    return true;
  }
  for (const OnScreenButton& b : buttons_) {
    // A pointer on a button stays claimed even after sliding off it; only Release ends the press.
    if (b.pointer == pointer) return true;
  }
  return false;
}

bool TouchControls::Release(long long pointer) {
  bool owned = false;
  for (OnScreenButton& b : buttons_) {
    if (b.pointer != pointer) continue;
    Input::ReleaseButton(b.name);
    b.pointer = kNoPointer;
    owned = true;
  }
  if (pointer == stickPointer_) {
    stickPointer_ = kNoPointer;
    owned = true;
  }
  if (pointer == lookPointer_) {
    lookPointer_ = kNoPointer;
    owned = true;
  }
  return owned;
}

void TouchControls::ReleaseAll() {
  for (OnScreenButton& b : buttons_) {
    // Going through Release lets Input hear that the button went up.
    if (b.pointer != kNoPointer) Release(b.pointer);
  }
  stickPointer_ = lookPointer_ = kNoPointer;
  lookDelta_ = Vector2(0.0f);
}

Vector2 TouchControls::stick() const {
  if (stickPointer_ == kNoPointer || stickRadius_ <= 0) return Vector2(0.0f);
  Vector2 d = (stickAt_ - stickBase_) / stickRadius_;
  // Limits the length, not each axis, so diagonals are no faster. With a radius of 80, an offset
  // of (160, 0) becomes (1, 0), while (40, -40) keeps its length and returns (0.5, 0.5).
  if (glm::length(d) > 1) d = glm::normalize(d);
  return {d.x, -d.y};
}

Vector2 TouchControls::TakeLook() {
  // Dividing by the scale makes a drag count the same in any window: 30 pixels at a height of 1440
  // give 15.
  const Vector2 d = lookDelta_ / scale_;
  lookDelta_ = Vector2(0.0f);
  return {d.x, -d.y};
}

void TouchControls::Draw(ImDrawList& list) const {
  const Color ring{1, 1, 1, 0.45f}, face{0.1f, 0.1f, 0.1f, 0.35f}, held{0.8f, 0.8f, 0.8f, 0.5f};
  const bool active = stickPointer_ != kNoPointer;
  const Vector2 base = active ? stickBase_ : stickRest_;
  // stick() has y up, so y is turned back to screen direction here.
  const Vector2 knob = base + Vector2(stick().x, -stick().y) * stickRadius_;
  list.AddCircleFilled(ImVec2(base.x, base.y), stickRadius_, ToImColor(face));
  list.AddCircle(ImVec2(base.x, base.y), stickRadius_, ToImColor(ring), 0, 2 * scale_);
  list.AddCircleFilled(ImVec2(knob.x, knob.y), stickRadius_ * 0.4f,
                       ToImColor(active ? held : ring));
  for (const OnScreenButton& b : buttons_) {
    const ImVec2 c(b.centre.x, b.centre.y);
    list.AddCircleFilled(c, buttonRadius_, ToImColor(b.pointer != kNoPointer ? held : face));
    list.AddCircle(c, buttonRadius_, ToImColor(ring), 0, 2 * scale_);
    const PixelRect box{c.x - buttonRadius_, c.y - buttonRadius_, c.x + buttonRadius_,
                        c.y + buttonRadius_};
    DrawTextIn(list, box, b.name, 15 * scale_, ToImColor(Color::White(), 0.85f), TextAlign::Center);
  }
}

}  // namespace engine
