// exitcode: ends at once with status 4, printing nothing.
#include "core/app.h"

int main() { END(4); }
