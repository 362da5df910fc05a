// Runs each test in a fresh temporary working directory, so temp.dat never
// lands in the source tree, and puts the process-wide records back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/parameters.h"
#include "model/run.h"

class ModelTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::filesystem::path previous_directory_;
    std::filesystem::path directory_;
};

// The lines of a text file, without their line ends.
std::vector<std::string> read_lines(const std::string& path);

// The whole content of a file.
std::string read_file(const std::string& path);

// The on_flag column of a data line of temp.dat.
int on_flag_of(const std::string& line);

// Writes the run that run_simulation(mode) would make to path with a plain
// fprintf per line: the reference for temp.dat.
void write_with_fprintf(const std::string& path, InterventionMode mode);
