/*
 * Runs the built program, and the play script, as child processes and checks their exit status,
 * their output and the files they leave. For the program, start launches it and learns its process
 * id, readUntil gathers output up to a given ending, and finish reads the rest and collects the
 * status. The run method is start and finish in one. There is a single pipe, so a start must be
 * followed by finish before the next start.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/render/Image.h"
#include "support/CannedWebServer.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The real program, run in a home directory of its own that has no display.
class DesktopProgram : public testing::Test {
protected:
    void start(const std::string& arguments) {
        output.clear();
        // The shell prints its own process id and then replaces itself with env and the program,
        // which keep that id. A signal sent to pid therefore reaches the program and not a shell
        // around it. PWD is expanded after the cd, so it names the home directory.
        const std::string command = "echo $$; cd " + home.path().string() +
                                    " && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
                                    " SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD " REEFRUN_PROGRAM
                                    " " +
                                    arguments + " 2>&1";
        pipe_ = popen(command.c_str(), "r");
        readUntil("\n");
        // The first line is the process id. Taking it out leaves output with nothing but what the
        // program itself prints.
        pid = std::stoi(std::exchange(output, {}));
    }

    void readUntil(std::string_view ending) {
        // The ending is tested before a byte is read, because another read could block while the
        // program waits. The end of the stream stops the loop as well.
        for (int byte = 0; !output.ends_with(ending) && (byte = std::fgetc(pipe_)) != EOF;) {
            output += static_cast<char>(byte);
        }
    }

    /// The exit status, or -1 after a crash.
    int finish() {
        // The program is not expected to print this phrase, so reading goes on to the end of the
        // stream. The program can then never block on a full pipe while pclose waits for it.
        readUntil("the end of the output");
        const int status = pclose(pipe_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int run(const std::string& arguments) {
        start(arguments);
        return finish();
    }

    TempDirectory home;
    std::string output;
    pid_t pid = 0;

private:
    std::FILE* pipe_ = nullptr;
};

TEST_F(DesktopProgram, ABadOptionGetsTheUsageAndAFailure) {
    // Port 70000 is above the highest possible one, 65535. The shell strips the single quotes, so
    // the program gets a double quote within the host name.
    for (const char* arguments : {"--fish", "--window 0x10", "--window 800", "--server host", "--server host:70000",
                                  "--server 'a\"b:1'", "--frames -1"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_THAT(output, HasSubstr("--data-dir DIR")) << arguments;
    }
    EXPECT_EQ(run("--help"), 0);
    // Neither a refused option nor the help may leave a file behind.
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(DesktopProgram, ThePlayCommandPrintsTheSameUsageWithNothingInstalledOrBuilt) {
    ASSERT_EQ(run("--help"), 0);
    const std::string usage = output;

    // With no other command to be found, it could neither install nor build.
    std::FILE* play = popen("env -i PATH=/nonexistent /bin/bash " REEFRUN_PLAY " --help 2>&1", "r");
    std::string printed;
    for (int byte = 0; (byte = std::fgetc(play)) != EOF;) printed += static_cast<char>(byte);
    EXPECT_EQ(pclose(play), 0) << printed;
    EXPECT_THAT(printed, HasSubstr(usage));
    EXPECT_THAT(printed, HasSubstr("--build-only"));
}

TEST_F(DesktopProgram, ThePlayCommandNamesWhatToInstallOnceWhenSudoIsRefused) {
    // A machine of Debian that lacks every package, for a user whom sudo refuses.
    home.write("bin/dpkg-query", "#!/bin/sh\n");
    // This sudo fails whatever it is asked, while the dpkg-query above succeeds but lists nothing.
    // The apt-get below leaves a line in the output if it is called.
    home.write("bin/sudo", "#!/bin/sh\nexit 1\n");
    home.write("bin/apt-get", "#!/bin/sh\necho apt-get ran\n");
    for (const fs::path& path : {home.path(), home.path() / "bin"}) fs::permissions(path, fs::perms::all);
    for (const char* tool : {"dpkg-query", "sudo", "apt-get"})
        fs::permissions(home.path() / "bin" / tool, fs::perms::all);
    // Root is turned into user 65534, so that the script runs as an ordinary user in either case.
    // That user must be able to enter the directories and run the tools, hence the open
    // permissions above.
    const std::string asAUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string command =
        asAUser + "env -i PATH=" + (home.path() / "bin").string() + ":/usr/bin:/bin /bin/bash " REEFRUN_PLAY " 2>&1";

    std::FILE* play = popen(command.c_str(), "r");
    std::string printed;
    for (int byte = 0; (byte = std::fgetc(play)) != EOF;) printed += static_cast<char>(byte);
    EXPECT_NE(pclose(play), 0);
    EXPECT_THAT(printed, testing::StartsWith("Some packages are missing, and sudo was refused. Please run, as root: "
                                             "apt-get install ccache cmake"));
    // The first and the last place are the same only if the name is not repeated.
    EXPECT_EQ(printed.find("libsdl2-dev"), printed.rfind("libsdl2-dev")) << printed;
    EXPECT_THAT(printed, testing::Not(HasSubstr("Installing")));
    EXPECT_THAT(printed, testing::Not(HasSubstr("apt-get ran")));
}

TEST_F(DesktopProgram, RunsQuietlyOnItsOwnServersAndSavesTheLastFrame) {
    ASSERT_EQ(run("--headless --frames 3 --window 320x200 --screenshot last.png"), 0) << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("RUN LoadingScene")));
    EXPECT_GT(fs::file_size(home.path() / "reefrun/log.txt"), 0);
    EXPECT_FALSE(fs::is_empty(home.path() / "reefrun/server"));
    EXPECT_EQ(fs::status(home.path() / "reefrun").permissions(), fs::perms::owner_all);

    std::ifstream file{home.path() / "last.png", std::ios::binary};
    const std::string png{std::istreambuf_iterator<char>{file}, {}};
    EXPECT_EQ(engine::Image::decode(png).value().size(), engine::Size(320, 200));
}

TEST_F(DesktopProgram, AsksTheServerThatItIsGivenAndDoesNotWaitForItToExit) {
    CannedWebServer web;
    // The request stays unanswered, so the program still has it pending when the signal comes and
    // must exit all the same.
    web.answer("", {.hangs = true});
    start("--headless --data-dir player --server " + web.address());
    // Without this wait the signal could arrive before the program has asked for anything.
    web.waitForRequests(1);
    kill(pid, SIGTERM);

    EXPECT_EQ(finish(), 0) << output;
    EXPECT_THAT(web.targets().at(0), HasSubstr("get_v.shtml"));
    // With a server given, the program must not set up the directory of its own one.
    EXPECT_FALSE(fs::exists(home.path() / "player/server"));
}

TEST_F(DesktopProgram, SaysWhatItCannotDoWithout) {
    // A plain file stands where a directory would be needed, so nothing can be created below it,
    // not even by root.
    home.write("file", "");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Run it with --headless to go on without a window."},
        {"--headless --data-dir file/below", "file/below"},
        {"--headless --frames 1 --screenshot file/last.png", "file/last.png"}};
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(run(arguments), 1) << output;
        EXPECT_THAT(output, HasSubstr(message));
    }
}

TEST_F(DesktopProgram, NamesTheFontToInstallWhenNoneHasChineseCharacters) {
    // The configuration names no font directory, so no font is found. Its cache is relative to the
    // working directory, which is the test's home.
    home.write("no-fonts.conf", R"(<fontconfig><cachedir prefix="cwd">cache</cachedir></fontconfig>)");
    setenv("FONTCONFIG_FILE", (home.path() / "no-fonts.conf").c_str(), 1);
    EXPECT_EQ(run("--headless --frames 1"), 1) << output;
    EXPECT_THAT(output, HasSubstr("Install fonts-wqy-microhei"));
    // The variable belongs to the test process, from which programs started later would inherit
    // it.
    unsetenv("FONTCONFIG_FILE");
}

TEST_F(DesktopProgram, ASignalEndsItCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, SIG_DFL);  // A shell's background job would hand SIGINT down ignored.
        start("--headless --verbose");
        // This line shows that the program is up and running before it gets the signal. It is
        // printed because of --verbose.
        readUntil("RUN LoadingScene");
        kill(pid, signal);
        EXPECT_EQ(finish(), 0) << output;
    }
}

}  // namespace
