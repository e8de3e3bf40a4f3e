#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <memory>

#include "toolkit/design_builder.h"
#include "toolkit/form_window.h"

namespace {

constexpr std::array kControls{
    ControlDesign{.name = "Text2",
                  .kind = ControlKind::TextBox,
                  .bounds = {150, 150, 3000, 1000},
                  .flags = ControlFlag::MultiLine,
                  .tabIndex = 0},
};
const WindowDesign kDesign{
    .name = "Sample", .clientWidth = 4500, .clientHeight = 1500, .controls = kControls};

// What a browser offers when a piece of a page is copied or dragged: the markup and its text.
QMimeData* PieceOfAPage() {
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral(
        "<b>موعد</b> <span style=\"color:red\">الفريق</span> <img src=\"file:///etc/hostname\">"));
    data->setText(QStringLiteral("موعد الفريق"));
    return data;
}

}  // namespace

enum class Arrival { Pasted, Dropped };
Q_DECLARE_METATYPE(Arrival)

// A multi-line box holds text only: markup pasted or dropped into it arrives as its text, in the
// box's own font and colours, as the alert will show it.
class DesignBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void markupArrivesAsText_data();
    void markupArrivesAsText();
};

void DesignBuilderTest::markupArrivesAsText_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("pasted from the clipboard") << Arrival::Pasted;
    QTest::newRow("dropped on the box") << Arrival::Dropped;
}

void DesignBuilderTest::markupArrivesAsText() {
    QFETCH(Arrival, arrival);

    FormWindow window;
    BuildWindow(kDesign, window);
    auto* box = window.Find<QTextEdit>("Text2");
    box->setPlainText(QString());
    switch (arrival) {
        case Arrival::Pasted:
            QGuiApplication::clipboard()->setMimeData(PieceOfAPage());
            box->paste();
            break;
        case Arrival::Dropped: {
            const std::unique_ptr<QMimeData> piece(PieceOfAPage());
            const QPoint at(10, 10);
            QDragEnterEvent enter(at, Qt::CopyAction, piece.get(), Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, piece.get(), Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &drop);
            break;
        }
    }

    QCOMPARE(box->toPlainText(), QStringLiteral("موعد الفريق"));
    const QString arrived = box->toHtml();
    box->setPlainText(box->toPlainText());
    QCOMPARE(arrived, box->toHtml());
}

QTEST_MAIN(DesignBuilderTest)
#include "tst_design_builder.moc"
