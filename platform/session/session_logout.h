#pragma once

class QSessionManager;

// One logout as the session manager runs it (XSMP), from the program's side: the program may ask
// for a turn to talk to the user, and then calls the logout off or lets it go on.
class SessionLogout {
public:
    virtual ~SessionLogout() = default;

    // Asks the session manager for a turn to talk to the user and waits for it; true once the
    // program has it, false where the session manager lets no program talk.
    virtual bool TakeTurn() = 0;
    // Whether the turn taken still lasts: it ends when the session manager calls the logout off,
    // forces it on or ends the session.
    virtual bool TurnLasts() = 0;
    virtual void CallOff() = 0;
    virtual void GoOn() = 0;
};

// The logout that Qt's session manager runs.
class QtSessionLogout : public SessionLogout {
public:
    explicit QtSessionLogout(QSessionManager& manager) : manager_(manager) {}

    bool TakeTurn() override;
    bool TurnLasts() override;
    void CallOff() override;
    void GoOn() override;

private:
    QSessionManager& manager_;
};
