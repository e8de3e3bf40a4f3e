// The floor: the program's main window as plain Qt, with the same widgets, texts, fonts, colours,
// sizes, background picture and timers, and nothing behind them. Whatever it costs to start, to
// hold in memory and to keep its clock running is the cost of Qt itself for this window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

namespace {

// The faces the program's fonts resolve to on this desktop.
const QString kSans = QStringLiteral("Noto Sans Arabic");
const QString kNaskh = QStringLiteral("Noto Naskh Arabic");

const QColor kOlive(192, 192, 0);
const QColor kButtonFace(0xD4, 0xD0, 0xC8);
const QColor kDarkGreen(0, 64, 0);

QFont Font(const QString& family, double points, QFont::Weight weight = QFont::Bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QString ClockText() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// The picture is decoded at the first paint, as the program does, so that both reach the map
// with the same work done.
class Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) {
            picture_.load(QStringLiteral(":/background.jpg"));
        }
        QPainter(this).drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

QLabel* AddLabel(QWidget& window, const QString& text, QRect bounds, const QFont& font) {
    auto* label = new QLabel(text, &window);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(bounds);
    label->setFont(font);
    SetColor(*label, QPalette::WindowText, Qt::white);
    return label;
}

QPushButton* AddButton(QWidget& window, const QString& text, QRect bounds) {
    auto* button = new QPushButton(text, &window);
    button->setGeometry(bounds);
    button->setFont(Font(kSans, 8.25, QFont::Normal));
    SetColor(*button, QPalette::Button, kButtonFace);
    return button;
}

QLineEdit* AddTimeBox(QWidget& window) {
    auto* box = new QLineEdit(ClockText(), &window);
    box->setGeometry(168, 104, 161, 25);
    box->setFont(Font(kSans, 8.25));
    box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    SetColor(*box, QPalette::Base, box->palette().color(QPalette::ToolTipBase));
    return box;
}

QTextEdit* AddMessageBox(QWidget& window) {
    auto* box = new QTextEdit(&window);
    box->setGeometry(56, 168, 385, 47);
    box->setFont(Font(kSans, 12));
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    box->document()->setDefaultTextOption(option);
    SetColor(*box, QPalette::Base, box->palette().color(QPalette::ToolTipBase));
    SetColor(*box, QPalette::Text, kDarkGreen);
    return box;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    Window window;
    window.setWindowTitle(QStringLiteral(" تذكيرك بمواعيدك "));
    window.setFixedSize(500, 321);
    window.setLayoutDirection(Qt::RightToLeft);
    SetColor(window, QPalette::Window, kOlive);
    window.setAutoFillBackground(true);

    const QFont small = Font(kSans, 8.25);
    const QFont large = Font(kNaskh, 12);
    AddLabel(window, QStringLiteral("الوقت الآن هو"), {240, 56, 113, 17}, small)->setEnabled(false);
    QLabel* clock = AddLabel(window, QStringLiteral("Label1"), {144, 56, 97, 17}, small);
    clock->setEnabled(false);
    AddLabel(window, QStringLiteral("أدخل الوقت المطلوب "), {160, 80, 185, 25}, small);
    AddTimeBox(window);
    AddLabel(window, QStringLiteral("أكتب رسالتك المراد عرضها للتنبيه"), {152, 144, 193, 25},
             large);
    AddMessageBox(window)->setFocus();
    AddButton(window, QStringLiteral("خــــروج"), {24, 288, 49, 17});
    AddButton(window, QStringLiteral("تشغيل المؤقت"), {80, 288, 81, 17});
    AddButton(window, QStringLiteral("حول"), {168, 288, 57, 17})
        ->setLayoutDirection(Qt::RightToLeft);
    // The program keeps two hidden controls on this window as well.
    AddLabel(window, QStringLiteral("عنوان الموعـد"), {536, 256, 89, 25}, large)->hide();
    auto* title = new QLineEdit(QStringLiteral("إنتبــه   ...  حـان الآن موعــد"), &window);
    title->setGeometry(536, 264, 201, 25);
    title->setFont(large);
    title->hide();

    // Two 100 ms timers, as in the program: its clock and its due check both read the clock.
    QTimer clockTimer;
    QTimer dueTimer;
    for (QTimer* timer : {&clockTimer, &dueTimer}) {
        QObject::connect(timer, &QTimer::timeout, clock, [clock] { clock->setText(ClockText()); });
        timer->start(100);
    }

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center().x() - window.width() / 2, screen.top() + 13);
    // Active, as the program makes its window: the focused message box then blinks its cursor.
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
