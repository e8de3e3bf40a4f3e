#pragma once

#include "windows/form.h"

class QLabel;
class QTextEdit;

// The alert: the reminder's message in large type under its title, the running time, and a
// colour and a beep every 600 ms until the user clicks it away.
class Form2 : public Form {
public:
    explicit Form2(WindowHost& host);

private:
    void Bind(FormWindow& window) override;
    void Form_Load() override;
    void Form_CloseRequest() override;
    void Timer1_Timer();
    void Form_Click();
    void Text1_Click();

    QTextEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* l1 = nullptr;  // the blink cycle's tick counter, never shown
};
