#pragma once

#include <QPixmap>
#include <QWidget>

// The widget of a loaded window: frameless, fixed size, with its background picture drawn
// unscaled at the top-left corner. It reports clicks on its bare background and close requests
// from the desktop; what they do is up to the window's handlers.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow();

    // The background picture, a resource drawn unscaled at the top-left corner.
    void SetPicture(const char* resourcePath);

    // The control of that name and kind. Every control a handler uses is in the window's design;
    // one that is not is a failure, reported as any failure inside a handler is.
    template <class Control>
    Control* Find(const char* name) const {
        if (auto* control = findChild<Control*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            return control;
        }
        ReportMissingControl(name);
    }

signals:
    void backgroundClicked();
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void ReportMissingControl(const char* name) const;
    bool IsBackground(QPointF position) const;

    const char* picturePath_ = nullptr;
    QPixmap picture_;  // for the screen density it was last painted at
    bool pressedOnBackground_ = false;
};
