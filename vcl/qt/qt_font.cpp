#include "vcl/qt/qt_font.h"

#include <QFontDatabase>
#include <algorithm>

namespace vclqt {

QStringList japaneseFamilies() {
    static const QStringList families = [] {
        QStringList list = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic",
                            "TakaoGothic"};
        const QStringList known = QFontDatabase::families(QFontDatabase::Japanese);
        if (!known.isEmpty()) list.append(known.first());
        return list;
    }();
    return families;
}

QFont fontFor(const vcl::TFont& font) {
    QFont qfont;
    qfont.setFamilies(japaneseFamilies());
    // Windows' "System" is a raster font of one size, whatever height a form
    // asks for: characters 14 pixels high in a 16-pixel cell.
    const int height = font.Name == "System" ? 14
                       : font.Height < 0     ? -font.Height
                                             : font.Height * 4 / 5;
    qfont.setPixelSize(std::max(1, height));
    return qfont;
}

}  // namespace vclqt
