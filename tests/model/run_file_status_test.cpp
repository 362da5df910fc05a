// Why a run could not write temp.dat, in the system's words, taken where the
// failure happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/run.h"
#include "tests/model/model_fixture.h"

namespace {

class RunFileStatusTest : public ModelTest {};

TEST_F(RunFileStatusTest, EachRunSaysWhetherItOpenedTemp_datAndWhyItFailed) {
    struct Case {
        const char* name;
        void (*make)();
        int status;
        bool opened;
        int error;  // 0: no reason
    };
    const Case cases[] = {
        {"writable", [] {}, 0, true, 0},
        {"folder", [] { std::filesystem::create_directory("temp.dat"); }, 1, false, EISDIR},
        {"link into a missing folder", [] { std::filesystem::create_symlink("missing/temp.dat", "temp.dat"); }, 1,
         false, ENOENT},
        {"full disk", [] { std::filesystem::create_symlink("/dev/full", "temp.dat"); }, 1, true, ENOSPC},
        {"writable again", [] {}, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("temp.dat");
        c.make();
        EXPECT_EQ(run_simulation(NoIntervention), c.status);
        EXPECT_EQ(run_file_status.opened, c.opened);
        EXPECT_EQ(std::string(run_file_status.reason), c.error ? std::strerror(c.error) : "");
    }
}

}  // namespace
