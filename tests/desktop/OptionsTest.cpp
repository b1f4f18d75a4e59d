/*
 * Checks which home folder Options::parse chooses from XDG_DATA_HOME and HOME when they are
 * absolute, relative, empty or unset, and that --home beats both. Each row sets or clears both
 * variables, so no row depends on the one before.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "desktop/Options.h"

using desktop::Options;

namespace {

struct HomeCase {
    std::optional<const char*> dataHome;
    std::optional<const char*> home;
    std::filesystem::path expected;  // relative to the account's home folder when it is relative
};

// Keeps unset apart from empty: nullopt removes the variable, while "" leaves it defined without a
// value.
void setVariable(const char* name, std::optional<const char*> value) {
    if (value) {
        setenv(name, *value, 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

TEST(Options, TheDefaultHomeIgnoresARelativeDataHomeAndFindsTheAccountsFolderWithoutHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const HomeCase cases[] = {
        {"/data", "/me", "/data/kestrel-fish"},
        {"data", "/me", "/me/.local/share/kestrel-fish"},
        {"", "/me", "/me/.local/share/kestrel-fish"},
        {std::nullopt, "/me", "/me/.local/share/kestrel-fish"},
        {"data", std::nullopt, ".local/share/kestrel-fish"},
        {std::nullopt, "", ".local/share/kestrel-fish"},
        {"/data", std::nullopt, "/data/kestrel-fish"},
    };
    for (const HomeCase& each : cases) {
        setVariable("XDG_DATA_HOME", each.dataHome);
        setVariable("HOME", each.home);
        // Joining with an absolute path drops the left side, so "/data/kestrel-fish" stays as it
        // is, while ".local/share/kestrel-fish" lands under the account's folder.
        const std::filesystem::path expected = std::filesystem::path(account->pw_dir) / each.expected;
        EXPECT_EQ(Options::parse({}, "assets").home, expected)
            << each.dataHome.value_or("(unset)") << ", " << each.home.value_or("(unset)");
        EXPECT_EQ(Options::parse({"--home", "here"}, "assets").home, "here");
    }
}
