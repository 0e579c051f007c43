#pragma once
// The user's decimal separator, for numbers shown in the window.

#include <string>

namespace platform {

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG);
// "." when the locale gives none or one that is not a single ASCII byte.
std::string decimalSeparator();

}  // namespace platform
