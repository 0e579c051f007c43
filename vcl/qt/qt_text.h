#pragma once
// Where the window's texts cross between the model (Shift-JIS bytes) and Qt
// (UTF-16), and its pictures between vcl::Bitmap and QImage.

#include <QImage>
#include <QString>
#include <string>

#include "vcl/bitmap.h"

namespace vclqt {

// Shift-JIS (CP932) bytes to Qt's text. A byte sequence that is no CP932
// character shows as "?".
QString toQt(const std::string& sjis);

// Qt's text to Shift-JIS (CP932) bytes. A character that CP932 lacks becomes
// "?", as a Windows control gives it.
std::string fromQt(const QString& text);

// The picture as a 32-bit ARGB image of the same size.
QImage toImage(const vcl::Bitmap& bitmap);

}  // namespace vclqt
