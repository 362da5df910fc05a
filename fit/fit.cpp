// The fit: Eigen's Levenberg-Marquardt (the MINPACK port in unsupported/)
// on residuals of the model's own runs.
//
// Bounds: each setting p in [low, high] is searched as an unbounded u with
// p = low + (high - low) (1 + u / sqrt(1 + u^2)) / 2, so every trial lies
// within its bounds. Only arithmetic and square roots, which IEEE rounds
// exactly, enter the search, so every build finds the same values. Derivatives are central differences taken in p (a
// step of one run step for a start or stop, whose effect changes only from step to step), carried to u by dp/du. The
// covariance at the optimum is s^2 (J^T J)^-1 with J the Jacobian in p and s^2 the residual sum of squares over the
// degrees of freedom, in its form for unequal noise (see describe); a setting the data cannot decide gets an infinite
// standard error.
#include "fit/fit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

#include "fit/fit_settings.h"
#include "fit/residuals.h"
#include "fit/student_t.h"
#include "model/shortest_text.h"

namespace {

using Vector = Eigen::VectorXd;
using Matrix = Eigen::MatrixXd;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Everything one fit keeps between trials.
struct Problem {
    const Settings& start;
    InterventionMode scheme;
    const std::vector<FitSetting>& fitted;
    const ObservedData& observed;
    int observations;
    double dt;
    TrialRun run;
    long runs = 0;
    FitStopTest stop;
    void* context;
    bool stopped = false;
    std::string error;
    Vector best;  // the values of the least sum of squares so far
    double best_sum = kInfinity;
    bool searching = true;  // false once the values are chosen: trials only describe them
};

// Applies the values as typed and runs; false when the dialogs refuse them.
bool trial(Problem& problem, const Vector& values, Settings* settings, Vector* residuals) {
    std::vector<std::string> texts(values.size());
    std::vector<NamedSetting> named;
    for (Eigen::Index j = 0; j < values.size(); ++j) {
        texts[j] = shortest_text(values[j]);
        named.push_back({problem.fitted[j].name, texts[j]});
    }
    *settings = problem.start;
    if (!apply_named_settings_to(settings, named, &problem.error)) return false;
    residuals->resize(problem.observations);
    run_residuals(*settings, problem.scheme, problem.observed, &problem.run, residuals->data());
    ++problem.runs;
    const double sum = residuals->squaredNorm();
    if (problem.searching && sum < problem.best_sum) {
        problem.best_sum = sum;
        problem.best = values;
    }
    return true;
}

bool residuals_at(Problem& problem, const Vector& values, Vector* residuals) {
    Settings settings;
    return trial(problem, values, &settings, residuals);
}

double span(const FitSetting& setting) { return setting.high - setting.low; }

double difference_step(const Problem& problem, int j, double value) {
    if (is_step_setting(problem.fitted[j].name)) return problem.dt;
    if (is_switch_setting(problem.fitted[j].name)) return 2e-3 * span(problem.fitted[j]);
    return 6e-6 * std::max(std::abs(value), 1e-2 * span(problem.fitted[j]));
}

// The Jacobian in p of the settings marked free, by central differences
// kept within the bounds.
bool jacobian(Problem& problem, const Vector& values, const std::vector<int>& free, Matrix* result) {
    result->resize(problem.observations, static_cast<Eigen::Index>(free.size()));
    Vector up, down;
    for (std::size_t c = 0; c < free.size(); ++c) {
        const int j = free[c];
        const FitSetting& setting = problem.fitted[j];
        const double h = difference_step(problem, j, values[j]);
        Vector high = values, low = values;
        high[j] = std::min(setting.high, values[j] + h);
        low[j] = std::max(setting.low, values[j] - h);
        if (!residuals_at(problem, high, &up) || !residuals_at(problem, low, &down)) return false;
        result->col(static_cast<Eigen::Index>(c)) = (up - down) / (high[j] - low[j]);
    }
    return true;
}

// u / sqrt(1 + u^2), from -1 to 1, and its slope (1 + u^2)^(-3/2).
double squashed(double u) { return u / std::sqrt(1 + u * u); }
double squashed_slope(double u) {
    const double root = std::sqrt(1 + u * u);
    return 1 / (root * root * root);
}

// The residuals as a function of the free settings' unbounded u, the others
// held at their values: what Eigen's Levenberg-Marquardt minimizes.
struct BoundedFunctor {
    Problem& problem;
    std::vector<int> free;
    Vector held;

    int inputs() const { return static_cast<int>(free.size()); }
    int values() const { return problem.observations; }

    Vector settings_of(const Vector& u) const {
        Vector values = held;
        for (std::size_t c = 0; c < free.size(); ++c) {
            const FitSetting& setting = problem.fitted[free[c]];
            values[free[c]] =
                std::clamp(setting.low + span(setting) * (1 + squashed(u[c])) / 2, setting.low, setting.high);
        }
        return values;
    }
    int operator()(const Vector& u, Vector& residuals) {
        if (problem.stop && problem.stop(problem.context)) {
            problem.stopped = true;
            return -1;
        }
        return residuals_at(problem, settings_of(u), &residuals) ? 0 : -1;
    }
    int df(const Vector& u, Matrix& result) {
        if (problem.stop && problem.stop(problem.context)) {
            problem.stopped = true;
            return -1;
        }
        const long before = problem.runs;
        if (!jacobian(problem, settings_of(u), free, &result)) return -1;
        for (std::size_t c = 0; c < free.size(); ++c)
            result.col(static_cast<Eigen::Index>(c)) *= span(problem.fitted[free[c]]) / 2 * squashed_slope(u[c]);
        return static_cast<int>(problem.runs - before);
    }
};

double to_unbounded(const FitSetting& setting, double value) {
    const double fraction = std::clamp(2 * (value - setting.low) / span(setting) - 1, -0.999999, 0.999999);
    return fraction / std::sqrt(1 - fraction * fraction);
}

// Minimizes over the free settings from `values`; the others stay. False
// when a trial was refused or the caller stopped the fit.
bool minimize(Problem& problem, const std::vector<int>& free, Vector* values) {
    if (free.empty()) return true;
    BoundedFunctor functor{problem, free, *values};
    Vector u(static_cast<Eigen::Index>(free.size()));
    for (std::size_t c = 0; c < free.size(); ++c) {
        // Off the bounds by a little: at a bound the slope in u is zero.
        const FitSetting& setting = problem.fitted[free[c]];
        const double margin = 1e-3 * span(setting);
        u[c] = to_unbounded(setting, std::clamp((*values)[free[c]], setting.low + margin, setting.high - margin));
    }
    Eigen::LevenbergMarquardt<BoundedFunctor> solver(functor);
    solver.parameters.ftol = 1e-15;
    solver.parameters.xtol = 1e-13;
    solver.parameters.maxfev = 400 * static_cast<int>(free.size() + 1);
    const auto status = solver.minimize(u);
    if (status == Eigen::LevenbergMarquardtSpace::UserAsked) return false;
    *values = functor.settings_of(u);
    return true;
}

double sum_at(Problem& problem, const Vector& values) {
    Vector residuals;
    return residuals_at(problem, values, &residuals) ? residuals.squaredNorm() : kInfinity;
}

// The smooth settings refitted with the starts and stops held: the least
// sum of squares these starts and stops allow.
bool profile(Problem& problem, const std::vector<int>& smooth, Vector* values, double* sum) {
    if (!minimize(problem, smooth, values)) return false;
    *sum = sum_at(problem, *values);
    return problem.error.empty();
}

// Starts and stops snapped to the step at which they take effect, then
// moved by whole steps, the stride doubling while the profile falls and
// halving when it does not, until no single step lowers it.
bool climb_steps(Problem& problem, const std::vector<int>& steps, const std::vector<int>& smooth, Vector* values) {
    for (int j : steps) (*values)[j] = std::ceil((*values)[j] / problem.dt - 1e-9) * problem.dt;
    double sum = 0;
    if (!profile(problem, smooth, values, &sum)) return false;
    for (bool moved = true; moved;) {
        moved = false;
        for (int j : steps) {
            const FitSetting& setting = problem.fitted[j];
            const double first = std::ceil(setting.low / problem.dt), last = std::floor(setting.high / problem.dt);
            for (double direction : {-1.0, 1.0}) {
                for (double stride = 1; stride >= 1;) {
                    const double next = std::round((*values)[j] / problem.dt) + direction * stride;
                    Vector candidate = *values;
                    candidate[j] = std::clamp(next, first, last) * problem.dt;
                    double candidate_sum = 0;
                    if (candidate[j] == (*values)[j]) break;
                    if (!profile(problem, smooth, &candidate, &candidate_sum)) return false;
                    if (candidate_sum < sum) {
                        *values = candidate;
                        sum = candidate_sum;
                        moved = true;
                        stride *= 2;
                    } else {
                        stride = stride > 1 ? std::floor(stride / 2) : 0;
                    }
                }
            }
        }
    }
    return true;
}

// Each setting in turn over a coarse grid of its range, the others held:
// the runs' dependence on a start, a stop or an intermittent setting jumps
// from step to step, which a descent from a poor start cannot cross.
bool scan(Problem& problem, Vector* values) {
    constexpr int kPoints = 24;
    Vector residuals;
    if (!residuals_at(problem, *values, &residuals)) return false;
    double sum = residuals.squaredNorm();
    for (Eigen::Index j = 0; j < values->size(); ++j) {
        const FitSetting& setting = problem.fitted[j];
        for (int k = 0; k <= kPoints; ++k) {
            if (problem.stop && problem.stop(problem.context)) {
                problem.stopped = true;
                return false;
            }
            Vector trial_values = *values;
            trial_values[j] = setting.low + span(setting) * k / kPoints;
            if (is_step_setting(setting.name)) trial_values[j] = std::ceil(trial_values[j] / problem.dt) * problem.dt;
            trial_values[j] = std::clamp(trial_values[j], setting.low, setting.high);
            if (!residuals_at(problem, trial_values, &residuals)) return false;
            if (!(residuals.squaredNorm() < sum)) continue;
            sum = residuals.squaredNorm();
            *values = trial_values;
        }
    }
    return true;
}

// One start: a coarse scan, then a descent of the smooth settings, with
// starts and stops moved step by step and the others refitted around them.
bool fit_from(Problem& problem, Vector* values) {
    std::vector<int> smooth, steps;
    for (int j = 0; j < static_cast<int>(problem.fitted.size()); ++j)
        (is_step_setting(problem.fitted[j].name) ? steps : smooth).push_back(j);
    for (int pass = 0; pass < 2; ++pass)
        if (!scan(problem, values)) return false;
    if (steps.empty()) return minimize(problem, smooth, values);
    return climb_steps(problem, steps, smooth, values);
}

// Any value within a step gives the run of the step's own time, which is
// the value reported.
void snap_best_steps(Problem& problem) {
    if (problem.best.size() == 0) return;
    Vector snapped = problem.best;
    for (Eigen::Index j = 0; j < snapped.size(); ++j)
        if (is_step_setting(problem.fitted[j].name))
            snapped[j] = std::min(problem.fitted[j].high, std::ceil(snapped[j] / problem.dt - 1e-9) * problem.dt);
    Vector residuals;
    const double sum = problem.best_sum;
    if (residuals_at(problem, snapped, &residuals) && residuals.squaredNorm() <= sum) problem.best = snapped;
}

bool at_a_bound(const Problem& problem, const Vector& values) {
    for (Eigen::Index j = 0; j < values.size(); ++j) {
        const FitSetting& setting = problem.fitted[j];
        const double near = 1e-6 * span(setting);
        if (values[j] - setting.low <= near || setting.high - values[j] <= near) return true;
    }
    return false;
}

// Standard errors and 95% intervals at the values. Observed counts are
// not equally noisy (a count of thousands varies far more than one of ten),
// so the covariance is the sandwich J+ diag(r^2) J+^T with J+ the
// pseudo-inverse of the Jacobian, scaled by m / (m - n), which holds
// whatever the noise of each observation; it equals s^2 (J^T J)^-1 when all
// are equally noisy.
bool describe(Problem& problem, const Vector& values, FitResult* result) {
    std::vector<int> all(problem.fitted.size());
    for (std::size_t j = 0; j < all.size(); ++j) all[j] = static_cast<int>(j);
    Matrix jac;
    Vector residuals;
    if (!jacobian(problem, values, all, &jac) || !trial(problem, values, &result->settings, &residuals)) return false;
    const int n = static_cast<int>(all.size()), m = problem.observations;
    const int freedom = m - n;
    result->rmse = std::sqrt(residuals.squaredNorm() / m);
    Eigen::JacobiSVD<Matrix> svd(jac, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Vector& singular = svd.singularValues();
    const double tiny = singular.size() ? singular[0] * 1e-10 : 0;
    const double quantile = freedom > 0 ? student_t_975(freedom) : kInfinity;
    const double scale = freedom > 0 ? static_cast<double>(m) / freedom : kInfinity;
    // Rows of J+ = V S^-1 U^T, weighted by the residuals.
    const Matrix weighted_u = residuals.asDiagonal() * svd.matrixU();
    for (int j = 0; j < n; ++j) {
        Vector row = Vector::Zero(m);
        bool undecided = false;
        for (int i = 0; i < singular.size(); ++i) {
            const double loading = svd.matrixV()(j, i);
            if (singular[i] > tiny && singular[i] > 0) row += (loading / singular[i]) * weighted_u.col(i);
            else if (std::abs(loading) > 1e-8) undecided = true;
        }
        const double error = undecided ? kInfinity : std::sqrt(scale * row.squaredNorm());
        const double half = error == 0 ? 0 : quantile * error;
        result->values.push_back({problem.fitted[j].name, values[j], error, values[j] - half, values[j] + half});
    }
    return true;
}

bool check_request(const Settings& start, InterventionMode scheme, const std::vector<FitSetting>& fitted,
                   const ObservedData& observed, std::string* error) {
    if (fitted.empty()) {
        *error = "no setting to fit";
        return false;
    }
    for (std::size_t j = 0; j < fitted.size(); ++j) {
        const FitSetting& setting = fitted[j];
        if (!is_fittable(setting.name, scheme)) {
            *error = "'" + setting.name + "' cannot be fitted with this scheme; these can:";
            for (std::string_view name : fittable_settings(scheme)) error->append(" ").append(name);
            return false;
        }
        for (std::size_t k = 0; k < j; ++k)
            if (fitted[k].name == setting.name) {
                *error = setting.name + " is given more than once";
                return false;
            }
        if (!(std::isfinite(setting.low) && std::isfinite(setting.high) && setting.low < setting.high)) {
            *error = "the bounds of " + setting.name + " must be finite with the lower below the upper";
            return false;
        }
        for (double end : {setting.low, setting.high}) {
            Settings probe = start;
            const std::string text = shortest_text(end);
            const NamedSetting named = {setting.name, text};
            if (!apply_named_settings_to(&probe, std::span(&named, 1), error)) return false;
        }
    }
    if (observation_count(observed) < static_cast<int>(fitted.size())) {
        *error = std::to_string(observation_count(observed)) + " observations cannot decide " +
                 std::to_string(fitted.size()) + " settings";
        return false;
    }
    return check_observed_days(observed, start.parameters, error);
}

}  // namespace

bool fit_observed(const Settings& start, InterventionMode scheme, const std::vector<FitSetting>& fitted,
                  const ObservedData& observed, FitResult* result, std::string* error, FitStopTest stop,
                  void* context) {
    if (!check_request(start, scheme, fitted, observed, error)) return false;
    const auto began = std::chrono::steady_clock::now();
    Problem problem{
        start, scheme, fitted, observed, observation_count(observed), start.parameters.dt, {}, 0, stop, context,
        false, {},     {},     kInfinity};
    Vector values(static_cast<Eigen::Index>(fitted.size()));
    for (std::size_t j = 0; j < fitted.size(); ++j) {
        double value = 0;
        setting_value(start, fitted[j].name, &value);
        values[j] = std::isfinite(value) ? std::clamp(value, fitted[j].low, fitted[j].high) : fitted[j].low;
    }
    // The start itself is the best so far until a trial beats it, so even
    // a fit stopped at once has values to offer.
    Vector first;
    if (!residuals_at(problem, values, &first)) {
        *error = problem.error;
        return false;
    }
    // Where the first start ends at a bound, a local minimum may have caught
    // it: the middle and the quarters of the ranges are tried as well.
    for (double fraction : {-1.0, 0.5, 0.25, 0.75}) {
        Vector from = values;
        if (fraction >= 0)
            for (std::size_t j = 0; j < fitted.size(); ++j) from[j] = fitted[j].low + fraction * span(fitted[j]);
        const bool finished = fit_from(problem, &from);
        if (!finished && !problem.stopped) {
            *error = problem.error;
            return false;
        }
        if (!finished || !at_a_bound(problem, from)) break;
    }
    snap_best_steps(problem);
    FitResult fit;
    fit.stopped = problem.stopped;
    const FitStopTest no_stop = nullptr;
    problem.stop = no_stop;  // the description is made even after a stop
    problem.searching = false;
    const Vector chosen = problem.best;
    if (!describe(problem, chosen, &fit)) {
        *error = problem.error;
        return false;
    }
    fit.runs = problem.runs;
    fit.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    *result = std::move(fit);
    return true;
}

std::vector<NamedSetting> fitted_setting_texts(const FitResult& result, std::vector<std::string>* storage) {
    storage->clear();
    for (const FittedValue& value : result.values) storage->push_back(shortest_text(value.value));
    std::vector<NamedSetting> named;
    for (std::size_t j = 0; j < result.values.size(); ++j) named.push_back({result.values[j].name, (*storage)[j]});
    return named;
}

bool poorly_determined(const FittedValue& value, const FitSetting& setting) {
    return !(value.high_95 - value.low_95 <= span(setting));
}
