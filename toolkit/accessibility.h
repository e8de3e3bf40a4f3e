#pragma once

class QWidget;

// What screen readers learn of the program beyond Qt's own interfaces: the windows' roles (the
// alert is an alert), the links, and text boxes that answer every text query.

// Installs the program's accessible interfaces; once is enough, later calls do nothing.
void InstallAccessibleInterfaces();

// Tells screen readers that `window`, an alert, has just opened.
void AnnounceAlert(QWidget& window);

// The dynamic property of a window that holds its QAccessible::Role.
inline constexpr char kAccessibleRoleProperty[] = "accessibleRole";
