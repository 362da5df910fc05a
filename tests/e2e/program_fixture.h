// A test fixture for end-to-end tests: one virtual X server per suite, and a
// fresh start of the program with its main window found before each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/e2e/harness.h"

namespace e2e {

class ProgramFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new XServer;
        std::string error;
        if (!server->start(&error)) server_error = error;
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(server_error.empty()) << server_error;
        run = std::make_unique<ProgramRun>(*server);
        std::string error;
        ASSERT_TRUE(run->start(QUORVANE_PROGRAM, &error)) << error;
        window = run->wait_for_window("Quorvane");
        ASSERT_FALSE(window.empty()) << "no window; standard error: " << run->standard_error();
    }

    // The client area: the main window below its menu bar.
    QRect client_area() { return run->geometry(window).adjusted(0, 30, 0, 0); }
    // The first screenshot that passes the check, within ten seconds (or the
    // last one taken).
    QImage shot_when(const std::function<bool(const QImage&)>& check) {
        QImage shot;
        wait_until(
            [&] {
                shot = run->screenshot();
                return !shot.isNull() && check(shot);
            },
            10000, 200);
        return shot;
    }
    // Keeps a picture beside the test program's build output, for a person to look at.
    static void keep_picture(const QImage& image, const std::string& name) {
        image.save(QString::fromStdString(std::string(QUORVANE_E2E_OUTPUT) + "/" + name));
    }

    static inline XServer* server = nullptr;
    static inline std::string server_error;
    std::unique_ptr<ProgramRun> run;
    std::string window;  // the main window's X id
};

}  // namespace e2e
