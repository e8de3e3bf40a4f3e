/*
 * Describes the about window as constant data: a picture with one link label laid over the web
 * address drawn in it.
 */
#include "windows/form3_design.h"

#include <array>

#include "assets/asset_paths.h"

namespace {

// Form3::Bind looks the link up by the name Label1, so a new name has to be given in both places.
constexpr std::array kForm3Controls{
    // Transparent, so that the web address in the picture shows through.
    ControlDesign{.name = "Label1",
                  .kind = ControlKind::Label,
                  .bounds = {240, 2520, 3975, 495},
                  .flags = ControlFlag::Link,
                  .tabIndex = 0,
                  .accessibleName = "صفحة الويب"},
};

}  // namespace

const WindowDesign kForm3Design{
    .name = "Form3",
    .clientWidth = 4515,
    .clientHeight = 3000,
    .title = "Form3",
    .accessibleName = "حول تذكير",
    .accessibleDescription =
        "صورة بنفسجية كُتب فيها «فريق تذكير» بخط عربي لامع، وتحته "
        "«((تذكير))»، وفي أسفلها عنوان موقع الويب",
    .picture = AssetPaths::AboutPicture,
    .controls = kForm3Controls,
};
