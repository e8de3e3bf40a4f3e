#pragma once

class QWidget;

// Whether the shown window has the keyboard focus as the window system has it. On X11 that is the
// X server's input focus, which the toolkit's idea of the active window can miss.
bool HasFocus(QWidget& window);

// Asks for the user's attention to a shown window, or stops asking. On X11 the window is marked
// with the window manager's signs of attention. On Wayland it is an activation request, made once
// the window is on screen and repeated while it lacks the focus; elsewhere, the toolkit's own
// alert.
void AskForAttention(QWidget& window, bool ask);
