// verobj: the six members of the VERSION object behind fixed labels.
#include "console/print.h"
#include "sysinfo/version.h"

static VERSION version;

int main() {
    apptitle({"Tarnquil(tm) VERSION Object (Linux) 1.0", 39});
    COLOR(10, 0);
    PRINT("String Functions:");
    COLOR(7, 0);
    PRINT("version.sysname     = ", versionmember(&version, VERSION_SYSNAME));
    PRINT("version.nodename    = ", versionmember(&version, VERSION_NODENAME));
    PRINT("version.release     = ", versionmember(&version, VERSION_RELEASE));
    PRINT("version.version     = ", versionmember(&version, VERSION_VERSION));
    PRINT("version.machine     = ", versionmember(&version, VERSION_MACHINE));
    PRINT("version.domainname  = ", versionmember(&version, VERSION_DOMAINNAME));
    return 0;
}
