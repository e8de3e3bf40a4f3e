#pragma once

// The makers' web address, written into the about picture and opened by its link. A reserved
// example domain until the program has a site of its own.
inline constexpr char kMakerAddress[] = "http://tadhkir.example.org";
