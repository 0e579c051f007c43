#include "platform/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace platform {

std::string decimalSeparator() {
    std::string separator = ".";
    locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return separator;
    const char* radix = ::nl_langinfo_l(RADIXCHAR, user);
    // The window's texts are Shift-JIS: only an ASCII separator passes as it is.
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
        static_cast<unsigned char>(radix[0]) < 0x80) {
        separator = radix;
    }
    ::freelocale(user);
    return separator;
}

}  // namespace platform
