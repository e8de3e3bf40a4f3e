# Qt's headers take longer to read than the program's own code in every file. They are read once,
# into a precompiled header that every library and the executable reuse (and another, with
# QtTest's, for the tests: tests/CMakeLists.txt).
#
# A precompiled header serves only compilations with the flags and definitions it was made with.
# All of the program's C++ takes the same flags (the build type's, the warnings, the sanitizers,
# Qt's -fPIC), and every library defines QT_CORE_LIB; the QT_GUI_LIB, QT_WIDGETS_LIB and
# QT_DBUS_LIB that some define, no header here reads, so the header is made without them and
# serves all. A library that breaks the rule compiles all the same, with a warning
# (-Winvalid-pch) that names the difference.

set(TADHKIR_PRECOMPILED_QT_HEADERS
    <QtCore/QObject>
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QTimer>
    <QtCore/QVariantMap>
    <QtDBus/QDBusConnection>
    <QtDBus/QDBusMessage>
    <QtGui/QGuiApplication>
    <QtGui/QIcon>
    <QtWidgets/QLabel>
    <QtWidgets/QLineEdit>
    <QtWidgets/QWidget>
    <algorithm>
    <array>
    <functional>
    <memory>
    <optional>
)

# tadhkir_precompile(NAME LIBRARIES… HEADERS…): the target NAME, which precompiles HEADERS with
# the definitions of LIBRARIES and the include folders of those and of Qt's Widgets and DBus.
function(tadhkir_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBRARIES;HEADERS")
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::DBus,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

tadhkir_precompile(tadhkir_precompiled_qt
                   LIBRARIES Qt6::Core HEADERS ${TADHKIR_PRECOMPILED_QT_HEADERS})

# tadhkir_precompiled_qt(TARGET…): the targets compile with the precompiled Qt headers.
function(tadhkir_precompiled_qt)
    foreach(target ${ARGN})
        target_precompile_headers(${target} REUSE_FROM tadhkir_precompiled_qt)
    endforeach()
endfunction()
