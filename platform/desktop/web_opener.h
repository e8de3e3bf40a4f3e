#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Hands web addresses to the desktop's opener program (xdg-open), the address its one argument
// and no shell between, and reports each outcome once the opener has ended, without holding up
// the program meanwhile.
class WebOpener : public QObject {
    Q_OBJECT

public:
    explicit WebOpener(QString program);

    void Open(const QUrl& address);

signals:
    // `opened` is false when the opener could not start, crashed or ended with a non-zero status.
    void outcome(const QUrl& address, bool opened);

private:
    QString program_;
};
