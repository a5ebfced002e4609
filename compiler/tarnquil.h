// The records the stages share: source positions and diagnostics, tokens,
// the syntax tree, and the tables of the dialect's words.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// ---------------------------------------------------------------- source

struct Pos {
    int line = 0;
    int col = 0;
};

// One source file as read, with its lines kept for the caret display.
struct Source {
    std::string path;    // as named on the command line
    std::string folder;  // where $RESOURCE files are looked up
    std::string bytes;
    std::vector<size_t> linestart;  // offset of each line, 1-based index - 1
    std::string linetext(int line) const;
    // The classic level: the meanings of the classic BASICs where they
    // differ from the dialect's.
    bool classic = false;
    // A line-numbered source taken in number order: the line of the file
    // each line of bytes came from (empty when in file order).
    std::vector<int> lineof;
};

// The level a source asks for with $LANG as its first statement: "QB",
// "TARNQUIL", another word as written, or "" when it has none; at, where
// the word stands.
std::string langmeta(const Source& src, Pos& at);
// A source whose every line starts with a line number, taken as the
// classic BASICs store it: sorted by number, a later line replacing an
// earlier one of the same number. False when it is no such source or is
// already in order with no number twice.
bool numberorder(Source& src);

// Diagnostics as compilers print them: gathered, then shown in source
// order, one per statement, at most 20.
struct Diagnostics {
    struct Item {
        Pos pos;
        std::string message;
    };
    const Source* src = nullptr;
    std::vector<Item> items;
    int stmt = 0;       // the statement being read; 0 outside statements
    int stmtmark = -1;  // the last statement that has its error
    static const int limit = 20;
    void error(Pos p, const std::string& message);
    // The current statement's fault is already reported elsewhere.
    void silence() { stmtmark = stmt; }
    bool any() const { return !items.empty(); }
    // Prints the diagnostics to stderr; the number printed.
    int print() const;
};

// A fault of tarnquil itself, met at p of the source named: printed as
// "file:line:col: internal error: ...", and the command ends with status 3.
[[noreturn]] void internalerror(const std::string& path, Pos p, const std::string& what);

// A word or operator against a literal, as the stages compare them a great
// many times: the length first, then the bytes.
template <size_t N>
inline bool is(const std::string& a, const char (&w)[N]) {
    if (a.size() != N - 1) return false;
    for (size_t k = 0; k + 1 < N; ++k)
        if (a[k] != w[k]) return false;
    return true;
}

// ---------------------------------------------------------------- tokens

// What a name stands for. Rec: a record of a TYPE; Fix: a fixed-length
// text (STRING * n).
enum class Kind : uint8_t { None, Int, Dbl, Str, File, Socket, Date, Timer, Version, Sng, Rec, Fix };

// Error: bytes the lexer has reported; the parser drops the statement
// without a second message.
enum class Tok { End, Eol, Word, Number, String, Op, Error };

struct Token {
    Tok kind = Tok::End;
    std::string text;   // a word as written; an operator; a literal's bytes
    std::string upper;  // a word in capitals, for matching
    Pos pos;
    bool isint = false;  // a number without a point that fits 32 bits
    int32_t ival = 0;
    long double fval = 0;
    bool dot = false;  // a word immediately followed by "." and a member name
    bool raw = false;  // a String: an unquoted DATA item
    Kind numkind = Kind::None;  // a Number: Sng for '!', Dbl for '#' or a D exponent
};

struct Lexer;

// The tokens of a source, made as the parser reads them: token j stays
// readable while the parser stands within the last 64 tokens made; one
// further back is an internal error, never a token of another place.
struct Tokens {
    static const size_t window = 64;
    Tokens(const Source& src, Diagnostics& diag);
    const Token& operator[](size_t j) { return j < count && j + window >= count ? ring[j % window] : more(j); }
    Token ring[window];
    size_t count = 0;  // tokens made so far
    Lexer* lexer;

private:
    const Token& more(size_t j);
};

// ---------------------------------------------------------------- types

// What an expression yields. Long is an exact sum or product of 32-bit
// integers, kept in 64 bits until it is stored or mixed with floats.
enum class Ty : uint8_t { None, Int, UInt, Long, Float, Str };

// ---------------------------------------------------------------- tree

struct Expr;
using ExprP = std::unique_ptr<Expr>;

struct Expr {
    // Index: name(args) where name is no built-in function: an array
    // element or a procedure's call. Proc: a procedure's call.
    // Field: a place within stored bytes: name the field of args[0], a
    // record; a fixed-length text itself (args[0] its variable or element)
    // when name is empty.
    enum K : uint8_t { Num, Str, Var, Call, Member, Unary, Binary, Concat, Index, Proc, Field } k;
    // Set by the check.
    Ty ty = Ty::None;
    Kind objkind = Kind::None;  // Member: the object's kind; Var: the variable's
    bool isint = false;
    bool parens = false;  // Call/Member written with an argument list
    int32_t ival = 0;
    int32_t depth = 1;    // levels of the tree below and with this node
    Pos pos;
    Pos objpos;
    std::string name;    // variable, function or member name (capitals); operator
    // Str: the literal's bytes; Num: the number as written; Member: the
    // object's name (capitals); a record's place (objkind Rec): its TYPE.
    std::string text;
    double fval = 0;
    std::vector<ExprP> args;
    explicit Expr(K kind, Pos p) : k(kind), pos(p) {}
};

struct Stmt;
using StmtP = std::unique_ptr<Stmt>;
using Block = std::vector<StmtP>;

// The parts only compound statements and declarations have, kept apart so
// that the many simple statements stay small.
struct StmtParts {
    // If: conds[i] guards blocks[i]; a final extra block is ELSE. Do: the
    // condition and the body. For: the body.
    std::vector<ExprP> conds;
    std::vector<Block> blocks;
    std::vector<std::pair<std::string, Pos>> names;  // Defstr/Dim declarations
    std::vector<Kind> kinds;                        // Dim: the kind of each name
    // Dim/Redim: per name, a lower bound (or nullptr) and an upper bound for
    // each dimension; empty for a plain variable.
    std::vector<std::vector<ExprP>> bounds;
    // Dim/Redim: per name, the TYPE of a record (kind Rec) and the length
    // of a STRING * n (kind Fix); a REDIM without AS has length -1.
    std::vector<std::string> types;
    std::vector<int32_t> widths;
};

struct Stmt {
    enum K : uint8_t {
        Nop, Assign, Print, Cls, Color, Locate, Input, Pause, Sleep, End, If, For, Do,
        Label, Goto, Exit, Defstr, Dim, Chdir, Kill, Shell, Environ, Randomize, Member,
        Proc, Call, Declare, Redim, Erase, Const, Select, Gosub, Return, Swap, LineInput, Beep, Write,
        On, Data, Read, Restore, MidSet, DefLetters,
        Open, Close, FilePrint, FileWrite, FileInput, FileLineInput, Seek, Get, Put, Name, Mkdir, Rmdir,
        OnError, Resume, Error
    } k;
    // The fields by kind; a kind leaves the others empty.
    //   Assign     target = args[0]; justify for LSET and RSET
    //   Print      args (nullptr for an empty item), seps, open; target
    //              the format of PRINT USING
    //   Color, Locate  args[0], args[1]
    //   Input, LineInput  args[0] the prompt (Str) or nullptr; target (the
    //              first variable; further ones follow the prompt in args)
    //   Write      args, as Print
    //   Sleep, Chdir, Kill, Shell, Environ, Randomize  args[0]
    //   End        args: the status, or none
    //   If         parts: conds[i] guards blocks[i]; an extra block is ELSE
    //   For        target (the variable), args: start, end [, step];
    //              parts.blocks[0]; loopid
    //   Do         parts: conds[0] when tested, blocks[0]; top or bottom,
    //              whiletest; loopid
    //   Exit       leave; loopid for a loop
    //   Label, Goto, Gosub  label (namepos: where a jump names it)
    //   Defstr, Dim, Redim  parts: names, kinds, bounds; preserve
    //   Erase      parts.names
    //   Const      constname (at namepos), args[0] the value
    //   Select     args[0] the selector, target where it is kept;
    //              parts: conds and blocks as If
    //   Swap       target, args[0]
    //   Member     object (at namepos), member (at memberpos), args, parens
    //   Proc       proc, parts.blocks[0] (a one-line DEF FN's: the
    //              assignment of its result);  Call: proc (at namepos), args,
    //              parens;  Declare: proc
    //   On         args[0] the value; parts.names the targets; gosub
    //   Data       args: the items (Str; ival 1 when quoted)
    //   Read       args: the variables
    //   Restore    label, or empty
    //   MidSet     target the text variable; args: the text, start [, n]
    //   DefLetters parts: names (two letters, a range), kinds
    //   Open       args: the path, the number, the record length or
    //              nullptr, then the mode: a Num holding FN_INPUT ...
    //              FN_BINARY, or the GW-BASIC form's mode letter (a text)
    //   Close      args: the numbers; none closes all
    //   FilePrint  args[0] the number, args[1] USING's format or nullptr,
    //              then the items as Print's (seps per item), open
    //   FileWrite  args[0] the number, then the items
    //   FileInput  args[0] the number, then the variables
    //   FileLineInput  args[0] the number; target
    //   Seek       args: the number, the position
    //   Get, Put   args: the number, the position or nullptr; target
    //   Name       args: the old path, the new one
    //   Mkdir, Rmdir, Error  args[0]
    //   OnError    label ("" for ON ERROR GOTO 0, at namepos)
    //   Resume     label: "" RESUME, "NEXT" RESUME NEXT, or the label
    //   Cls, Pause, Return, Beep, Nop: nothing
    bool open = false;       // Print: ends with a separator, leaving the line open
    bool parens = false;     // Member, Call: the arguments written in parentheses
    // Do: test at the top or bottom, WHILE (true) or UNTIL (false).
    bool top = false, bottom = false, whiletest = true;
    bool preserve = false;   // Redim: REDIM PRESERVE
    // Dim: DIM SHARED and COMMON SHARED in the main body; in a procedure,
    // SHARED, which declares nothing (its kinds say what was written).
    bool shared = false;
    bool isstatic = false;   // Dim: STATIC in a procedure, kept from call to call
    bool gosub = false;      // On: ON … GOSUB
    char justify = 0;        // Assign: 'L' for LSET, 'R' for RSET
    enum Leave : uint8_t { Loop, Sub, Function } leave = Loop;  // Exit: what it leaves
    int number = 0;          // statement number, for one diagnostic each
    int loopid = 0;          // For/Do, and Exit: the loop left
    Pos pos;
    Pos namepos;             // where the name after the word stands
    Pos memberpos;           // Member: the member's name
    std::string label;       // Label, Goto, Gosub
    std::string proc;        // Proc, Call, Declare: the procedure
    std::string constname;   // Const
    std::string object, member;  // Member: the object's name and the member's
    ExprP target;
    std::vector<ExprP> args;
    std::string seps;        // Print: the separator after each item (';', ',' or 0)
    std::unique_ptr<StmtParts> more;
    // Made at the first asking: only the parser and the statements that
    // have parts ask.
    StmtParts& parts() {
        if (!more) more = std::make_unique<StmtParts>();
        return *more;
    }
    const StmtParts& parts() const {
        static const StmtParts none;
        return more ? *more : none;
    }
    explicit Stmt(K kind, Pos p) : k(kind), pos(p) {}
};

// ---------------------------------------------------------------- statement words

struct Parser;

// The words that start, continue or close statements, one row each: what
// the word is to the rest of the compiler, and for a word that starts a
// statement the function that parses it. The parser dispatches on it; the
// check, the suggestions for a misspelt word and the editor grammar read it.
struct StmtWord {
    enum Use : unsigned {
        Reserved = 1,   // names nothing: no variable, label or procedure
        Statement = 2,  // a statement's word that is not reserved; names nothing either
        Starts = 4,     // stands first in a statement: offered for a misspelt one
        Closer = 8,     // closes a block; its stray text is the fault where it closes none
    };
    // With the word taken: the statement (or nullptr after adding several
    // to the block, as CONST a = 1, b = 2 does).
    using Parse = std::unique_ptr<Stmt> (Parser::*)(const StmtWord& w, Pos p, std::vector<std::unique_ptr<Stmt>>& b);
    const char* name;   // capitals; two words ("END IF") for a closer of two
    unsigned use;
    Parse parse;        // nullptr: the word starts no statement
    Stmt::K kind;       // what the statement is, for parse functions shared by words
    const char* stray;  // the fault of the word where it stands alone, or nullptr
};
extern const StmtWord stmtwords[];  // ends with a row of nullptr name
const StmtWord* findword(const std::string& upper);

struct Resource {
    std::string name;  // capitals
    std::string symbol;  // as first written: the image's symbol
    std::string file;  // as resolved
    Pos pos;
};

// An array as DIM declares it.
struct ArrayDecl {
    Kind kind = Kind::Int;  // of the elements
    int dims = 1;
};

struct Param {
    std::string name;  // capitals
    std::string spelled;
    Kind kind = Kind::Int;  // Int, Dbl or Str; Rec, passed by reference
    std::string rec;        // Rec: the TYPE's name as written after AS (capitals)
    bool byref = false;
    bool array = false;  // a() : an array, by reference, of any dimensions
    Pos pos;
};

// A procedure: defined here (SUB, FUNCTION), in a shared library (DECLARE
// ... LIB) or in a module linked in (DECLARE without LIB).
struct Proc {
    enum Where : uint8_t { Here, Lib, External } where = Here;
    std::string name;     // capitals, '$' kept
    std::string spelled;  // as written in its header: the exported name
    bool isfunc = false;
    // DEF FNname: a function of the main body; the names it uses other
    // than its parameters are the main program's.
    bool deffn = false;
    Kind result = Kind::None;  // a FUNCTION's: Int, Sng, Dbl or Str
    std::vector<Param> params;
    std::string lib, alias;  // Lib: the path and the name to look up
    Pos pos;
    // Read ahead from its body: declarations, labels and GOTO targets.
    std::vector<std::pair<std::string, Kind>> decls;
    std::set<std::string> labels, gotos;
    std::map<std::string, ArrayDecl> arrays;
    // REDIM of a name the procedure does not DIM: its own array only when
    // no array of the main program has the name.
    std::map<std::string, ArrayDecl> redims;
    // STATIC names (kept from call to call), SHARED names (the main
    // program's), and SUB ... STATIC: every variable of its own kept.
    std::set<std::string> statics, shared;
    bool allstatic = false;
    // Has ON ERROR or RESUME: its body keeps an error-trap record.
    bool traps = false;
};

// The largest heap a program may ask for: the runtime keeps it in the
// addresses from 512 MiB up to 2 GiB, where a 32-bit process has room.
constexpr int64_t heaplimit = (int64_t)1536 << 20;
// The default heap, the runtime's own when no size is asked for.
constexpr int64_t heapdefault = (int64_t)8 << 20;
// A heap's size as $HEAP and --heap write it (64M, 1G, bytes): in bytes,
// rounded up to whole MiB, or -1 with the fault in why.
int64_t heapsize(const std::string& text, std::string& why);

// A procedure's header from its name on: fills p, or gives the fault and
// where it stands. At the end, at the token after the header.
// For a DEF FN (p.deffn set), a name without a suffix or AS has the type
// letters gives its first letter (when given), else SINGLE under the
// classic level and DOUBLE in the dialect.
bool procheader(Tokens& t, size_t& j, Proc& p, bool declare, Pos& errpos, std::string& error,
                const Kind* letters = nullptr, bool classic = false);
// A DECLARE without LIB of a procedure not in the source: a module's takes
// and gives 32-bit values; false with the fault and where it stands.
bool outsideheader(const Proc& p, Pos& errpos, std::string& error);
// What a forward DECLARE says otherwise than its procedure's definition,
// or "".
std::string headerdiffers(const Proc& declared, const Proc& defined);

// A TYPE: its fields packed in declaration order, as GET and PUT move a
// record byte for byte.
struct RecField {
    std::string name;     // capitals
    Kind kind = Kind::Int;  // Int (INTEGER, LONG), Sng, Dbl, Fix, Rec
    std::string rec;      // Rec: the TYPE's name
    int32_t offset = 0, size = 0;
    Pos pos;
};
struct RecType {
    std::string name, spelled;
    Pos pos;
    std::vector<RecField> fields;
    int32_t size = 0;
    const RecField* field(const std::string& upper) const {
        for (const RecField& f : fields)
            if (f.name == upper) return &f;
        return nullptr;
    }
};
// TYPE name EOL { field AS type EOL } END TYPE, from the token after TYPE;
// j ends after END TYPE. A field's TYPE must stand earlier in the source
// (in known, before r's position). With diag, the block's first fault is
// reported; false when it has one.
bool typeblock(Tokens& t, size_t& j, const std::map<std::string, RecType>& known, RecType& r, Diagnostics* diag);

// What a source declares anywhere in its text, read ahead of its
// statements: the variables in order, the arrays, the labels, the targets of
// GOTO and GOSUB, the resources with the symbol each gets, and the
// procedures.
struct Outline {
    bool classic = false;  // the source's level
    std::vector<std::pair<std::string, Kind>> decls;
    std::map<std::string, ArrayDecl> arrays;  // DIM and REDIM of name(...), the first of a name
    std::set<std::string> labels, gotos;
    std::map<std::string, std::string> resources;
    std::map<std::string, Proc> procs;
    std::set<std::string> texts;   // every name ending in '$' the main body uses
    std::set<std::string> consts;  // of those, the ones CONST defines
    std::set<std::string> shared;  // DIM SHARED and COMMON SHARED names
    bool traps = false;    // the main body has ON ERROR or RESUME
    bool anytraps = false; // the main body or a procedure has ON ERROR
    bool filenums = false; // an OPEN statement opens files by number
    std::map<std::string, RecType> types;  // the TYPEs, by name
    const RecType* type(const std::string& upper) const {
        if (types.empty()) return nullptr;
        auto it = types.find(upper);
        return it == types.end() ? nullptr : &it->second;
    }
    bool erl = false;      // ERL stands somewhere: numbered lines store their number
    // TAB( or SPC( stands somewhere: the output keeps its column, as every
    // program of the classic level's does for its zones and wrapping.
    bool columns = false;
    const Proc* proc(const std::string& upper) const {
        if (procs.empty()) return nullptr;
        auto it = procs.find(upper);
        return it == procs.end() ? nullptr : &it->second;
    }
};
Outline outline(const Source& src);

// The parser, handing out one statement of the main body at a time, so that
// each is checked, translated and forgotten before the next is read.
struct Reader {
    Reader(Tokens& toks, const Source& src, Diagnostics& diag, const Outline& outline);
    // The next statement of the main body; false at the end of the source.
    bool next(StmtP& s);
    // The $RESOURCE lines read so far, in order.
    const std::vector<Resource>& resources() const;
    // The heap's size $HEAP asks for, in bytes; 0 when none does.
    int64_t heap() const;
    Parser* parser;
};

// ---------------------------------------------------------------- check

// A variable's key is its name in capitals; a procedure's own variables
// are "PROC.NAME", and "PROC." is a FUNCTION's result.
struct Variable {
    std::string name;  // the key
    Kind kind = Kind::None;  // an array's: of its elements
    int dims = 0;            // an array's dimensions; 0 for a plain variable
    bool keep = false;       // STATIC: one for every call, even where the procedure's others are per call
    std::string rec;         // Rec: the TYPE's name
    int32_t fixed = 0;       // Fix: the length of the text
    Pos pos;
    // Made by its first use under the classic level, without a declaration;
    // an array so made holds 0 to 10 in each dimension.
    bool implicit = false;
};

struct Checked {
    std::vector<Variable> vars;
    // The largest block a DIM or STRING$ of constant size asks of the heap,
    // and where.
    int64_t largest = 0;
    Pos largestpos;
    std::map<std::string, size_t> index;  // name -> vars
    // Procedures whose variables are made anew for each call, on the stack:
    // those a timer, the exit event or a thread can run.
    std::set<std::string> percall;
    // Of those, the ones that may call themselves: each checks the stack's
    // room on entry.
    std::set<std::string> recursive;
    const Variable* find(const std::string& name) const;
};

struct Checker;

// The check, one statement of the main body at a time.
struct Check {
    Check(const Outline& outline, Diagnostics& diag, bool module = false);
    void statement(Stmt& s);
    // After the last statement: what only the whole source shows.
    void finish();
    const Checked& result() const;
    Checker* checker;
};

// ---------------------------------------------------------------- emit

struct EmitOptions {
    bool resources = true;  // the .incbin block for $RESOURCE files
    std::string signature;  // the image's name record, when not made by the build
    int serial = 1001;
    std::string sourcepath;  // for #line
    size_t sourcesize = 0;   // bytes of the source, to size the translation
    bool module = false;     // an object module: procedures only, exported
    bool keypause = false;   // PAUSE reads its key at once rather than polling
    int64_t heap = 0;        // bytes of the heap when not the default: $HEAP or --heap
    bool columns = false;    // the output goes through the column-keeping entries
    bool classic = false;    // the classic level
};

struct Emitter;

// The emitter, one statement of the main body at a time; finish gives the
// whole translation.
struct Emit {
    Emit(const Checked& c, const Outline& outline, const EmitOptions& opt);
    void statement(const Stmt& s);
    std::string finish(const std::vector<Resource>& resources);
    Emitter* emitter;
};

// A constant stored into a 32-bit integer as the program would store it:
// to nearest, ties to even; out of range gives -2147483648.
int32_t round32(double v);

// ---------------------------------------------------------------- tables

// How the emitter makes the call of a built-in whose row cannot spell it
// as a pattern: the few that look at their arguments' forms.
enum class Hook : uint8_t { None, Str, String, Len, Instr, Tally, Envir, Threadstart, Varptr, Mid, Dir, Bound };

// The built-in functions, one row each, read by the parser, the check, the
// emitter and the editor grammar.
struct FuncInfo {
    const char* name;  // capitals
    int minargs, maxargs;
    // Per argument: 'n' number, 's' text, '?' either, 'r' a routine's name,
    // 'v' a variable, 'a' an array's name (a or a()).
    const char* args;
    Ty result;
    bool bare;           // may stand without parentheses
    const char* header;  // the runtime header its call needs, or nullptr
    // The C++ it becomes, with "%" and a letter and a digit standing for
    // an argument: %i0 as a 32-bit integer, %f0 as a long double, %t0 as a
    // Text, %c0 as a NUL-terminated address. nullptr: the hook makes it.
    const char* call;
    Hook hook;
};
extern const FuncInfo functions[];
const FuncInfo* findfunction(const std::string& upper);
// A word in capitals, as names are kept and matched.
std::string capitals(std::string s);
bool isreserved(const std::string& upper);
bool isstatement(const std::string& upper);
Kind typename_kind(const std::string& upper);
// The kind a name's type suffix gives ($ % & ! #), or None.
Kind suffixkind(const std::string& upper);
// A kind a number or text variable, or an array's element, may have.
inline bool valuekind(Kind k) { return k == Kind::Int || k == Kind::Dbl || k == Kind::Str || k == Kind::Sng; }
const char* kindname(Kind k);

// Kinds of objects that have members.
enum class Owner { App, Filerec, Str, File, Date, Socket, Timer, Version };
struct MemberInfo {
    unsigned owners;  // one bit per Owner
    const char* name;
    Ty read;          // the value it gives; None: gives none
    Ty write;         // what "obj.member = value" takes; None: not assignable
    const char* args; // nullptr: a property; else one letter per argument
};
extern const MemberInfo members[];
const MemberInfo* findmember(Owner o, const std::string& upper);
const char* ownername(Owner o);
