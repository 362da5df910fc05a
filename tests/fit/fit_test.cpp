// Fits recover the settings that made the data: exactly from exact data,
// within the reported interval from noisy data; a setting the data cannot
// decide is reported with a very wide interval.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <random>

#include "fit/fit.h"
#include "fit/fit_report.h"
#include "fit/fit_settings.h"
#include "fit/residuals.h"
#include "model/run_steps.h"
#include "tests/support/decimal_comma.h"

namespace {

// Each truth is applied on top of the current settings. A name or text that fails to apply is only
// reported, and the test goes on with whatever was applied.
Settings settings_with(const std::vector<NamedSetting>& values) {
    Settings settings = current_settings();
    std::string error;
    EXPECT_TRUE(apply_named_settings_to(&settings, values, &error)) << error;
    return settings;
}

// The run's series at whole days first..last; with a seed other than 0, as
// counted with Poisson noise in a town of that population.
ObservedData observe(const Settings& settings, InterventionMode scheme, std::vector<int> series, int first, int last,
                     unsigned seed = 0, double population = kPopulationScale) {
    // The run is started and stepped once over its whole length under the given scheme. Each day
    // in first..last is then read from the finished table, so no run is repeated per day.
    TrialRun run;
    ModelParameters parameters = settings.parameters;
    parameters.mode = scheme;
    const RunInstance instance = {&parameters, &run.rates, run.table.get()};
    start_run(instance);
    step_run(instance, scheme, nullptr, nullptr);
    // A fixed seed makes the same noise on every test run, so the noisy cases either always pass
    // or always fail.
    std::mt19937 random(seed);
    ObservedData data;
    for (int day = first; day <= last; ++day) data.days.push_back(day);
    for (int s : series) {
        data.series[s].present = true;
        for (double day : data.days) {
            const double value = value_at_day(*run.table, run_step_count(parameters), parameters.dt, s, day);
            // The model's value is taken per kPopulationScale persons. It is scaled to the town's
            // population to give the Poisson mean. With the default population the mean is the
            // value itself. With a seed of 0 no draw is made, and count stays 0 and unused.
            const double count =
                seed ? std::poisson_distribution<long>(value * population / kPopulationScale)(random) : 0;
            // A noisy count is scaled back from the town to kPopulationScale, so noisy and exact
            // series share one unit. For example, population 2000 with kPopulationScale P turns a
            // count c into c*P/2000.
            data.series[s].values.push_back(seed ? count * kPopulationScale / population : value);
        }
    }
    return data;
}

struct Recovery {
    const char* what;
    InterventionMode scheme;
    std::vector<NamedSetting> truth;
    std::vector<int> series;
};

// Each case is later fitted from the current defaults, never from its truth. So a pass means the
// fit actually moved to the true values.
const Recovery kRecoveries[] = {
    {"r0 and infectious", NoIntervention, {{"r0", "2.3"}, {"infectious", "4.1"}}, {kObservedDaily}},
    {"r0 and I", NoIntervention, {{"r0", "1.8"}, {"I", "20"}}, {kObservedDaily, 2}},
    {"start1 and redct1", OneTime, {{"start1", "20"}, {"redct1", "0.6"}}, {kObservedDaily}},
    {"reduction", Intermittent, {{"reduction", "0.5"}}, {kObservedDaily, 2}},
};

// The truth's names with their default bounds, fitted from the defaults.
std::vector<FitSetting> to_fit(const Recovery& recovery) {
    // Value and bounds start as 0 and are then overwritten by default_fit_bounds, which is asked
    // against the current settings.
    std::vector<FitSetting> fitted;
    for (const NamedSetting& value : recovery.truth) {
        FitSetting setting{std::string(value.name), 0, 0};
        default_fit_bounds(value.name, current_settings(), &setting.low, &setting.high);
        fitted.push_back(setting);
    }
    return fitted;
}

// The truth is stored as text for apply_named_settings_to, so it is parsed back to a number for
// comparison.
double true_value(const NamedSetting& value) { return std::stod(std::string(value.text)); }

TEST(Fit, RecoversTheSettingsOfExactData) {
    for (const Recovery& recovery : kRecoveries) {
        // The data are exact and cover days 0 to 200.
        const ObservedData data = observe(settings_with(recovery.truth), recovery.scheme, recovery.series, 0, 200);
        FitResult result;
        std::string error;
        ASSERT_TRUE(fit_observed(current_settings(), recovery.scheme, to_fit(recovery), data, &result, &error))
            << recovery.what << ": " << error;
        ASSERT_EQ(result.values.size(), recovery.truth.size());
        for (std::size_t j = 0; j < recovery.truth.size(); ++j) {
            const double truth = true_value(recovery.truth[j]);
            // The tolerance is relative. For r0 = 2.3 the fit must land within about 2.3e-6 of
            // 2.3.
            EXPECT_NEAR(result.values[j].value, truth, 1e-6 * std::abs(truth))
                << recovery.what << ": " << recovery.truth[j].name;
        }
        // With exact data, a fit that found the truth leaves an error near zero. An rmse near zero
        // combined with a wrong value would point to a setting the data do not decide.
        EXPECT_LT(result.rmse, 1e-6) << recovery.what;
        EXPECT_FALSE(result.stopped);
        EXPECT_GT(result.runs, 0);
    }
}

// The same cases, with seed 2026 adding Poisson noise.
TEST(Fit, NoisyDataLieWithinTheReportedInterval) {
    for (const Recovery& recovery : kRecoveries) {
        const ObservedData data =
            observe(settings_with(recovery.truth), recovery.scheme, recovery.series, 0, 200, 2026);
        FitResult result;
        std::string error;
        ASSERT_TRUE(fit_observed(current_settings(), recovery.scheme, to_fit(recovery), data, &result, &error))
            << recovery.what << ": " << error;
        for (std::size_t j = 0; j < recovery.truth.size(); ++j) {
            const FittedValue& fitted = result.values[j];
            const double truth = true_value(recovery.truth[j]);
            // The truth, not the fitted value, must lie within the 95% interval. A fit that lands
            // off the truth still passes if its interval is honest about it.
            EXPECT_LE(fitted.low_95, truth) << recovery.what << ": " << fitted.name << " = " << fitted.value;
            EXPECT_GE(fitted.high_95, truth) << recovery.what << ": " << fitted.name << " = " << fitted.value;
            EXPECT_GT(fitted.std_error, 0) << recovery.what;
        }
        // Noise leaves a residual that no setting can remove, so an rmse of exactly 0 would mean
        // the noise never reached the data.
        EXPECT_GT(result.rmse, 0);
    }
}

TEST(Fit, ASettingTheDataCannotDecideHasAVeryWideInterval) {
    const std::vector<NamedSetting> truth = {{"latent", "3"}};
    // Ten days of the recovered in a village of 2000: hardly anyone yet.
    const ObservedData data = observe(settings_with(truth), NoIntervention, {3}, 0, 10, 7, 2000);
    // The bounds are given here directly instead of through default_fit_bounds, and
    // poorly_determined judges the interval against these same bounds.
    const std::vector<FitSetting> fitted = {{"latent", 0.1, 30}};
    FitResult result;
    std::string error;
    ASSERT_TRUE(fit_observed(current_settings(), NoIntervention, fitted, data, &result, &error)) << error;
    EXPECT_TRUE(poorly_determined(result.values[0], fitted[0]))
        << result.values[0].value << " +- " << result.values[0].std_error;
    EXPECT_NE(fit_message(result, fitted).find("poorly determined"), std::string::npos);
}

// The fitted values, written out as text and typed back in, must give the very same doubles.
// EXPECT_EQ allows no rounding on the way.
TEST(Fit, TheFittedSettingsAreTheTypedValues) {
    const Recovery& recovery = kRecoveries[0];
    const ObservedData data = observe(settings_with(recovery.truth), recovery.scheme, recovery.series, 0, 120, 11);
    FitResult result;
    std::string error;
    ASSERT_TRUE(fit_observed(current_settings(), recovery.scheme, to_fit(recovery), data, &result, &error)) << error;
    std::vector<std::string> storage;
    const Settings typed = settings_with(fitted_setting_texts(result, &storage));
    EXPECT_EQ(typed.parameters.r0, result.settings.parameters.r0);
    EXPECT_EQ(typed.parameters.infectious_period, result.settings.parameters.infectious_period);
    // Values come in the order of to_fit, which follows the truth's order, so values[0] is r0.
    EXPECT_EQ(result.settings.parameters.r0, result.values[0].value);
}

// Noise-free data, so only stopping, not noise, keeps the fit from the truth.
TEST(Fit, StoppingKeepsTheBestValuesSoFar) {
    const Recovery& recovery = kRecoveries[0];
    const ObservedData data = observe(settings_with(recovery.truth), recovery.scheme, recovery.series, 0, 200);
    // Asked how many times before saying stop: at once, the start's values.
    for (int patience : {0, 5}) {
        // The patience is the number of times the fit may ask before being told to stop. Asked
        // counts the calls so far.
        struct Stop {
            int patience, asked = 0;
        } stop{patience};
        FitResult result;
        std::string error;
        // The lambda captures nothing and gets its state through the context pointer, which is
        // &stop here. With patience 5, calls 1 to 5 return false and the 6th returns true.
        const auto stop_soon = [](void* context) {
            Stop& stop = *static_cast<Stop*>(context);
            return ++stop.asked > stop.patience;
        };
        ASSERT_TRUE(fit_observed(current_settings(), recovery.scheme, to_fit(recovery), data, &result, &error,
                                 stop_soon, &stop))
            << error;
        EXPECT_TRUE(result.stopped);
        // Stopping must cut the fit short. A stop that was ignored would run past this count.
        EXPECT_LT(result.runs, 40);
        for (const FitSetting& setting : to_fit(recovery)) {
            double value = 0, start = 0;
            EXPECT_TRUE(setting_value(result.settings, setting.name, &value));
            // The start is read from the same current settings that fit_observed began from.
            setting_value(current_settings(), setting.name, &start);
            EXPECT_GE(value, setting.low);
            EXPECT_LE(value, setting.high);
            // Only when stopped at the first ask must the values be exactly the start's. With
            // patience 5 they need only lie inside the bounds.
            if (patience == 0) {
                EXPECT_EQ(value, start) << setting.name;
            }
        }
        EXPECT_NE(fit_message(result, to_fit(recovery)).find("Stopped"), std::string::npos);
    }
}

// One fit that must be refused. The message is the start its error must begin with.
struct Refusal {
    InterventionMode scheme;
    std::vector<FitSetting> fitted;
    const char* message;
};

TEST(Fit, RefusesWhatCannotBeFitted) {
    // Days 0..3 give 4 observations of one series, which is too few for the 5-setting case below.
    // Days 198..201 reach one day past the run's 200 days.
    const ObservedData data = observe(current_settings(), NoIntervention, {kObservedDaily}, 0, 3);
    const ObservedData late = observe(current_settings(), NoIntervention, {kObservedDaily}, 198, 201);
    // The cases are, in order: nothing to fit, a setting the scheme lacks, a setting never
    // fittable, inverted bounds, an infinite bound, a duplicate name, and more settings than
    // observations.
    const Refusal refusals[] = {
        {NoIntervention, {}, "no setting to fit"},
        {NoIntervention, {{"redct1", 0, 1}}, "'redct1' cannot be fitted with this scheme; these can: r0 latent"},
        {OneTime, {{"tmax", 10, 300}}, "'tmax' cannot be fitted"},
        {NoIntervention, {{"r0", 3, 2}}, "the bounds of r0 must be finite with the lower below the upper"},
        {NoIntervention, {{"r0", 1, INFINITY}}, "the bounds of r0 must be finite"},
        {NoIntervention, {{"r0", 1, 3}, {"r0", 1, 4}}, "r0 is given more than once"},
        {NoIntervention,
         {{"r0", 1, 3}, {"latent", 1, 3}, {"infectious", 1, 3}, {"E", 0, 9}, {"I", 0, 9}},
         "4 observations cannot decide 5 settings"},
    };
    for (const Refusal& refusal : refusals) {
        FitResult result;
        std::string error;
        EXPECT_FALSE(fit_observed(current_settings(), refusal.scheme, refusal.fitted, data, &result, &error));
        // Only the start is compared, so a message may carry more after it, as the list of
        // fittable names does.
        EXPECT_EQ(error.substr(0, std::string(refusal.message).size()), refusal.message) << error;
    }
    FitResult result;
    std::string error;
    // A valid setting, so the only fault left is the day beyond the run's length.
    EXPECT_FALSE(fit_observed(current_settings(), NoIntervention, {{"r0", 1, 3}}, late, &result, &error));
    EXPECT_EQ(error, "observed day 201 lies beyond the run's 200 days (raise tmax)");
}

// The row for a day is day/dt. With dt 0.25, day 1.0 is row 4 and 1.25 is row 5. Day 1.0625 is row
// 4.25, a quarter of the way from 10 to 20, giving 12.5.
TEST(Fit, ValuesBetweenRowsLieOnTheLineBetweenThem) {
    // The table is zeroed, so only the rows set below hold values.
    ResultTable table = {};
    table.rows[4][2] = 10;
    table.rows[5][2] = 20;
    EXPECT_EQ(value_at_day(table, 8, 0.25, 2, 1.0), 10);
    EXPECT_EQ(value_at_day(table, 8, 0.25, 2, 1.0625), 12.5);
    EXPECT_EQ(value_at_day(table, 8, 0.25, 2, 1.25), 20);
    table.rows[8][2] = 7;
    // Day 2.0 is row 8, equal to the step count of 8.
    EXPECT_EQ(value_at_day(table, 8, 0.25, 2, 2.0), 7);  // the last row, nothing after it
}

TEST(Fit, TheCsvKeepsThePointInADecimalCommaLocale) {
    FitResult result;
    // The fields are in the CSV's column order: name, value, std_error, low_95, high_95. The
    // latent entry has an infinite error and interval, which must print as inf and -inf.
    result.values = {{"r0", 2.25, 0.125, 2.0, 2.5}, {"latent", 3, INFINITY, -INFINITY, INFINITY}};
    result.rmse = 1.5;
    result.runs = 42;
    const std::string expected =
        "name,value,std_error,low_95,high_95\nr0,2.25,0.125,2,2.5\nlatent,3,inf,-inf,inf\n# rmse=1.5 runs=42\n";
    EXPECT_EQ(fit_csv(result), expected);
    // The first check ran in the C locale. The same output is then made under a decimal-comma
    // locale, if one can be built.
    if (!use_decimal_comma_locale(std::filesystem::temp_directory_path().string()))
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    // Both the CSV and the message are made while the comma locale is active.
    const std::string csv = fit_csv(result), message = fit_message(result, {});
    // The C locale is restored before any check, so later tests never run in the comma locale
    // whatever these checks find.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(csv, expected);
    EXPECT_NE(message.find("r0 = 2.25"), std::string::npos) << message;
}

}  // namespace
