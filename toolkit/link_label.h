#pragma once

#include <QLabel>

// A label that acts as a link to a web address: it joins the keyboard order, draws a focus mark
// inside its own area while it has the focus, and opens on Return, Enter or Space. Clicks are
// left to the window's handlers.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent);

    // What the link opens, for screen readers.
    QString Address() const { return address_; }
    void SetAddress(const QString& address) { address_ = address; }

    // Opens the link as the keys do.
    void Activate() { emit activated(); }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString address_;
};
