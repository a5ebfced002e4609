// hello: a greeting, a text the build embedded, and a pause.
#include <tarnquil/tarnquil.h>

RESOURCE(note);  // note.txt, named in RESOURCES

static Descriptor note;

int main() {
    apptitle({"Hello from Tarnquil", 19});
    PRINT("Hello, world!");
    defstr(&note);
    curfile = &note;
    EXTRACTRES(note);
    PRINTON(note);
    PAUSE();
    return 0;
}
