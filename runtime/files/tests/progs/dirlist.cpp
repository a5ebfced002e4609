// Test-only: the names DIR$ gives for the directory argv[1], one a line.
#include "console/print.h"
#include "files/dir.h"

int main() {
    if (argc < 2) return 1;
    for (Text t = DIR$(argv[1], 0); t.len; t = DIR$()) PRINT(t);
    return 0;
}
