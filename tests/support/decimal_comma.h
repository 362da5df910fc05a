// A German locale for tests of number formats: a fresh machine has none
// installed, so it is built with localedef into a directory of the test's.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Switches the C library to a decimal-comma locale built under `directory`;
// false when localedef cannot build one. Put "C" back with std::setlocale.
inline bool use_decimal_comma_locale(const std::string& directory) {
    std::system(("localedef -i de_DE -f UTF-8 " + directory + "/de_DE.UTF-8 2>/dev/null").c_str());
    setenv("LOCPATH", directory.c_str(), 1);
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    return switched && std::strcmp(probe, "2,5") == 0;
}
