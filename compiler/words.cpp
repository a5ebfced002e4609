// The dialect's words: reserved words, built-in functions, type names and
// object members. The parser, the check and the emitter read these tables.
#include "tarnquil.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

const char* const reserved[] = {
    "PRINT", "IF",     "THEN",   "ELSE",     "ELSEIF", "FOR",    "TO",     "STEP",   "NEXT",   "DO",
    "LOOP",  "WHILE",  "WEND",   "UNTIL",    "GOTO",   "GOSUB",  "RETURN", "END",    "EXIT",   "SUB",
    "FUNCTION", "CALL", "DECLARE", "LIB",    "ALIAS",  "DIM",    "REDIM",  "PRESERVE", "ERASE", "AS",
    "BYVAL", "BYREF",  "DEFSTR", "DEFINT",   "DEFDBL", "AND",    "OR",     "XOR",    "NOT",    "MOD",
    "REM",   "SELECT", "CASE",   "CONST",    nullptr};

// Statements whose words are not reserved: they cannot name variables
// either, and a line-start "word:" made of one is not a label.
const char* const statements[] = {"CLS",   "COLOR", "LOCATE", "INPUT",   "PAUSE",     "SLEEP",
                                  "CHDIR", "KILL",  "SHELL",  "ENVIRON", "RANDOMIZE", "LET",   "SWAP", nullptr};

bool isstatement(const std::string& upper) {
    const char* const* words = statements;
    for (int i = 0; words[i]; ++i)
        if (upper[0] == words[i][0] && upper == words[i]) return true;
    return false;
}

// Every word of a source is looked up here: by hash, not by scanning.
bool isreserved(const std::string& upper) {
    static const std::unordered_set<std::string> words(reserved, reserved + sizeof reserved / sizeof *reserved - 1);
    return words.count(upper) != 0;
}

// Arguments: 'n' a number, 's' a text, '?' either.
const FuncInfo functions[] = {
    {"STR$", 1, 1, "n", Ty::Str, false},        {"HEX$", 1, 1, "n", Ty::Str, false},
    {"LEFT$", 2, 2, "sn", Ty::Str, false},      {"RIGHT$", 2, 2, "sn", Ty::Str, false},
    {"STRING$", 2, 2, "n?", Ty::Str, false},    {"LEN", 1, 1, "s", Ty::Int, false},
    {"UCASE$", 1, 1, "s", Ty::Str, false},      {"LCASE$", 1, 1, "s", Ty::Str, false},
    {"LTRIM$", 1, 1, "s", Ty::Str, false},      {"RTRIM$", 1, 1, "s", Ty::Str, false},
    {"INSTR", 2, 3, "?ss", Ty::Int, false},     {"TALLY", 2, 2, "ss", Ty::Int, false},
    {"FILEEXISTS", 1, 1, "s", Ty::Int, false},  {"DIREXISTS", 1, 1, "s", Ty::Int, false},
    {"CURDIR$", 0, 0, "", Ty::Str, true},       {"ENVIR$", 1, 1, "s", Ty::Str, false},
    {"TIME$", 0, 0, "", Ty::Str, true},         {"DATE$", 0, 0, "", Ty::Str, true},
    {"TIMER", 0, 0, "", Ty::Float, true},       {"TIME", 0, 0, "", Ty::UInt, true},
    {"RND", 1, 1, "n", Ty::Float, false},       {"CSRLIN", 0, 0, "", Ty::Int, true},
    {"POS", 0, 1, "n", Ty::Int, true},          {"COMMANDCOUNT", 0, 0, "", Ty::Int, true},
    {"COMMAND$", 1, 1, "n", Ty::Str, false},    {"CHR$", 1, 1, "n", Ty::Str, false},
    {"SHELL", 2, 2, "sn", Ty::Int, false},      {"DIR$", 0, 2, "sn", Ty::Str, true},
    {"THREADSTART", 2, 2, "rn", Ty::Int, false}, {"THREADWAIT", 1, 1, "n", Ty::Int, false},
    {"THREADALIVE", 1, 1, "n", Ty::Int, false}, {"VARPTR", 1, 1, "v", Ty::Int, false},
    {"MID$", 2, 3, "snn", Ty::Str, false},      {"ASC", 1, 1, "s", Ty::Int, false},
    {"VAL", 1, 1, "s", Ty::Float, false},       {"SPACE$", 1, 1, "n", Ty::Str, false},
    {"TRIM$", 1, 1, "s", Ty::Str, false},       {"ABS", 1, 1, "n", Ty::Float, false},
    {"SGN", 1, 1, "n", Ty::Float, false},       {"SQR", 1, 1, "n", Ty::Float, false},
    {"INT", 1, 1, "n", Ty::Float, false},       {"FIX", 1, 1, "n", Ty::Float, false},
    {nullptr, 0, 0, nullptr, Ty::None, false}};

const FuncInfo* findfunction(const std::string& upper) {
    static const std::unordered_map<std::string, const FuncInfo*> byname = [] {
        std::unordered_map<std::string, const FuncInfo*> m;
        for (const FuncInfo* f = functions; f->name; ++f) m[f->name] = f;
        return m;
    }();
    auto it = byname.find(upper);
    return it == byname.end() ? nullptr : it->second;
}

std::string capitals(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = (char)(c - 32);
    return s;
}

// The type names of DIM ... AS, in the order of Kind.
static const char* const typenames[] = {"", "INTEGER", "DOUBLE", "STRING", "FILE", "SOCKET", "DATE", "TIMER", "VERSION"};

Kind typename_kind(const std::string& u) {
    for (int k = 1; k <= (int)Kind::Version; ++k)
        if (u == typenames[k]) return (Kind)k;
    return Kind::None;
}

const char* kindname(Kind k) { return typenames[(int)k]; }

// Owners: one bit per kind of object.
enum : unsigned {
    A = 1u << (int)Owner::App,
    R = 1u << (int)Owner::Filerec,
    S = 1u << (int)Owner::Str,
    F = 1u << (int)Owner::File,
    D = 1u << (int)Owner::Date,
    K = 1u << (int)Owner::Socket,
    T = 1u << (int)Owner::Timer,
    V = 1u << (int)Owner::Version,
};

// args: nullptr for a property; otherwise one letter per argument:
// 'n' number, 's' text, 'v' text variable, 'i' variable of any kind,
// 'l' a literal naming a resource.
const MemberInfo members[] = {
    {A, "TITLE", Ty::None, Ty::Str, nullptr},
    {A, "PATH", Ty::Str, Ty::None, nullptr},
    {R, "ATTR", Ty::Int, Ty::None, nullptr},
    {R, "SIZE", Ty::Int, Ty::None, nullptr},
    {R, "INODE", Ty::Int, Ty::None, nullptr},
    {R, "DEV", Ty::Int, Ty::None, nullptr},
    {R, "NLINK", Ty::Int, Ty::None, nullptr},
    {R, "UID", Ty::Int, Ty::None, nullptr},
    {R, "GID", Ty::Int, Ty::None, nullptr},
    {R, "DEVTYPE", Ty::Int, Ty::None, nullptr},
    {R, "BLKSIZE", Ty::Int, Ty::None, nullptr},
    {R, "LASTREAD", Ty::Int, Ty::None, nullptr},
    {R, "LASTWRITE", Ty::Int, Ty::None, nullptr},
    {R, "LASTCHANGE", Ty::Int, Ty::None, nullptr},
    {R, "DATE", Ty::Str, Ty::None, nullptr},
    {R, "TIME", Ty::Str, Ty::None, nullptr},
    {R, "DATELASTREAD", Ty::Str, Ty::None, nullptr},
    {R, "TIMELASTREAD", Ty::Str, Ty::None, nullptr},
    {R, "DATELASTWRITE", Ty::Str, Ty::None, nullptr},
    {R, "TIMELASTWRITE", Ty::Str, Ty::None, nullptr},
    {S | F, "SIZE", Ty::Int, Ty::None, nullptr},
    {S, "POSITION", Ty::Int, Ty::Int, nullptr},
    {F, "POSITION", Ty::Int, Ty::Int, nullptr},
    {S | F, "EOF", Ty::Int, Ty::None, nullptr},
    {S | F, "READLINE", Ty::Str, Ty::None, ""},
    {S | F, "WRITE", Ty::Int, Ty::None, "i"},
    {S | F, "READ", Ty::Int, Ty::None, "i"},
    {S | F, "WRITELINE", Ty::None, Ty::None, "s"},
    {S, "RAM", Ty::Int, Ty::None, nullptr},
    {S, "LOADFROMFILE", Ty::None, Ty::None, "s"},
    {S, "SAVETOFILE", Ty::Int, Ty::None, "s"},
    {S, "EXTRACTRES", Ty::None, Ty::None, "l"},
    {S, "ADD", Ty::None, Ty::None, "s"},
    {S, "CLEAR", Ty::None, Ty::None, ""},
    {F, "OPEN", Ty::Int, Ty::None, "sn"},
    {F, "CLOSE", Ty::None, Ty::None, ""},
    {F, "HANDLE", Ty::Int, Ty::None, nullptr},
    {D, "SECOND", Ty::Int, Ty::Int, nullptr},
    {D, "MINUTE", Ty::Int, Ty::Int, nullptr},
    {D, "HOUR", Ty::Int, Ty::Int, nullptr},
    {D, "DAY", Ty::Int, Ty::Int, nullptr},
    {D, "MONTH", Ty::Int, Ty::Int, nullptr},
    {D, "YEAR", Ty::Int, Ty::Int, nullptr},
    {D, "DAYOFWEEK", Ty::Int, Ty::Int, nullptr},
    {D, "DAYOFYEAR", Ty::Int, Ty::Int, nullptr},
    {D, "UPDATE", Ty::None, Ty::None, ""},
    {D, "UPDATEUTC", Ty::None, Ty::None, ""},
    {D, "SAVEINT", Ty::UInt, Ty::None, ""},
    {D, "LOADINT", Ty::None, Ty::None, "n"},
    {K, "FAMILY", Ty::Int, Ty::None, nullptr},
    {K, "TYPE", Ty::Int, Ty::None, nullptr},
    {K, "PROTOCOL", Ty::Int, Ty::None, nullptr},
    {K, "HANDLE", Ty::Int, Ty::None, nullptr},
    {K, "ADDRTOSTR", Ty::Str, Ty::None, "n"},
    {K, "STRTOADDR", Ty::Int, Ty::None, "s"},
    {K, "GETHOSTNAME", Ty::Str, Ty::None, ""},
    {K, "GETHOSTIP", Ty::Str, Ty::None, ""},
    {K, "SOCKET", Ty::Int, Ty::None, "nnn"},
    {K, "S", Ty::Int, Ty::None, ""},
    {K, "OPEN", Ty::Int, Ty::None, "n"},
    {K, "CONNECT", Ty::Int, Ty::None, "nsn"},
    {K, "BIND", Ty::Int, Ty::None, "ns"},
    {K, "ACCEPT", Ty::Int, Ty::None, "n"},
    {K, "GETPEERNAME", Ty::Str, Ty::None, "n"},
    {K, "ISCONNECTED", Ty::Int, Ty::None, "nn"},
    {K, "ISREADABLE", Ty::Int, Ty::None, "n"},
    {K, "SEND", Ty::Int, Ty::None, "ns"},
    {K, "RECV", Ty::Int, Ty::None, "nvn"},
    {K, "RECVTEXT", Ty::Str, Ty::None, "nn"},
    {K, "RECVLINE", Ty::Str, Ty::None, "n"},
    {K, "CLOSE", Ty::Int, Ty::None, "n"},
    {T, "ENABLED", Ty::Int, Ty::Int, nullptr},
    {T, "INTERVAL", Ty::UInt, Ty::Int, nullptr},
    {T, "REPEATED", Ty::Int, Ty::Int, nullptr},
    {T, "ONTIMER", Ty::Int, Ty::None, nullptr},
    {V, "SYSNAME", Ty::Str, Ty::None, nullptr},
    {V, "NODENAME", Ty::Str, Ty::None, nullptr},
    {V, "RELEASE", Ty::Str, Ty::None, nullptr},
    {V, "VERSION", Ty::Str, Ty::None, nullptr},
    {V, "MACHINE", Ty::Str, Ty::None, nullptr},
    {V, "DOMAINNAME", Ty::Str, Ty::None, nullptr},
    {0, nullptr, Ty::None, Ty::None, nullptr}};

const MemberInfo* findmember(Owner o, const std::string& upper) {
    for (const MemberInfo* m = members; m->name; ++m)
        if ((m->owners & (1u << (int)o)) && upper == m->name) return m;
    return nullptr;
}

const char* ownername(Owner o) {
    static const char* const names[] = {"App", "FILEREC", "a text variable", "FILE", "DATE", "SOCKET", "TIMER", "VERSION"};
    return names[(int)o];
}

int32_t round32(double v) {
    if (!(v > -2147483648.5 && v < 2147483647.5)) return INT32_MIN;
    return (int32_t)std::nearbyint(v);
}
