#pragma once

// How the desktop knows the program: the name of its desktop entry and AppStream metadata, and
// its name to the sound service.
inline constexpr char kApplicationId[] = "org.example.tadhkir";
