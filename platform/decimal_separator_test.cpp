/*
 * Checks that decimalSeparator falls back to "." both for the C locale and for a locale name the
 * system cannot load. Each case sets LC_ALL through a guard that restores it.
 */
#include "platform/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets LC_ALL for one test and puts the old value back.
class ScopedLcAll {
  public:
    explicit ScopedLcAll(const char* value) {
        // Notes whether LC_ALL existed, so the destructor can unset it instead of setting it to an
        // empty value.
        if (const char* old = std::getenv("LC_ALL")) old_ = old, had_ = true;
        ::setenv("LC_ALL", value, 1);
    }
    ~ScopedLcAll() {
        if (had_) {
            ::setenv("LC_ALL", old_.c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }

  private:
    std::string old_;
    bool had_ = false;
};

TEST(DecimalSeparatorTest, TheCLocaleAndAnUnknownOneGiveAPoint) {
    {
        ScopedLcAll c("C");
        EXPECT_EQ(platform::decimalSeparator(), ".");
    }
    {
        // newlocale fails for this name, and the early return gives ".".
        ScopedLcAll unknown("xx_NOWHERE.nothing");
        EXPECT_EQ(platform::decimalSeparator(), ".");
    }
}

}  // namespace
