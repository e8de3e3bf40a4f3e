#pragma once

#include "windows/form.h"

class WindowHost;

// The about window: the credits picture, whose web address opens the maker's page; a click
// anywhere else closes it.
class Form3 : public Form {
public:
    explicit Form3(WindowHost& host);

private:
    void Bind(FormWindow& window) override;
    void Label1_Click();
    void Form_Click();

    WindowHost& host_;
};
