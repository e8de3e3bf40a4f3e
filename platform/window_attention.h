#pragma once

class QWidget;

// Asks for the user's attention to a shown window that is not the active one, or stops asking:
// the window system's demands-attention state (what QApplication::alert gives) and, on X11, the
// urgency hint as well, which some window managers and panels show instead. Stopping drops the
// urgency hint; window managers drop demands-attention themselves once the window is active.
void AskForAttention(QWidget& window, bool ask);
