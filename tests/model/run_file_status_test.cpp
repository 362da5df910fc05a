// Why a run could not write temp.dat, in the system's words, taken where the
// failure happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/run.h"
#include "tests/support/private_full_device.h"
#include "tests/model/model_fixture.h"

namespace {

class RunFileStatusTest : public ModelTest {};

// The cases run in order in one test, so the last case shows a failure's reason is cleared by the
// next good run.
TEST_F(RunFileStatusTest, EachRunSaysWhetherItOpenedTemp_datAndWhyItFailed) {
    struct Case {
        const char* name;
        bool (*make)();  // false: the case cannot be set up here
        int status;
        bool opened;
        int error;  // 0: no reason
    };
    const Case cases[] = {
        {"writable", [] { return true; }, 0, true, 0},
        {"folder", [] { return std::filesystem::create_directory("temp.dat"); }, 1, false, EISDIR},
        {"link into a missing folder",
         [] {
             // fopen follows the dangling link and fails with ENOENT.
             std::filesystem::create_symlink("missing/temp.dat", "temp.dat");
             return true;
         },
         1, false, ENOENT},
        {"full disk",
         [] {
             // Opening the device succeeds, so opened is true. Only the writes fail, with ENOSPC,
             // which shows the reason is taken at the write.
             if (!private_full_device()) return false;
             std::filesystem::create_symlink(private_full_device(), "temp.dat");
             return true;
         },
         1, true, ENOSPC},
        {"writable again", [] { return true; }, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears the folder or link left by the previous case. On a link it removes the
        // link, not its target.
        std::filesystem::remove_all("temp.dat");
        if (!c.make()) {
            // GTEST_SKIP would end the whole test and drop the later cases, so a missing device
            // skips only this one.
            std::printf("skipped \"%s\": no private full device\n", c.name);
            continue;
        }
        EXPECT_EQ(run_simulation(NoIntervention), c.status);
        EXPECT_EQ(run_file_status.opened, c.opened);
        EXPECT_EQ(std::string(run_file_status.reason), c.error ? std::strerror(c.error) : "");
    }
}

}  // namespace
