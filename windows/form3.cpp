#include "windows/form3.h"

#include <QShortcut>

#include "assets/asset_loaders.h"
#include "assets/maker_address.h"
#include "toolkit/click_filter.h"
#include "toolkit/link_label.h"
#include "windows/form3_design.h"
#include "windows/window_host.h"

namespace {

// Asks for the browser's window minimised and focused, where the desktop knows of that.
constexpr int kMinimisedFocused = 2;

}  // namespace

Form3::Form3(WindowHost& host) : Form(host.Guard(), kForm3Design), host_(host) {}

void Form3::Bind(FormWindow& window) {
    auto* Label1 = window.Find<LinkLabel>("Label1");
    Label1->setCursor(LoadSpiderWebPointer(window.devicePixelRatioF()));
    Label1->SetAddress(QLatin1String(kMakerAddress));
    On(new ClickFilter(Label1), &ClickFilter::clicked, &Form3::Label1_Click);
    On(Label1, &LinkLabel::activated, &Form3::Label1_Click);
    On(&window, &FormWindow::backgroundClicked, &Form3::Form_Click);
    // Escape closes the window as a click beside the link does.
    On(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated, &Form3::Form_Click);
}

void Form3::Label1_Click() {
    host_.Services().RunShellCommand(QStringLiteral("start %1").arg(QLatin1String(kMakerAddress)),
                                     kMinimisedFocused);
}

void Form3::Form_Click() {
    Unload();
}
