/*
 * Tests run quorvane-run through the shell and read back what it produced. run_quorvane quotes
 * each argument into a "%Q ..." command line. run_shell replaces %Q with the program's quoted path
 * and runs the line in the given folder, with stdin from /dev/null and stdout and stderr sent to
 * hidden files that are read and then deleted. file_content and csv_numbers read files and CSV
 * lines back for comparison.
 */
#include "program.h"

#include <sys/wait.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Wraps text in single quotes and turns each ' into '\'': "it's" becomes 'it'\''s', which the
// shell reads back as the same text.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

}  // namespace

// Binary mode keeps bytes as they are, so PNG files compare exactly.
std::string file_content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

ProgramResult run_shell(const std::string& directory, std::string command) {
    // Each %Q is replaced in turn, searching again from the start of the command.
    for (std::size_t at; (at = command.find("%Q")) != std::string::npos;) command.replace(at, 2, quoted(QUORVANE_RUN));
    const std::string out = directory + "/.stdout", err = directory + "/.stderr";
    // The parentheses make the redirections apply to the whole command, such as "a; wait; exit
    // $s", not just to its last part.
    const std::string line =
        "cd " + quoted(directory) + " && (" + command + ") >" + quoted(out) + " 2>" + quoted(err) + " </dev/null";
    const int status = std::system(line.c_str());
    // A shell ended by a signal is reported as status -1.
    ProgramResult result = {file_content(out), file_content(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

ProgramResult run_quorvane(const std::string& directory, const std::vector<std::string>& arguments) {
    std::string command = "%Q";
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    return run_shell(directory, command);
}

// Reads doubles separated by one character each; the + 1 steps over the comma. "1.25,340,9" gives
// {1.25, 340, 9}.
std::vector<double> csv_numbers(const std::string& line) {
    std::vector<double> numbers;
    const char* at = line.data();
    const char* end = at + line.size();
    while (at < end) {
        double value = 0;
        at = std::from_chars(at, end, value).ptr + 1;
        numbers.push_back(value);
    }
    return numbers;
}
