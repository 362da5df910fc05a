// Running quorvane-run from tests: its standard output, standard error and
// exit status.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    std::string out;
    std::string err;
    int status;
};

// Runs the program in the given working directory with the arguments.
ProgramResult run_quorvane(const std::string& directory, const std::vector<std::string>& arguments);
// Runs a shell command line there; %Q in it stands for the program's path.
ProgramResult run_shell(const std::string& directory, std::string command);

std::string file_content(const std::string& path);

// The numbers of a CSV row, in order.
std::vector<double> csv_numbers(const std::string& line);
