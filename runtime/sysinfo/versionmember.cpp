// version.<member>: a fresh uname, then (address in the record, length).
#include "version.h"

Text versionmember(VERSION* record, int32_t member) {
    sys_uname(record);
    const char* field = record->sysname + 65 * member;
    return {field, hLEN(field)};
}
