// The data-line formatters against the C library's own "%9.2f" and "%5d".
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "model/number_format.h"

namespace {

// Fewer random values under the sanitizers, which slow snprintf down most.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomCount = 600000;
#else
// The integer and realistic-value tests run a quarter of this count. For example, 1500000 / 4 =
// 375000 integers, and 375000 rounds of five values gives 1875000 realistic doubles. The random
// bit pattern test runs the full count.
constexpr int kRandomCount = 1500000;
#endif

// The formatter returns the length it wrote, and the string is built from that length. So the
// buffer needs no terminator.
std::string fast_fixed(double value) {
    char text[kMaxFixedText];
    return std::string(text, format_fixed_9_2(text, value));
}

// 400 chars hold the widest "%9.2f" result: -DBL_MAX prints as a sign, 309 integer digits, a point
// and two decimals, plus the terminator.
std::string printf_fixed(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%9.2f", value);
    return text;
}

std::string fast_int(int value) {
    char text[kMaxIntText];
    return std::string(text, format_int_5(text, value));
}

// 32 chars hold INT_MIN with its sign and terminator, well beyond the 5-column field.
std::string printf_int(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%5d", value);
    return text;
}

// Bit patterns reach doubles that no decimal literal spells, such as NaNs with a payload or a set
// sign.
double from_bits(uint64_t bits) { return std::bit_cast<double>(bits); }

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// These cases sit at rounding edges. For example, the double nearest 2.675 lies just below it, so
// "%9.2f" prints 2.67. Values near 2^52 and 2^53 test where the spacing of doubles reaches 1 and
// then 2. The list also covers signed zero, subnormals, DBL_MAX, inf and NaN.
TEST(NumberFormat, HardCasesMatchPrintf) {
    const double cases[] = {0.0,
                            -0.0,
                            0.125,
                            0.375,
                            -0.125,
                            2.675,
                            1.005,
                            0.005,
                            0.015,
                            0.025,
                            0.035,
                            -0.005,
                            -0.001,
                            -0.0049999,
                            0.5,
                            1.5,
                            0.995,
                            9.995,
                            99999.995,
                            99998.99,
                            1234567.89,
                            999999.995,
                            9999999.995,
                            123456789.0,
                            -12345678.9,
                            4503599627370495.5,
                            4503599627370496.5,
                            9007199254740991.0,
                            9007199254740992.0,
                            9007199254740994.0,
                            18014398509481986.0,
                            1e15 + 0.125,
                            1e300,
                            -1e300,
                            DBL_MAX,
                            -DBL_MAX,
                            DBL_MIN,
                            -DBL_MIN,
                            std::numeric_limits<double>::denorm_min(),
                            -std::numeric_limits<double>::denorm_min(),
                            from_bits(0x000FFFFFFFFFFFFF),
                            kInf,
                            -kInf,
                            kNan,
                            -kNan,
                            from_bits(0x7FF0000000000001),
                            from_bits(0xFFF8000000000001),
                            1.0 / 3,
                            2.0 / 3,
                            0.0049999999999999999,
                            0.0050000000000000001,
                            std::nextafter(0.125, 0.0),
                            std::nextafter(0.125, 1.0),
                            0.5e-2,
                            3.0e-3,
                            1e-320,
                            1e-5,
                            10735.38,
                            89264.62,
                            369.78,
                            200.0,
                            10000.0,
                            1e7,
                            1e8};
    // Printing in hexfloat names the exact double that failed, which a rounded decimal print would
    // hide.
    for (double value : cases) EXPECT_EQ(fast_fixed(value), printf_fixed(value)) << std::hexfloat << value;
}

// These values test the width: 99999 fills all five columns, 100000 and larger widen the field,
// and INT_MIN cannot be negated as an int.
TEST(NumberFormat, IntegersMatchPrintf) {
    for (int value : {0, 1, -1, 9, 10, 99, 100, 9999, 40000, 99999, 100000, -9999, -10000, 123456789, INT_MAX, INT_MIN,
                      INT_MIN + 1})
        EXPECT_EQ(fast_int(value), printf_int(value)) << value;

    // A fixed seed makes every failing value reproducible. Under C++20 the uint32_t to int
    // conversion wraps, so negative ints are drawn too.
    std::mt19937_64 random(7);
    for (int i = 0; i < kRandomCount / 4; ++i) {
        const auto value = static_cast<int>(static_cast<uint32_t>(random()));
        // ASSERT stops at the first mismatch, so one bug cannot print hundreds of thousands of
        // failures.
        ASSERT_EQ(fast_int(value), printf_int(value)) << value;
    }
}

// Every exponent and sign, inf and nan among them.
TEST(NumberFormat, RandomBitPatternsMatchPrintf) {
    // About half of all patterns have magnitude 2 or more and print up to 309 integer digits. An
    // all-ones exponent, 1 in 2048 patterns, gives inf or NaN.
    std::mt19937_64 random(1);
    for (int i = 0; i < kRandomCount; ++i) {
        const double value = from_bits(random());
        ASSERT_EQ(fast_fixed(value), printf_fixed(value)) << std::hexfloat << value;
    }
}

// Values like those of a run: compartments with two decimals up to 1e5,
// small values near the rounding edges, and exact binary halfway cases.
TEST(NumberFormat, RealisticValuesAndHalfwayCasesMatchPrintf) {
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> compartment(0, 1e5);
    // Dividing by 100 gives two-decimal values up to ±100000. Dividing by 8 gives exact binary
    // halves at the third decimal, such as 0.125 or 0.375. Dividing by 200 gives decimal halfway
    // values like 0.005, which no double holds exactly.
    std::uniform_int_distribution<int64_t> hundredths(-10000000, 10000000);
    std::uniform_int_distribution<int64_t> eighths(-8000000, 8000000);
    for (int i = 0; i < kRandomCount / 4; ++i) {
        const double values[] = {compartment(random), static_cast<double>(hundredths(random)) / 100,
                                 static_cast<double>(eighths(random)) / 8,
                                 static_cast<double>(hundredths(random)) / 200, compartment(random) * 1e-7};
        for (double value : values) ASSERT_EQ(fast_fixed(value), printf_fixed(value)) << std::hexfloat << value;
    }
}

}  // namespace
