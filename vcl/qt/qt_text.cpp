#include "vcl/qt/qt_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vclqt {

namespace {

// Converts `in` with `cd`; an input sequence the target lacks (or that is no
// character of the source) gives "?" and the conversion goes on after it,
// `skip` telling how many input bytes that sequence has.
template <typename Skip>
std::string convert(iconv_t cd, const std::string& in, Skip skip) {
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (done != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a sequence cut off at the end): one "?" for it.
        const size_t bytes = std::min(inLeft, skip(inPtr, inLeft));
        inPtr += bytes;
        inLeft -= bytes;
        out += '?';
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// The length of the UTF-8 character at `p`, at least 1.
size_t utf8Length(const char* p, size_t left) {
    const auto lead = static_cast<unsigned char>(p[0]);
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, left);
}

// The length of the Shift-JIS character at `p`: two bytes for a lead byte
// followed by a trail byte, else one.
size_t sjisLength(const char* p, size_t left) {
    const auto lead = static_cast<unsigned char>(p[0]);
    const bool isLead = (0x81 <= lead && lead <= 0x9F) || (0xE0 <= lead && lead <= 0xFC);
    if (!isLead || left < 2) return 1;
    const auto trail = static_cast<unsigned char>(p[1]);
    return (0x40 <= trail && trail <= 0xFC && trail != 0x7F) ? 2 : 1;
}

iconv_t fromSjis() {
    static const iconv_t cd = ::iconv_open("UTF-8", "CP932");
    return cd;
}

iconv_t toSjis() {
    static const iconv_t cd = ::iconv_open("CP932", "UTF-8");
    return cd;
}

}  // namespace

QString toQt(const std::string& sjis) {
    bool ascii = true;
    for (const char c : sjis) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return QString::fromLatin1(sjis.data(), static_cast<qsizetype>(sjis.size()));
    const std::string utf8 = convert(fromSjis(), sjis, sjisLength);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return convert(toSjis(), std::string(utf8.constData(), static_cast<size_t>(utf8.size())),
                   utf8Length);
}

QImage toImage(const vcl::Bitmap& bitmap) {
    if (bitmap.empty() || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height)
        return QImage();
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width,
                    static_cast<size_t>(bitmap.width) * sizeof(std::uint32_t));
    return image;
}

}  // namespace vclqt
