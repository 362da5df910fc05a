/*
 * Forwards the check and the run of the command line's SweepOptions to the overloads that take a
 * job, building that job with sweep_job.
 */
#include "cli/sweep.h"

bool check_sweep(const SweepOptions& options, std::string* error) { return check_sweep(sweep_job(options), error); }

bool run_sweep(const SweepOptions& options, std::FILE* out, SweepReport* report, std::string* error) {
    return run_sweep(sweep_job(options), out, report, error);
}
