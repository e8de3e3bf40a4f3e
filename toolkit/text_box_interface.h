#pragma once

class QAccessibleInterface;
class QLineEdit;

// The accessible interface of a single-line text box: what Qt's own gives, except that every
// text query answers (Qt 6.4's loops for ever on some).
QAccessibleInterface* NewTextBoxInterface(QLineEdit* box);
