// FILEREC: the status of the last path or handle queried.
#include "filerec.h"

FileStatus FILEREC;
