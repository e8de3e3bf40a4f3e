#pragma once

class QWindow;

// Asks the compositor for the user's attention to a window shown without the focus, once until
// it has the focus again: an activation request with a token that no user's action backs, which
// compositors answer with their own sign (sway marks the window urgent, KWin has it demand
// attention, GNOME says it "is ready"). Outside Wayland, the toolkit's own alert.
void AskForWaylandAttention(QWindow& window);
