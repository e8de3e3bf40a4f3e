#pragma once

struct ca_context;

// The desktop sound theme's bell through libcanberra; the toolkit's beep where there is no sound
// service. Never blocks and never fails the program.
class SystemBeep {
public:
    SystemBeep();
    ~SystemBeep();
    SystemBeep(const SystemBeep&) = delete;
    SystemBeep& operator=(const SystemBeep&) = delete;

    void Play();

private:
    ca_context* context_ = nullptr;
};
