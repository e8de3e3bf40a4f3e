/*
 * Plays the bell through one libcanberra context, created in the constructor and kept for the
 * object's life. A null context_ means that creation failed, and both Play() and the destructor
 * test for it. Play() turns to QApplication::beep() in that case and also when the sound cannot be
 * queued.
 */
#include "platform/desktop/system_beep.h"

#include <canberra.h>

#include <QApplication>

#include "platform/desktop/desktop_log.h"
#include "platform/session/application_id.h"

SystemBeep::SystemBeep() {
    if (const int created = ca_context_create(&context_); created != CA_SUCCESS) {
        qCWarning(lcDesktop, "no sound theme's bell (%s): the toolkit's beep instead",
                  ca_strerror(created));
        context_ = nullptr;
        return;
    }
    // How the desktop's sound settings and mixers name the program.
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tadhkir", CA_PROP_APPLICATION_ID,
                            kApplicationId, nullptr);
}

SystemBeep::~SystemBeep() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void SystemBeep::Play() {
    if (context_ == nullptr) {
        QApplication::beep();
        return;
    }
    // ca_context_play only queues the sound; an error means no sound service could take it.
    const int played = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell",
                                       CA_PROP_EVENT_DESCRIPTION, "Reminder", nullptr);
    // A failure here leaves context_ in place, so the next Play() tries the theme's bell again.
    if (played != CA_SUCCESS) {
        qCWarning(lcDesktop, "the sound theme's bell did not play (%s): the toolkit's beep instead",
                  ca_strerror(played));
        QApplication::beep();
    }
}
