#include "windows/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "toolkit/design_builder.h"
#include "toolkit/placement.h"

namespace {

void CentreOnPrimaryScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(WindowPlacement(screen->availableGeometry(), window.size()));
    }
}

}  // namespace

Form::Form(HandlerGuard& guard, const WindowDesign& design) : guard_(guard), design_(design) {}

Form::~Form() = default;

void Form::Show() {
    if (!IsLoaded()) {
        Load();
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::Hide() {
    if (IsLoaded()) {
        window_->hide();
    }
}

void Form::Load() {
    window_ = std::make_unique<FormWindow>();
    BuildWindow(design_, *window_);
    CentreOnPrimaryScreen(*window_);
    Bind(*window_);
    On(window_.get(), &FormWindow::closeRequested, &Form::Form_CloseRequest);
    Form_Load();
}

void Form::Unload() {
    if (!IsLoaded()) {
        return;
    }
    Form_Unload();
    FormWindow* window = window_.release();
    window->hide();
    for (QTimer* timer : window->findChildren<QTimer*>()) {
        timer->stop();
    }
    // The handler that unloaded the window may still be running inside one of its controls, and
    // may open a modal box before it returns; deleteLater waits for it, nested loops included.
    window->deleteLater();
    emit unloaded();
}

void Form::Form_CloseRequest() {
    Unload();
}
