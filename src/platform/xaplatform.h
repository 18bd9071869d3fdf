#pragma once

#include <QString>

// The one place that names the platform the program behaves as. The Linux build is the desktop
// build: every branch on the platform takes the Windows (desktop) branch, in native code and in
// QML, which reads these values instead of comparing Qt.platform.os itself.
namespace XAPlatform {
// "WIN": the value of the QML context property qtPlatformID.
QString platformID();
// "windows": what the QML compares where it would otherwise ask Qt.platform.os.
QString qmlPlatformOS();
// Whether the desktop names a program for "mailto:" links (xdg-mime); without one a mail
// handed to the desktop goes nowhere.
bool hasMailProgram();
// Whether the desktop names a program for the addresses of a scheme (xdg-mime).
bool desktopNamesProgramFor(const QString &scheme);
// Whether the desktop names a program for files of a MIME type (xdg-mime).
bool desktopNamesProgramForType(const QString &mimeType);
}
