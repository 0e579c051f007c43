#pragma once
// The fonts the window shows its texts in: Japanese text needs a Japanese
// font, whatever face a form names.

#include <QFont>
#include <QStringList>

#include "vcl/control.h"

namespace vclqt {

// The usual Debian families by name, then the first family the font
// database knows for Japanese.
QStringList japaneseFamilies();

// The font of the forms' `font`: a Japanese family at the font's pixel size.
QFont fontFor(const vcl::TFont& font);

}  // namespace vclqt
