// Test fixtures: a temporary folder removed with everything in it, and the
// working directory put back at the end of a test.
#pragma once
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

#include <fstream>
#include <string>

struct ScratchDir {
    std::string path;
    ScratchDir() {
        char tmpl[] = "/tmp/tqfilesXXXXXX";
        path = mkdtemp(tmpl);
        chmod(path.c_str(), 0777);  // open to the unprivileged user below
    }
    ~ScratchDir() {
        chmod(path.c_str(), 0755);
        std::string cmd = "chmod -R u+w '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
        if (system(cmd.c_str()) != 0) {
        }
    }
    // Writes a file in the folder and returns its path.
    std::string file(const std::string& name, const std::string& contents) const {
        std::string p = path + "/" + name;
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }
    // The names in the folder, to show that nothing was left behind.
    std::set<std::string> names(const std::string& sub = "") const {
        std::set<std::string> out;
        if (DIR* d = opendir((path + sub).c_str())) {
            // 64-bit entries: under qemu the host hands out offsets that the
            // 32-bit form refuses.
            while (dirent64* e = readdir64(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.insert(e->d_name);
            closedir(d);
        }
        return out;
    }
    std::string read(const std::string& name) const {
        std::ifstream f(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

struct KeepCwd {
    char saved[4096];
    KeepCwd() {
        if (!getcwd(saved, sizeof saved)) saved[0] = 0;
    }
    ~KeepCwd() {
        if (saved[0] && chdir(saved) != 0) {
        }
    }
};

// Runs fn in a child process as an unprivileged user (when the tests run as
// root, which folder permissions would not stop); its result is the
// child's exit status.
inline int asuser(const std::function<int()>& fn) {
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        _exit(fn());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
