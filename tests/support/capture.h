// Unit tests: points hstdout at a pipe for the life of the object, so the
// bytes of console operations can be read back.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/app.h"

class Capture {
public:
    Capture() {
        EXPECT_EQ(pipe2(fds_, O_NONBLOCK), 0);
        saved_ = hstdout;
        hstdout = fds_[1];
    }
    ~Capture() {
        hstdout = saved_;
        close(fds_[0]);
        close(fds_[1]);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Everything written since the last take.
    std::string take() {
        char buf[4096];
        ssize_t n = read(fds_[0], buf, sizeof buf);
        return n > 0 ? std::string(buf, (size_t)n) : std::string();
    }

private:
    int fds_[2];
    int32_t saved_;
};
