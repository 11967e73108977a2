// vamora-cli: the batch face of Vamora. Every error is one line on standard error and a
// non-zero exit code.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

#include "cli_command.h"
#include "cli_project.h"
#include "platform/qsettings_store.h"

namespace vamora::cli {

std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

Args::Args(const std::vector<std::string>& args, std::vector<std::string> flagsWithValue,
           std::vector<std::string> flagsWithoutValue) {
    auto in = [](const std::vector<std::string>& v, const std::string& s) {
        for (const auto& x : v)
            if (x == s) return true;
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-' && a != "-") {
            if (in(flagsWithValue, a)) {
                if (i + 1 >= args.size()) throw CliError{"option " + a + " needs a value"};
                options_.emplace_back(a, args[++i]);
            } else if (in(flagsWithoutValue, a)) {
                options_.emplace_back(a, "");
            } else {
                throw CliError{"unknown option " + a};
            }
        } else {
            positional_.push_back(a);
        }
    }
}

bool Args::has(const std::string& flag) const {
    for (const auto& o : options_)
        if (o.first == flag) return true;
    return false;
}

std::string Args::value(const std::string& flag, const std::string& fallback) const {
    for (auto it = options_.rbegin(); it != options_.rend(); ++it)
        if (it->first == flag) return it->second;
    return fallback;
}

std::string Args::required(const std::string& flag) const {
    if (!has(flag)) throw CliError{"missing option " + flag};
    return value(flag);
}

int ParseIntArg(const std::string& text, const std::string& what) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size())
        throw CliError{what + ": '" + text + "' is not an integer"};
    return v;
}

double ParseRealArg(const std::string& text, const std::string& what) {
    // from_chars keeps subnormal values such as 1e-320 (strtod flags them as a range error)
    // and ignores the locale.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto [p, ec] = std::from_chars(first, last, v);
    if (p != last || first == last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw CliError{what + ": '" + text + "' is not a number"};
    if (ec == std::errc::result_out_of_range)
        throw CliError{what + ": '" + text + "' is out of the range of real numbers"};
    if (!std::isfinite(v)) throw CliError{what + ": '" + text + "' is not a finite number"};
    return v;
}

namespace {

/// Messages on standard error, one line each; questions are never asked (answer No).
class StderrMessages : public Messages {
public:
    void information(const std::string& text) override { print("", text); }
    void warning(const std::string& text) override { print("warning: ", text); }
    void error(const std::string& text) override { print("error: ", text); }
    bool askYesNo(const std::string&) override { return false; }
    Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }

private:
    static void print(const char* prefix, const std::string& text) {
        std::cerr << "vamora-cli: " << prefix << OneLine(text) << '\n';
    }
};

/// Without a desktop session there is no runtime folder; the offscreen platform would make one
/// itself and say so on standard error. Make the same private folder quietly instead.
void EnsureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
    const QString dir = QDir::tempPath() + QStringLiteral("/runtime-") + user;
    if (!QDir().mkpath(dir)) return;
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

/// The list of commands: on standard output when asked for, on standard error after a
/// mistake.
void usage(std::ostream& out = std::cerr) {
    out << "usage:\n";
    for (const auto& c : Commands())
        out << "  vamora-cli " << c.usage << '\n';
}

}  // namespace
}  // namespace vamora::cli

int main(int argc, char** argv) {
    using namespace vamora::cli;
    // Drawing needs fonts, so "draw" and "report" (its PDF pages) get a GUI application;
    // without a display they draw on the offscreen platform.
    std::unique_ptr<QCoreApplication> app;
    if (argc >= 2 && (std::string(argv[1]) == "draw" || std::string(argv[1]) == "report")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        EnsureRuntimeDir();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Vamora"));
    QCoreApplication::setApplicationName(QStringLiteral("Vamora"));

    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        usage(std::cout);
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    std::vector<std::string> args(argv + 2, argv + argc);

    // The start-up steps that matter without a window: the user's settings and the data
    // folder that project files extract their catalogues into.
    vamora::QSettingsStore settings;
    vamora::EnsureProgramDataDir(settings);
    StderrMessages messages;
    CliContext context{settings, messages};

    for (const auto& c : Commands()) {
        if (name != c.name) continue;
        try {
            int rc = c.run(args, context);
            settings.sync();
            return rc;
        } catch (const CliError& e) {
            std::cerr << "vamora-cli " << name << ": " << OneLine(e.message) << '\n';
            return 1;
        } catch (const std::exception& e) {
            std::cerr << "vamora-cli " << name << ": " << OneLine(e.what()) << '\n';
            return 1;
        }
    }
    std::cerr << "vamora-cli: unknown command '" << name << "'\n";
    usage();
    return 2;
}
