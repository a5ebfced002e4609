// Test fixtures: a temporary folder removed with everything in it, and the
// working directory put back at the end of a test.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

struct ScratchDir {
    std::string path;
    ScratchDir() {
        char tmpl[] = "/tmp/tqfilesXXXXXX";
        path = mkdtemp(tmpl);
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
