/*
 * Passes a press on to onClick, or drops it silently.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
