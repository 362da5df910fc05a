// One number per field: shown in its format within the field buffer, read
// back with "%lf".
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "dialogs/dialog_fields.h"

namespace {

constexpr int kField = 101;

class DialogFields : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        rc::DialogTemplate dialog_template;
        dialog_template.width = 100;
        dialog_template.height = 30;
        dialog_template.controls = {{"", kField, "EDIT", 0x50810000, 5, 5, 35, 10}};
        dialog_ = create_dialog(dialog_template, nullptr, nullptr);
        ASSERT_NE(dialog_, nullptr);
    }
    void TearDown() override {
        destroy_dialog(dialog_);
        DialogTest::TearDown();
    }
    std::string shown(double value, const char* format) {
        show_field(dialog_, kField, value, format);
        return item_text(dialog_, kField).toStdString();
    }
    DialogWindow* dialog_ = nullptr;
};

TEST_F(DialogFields, ShowsValuesInTheirFormatsPaddedOnTheLeft) {
    EXPECT_EQ(shown(2.5, "%6.2f"), "  2.50");
    EXPECT_EQ(shown(99999, "%7.2f"), "99999.00");
    EXPECT_EQ(shown(200, "%8.2f"), "  200.00");
    EXPECT_EQ(shown(0.8, "%6.3f"), " 0.800");
    EXPECT_EQ(shown(123456, "%12.5g"), "  1.2346e+05");
}

// Fixed-point text of a huge value would not fit the field buffer: the value
// is shown in exponent form, and confirming it unchanged keeps it.
TEST_F(DialogFields, HugeValuesAreShownInExponentFormAndReadBack) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1e70, "%6.2f", "1e+70"},
        {-1.2345678e99, "%7.2f", "-1.23457e+99"},
        {std::numeric_limits<double>::max(), "%8.2f", "1.79769e+308"},
        {1e60, "%6.3f", "1e+60"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.value, c.format), c.text);
        double read = 0;
        ASSERT_TRUE(read_field(dialog_, kField, &read));
        EXPECT_NEAR(read / c.value, 1.0, 1e-5) << c.text;
    }
    // The largest value whose fixed-point text still fits stays in its format.
    std::string fitting = shown(1e55, "%6.2f");
    EXPECT_EQ(fitting.size(), 59u);
    EXPECT_EQ(fitting.substr(fitting.size() - 3), ".00");
}

TEST_F(DialogFields, ReadsTheLeadingNumberOrRefuses) {
    const struct {
        const char* text;
        bool taken;
        double value;  // the setting afterwards, which starts at -7
    } cases[] = {
        {"3abc", true, 3}, {"  12.5", true, 12.5}, {"1e3", true, 1000}, {"-0.25 days", true, -0.25},
        {"", false, -7},   {"   ", false, -7},     {"abc", false, -7},  {"-", false, -7},
    };
    for (const auto& c : cases) {
        SetDlgItemTextA(dialog_, kField, c.text);
        double setting = -7;
        EXPECT_EQ(read_field(dialog_, kField, &setting), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(setting, c.value) << '"' << c.text << '"';
    }
}

// A value set some other way is shown as it is; typed back, it is refused
// and the setting keeps its value.
TEST_F(DialogFields, NotANumberAndInfinityAreShownButRefused) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "%6.2f", "   nan"},
        {-std::numeric_limits<double>::infinity(), "%12.5g", "        -inf"},
        {std::numeric_limits<double>::infinity(), "%7.2f", "    inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.value, c.format), c.text);
        double setting = -7;
        EXPECT_FALSE(read_field(dialog_, kField, &setting)) << c.text;
        EXPECT_EQ(setting, -7) << c.text;
    }
    for (const char* text : {"1e400", "-1E999", "NAN(1)", "infinity"}) {
        SetDlgItemTextA(dialog_, kField, text);
        double setting = -7;
        EXPECT_FALSE(read_field(dialog_, kField, &setting)) << text;
        EXPECT_EQ(setting, -7) << text;
    }
}

// Text longer than the buffer is cut to 63 characters before it is parsed.
TEST_F(DialogFields, ReadsAtMostSixtyThreeCharacters) {
    std::string text(63, '1');
    text += "999";
    SetDlgItemTextA(dialog_, kField, text.c_str());
    double setting = 0;
    ASSERT_TRUE(read_field(dialog_, kField, &setting));
    EXPECT_EQ(setting, std::strtod(std::string(63, '1').c_str(), nullptr));
}

}  // namespace
