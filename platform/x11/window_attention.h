#pragma once

class QWidget;

// Whether the shown window has the keyboard focus as the window system has it. On X11 that is the
// X server's input focus: the toolkit's idea of the active window can be wrong there, as when a
// window manager maps a new window beneath a fullscreen one and leaves the focus where it was.
bool HasFocus(QWidget& window);

// Asks for the user's attention to a shown window, or stops asking: the window system's
// demands-attention state and, on X11, the urgency hint as well, which some window managers and
// panels show instead. On X11 both are set on the window itself, whatever the toolkit believes
// about the focus, and asked again if the window manager dropped the state. On Wayland it is an
// activation request, made once the window is on screen and repeated while it lacks the focus.
void AskForAttention(QWidget& window, bool ask);
