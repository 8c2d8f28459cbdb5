/*
 * Routes pointer presses to widgets and turns them into clicks, toggles and slider drags. Press
 * searches the layout from the top item down and stores the widget in a hold slot; Move and
 * Release find that slot by pointer id and work on the stored widget, wherever the pointer is by
 * then. The boolean results tell the caller whether the UI owns the pointer.
 */
#include "platform/render/ui_pointer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

bool Interactable(const Widget& w) {
  if (auto* b = dynamic_cast<const Button*>(&w)) return b->interactable;
  if (auto* s = dynamic_cast<const Slider*>(&w)) return s->interactable;
  if (auto* t = dynamic_cast<const Toggle*>(&w)) return t->interactable;
  return false;
}

// Wider than Interactable: a visible panel or image stops a press without reacting to it, while a
// fully transparent one lets it through to what lies beneath.
bool TakesPresses(const Widget& w) {
  if (auto* p = dynamic_cast<const Panel*>(&w)) return p->color.a > 0;
  if (auto* i = dynamic_cast<const Image*>(&w)) return i->color.a > 0;
  return dynamic_cast<const Button*>(&w) || dynamic_cast<const Slider*>(&w) ||
         dynamic_cast<const Toggle*>(&w);
}

bool Usable(const Widget& w) {
  return w.isActiveAndEnabled() && Interactable(w);
}

void Drag(Slider& slider, float x, const PixelRect& rect) {
  if (rect.width() <= 0) return;
  // For a rectangle from 100 to 300 and values 0 to 10, x = 150 gives t = 0.25 and the value 2.5.
  // t is not limited here, so x = 350 passes 12.5 to SetValue.
  const float t = (x - rect.x0) / rect.width();
  slider.SetValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

}  // namespace

UiPointer::Hold* UiPointer::Find(long long pointer) {
  for (Hold& h : holds_) {
    if (h.active && h.pointer == pointer) return &h;
  }
  return nullptr;
}

bool UiPointer::Press(long long pointer, float x, float y, const UiLayout& layout) {
  const auto& items = layout.items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->rect.Contains(x, y) || !TakesPresses(*it->widget)) continue;
    // A pointer that already has a slot keeps it; otherwise the first free one is taken.
    Hold* hold = Find(pointer);
    for (Hold& h : holds_) {
      if (!hold && !h.active) hold = &h;
    }
    // With no slot free the press is still swallowed, but later moves and releases of this pointer
    // return false.
    if (!hold) return true;
    // An unusable widget is stored as null, so it blocks what is behind it and nothing happens on
    // release.
    Widget* widget = Usable(*it->widget) ? it->widget : nullptr;
    *hold = {true, pointer, widget};
    if (auto* slider = dynamic_cast<Slider*>(widget)) Drag(*slider, x, it->rect);
    return true;
  }
  return false;
}

bool UiPointer::Move(long long pointer, float x, float, const UiLayout& layout) {
  Hold* hold = Find(pointer);
  if (!hold) return false;
  if (auto* slider = dynamic_cast<Slider*>(hold->widget.get()); slider && Usable(*slider)) {
    // The rectangle is worked out afresh, so the drag follows a slider that has moved since the
    // press.
    Drag(*slider, x, ToPixels(*slider, layout.width(), layout.height()));
  }
  return true;
}

bool UiPointer::Release(long long pointer, float x, float y, const UiLayout& layout) {
  Hold* hold = Find(pointer);
  if (!hold) return false;
  // Taken out first, as the slot is freed next even if no click follows.
  Widget* widget = hold->widget.get();
  *hold = {};
  // Letting go outside the widget cancels the click, and so does the widget having become unusable
  // since the press.
  if (!widget || !Usable(*widget) ||
      !ToPixels(*widget, layout.width(), layout.height()).Contains(x, y)) {
    return true;
  }
  if (auto* button = dynamic_cast<Button*>(widget)) button->Click();
  if (auto* toggle = dynamic_cast<Toggle*>(widget)) toggle->SetIsOn(!toggle->isOn());
  return true;
}

void UiPointer::ReleaseAll() {
  // Drops the holds without clicking or toggling anything.
  holds_.fill({});
}

bool UiPointer::IsHeld(const Widget& widget) const {
  for (const Hold& h : holds_) {
    if (h.active && h.widget.get() == &widget) return true;
  }
  return false;
}

}  // namespace engine
