/*
 * Covers the window with a modal spinner and schedules the virtual `timeoutloading`, through which
 * subclasses handle the time-out.
 */
#include "ui/waiting/WaitSpinner.h"

#include "ui/Ui.h"

bool WaitSpinner::init() {
    setTouchMode(TouchMode::modal);
    add(ui::dimmer(120));
    add(Sprite::create("loading.png"), {.at = ui::windowCentre()})->run(act::forever(act::rotateBy(1.2F, 360)));
    scheduleOnce(&WaitSpinner::timeoutloading, patienceSeconds_);
    return true;
}
