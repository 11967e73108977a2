#pragma once
// Subcommands of vamora-cli. Each command file defines one CliCommand and registers it with a
// static CommandRegistrar, so main() never needs to know the list.

#include <string>
#include <vector>

#include "model/messages.h"
#include "model/settings.h"

namespace vamora::cli {

/// What a command gets besides its arguments: the user's settings and a message sink that
/// prints to standard error.
struct CliContext {
    SettingsStore& settings;
    Messages& messages;
};

/// Thrown for a usage error or a failure; main() prints its text as one line and exits 1.
struct CliError {
    std::string message;
};

struct CliCommand {
    const char* name;
    const char* usage;  // one line, without the program name
    int (*run)(const std::vector<std::string>& args, CliContext& context);
};

/// Registered commands, in registration order.
std::vector<CliCommand>& Commands();

struct CommandRegistrar {
    explicit CommandRegistrar(CliCommand command) { Commands().push_back(command); }
};

/// Small argument reader shared by the commands: positional arguments and "--name value" options.
class Args {
public:
    Args(const std::vector<std::string>& args, std::vector<std::string> flagsWithValue,
         std::vector<std::string> flagsWithoutValue);
    const std::vector<std::string>& positional() const { return positional_; }
    bool has(const std::string& flag) const;
    /// Value of an option; throws CliError when missing and required.
    std::string value(const std::string& flag, const std::string& fallback = "") const;
    std::string required(const std::string& flag) const;

private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> options_;
};

/// Parses an integer argument or throws CliError naming the option.
int ParseIntArg(const std::string& text, const std::string& what);
/// Parses a real argument or throws CliError naming the option.
double ParseRealArg(const std::string& text, const std::string& what);

}  // namespace vamora::cli
