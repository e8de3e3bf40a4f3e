#include "platform/desktop/system_beep.h"

#include <canberra.h>

#include <QApplication>

#include "platform/session/application_id.h"

SystemBeep::SystemBeep() {
    if (ca_context_create(&context_) != CA_SUCCESS) {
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
    // ca_context_play only queues the sound; an error means no sound service could take it.
    const bool played = context_ != nullptr && ca_context_play(context_, 0, CA_PROP_EVENT_ID,
                                                               "bell", CA_PROP_EVENT_DESCRIPTION,
                                                               "Reminder", nullptr) == CA_SUCCESS;
    if (!played) {
        QApplication::beep();
    }
}
