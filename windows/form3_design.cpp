#include "windows/form3_design.h"

#include <array>

#include "assets/asset_paths.h"

namespace {

constexpr std::array kControls{
    // Transparent, so that the web address in the picture shows through.
    ControlDesign{.name = "Label1",
                  .kind = ControlKind::Label,
                  .bounds = {240, 2520, 3975, 495},
                  .accessibleName = "صفحة الويب"},
};

}  // namespace

const WindowDesign kForm3Design{
    .name = "Form3",
    .clientWidth = 4515,
    .clientHeight = 3000,
    .title = "Form3",
    .picture = AssetPaths::AboutPicture,
    .controls = kControls,
};
