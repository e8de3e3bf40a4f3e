#pragma once

#include <chrono>

class QWindow;

// How long after an attention request the next may follow. A compositor clears its sign once the
// window has the focus, even for a moment (a fullscreen program that takes the focus back at once),
// and the toolkit may not see that moment: the request is repeated while the window lacks the
// focus, which compositors answer without a second sign for one already shown; as often as a
// window manager's sign may be asked again, so that a request lost (for a surface not yet on
// screen) delays the next by no more.
inline constexpr std::chrono::milliseconds kWaylandAttentionRepeat{1000};

// Asks the compositor for the user's attention to a window shown without the focus, at most once
// in kWaylandAttentionRepeat: an activation request with a token that no user's action backs,
// which compositors answer with their own sign (sway marks the window urgent, KWin has it demand
// attention, GNOME says it "is ready"). Outside Wayland, the toolkit's own alert.
void AskForWaylandAttention(QWindow& window);
