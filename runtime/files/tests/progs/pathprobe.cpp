// Test-only: app.path as started, then chdir app.path and CurDir$.
#include "console/print.h"
#include "files/paths.h"

int main() {
    PRINT(apppath());
    CHDIR(apppath().ptr);
    PRINT(CurDir$());
    return 0;
}
