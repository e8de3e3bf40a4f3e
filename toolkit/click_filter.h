#pragma once

#include <QObject>

class QWidget;

// Turns a left-button press and release on one control into a click, for controls that have no
// click signal of their own (labels and text boxes).
class ClickFilter : public QObject {
    Q_OBJECT

public:
    // Watches `control`; for a text box pass its viewport, where the mouse events arrive.
    explicit ClickFilter(QWidget* control);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    bool pressed_ = false;
};
