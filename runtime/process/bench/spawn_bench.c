/* spawn_bench spawn|system N: /bin/true N times through posix_spawn and
   waitpid, or through system(), from the C library. */
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    int n = argc > 2 ? atoi(argv[2]) : 0;
    int through_system = argc > 1 && strcmp(argv[1], "system") == 0;
    char* args[] = {"/bin/true", NULL};
    for (int i = 0; i < n; ++i) {
        if (through_system) {
            if (system("/bin/true") != 0) return 1;
        } else {
            pid_t child;
            int status;
            if (posix_spawn(&child, "/bin/true", NULL, NULL, args, environ) != 0) return 1;
            waitpid(child, &status, 0);
        }
    }
    return 0;
}
