/*
 * Hides the help button, then starts the animation whose callbacks restore it.
 */
#include "economy/salt/BBCController.h"

void BBC_AnimationEvent::Play() {
    BBC_button.SetActive(false);
    SetActive(true);
    ani.Play("BBCOpen");
}
