// Parser: tokens into the syntax tree, by recursive descent with one
// function per rule. A fault is reported at its token; the parser then
// skips to the next statement and goes on.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <climits>
#include <cstdlib>

#include "tarnquil.h"

namespace {

struct ParseError {};

// A word that names nothing but its statement or its part of one.
bool isstmtword(const std::string& u) {
    const StmtWord* w = findword(u);
    return w && (w->use & (StmtWord::Reserved | StmtWord::Statement));
}

// A line-start "word:" that is a statement rather than a label: a statement
// word, or one of the classic statements that stand alone ("RESTORE: READ a").
bool labelword(const std::string& u) {
    const StmtWord* w = findword(u);
    return w && ((w->use & (StmtWord::Reserved | StmtWord::Statement)) || w->kind == Stmt::Restore || w->kind == Stmt::End ||
                 w->kind == Stmt::Sleep);
}

int distance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = (int)j;
    for (size_t i = 1; i <= a.size(); ++i) {
        int diag = row[0];
        row[0] = (int)i;
        for (size_t j = 1; j <= b.size(); ++j) {
            int up = row[j];
            row[j] = std::min(std::min(row[j] + 1, row[j - 1] + 1), diag + (a[i - 1] != b[j - 1]));
            diag = up;
        }
    }
    return row[b.size()];
}

// The statement word nearest to a misspelt one, or "": the first of the
// nearest in the list's order.
std::string nearest(const std::string& u) {
    std::string best;
    int bestd = 3;
    for (const StmtWord* w = stmtwords; w->name; ++w) {
        if (!(w->use & StmtWord::Starts)) continue;
        int d = distance(u, w->name);
        // Two edits make almost any short word into another ("OPEN" into
        // "THEN"): a word of four letters or fewer is offered one.
        int allowed = u.size() <= 4 ? 1 : 2;
        if (d <= allowed && d < bestd) {
            bestd = d;
            best = w->name;
        }
    }
    return best;
}

}  // namespace

struct Parser {
    Tokens* t;
    const Source& src;
    Diagnostics& diag;
    const Outline& ol;
    // The procedure being read, or nullptr in the main body.
    const Proc* inproc = nullptr;
    std::vector<Resource> resources;
    int64_t heap = 0;  // $HEAP: bytes; 0 when not given
    size_t i = 0;
    int stmtno = 0;
    int loops = 0;
    // Nesting of expressions and blocks: the stages recurse over the tree,
    // so a source cannot nest without bound.
    int nest = 0;
    static const int maxnest = 200;
    struct Deeper {
        Parser& p;
        explicit Deeper(Parser& parser) : p(parser) {
            if (++p.nest > maxnest) {
                --p.nest;
                p.failhere("nested too deeply");
            }
        }
        ~Deeper() { --p.nest; }
    };
    // Open loops, innermost last: 'F' or 'D', with their numbers.
    std::vector<std::pair<char, int>> loopstack;

    Parser(Tokens& toks, const Source& s, Diagnostics& d, const Outline& o) : t(&toks), src(s), diag(d), ol(o) {}

    const Token& cur() const { return (*t)[i]; }
    const Token& ahead(size_t k) const { return (*t)[i + k]; }
    // The first byte settles almost every comparison.
    // Words and operators are compared a great many times: by length first,
    // then the bytes, the length of a literal being known when compiling.
    static bool same(const std::string& a, const char* w, size_t n) {
        if (a.size() != n) return false;
        for (size_t k = 0; k < n; ++k)
            if (a[k] != w[k]) return false;
        return true;
    }
    template <size_t N>
    bool isword(const char (&w)[N]) const {
        return cur().kind == Tok::Word && same(cur().upper, w, N - 1);
    }
    template <size_t N>
    bool isop(const char (&o)[N]) const {
        return cur().kind == Tok::Op && same(cur().text, o, N - 1);
    }
    bool ateos() const {
        return cur().kind == Tok::Eol || cur().kind == Tok::End || isop(":") ;
    }

    [[noreturn]] void fail(Pos p, const std::string& m) {
        diag.error(p, m);
        throw ParseError{};
    }
    [[noreturn]] void failhere(const std::string& m) {
        if (cur().kind == Tok::Error) {
            diag.silence();
            throw ParseError{};
        }
        fail(cur().pos, m);
    }
    std::string shown() const {
        const Token& k = cur();
        switch (k.kind) {
            case Tok::Eol:
            case Tok::End: return "the end of the line";
            case Tok::String: return "a text";
            case Tok::Number: return "'" + k.text + "'";
            default: return "'" + k.text + "'";
        }
    }
    template <size_t N>
    void expectop(const char (&o)[N], const std::string& what) {
        if (!isop(o)) failhere("expected " + what + " before " + shown());
        ++i;
    }
    template <size_t N>
    void expectword(const char (&w)[N], const std::string& message) {
        if (!isword(w)) failhere(message);
        ++i;
    }

    // Skips to the next statement after a fault.
    void resync() {
        while (!(cur().kind == Tok::Eol || cur().kind == Tok::End || isop(":"))) ++i;
    }

    // ------------------------------------------------------------ lines

    // Steps over empty statements; the block-closing word that follows, if any.
    std::string closer() {
        while (cur().kind == Tok::Eol || isop(":")) ++i;
        return cur().kind == Tok::Word ? terminator() : "";
    }

    // A closing word that closes nothing open here: reported and passed.
    void strayclose(const std::string& w) {
        newstmt();
        diag.error(cur().pos, stray(w));
        ++i;
        if (w.compare(0, 4, "END ") == 0) ++i;
        resync();
    }

    // file = { statement | stray-closer }, handed out one statement of the
    // main body at a time
    // A statement that reads as several (CONST a = 1, b = 2) leaves the rest here.
    Block pending;
    bool next(StmtP& out) {
        if (!pending.empty()) {
            out = std::move(pending.front());
            pending.erase(pending.begin());
            return true;
        }
        for (;;) {
            std::string w = closer();
            if (cur().kind == Tok::End) return false;
            if (!w.empty()) {
                strayclose(w);
                continue;
            }
            Block b;
            statement(b);
            if (!b.empty()) {
                out = std::move(b[0]);
                for (size_t k = 1; k < b.size(); ++k) pending.push_back(std::move(b[k]));
                return true;
            }
        }
    }

    // block = { statement } up to a closer of ends
    // Parses statements until one of the words in ends (at a statement's
    // start) or the end of the file; *stop receives the word found.
    Block block(const std::vector<std::string>& ends, std::string* stop) {
        Deeper d(*this);
        Block b;
        for (;;) {
            std::string w = closer();
            if (cur().kind == Tok::End) {
                if (stop) *stop = "";
                return b;
            }
            if (!w.empty()) {
                if (std::find(ends.begin(), ends.end(), w) != ends.end()) {
                    if (stop) *stop = w;
                    return b;
                }
                strayclose(w);
                continue;
            }
            statement(b);
        }
    }

    // The block-closing word at the current token, if any: a closer's row,
    // or END and the word after it.
    std::string terminator() const {
        const std::string& u = cur().upper;
        if (is(u, "END")) {
            if (ahead(1).kind != Tok::Word) return "";
            const StmtWord* w = findword("END " + ahead(1).upper);
            return w && (w->use & StmtWord::Closer) ? w->name : "";
        }
        const StmtWord* w = findword(u);
        return w && (w->use & StmtWord::Closer) ? u : "";
    }

    // A closer's fault where it closes nothing.
    static std::string stray(const std::string& w) { return findword(w)->stray; }

    void newstmt() {
        diag.stmt = ++stmtno;
    }

    // statement = metacommand | label ":" | simple
    // One statement (or a label, or a metacommand) into b.
    void statement(Block& b) {
        newstmt();
        size_t start = i;
        try {
            const Token& k = cur();
            bool linestart = start == 0 || (*t)[start - 1].kind == Tok::Eol;
            if (k.kind == Tok::Word && k.text[0] == '$') {
                if (!linestart) fail(k.pos, "a metacommand stands alone at the start of a line");
                meta();
                return;
            }
            if (linestart && k.kind == Tok::Number) {
                // A line's number is its label.
                if (!linenumber(k)) fail(k.pos, "a line number is an unsigned whole number");
                auto s = std::make_unique<Stmt>(Stmt::Label, k.pos);
                s->label = k.text;
                s->number = stmtno;
                ++i;
                b.push_back(std::move(s));
                return;
            }
            if (linestart && k.kind == Tok::Word && !k.dot && ahead(1).kind == Tok::Op && is(ahead(1).text, ":") &&
                !labelword(k.upper) && !ol.proc(k.upper)) {
                auto s = std::make_unique<Stmt>(Stmt::Label, k.pos);
                s->label = k.upper;
                s->number = stmtno;
                i += 2;
                b.push_back(std::move(s));
                return;
            }
            StmtP s = simple(b);
            if (s) b.push_back(std::move(s));
            if (!ateos() && !isword("ELSE")) failhere("expected the end of the statement before " + shown());
        } catch (ParseError&) {
            resync();
        }
    }

    // metacommand = "$APPTYPE" "CONSOLE" | "$RESOURCE" name "AS" string
    void meta() {
        const Token& k = cur();
        if (is(k.upper, "$APPTYPE")) {
            ++i;
            if (!(cur().kind == Tok::Word && is(cur().upper, "CONSOLE")))
                failhere("only $APPTYPE CONSOLE is supported");
            ++i;
        } else if (is(k.upper, "$RESOURCE")) {
            ++i;
            if (cur().kind != Tok::Word || cur().dot) failhere("expected a resource name after $RESOURCE");
            if (cur().text.back() == '$') fail(cur().pos, "a resource name is letters and digits, without '$'");
            Resource r;
            r.name = cur().upper;
            r.symbol = cur().text;
            Pos namepos = cur().pos;
            ++i;
            expectword("AS", "expected AS after the resource name");
            if (cur().kind != Tok::String) failhere("expected the resource's file name as a text");
            r.pos = cur().pos;
            std::string f = cur().text;
            ++i;
            for (const Resource& o : resources)
                if (o.name == r.name) fail(namepos, "resource '" + r.name + "' is declared twice");
            r.file = f.size() && f[0] == '/' ? f : src.folder + f;
            // The assembler reads it later, from wherever it runs.
            char* full = f.empty() ? nullptr : realpath(r.file.c_str(), nullptr);
            struct stat st;
            if (!full || stat(full, &st) != 0 || !S_ISREG(st.st_mode)) {
                std::free(full);
                fail(r.pos, "resource file '" + f + "' not found");
            }
            r.file = full;
            std::free(full);
            resources.push_back(r);
        } else if (is(k.upper, "$HEAP")) {
            ++i;
            heapbytes(cur());
            ++i;
        } else if (is(k.upper, "$LANG")) {
            // The command line has read it already; here it is only placed.
            if (stmtno != 1) fail(k.pos, "$LANG stands as the first statement of the source");
            ++i;
            if (cur().kind != Tok::Word || !(is(cur().upper, "QB") || is(cur().upper, "TARNQUIL")))
                failhere("expected QB or TARNQUIL after $LANG");
            ++i;
        } else {
            fail(k.pos, "unknown metacommand '" + k.text + "'");
        }
        if (!(cur().kind == Tok::Eol || cur().kind == Tok::End)) failhere("expected the end of the line before " + shown());
    }

    // $HEAP size: bytes, or with K, M or G; the largest heap the program may
    // use, in whole MiB.
    void heapbytes(const Token& n) {
        std::string why;
        int64_t bytes = n.kind == Tok::Number ? heapsize(n.text, why) : -1;
        if (n.kind != Tok::Number) failhere("expected the heap's size after $HEAP, as in $HEAP 64M");
        if (bytes < 0) fail(n.pos, why);
        if (heap) fail(n.pos, "$HEAP is given twice");
        heap = bytes;
    }

    StmtP make(Stmt::K k, Pos p) {
        auto s = std::make_unique<Stmt>(k, p);
        s->number = stmtno;
        return s;
    }

    // simple = memberstat | assign | word-statement | call
    // word-statement = one of the statement words' rules (the table below)
    // One statement, without its separator: the statement words' table
    // says which function parses the statement a word starts.
    StmtP simple(Block& b) {
        const Token& k = cur();
        if (k.kind != Tok::Word) failhere("expected a statement before " + shown());
        Pos p = k.pos;
        const std::string u = k.upper;
        if (k.dot) return memberstmt();
        const StmtWord* w = findword(u);
        bool named = w && (w->use & (StmtWord::Reserved | StmtWord::Statement));
        if (ahead(1).kind == Tok::Op && is(ahead(1).text, "=") && !named) return assign(b);
        // PSET (x, y) is graphics, never an array element's assignment.
        if (ahead(1).kind == Tok::Op && is(ahead(1).text, "(") && !named && !findfunction(u) && !ol.proc(u) &&
            !(w && (w->parse == &Parser::graphics || w->parse == &Parser::lineinput)))
            return assign(b, true);
        ++i;
        // A word that is neither reserved nor a statement's own may name a
        // procedure, which then wins.
        if (w && w->parse && (named || !ol.proc(u))) return (this->*w->parse)(*w, p, b);
        if (ol.proc(u)) return call(p, u, p);
        if (w) fail(p, w->stray ? w->stray : "'" + k.text + "' cannot start a statement");
        if (isop("(")) fail(p, "'" + k.text + "' is not a SUB");
        std::string near = nearest(u);
        if (!near.empty()) fail(p, "unknown statement '" + k.text + "'; did you mean " + near + "?");
        fail(p, "unknown statement '" + k.text + "'");
    }

    // bare = "CLS" | "PAUSE" | "RETURN" | "BEEP"
    StmtP bare(const StmtWord& w, Pos p, Block&) { return make(w.kind, p); }

    // color = "COLOR" expr "," expr
    // color = "COLOR" expr [ "," expr ]: without a background, the one set stays
    StmtP color(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Color, p);
        if (ateos()) failhere("COLOR needs a foreground and a background");
        s->args.push_back(expr());
        if (!isop(",")) return s;
        ++i;
        s->args.push_back(expr());
        return s;
    }

    // sleep = "SLEEP" [ expr ]: without one, waits for a key
    StmtP sleep(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Sleep, p);
        if (!ateos() && !isword("ELSE")) s->args.push_back(expr());
        return s;
    }

    // locate = "LOCATE" expr "," expr
    StmtP locate(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Locate, p);
        if (ateos()) failhere("LOCATE needs a row and a column");
        s->args.push_back(expr());
        expectop(",", "',' and the column");
        s->args.push_back(expr());
        return s;
    }

    // onearg = ("SLEEP" | "CHDIR" | "KILL" | "SHELL" | "ENVIRON" | "RANDOMIZE" | "MKDIR" | "RMDIR" | "ERROR") expr
    StmtP onearg(const StmtWord& w, Pos p, Block&) {
        auto s = make(w.kind, p);
        // The classic RANDOMIZE alone seeds from the clock.
        if (w.kind == Stmt::Randomize && ol.classic && (ateos() || isword("ELSE"))) return s;
        if (ateos() || isword("ELSE")) failhere(std::string(w.name) + " needs an argument");
        s->args.push_back(expr());
        return s;
    }

    // end = "END" [ expr ]
    StmtP endstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::End, p);
        if (!ateos() && !isword("ELSE")) s->args.push_back(expr());
        return s;
    }

    // goto = ("GOTO" | "GOSUB") label
    StmtP jump(const StmtWord& w, Pos p, Block&) {
        auto s = make(w.kind, p);
        label(*s, w.name);
        return s;
    }

    // A label or a line number, into s.label and s.namepos.
    void label(Stmt& s, const char* after) {
        if (!((cur().kind == Tok::Word && !cur().dot) || (cur().kind == Tok::Number && linenumber(cur()))))
            failhere(std::string("expected a label or a line number after ") + after);
        s.label = cur().kind == Tok::Word ? cur().upper : cur().text;
        s.namepos = cur().pos;
        ++i;
    }

    // A line number as written: digits only.
    static bool linenumber(const Token& k) {
        return k.kind == Tok::Number && k.isint && k.text.find_first_not_of("0123456789") == std::string::npos;
    }

    // on = onerror | "ON" expr ("GOTO" | "GOSUB") label { "," label }
    StmtP onstmt(const StmtWord&, Pos p, Block&) {
        if (isword("ERROR")) return onerror(p);
        auto s = make(Stmt::On, p);
        s->args.push_back(expr());
        if (!isword("GOTO") && !isword("GOSUB")) failhere("expected GOTO or GOSUB after ON's value");
        s->gosub = isword("GOSUB");
        ++i;
        for (;;) {
            Stmt one(Stmt::Goto, cur().pos);
            label(one, s->gosub ? "GOSUB" : "GOTO");
            s->parts().names.push_back({one.label, one.namepos});
            if (!isop(",")) return s;
            ++i;
        }
    }

    // data = "DATA" item { "," item }: the lexer has made each item a text.
    StmtP data(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Data, p);
        for (;;) {
            if (cur().kind != Tok::String) failhere("expected a DATA item");
            auto e = std::make_unique<Expr>(Expr::Str, cur().pos);
            e->text = cur().text;
            e->ival = !cur().raw;  // quoted
            s->args.push_back(std::move(e));
            ++i;
            if (!isop(",")) return s;
            ++i;
        }
    }

    // read = "READ" item { "," item }
    StmtP read(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Read, p);
        for (;;) {
            if (cur().kind != Tok::Word || cur().dot) failhere("expected a variable after READ");
            s->args.push_back(item());
            if (!isop(",")) return s;
            ++i;
        }
    }

    // restore = "RESTORE" [ label ]
    StmtP restore(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Restore, p);
        if (!ateos() && !isword("ELSE")) label(*s, "RESTORE");
        return s;
    }

    // midset = "MID$" "(" item "," expr [ "," expr ] ")" "=" expr
    StmtP midset(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::MidSet, p);
        expectop("(", "'(' after MID$");
        if (cur().kind != Tok::Word || cur().dot) failhere("MID$ needs a text variable");
        s->target = item();
        expectop(",", "',' and the start");
        s->args.push_back(expr());
        if (isop(",")) {
            ++i;
            s->args.push_back(expr());
        }
        expectop(")", "')'");
        expectop("=", "'='");
        s->args.insert(s->args.begin(), expr());
        return s;
    }

    // The console's graphics and sound: one plain refusal for the whole
    // statement. SCREEN 0 and WIDTH 80 ask for what a console is already.
    StmtP graphics(const StmtWord& w, Pos p, Block&) {
        if ((is(std::string(w.name), "SCREEN") || is(std::string(w.name), "WIDTH")) && cur().kind == Tok::Number &&
            cur().isint && cur().ival == (is(std::string(w.name), "SCREEN") ? 0 : 80) &&
            (ahead(1).kind == Tok::Eol || ahead(1).kind == Tok::End || (ahead(1).kind == Tok::Op && is(ahead(1).text, ":")))) {
            ++i;
            return make(Stmt::Nop, p);
        }
        fail(p, "graphics and sound are not supported: Tarnquil programs are console programs");
    }

    // erase = "ERASE" name { "," name }
    StmtP erase(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Erase, p);
        for (;;) {
            if (cur().kind != Tok::Word || cur().dot) failhere("expected an array name after ERASE");
            s->parts().names.push_back({cur().upper, cur().pos});
            ++i;
            if (!isop(",")) break;
            ++i;
        }
        return s;
    }

    // const = "CONST" name "=" expr { "," name "=" expr }: one statement per
    // name, all but the last put into b here.
    StmtP constant(const StmtWord&, Pos p, Block& b) {
        for (;;) {
            auto s = make(Stmt::Const, p);
            if (cur().kind != Tok::Word || cur().dot) failhere("expected a name after CONST");
            s->constname = cur().upper;
            s->namepos = cur().pos;
            ++i;
            expectop("=", "'='");
            s->args.push_back(expr());
            if (!isop(",")) return s;
            ++i;
            b.push_back(std::move(s));
        }
    }

    // swap = "SWAP" item "," item
    StmtP swap(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Swap, p);
        if (cur().kind != Tok::Word) failhere("expected a variable after SWAP");
        s->target = item();
        expectop(",", "',' and the second variable");
        if (cur().kind != Tok::Word) failhere("expected a variable after ','");
        s->args.push_back(item());
        return s;
    }

    // let = "LET" ( assign | memberstat-with-"=" )
    StmtP let(const StmtWord&, Pos, Block& b) {
        if (cur().kind != Tok::Word) failhere("expected a variable after LET");
        if (cur().dot) return memberstmt(true);
        return assign(b);
    }

    // callstat = "CALL" name [ "(" args ")" | args ]
    StmtP callstmt(const StmtWord&, Pos p, Block&) {
        if (cur().kind != Tok::Word || cur().dot) failhere("expected a procedure's name after CALL");
        if (!ol.proc(cur().upper)) fail(cur().pos, "'" + cur().text + "' is not a procedure");
        ++i;
        return call(p, (*t)[i - 1].upper, (*t)[i - 1].pos);
    }

    // lineinput = "LINE" "INPUT" ( filelineinput | [ string ";" ] var )
    StmtP lineinput(const StmtWord& w, Pos p, Block& b) {
        if (!isword("INPUT")) return graphics(w, p, b);
        ++i;
        if (isop("#")) return filelineinput(p);
        return input(p, true);
    }

    // inputstat = "INPUT" ( fileinput | [ string ("," | ";") ] var )
    StmtP inputstmt(const StmtWord&, Pos p, Block&) {
        if (isop("#")) return fileinput(p);
        return input(p);
    }

    // assign = item "=" expr; element: name "(" stands at the start of
    // the statement, which is no assignment without its "=".
    StmtP assign(Block&, bool element = false) {
        const Token& k = cur();
        auto s = make(Stmt::Assign, k.pos);
        if (isstmtword(k.upper)) fail(k.pos, "'" + k.text + "' is a reserved word and cannot be assigned");
        std::string written = k.text;
        s->target = item();
        if (element && !isop("=")) fail(s->pos, "'" + written + "' is not a SUB");
        expectop("=", "'='");
        s->args.push_back(expr());
        return s;
    }

    // item = name [ "(" args ")" ] fields | name "." name fields: a
    // variable, an array element, or a field of a record.
    ExprP item() {
        const Token& k = cur();
        if (k.dot) {
            auto m = std::make_unique<Expr>(Expr::Member, k.pos);
            m->text = k.upper;
            m->objpos = k.pos;
            i += 2;
            if (cur().kind != Tok::Word) failhere("expected a member name after '.'");
            m->name = cur().upper;
            m->pos = cur().pos;
            ++i;
            return fields(std::move(m));
        }
        ExprP e = std::make_unique<Expr>(Expr::Var, k.pos);
        e->name = k.upper;
        ++i;
        if (isop("(")) {
            e->k = Expr::Index;
            e->parens = true;
            e->args = arglist();
        }
        return fields(std::move(e));
    }

    // fields = { "." name }: each a field of the record before it.
    ExprP fields(ExprP e) {
        while (isop(".") && ahead(1).kind == Tok::Word) {
            ++i;
            auto f = std::make_unique<Expr>(Expr::Field, cur().pos);
            f->name = cur().upper;
            ++i;
            f->args.push_back(std::move(e));
            e = std::move(f);
        }
        return e;
    }

    // lset = ("LSET" | "RSET") item "=" expr
    StmtP lset(const StmtWord& w, Pos p, Block&) {
        if (cur().kind != Tok::Word) failhere(std::string("expected a fixed-length text after ") + w.name);
        auto s = make(Stmt::Assign, p);
        s->justify = w.name[0];
        s->target = item();
        expectop("=", "'='");
        s->args.push_back(expr());
        return s;
    }

    // typedecl = "TYPE" name EOL { field "AS" type EOL } "END" "TYPE"
    StmtP typedecl(const StmtWord&, Pos p, Block&) {
        RecType r;
        size_t start = i;
        bool top = nest == 0 && !inproc;
        // Elsewhere it is read past, its lines being no statements.
        if (!top) diag.error(p, "a TYPE stands at the top level, outside every block and procedure");
        bool ok = typeblock(*t, i, ol.types, r, top ? &diag : nullptr);
        if (ok && top) {
            const RecType* known = ol.type(r.name);
            if (known && (known->pos.line != r.pos.line || known->pos.col != r.pos.col))
                diag.error(r.pos, "TYPE '" + r.spelled + "' is defined twice");
        }
        // The block's statements are its own: none is read again.
        if (i == start) resync();
        return nullptr;
    }

    // member-stmt = obj "." name ( "=" expr | [ args ] )
    StmtP memberstmt(bool letform = false) {
        const Token& o = cur();
        Pos p = o.pos;
        std::string object = o.upper;
        Pos objpos = o.pos;
        i += 2;  // the word and the dot
        if (cur().kind != Tok::Word) failhere("expected a member name after '.'");
        std::string member = cur().upper;
        Pos mpos = cur().pos;
        ++i;
        if (cur().kind == Tok::Word && cur().dot) fail(cur().pos, "members of members do not exist");
        if (isop(".")) {
            // A field of a record's field: p.a.b = value.
            auto m = std::make_unique<Expr>(Expr::Member, mpos);
            m->name = member;
            m->text = object;
            m->objpos = objpos;
            auto s = make(Stmt::Assign, p);
            s->target = fields(std::move(m));
            expectop("=", "'='");
            s->args.push_back(expr());
            return s;
        }
        if (isop("=")) {
            ++i;
            auto s = make(Stmt::Assign, p);
            auto m = std::make_unique<Expr>(Expr::Member, mpos);
            m->name = member;
            m->text = object;
            m->objpos = objpos;
            s->target = std::move(m);
            s->args.push_back(expr());
            return s;
        }
        if (letform) failhere("expected '=' after the member");
        auto s = make(Stmt::Member, p);
        s->member = member;
        s->object = object;
        s->namepos = objpos;
        s->memberpos = mpos;
        if (isop("(")) {
            s->parens = true;
            s->args = arglist();
        } else if (!ateos() && !isword("ELSE")) {
            commalist(s->args);
        }
        return s;
    }

    // print = "PRINT" ( "#" fileprint | [ "USING" expr ";" ] [ item { (";" | ",") item } [ ";" | "," ] ] )
    // item = expr | ("TAB" | "SPC") "(" expr ")"
    StmtP print(const StmtWord&, Pos p, Block&) {
        if (isop("#")) return fileprint(p);
        auto s = make(Stmt::Print, p);
        if (isword("USING")) {
            ++i;
            s->target = expr();
            expectop(";", "';' after the format of PRINT USING");
        }
        printitems(*s);
        return s;
    }

    // The items of PRINT and PRINT #, with their separators.
    void printitems(Stmt& s) {
        s.open = false;
        while (!ateos() && !isword("ELSE")) {
            if (isop(";") || isop(",")) {
                // An empty item: "PRINT ;" or two separators in a row.
                s.args.push_back(nullptr);
            } else if ((isword("TAB") || isword("SPC")) && !cur().dot && ahead(1).kind == Tok::Op &&
                       is(ahead(1).text, "(") && !ol.arrays.count(cur().upper)) {
                // Items of PRINT alone, not functions: they move the column.
                auto e = std::make_unique<Expr>(Expr::Call, cur().pos);
                e->name = cur().upper;
                e->parens = true;
                ++i;
                e->args = arglist();
                if (e->args.size() != 1) fail(e->pos, e->name + " takes 1 argument, not " + std::to_string(e->args.size()));
                s.args.push_back(std::move(e));
            } else {
                s.args.push_back(expr());
            }
            if (isop(";") || isop(",")) {
                s.seps.push_back(cur().text[0]);
                ++i;
                s.open = ateos() || isword("ELSE");
            } else if (ol.classic && !ateos() && !isword("ELSE")) {
                // The classic BASICs read items written side by side
                // (PRINT K"PLUS"F) as if ';' stood between them.
                s.seps.push_back(';');
            } else {
                s.seps.push_back(0);
                if (!ateos() && !isword("ELSE")) failhere("expected ';' or ',' between PRINT items before " + shown());
            }
        }
        // TAB or SPC as the last item keeps the line open, as if ';'
        // followed it.
        if (!s.args.empty() && s.args.back() && s.args.back()->k == Expr::Call &&
            (is(s.args.back()->name, "TAB") || is(s.args.back()->name, "SPC")))
            s.open = true;
    }

    // ------------------------------------------------------------ files by number

    // filenumber = [ "#" ] expr; the "#" is needed where the statement's
    // word alone is a console statement.
    ExprP filenumber(bool hash, const char* word) {
        if (isop("#")) ++i;
        else if (hash) failhere(std::string("expected '#' and a file number after ") + word);
        if (ateos()) failhere(std::string("expected a file number after ") + word);
        return expr();
    }

    // fileprint = "#" filenumber [ "," [ "USING" expr ";" ] items ]
    StmtP fileprint(Pos p) {
        auto s = make(Stmt::FilePrint, p);
        s->args.push_back(filenumber(true, "PRINT"));
        if (ateos() || isword("ELSE")) {
            s->args.push_back(nullptr);
            return s;
        }
        expectop(",", "',' after the file number");
        if (isword("USING")) {
            ++i;
            s->args.push_back(expr());
            expectop(";", "';' after the USING format");
            if (ateos() || isword("ELSE")) failhere("PRINT USING needs an item after its format");
        } else {
            s->args.push_back(nullptr);
        }
        printitems(*s);
        return s;
    }

    // filewrite = "#" filenumber [ "," expr { "," expr } ]
    StmtP filewrite(Pos p) {
        auto s = make(Stmt::FileWrite, p);
        s->args.push_back(filenumber(true, "WRITE"));
        if (ateos() || isword("ELSE")) return s;
        expectop(",", "',' after the file number");
        commalist(s->args);
        return s;
    }

    // fileinput = "#" filenumber "," item { "," item }
    StmtP fileinput(Pos p) {
        auto s = make(Stmt::FileInput, p);
        s->args.push_back(filenumber(true, "INPUT"));
        expectop(",", "',' and a variable after the file number");
        for (;;) {
            if (cur().kind != Tok::Word) failhere("INPUT # needs a variable");
            s->args.push_back(item());
            if (!isop(",")) return s;
            ++i;
        }
    }

    // filelineinput = "#" filenumber "," item
    StmtP filelineinput(Pos p) {
        auto s = make(Stmt::FileLineInput, p);
        s->args.push_back(filenumber(true, "LINE INPUT"));
        expectop(",", "',' and a text variable after the file number");
        if (cur().kind != Tok::Word) failhere("LINE INPUT # needs a text variable");
        s->target = item();
        return s;
    }

    // open = "OPEN" expr "FOR" mode "AS" filenumber [ "LEN" "=" expr ]
    //      | "OPEN" expr "," filenumber "," expr [ "," expr ]
    StmtP openstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Open, p);
        if (ateos()) failhere("OPEN needs a path, FOR and a mode, and AS and a file number");
        ExprP first = expr();
        if (isop(",")) {
            // The GW-BASIC form: the mode letter first, then the number and the path.
            ++i;
            ExprP n = filenumber(false, "the mode");
            expectop(",", "',' and the path after the file number");
            s->args.push_back(expr());
            s->args.push_back(std::move(n));
            if (isop(",")) {
                ++i;
                s->args.push_back(expr());
            } else {
                s->args.push_back(nullptr);
            }
            s->args.push_back(std::move(first));
            return s;
        }
        if (!isword("FOR")) failhere("expected FOR and a mode after OPEN's path");
        ++i;
        static const char* const modes[] = {"INPUT", "OUTPUT", "APPEND", "RANDOM", "BINARY"};
        int mode = 0;
        for (int k = 0; k < 5; ++k)
            if (cur().kind == Tok::Word && cur().upper == modes[k]) mode = k + 1;
        if (!mode) failhere("expected INPUT, OUTPUT, APPEND, RANDOM or BINARY after FOR");
        auto m = std::make_unique<Expr>(Expr::Num, cur().pos);
        m->isint = true;
        m->ival = mode;  // FN_INPUT ... FN_BINARY
        m->fval = mode;
        m->text = std::to_string(mode);
        ++i;
        if (!isword("AS")) failhere("expected AS and a file number after the mode");
        ++i;
        s->args.push_back(std::move(first));
        s->args.push_back(filenumber(false, "AS"));
        if (isword("LEN")) {
            ++i;
            expectop("=", "'=' after LEN");
            s->args.push_back(expr());
        } else {
            s->args.push_back(nullptr);
        }
        s->args.push_back(std::move(m));
        return s;
    }

    // close = "CLOSE" [ filenumber { "," filenumber } ]
    StmtP closestmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Close, p);
        if (ateos() || isword("ELSE")) return s;
        for (;;) {
            s->args.push_back(filenumber(false, "CLOSE"));
            if (!isop(",")) return s;
            ++i;
        }
    }

    // getput = ("GET" | "PUT") filenumber "," [ expr ] "," item
    StmtP getput(const StmtWord& w, Pos p, Block&) {
        auto s = make(w.kind, p);
        s->args.push_back(filenumber(false, w.name));
        expectop(",", "',' after the file number");
        s->args.push_back(isop(",") ? nullptr : expr());
        expectop(",", std::string("',' and the variable ") + (w.kind == Stmt::Get ? "to read" : "to write"));
        if (cur().kind != Tok::Word) failhere(std::string(w.name) + " needs a variable");
        s->target = item();
        return s;
    }

    // seek = "SEEK" filenumber "," expr
    StmtP seekstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Seek, p);
        s->args.push_back(filenumber(false, "SEEK"));
        expectop(",", "',' and the position after the file number");
        s->args.push_back(expr());
        return s;
    }

    // name = "NAME" expr "AS" expr
    StmtP namestmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Name, p);
        if (ateos()) failhere("NAME needs the old path, AS and the new one");
        s->args.push_back(expr());
        expectword("AS", "expected AS and the new path after NAME's path");
        s->args.push_back(expr());
        return s;
    }

    // ------------------------------------------------------------ error trapping

    // onerror = "ON" "ERROR" "GOTO" ( label | "0" )
    StmtP onerror(Pos p) {
        expectword("ERROR", "expected ERROR after ON");
        expectword("GOTO", "expected GOTO after ON ERROR");
        auto s = make(Stmt::OnError, p);
        s->namepos = cur().pos;
        if (cur().kind == Tok::Number && cur().isint && cur().ival == 0) {
            ++i;
            return s;
        }
        label(*s, "ON ERROR GOTO");
        return s;
    }

    // resume = "RESUME" [ "NEXT" | "0" | label ]
    StmtP resumestmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Resume, p);
        s->namepos = cur().pos;
        if (ateos() || isword("ELSE")) return s;
        if (cur().kind == Tok::Number && cur().isint && cur().ival == 0) {
            ++i;
            return s;
        }
        if (isword("NEXT")) {
            s->label = "NEXT";
            ++i;
            return s;
        }
        if (!((cur().kind == Tok::Word && !cur().dot) || (cur().kind == Tok::Number && linenumber(cur()))))
            failhere("expected NEXT, a label or the end of the statement after RESUME");
        label(*s, "RESUME");
        return s;
    }

    // write = "WRITE" ( "#" filewrite | [ expr { "," expr } ] )
    StmtP write(const StmtWord&, Pos p, Block&) {
        if (isop("#")) return filewrite(p);
        auto s = make(Stmt::Write, p);
        if (!ateos() && !isword("ELSE")) commalist(s->args);
        return s;
    }

    // input = "INPUT" [ string ("," | ";") ] var
    // lineinput = "LINE" "INPUT" [ string ";" ] var
    StmtP input(Pos p, bool whole = false) {
        auto s = make(whole ? Stmt::LineInput : Stmt::Input, p);
        if (cur().kind == Tok::String) {
            auto prompt = std::make_unique<Expr>(Expr::Str, cur().pos);
            prompt->text = cur().text;
            ++i;
            if (whole && !isop(";")) failhere("expected ';' after the LINE INPUT prompt");
            if (!isop(",") && !isop(";")) failhere("expected ',' or ';' after the INPUT prompt");
            // The classic INPUT asks "? " after a prompt that ends in ';'.
            s->seps.push_back(cur().text[0]);
            ++i;
            s->args.push_back(std::move(prompt));
        } else {
            s->args.push_back(nullptr);
        }
        if (cur().kind != Tok::Word) failhere(whole ? "LINE INPUT needs a text variable" : "INPUT needs a variable");
        s->target = item();
        // Further variables of one line, after the first.
        while (!whole && isop(",")) {
            ++i;
            if (cur().kind != Tok::Word) failhere("expected a variable after ','");
            s->args.push_back(item());
        }
        return s;
    }

    // if = "IF" expr "THEN" ( stmts [ "ELSE" stmts ] | EOL block { "ELSEIF" ... } [ "ELSE" block ] "END IF" )
    StmtP ifstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::If, p);
        s->parts().conds.push_back(expr());
        // IF c GOTO n: THEN GOTO n.
        if (!isword("THEN") && !isword("GOTO")) failhere("expected THEN after the IF condition");
        if (isword("THEN")) ++i;
        if (cur().kind == Tok::Eol || cur().kind == Tok::End) {
            // Block IF.
            for (;;) {
                std::string stop;
                s->parts().blocks.push_back(block({"ELSEIF", "ELSE", "END IF"}, &stop));
                if (stop.empty()) fail(p, "IF without END IF");
                newstmt();
                if (is(stop, "ELSEIF")) {
                    ++i;
                    s->parts().conds.push_back(expr());
                    if (!isword("THEN")) failhere("expected THEN after the ELSEIF condition");
                    ++i;
                    if (!(cur().kind == Tok::Eol)) failhere("expected the end of the line after THEN");
                    continue;
                }
                if (is(stop, "ELSE")) {
                    ++i;
                    if (isword("IF")) fail(cur().pos, "write ELSEIF, not ELSE IF, in a block IF");
                    if (!(cur().kind == Tok::Eol || isop(":"))) failhere("expected the end of the line after ELSE");
                    s->parts().blocks.push_back(block({"END IF"}, &stop));
                    if (stop.empty()) fail(p, "IF without END IF");
                    newstmt();
                }
                i += 2;  // END IF
                return s;
            }
        }
        // Single-line IF: statements up to ELSE or the line's end.
        s->parts().blocks.push_back(lineblock());
        if (isword("ELSE")) {
            ++i;
            s->parts().blocks.push_back(lineblock());
        }
        return s;
    }

    // lineblock = simple { ":" simple } up to ELSE or the line's end
    // The statements of a single-line IF's branch.
    Block lineblock() {
        Deeper d(*this);
        Block b;
        if (cur().kind == Tok::Number && linenumber(cur())) {
            // THEN n, ELSE n: GOTO n.
            auto s = make(Stmt::Goto, cur().pos);
            label(*s, "THEN");
            b.push_back(std::move(s));
            if (!ateos() && !isword("ELSE")) failhere("expected the end of the statement before " + shown());
            return b;
        }
        for (;;) {
            if (cur().kind == Tok::Eol || cur().kind == Tok::End || isword("ELSE")) {
                if (b.empty()) failhere("expected a statement before " + shown());
                return b;
            }
            if (isop(":")) {
                ++i;
                continue;
            }
            if (cur().kind == Tok::Word && !terminator().empty()) {
                std::string w = terminator();
                fail(cur().pos, is(w, "NEXT") || is(w, "LOOP") || is(w, "WEND") ? w + " cannot close a loop inside a single-line IF"
                                                                         : stray(w));
            }
            if (cur().kind == Tok::Word && cur().text[0] == '$') fail(cur().pos, "a metacommand stands alone at the start of a line");
            StmtP s = simple(b);
            if (s) b.push_back(std::move(s));
            if (!ateos() && !isword("ELSE")) failhere("expected the end of the statement before " + shown());
        }
    }

    // loopbody = block closer
    // The statements of a loop up to the word that closes it, which is
    // taken; EXIT inside finds the loop by its kind ('F' or 'D').
    Block loopbody(Stmt& s, char kind, const char* closer, Pos p, const char* unclosed) {
        s.loopid = ++loops;
        loopstack.push_back({kind, s.loopid});
        std::string stop;
        Block body = block({closer}, &stop);
        loopstack.pop_back();
        if (stop.empty()) fail(p, unclosed);
        newstmt();
        ++i;
        return body;
    }

    // for = "FOR" var "=" expr "TO" expr [ "STEP" expr ] EOL block "NEXT" [ var ]
    StmtP forstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::For, p);
        if (cur().kind != Tok::Word) failhere("expected the loop variable after FOR");
        auto v = std::make_unique<Expr>(Expr::Var, cur().pos);
        v->name = cur().upper;
        std::string forname = cur().text;
        ++i;
        // A field or an element said once; the loop is read on, so that its
        // NEXT still closes it.
        if ((*t)[i - 1].dot || isop("(")) {
            diag.error(v->pos, std::string((*t)[i - 1].dot ? "a record's field" : "an array element") +
                                   " cannot be a FOR variable: count with a plain variable");
            while (!ateos() && !isop("=")) ++i;
            v->k = Expr::Field;  // not a variable for the check to look up
        }
        s->target = std::move(v);
        expectop("=", "'='");
        s->args.push_back(expr());
        if (!isword("TO")) failhere("expected TO in the FOR statement");
        ++i;
        s->args.push_back(expr());
        if (isword("STEP")) {
            ++i;
            s->args.push_back(expr());
        }
        Block body = loopbody(*s, 'F', "NEXT", p, "FOR without NEXT");
        if (cur().kind == Tok::Word && !isword("ELSE")) {
            if (cur().upper != s->target->name) {
                diag.error(cur().pos, "NEXT " + cur().text + " does not match FOR " + forname);
            }
            ++i;
            if (isop(",")) fail(cur().pos, "NEXT closes one loop: write one NEXT per FOR");
        }
        s->parts().blocks.push_back(std::move(body));
        return s;
    }

    // do = "DO" [ ("WHILE" | "UNTIL") expr ] block "LOOP" [ ("WHILE" | "UNTIL") expr ]
    StmtP dostmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Do, p);
        if (isword("WHILE") || isword("UNTIL")) {
            s->top = true;
            s->whiletest = isword("WHILE");
            ++i;
            s->parts().conds.push_back(expr());
        }
        Block body = loopbody(*s, 'D', "LOOP", p, "DO without LOOP");
        if (isword("WHILE") || isword("UNTIL")) {
            if (s->top) fail(cur().pos, "a DO loop tests its condition at the top or at the bottom, not both");
            s->bottom = true;
            s->whiletest = isword("WHILE");
            ++i;
            s->parts().conds.push_back(expr());
        }
        s->parts().blocks.push_back(std::move(body));
        return s;
    }

    // while = "WHILE" expr block "WEND"
    StmtP whilestmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Do, p);
        s->top = true;
        s->whiletest = true;
        s->parts().conds.push_back(expr());
        Block body = loopbody(*s, 'D', "WEND", p, "WHILE without WEND");
        s->parts().blocks.push_back(std::move(body));
        return s;
    }

    // exit = "EXIT" ( "FOR" | "DO" | "SUB" | "FUNCTION" | "DEF" )
    StmtP exitstmt(const StmtWord&, Pos p, Block&) {
        auto s = make(Stmt::Exit, p);
        if (isword("FOR") || isword("DO")) {
            char want = isword("FOR") ? 'F' : 'D';
            for (auto it = loopstack.rbegin(); it != loopstack.rend(); ++it)
                if (it->first == want) {
                    s->loopid = it->second;
                    break;
                }
            if (!s->loopid) fail(cur().pos, "EXIT " + cur().upper + " outside a " + (want == 'F' ? "FOR" : "DO") + " loop");
            ++i;
            return s;
        }
        if (isword("DEF")) {
            if (!inproc || !inproc->deffn) fail(cur().pos, "EXIT DEF outside a DEF FN");
            s->leave = Stmt::Function;
            ++i;
            return s;
        }
        if (isword("SUB") || isword("FUNCTION")) {
            bool func = isword("FUNCTION");
            if (!inproc || inproc->isfunc != func || inproc->deffn) fail(cur().pos, "EXIT " + cur().upper + " outside a " + cur().upper);
            s->leave = func ? Stmt::Function : Stmt::Sub;
            ++i;
            return s;
        }
        failhere("expected FOR, DO, SUB, FUNCTION or DEF after EXIT");
    }

    // The kind a DEF word gives.
    static Kind defkind(const std::string& u) {
        return is(u, "DEFSTR") ? Kind::Str : is(u, "DEFINT") || is(u, "DEFLNG") ? Kind::Int : is(u, "DEFSNG") ? Kind::Sng : Kind::Dbl;
    }

    // Whether the statement from here holds a '-': DEFINT A-Z and its kind
    // then name letters, and without one the variables named. The classic
    // level reads letters always (DEFINT I is the letter I).
    bool letterform() {
        if (ol.classic) return true;
        for (size_t k = 0; ahead(k).kind != Tok::Eol && ahead(k).kind != Tok::End; ++k) {
            if (ahead(k).kind == Tok::Op && is(ahead(k).text, ":")) return false;
            if (ahead(k).kind == Tok::Op && is(ahead(k).text, "-")) return true;
        }
        return false;
    }

    // defstr = "DEFSTR" name { "," name }, and DEFINT, DEFLNG, DEFSNG, DEFDBL alike;
    // or with ranges: "DEFINT" letter [ "-" letter ] { "," letter [ "-" letter ] }
    StmtP defstmt(const StmtWord& w, Pos p, Block&) {
        const std::string u = w.name;
        Kind kind = defkind(u);
        if (letterform()) {
            auto s = make(Stmt::DefLetters, p);
            for (;;) {
                auto letter = [&]() {
                    if (cur().kind != Tok::Word || cur().upper.size() != 1 || cur().upper[0] < 'A' || cur().upper[0] > 'Z')
                        failhere("expected a letter in " + u + "'s ranges");
                    return cur().upper[0];
                };
                char a = letter(), z = a;
                ++i;
                if (isop("-")) {
                    ++i;
                    z = letter();
                    ++i;
                    if (z < a) fail(cur().pos, "a range of letters runs from the first to the last");
                }
                s->parts().names.push_back({std::string(1, a) + z, p});
                s->parts().kinds.push_back(kind);
                if (!isop(",")) return s;
                ++i;
            }
        }
        auto s = make(is(u, "DEFSTR") ? Stmt::Defstr : Stmt::Dim, p);
        for (;;) {
            if (cur().kind != Tok::Word || cur().dot) failhere("expected a variable name after " + u);
            s->parts().names.push_back({cur().upper, cur().pos});
            s->parts().kinds.push_back(kind);
            ++i;
            if (isop("(")) fail(cur().pos, "arrays are declared with DIM");
            if (!isop(",")) break;
            ++i;
        }
        return s;
    }

    // dim = "DIM" decl { "," decl }; decl = name "AS" type | name bounds [ "AS" type ]
    // redim = "REDIM" [ "PRESERVE" ] name bounds [ "AS" type ] { "," ... }
    StmtP dim(const StmtWord&, Pos p, Block&) { return dims(p, false); }

    // The declarations of DIM and REDIM (re), after the word and PRESERVE.
    // static = "STATIC" decl { "," decl }, in a procedure
    // option = "OPTION" "BASE" ( "0" | "1" ): the lower bound of the arrays
    // declared after it without TO.
    int base = 0;
    StmtP option(const StmtWord&, Pos p, Block&) {
        if (!isword("BASE")) failhere("expected BASE after OPTION");
        ++i;
        if (cur().kind != Tok::Number || !cur().isint || (cur().ival != 0 && cur().ival != 1))
            failhere("OPTION BASE is 0 or 1");
        base = cur().ival;
        ++i;
        return make(Stmt::Nop, p);
    }

    StmtP staticstmt(const StmtWord&, Pos p, Block&) {
        if (!inproc) fail(p, "STATIC stands inside a SUB or FUNCTION");
        auto s = dims(p, false);
        s->isstatic = true;
        return s;
    }

    // common = "COMMON" "SHARED" decl { "," decl }, in the main body
    StmtP common(const StmtWord&, Pos p, Block&) {
        if (!isword("SHARED")) failhere("expected SHARED after COMMON");
        return dims(p, false);
    }

    // shared = "SHARED" name [ "()" ] [ "AS" type ] { "," ... }, in a procedure
    StmtP sharedstmt(const StmtWord&, Pos p, Block&) {
        if (!inproc) fail(p, "SHARED stands inside a SUB or FUNCTION; the main body writes DIM SHARED");
        auto s = make(Stmt::Dim, p);
        s->shared = true;
        for (;;) {
            if (cur().kind != Tok::Word || cur().dot) failhere("expected a variable name after SHARED");
            s->parts().names.push_back({cur().upper, cur().pos});
            s->parts().bounds.push_back({});
            ++i;
            if (isop("(")) {
                ++i;
                expectop(")", "')': SHARED names an array as a()");
            }
            Kind k = Kind::None;
            if (isword("AS")) {
                ++i;
                if (cur().kind != Tok::Word || typename_kind(cur().upper) == Kind::None) failhere("expected a type after AS");
                k = typename_kind(cur().upper);
                ++i;
            }
            s->parts().kinds.push_back(k);
            if (!isop(",")) break;
            ++i;
        }
        return s;
    }

    StmtP dims(Pos p, bool re) {
        auto s = make(re ? Stmt::Redim : Stmt::Dim, p);
        if (!re && isword("SHARED")) {
            if (inproc) fail(cur().pos, "DIM SHARED stands in the main body; a procedure writes SHARED");
            s->shared = true;
            ++i;
        }
        for (;;) {
            if (cur().kind != Tok::Word || cur().dot) failhere(re ? "expected an array name after REDIM" : "expected a variable name after DIM");
            std::string name = cur().upper;
            s->parts().names.push_back({name, cur().pos});
            ++i;
            if (re && !isop("(")) failhere("expected the array's bounds in parentheses");
            s->parts().bounds.push_back(isop("(") ? bounds() : std::vector<ExprP>{});
            bool array = !s->parts().bounds.back().empty();
            // Elements are integers unless the name or AS says otherwise; in
            // the classic level the checker gives the name's implicit type.
            Kind k = suffixkind(name) != Kind::None ? suffixkind(name) : ol.classic ? Kind::None : Kind::Int;
            std::string rec;
            int32_t width = re ? -1 : 0;
            if (isword("AS")) {
                ++i;
                if (cur().kind != Tok::Word) failhere("expected a type after AS");
                width = 0;
                k = typename_kind(cur().upper);
                if (k == Kind::None && ol.type(cur().upper)) {
                    k = Kind::Rec;
                    rec = cur().upper;
                } else if (k == Kind::Str && ahead(1).kind == Tok::Op && is(ahead(1).text, "*")) {
                    i += 2;
                    width = fixedwidth();
                    k = Kind::Fix;
                }
                if (k == Kind::None) fail(cur().pos, "unknown type '" + cur().text + "'");
                if (array && !valuekind(k) && k != Kind::Rec && k != Kind::Fix)
                    fail(cur().pos, "an array holds INTEGER, LONG, SINGLE, DOUBLE, STRING, STRING * n or TYPE elements");
                ++i;
            } else if (!array && suffixkind(name) == Kind::None && !ol.classic) {
                failhere("expected AS and a type after the name");
            }
            s->parts().kinds.push_back(k);
            s->parts().types.push_back(rec);
            s->parts().widths.push_back(width);
            if (!isop(",")) break;
            ++i;
        }
        return s;
    }

    // The n of STRING * n, at n.
    int32_t fixedwidth() {
        if (cur().kind != Tok::Number || !cur().isint || cur().ival < 1 || cur().ival > 32767)
            failhere("expected the text's length, 1 to 32767, after STRING *");
        return cur().ival;
    }

    // ------------------------------------------------------------ procedures

    // procdef = ("SUB" | "FUNCTION") header EOL block ("END SUB" | "END FUNCTION")
    StmtP procdef(const StmtWord& w, Pos p, Block&) {
        bool func = std::strcmp(w.name, "FUNCTION") == 0;
        const char* word = func ? "FUNCTION" : "SUB";
        if (nest > 0 || inproc)
            fail(p, std::string("a ") + word + " stands at the top level, outside every block and procedure");
        Proc h;
        h.isfunc = func;
        Pos ep;
        std::string err;
        bool ok = procheader(*t, i, h, false, ep, err);
        if (!ok) {
            diag.error(ep, err);
            resync();
        } else if (!ateos()) {
            diag.error(cur().pos, "expected the end of the line before " + shown());
            resync();
        }
        const Proc* known = ok ? ol.proc(h.name) : nullptr;
        if (known && known->where == Proc::Here && (known->pos.line != h.pos.line || known->pos.col != h.pos.col)) {
            diag.error(h.pos, std::string(word) + " '" + h.spelled + "' is defined twice");
            ok = false;
        } else if (ok && !known) {
            diag.error(h.pos, std::string("a ") + word + " stands at the top level, outside every block and procedure");
            ok = false;
        } else if (known && known->where != Proc::Here) {
            diag.error(h.pos, "'" + h.spelled + "' is declared with DECLARE and cannot be defined here too");
            ok = false;
        }
        auto s = make(Stmt::Proc, p);
        s->proc = h.name;
        const Proc* outer = inproc;
        inproc = known ? known : &h;
        std::string stop;
        std::string closing = func ? "END FUNCTION" : "END SUB";
        Block body;
        try {
            body = block({closing}, &stop);
        } catch (ParseError&) {
            inproc = outer;
            throw;
        }
        inproc = outer;
        if (stop.empty()) fail(p, std::string(word) + " without " + closing);
        newstmt();
        i += 2;
        s->parts().blocks.push_back(std::move(body));
        if (!ok) return nullptr;
        return s;
    }

    // deffn = "DEF" header ( "=" expr | EOL block "END DEF" ): a one-line
    // DEF FN is its result's assignment.
    StmtP deffn(const StmtWord&, Pos p, Block&) {
        if (nest > 0 || inproc) fail(p, "a DEF FN stands in the main body, outside every block and procedure");
        Proc h;
        h.isfunc = h.deffn = true;
        Pos ep;
        std::string err;
        bool ok = procheader(*t, i, h, false, ep, err);
        const Proc* known = ok ? ol.proc(h.name) : nullptr;
        if (!ok) {
            diag.error(ep, err);
        } else if (!known || !known->deffn || known->pos.line != h.pos.line || known->pos.col != h.pos.col) {
            diag.error(h.pos, "'" + h.spelled + "' is defined twice");
            ok = false;
        }
        // A faulty header still has its body read, so that the body's
        // statements and END DEF make no faults of their own.
        bool oneline = ok && isop("=");
        if (!ok)
            for (size_t k = 0; ahead(k).kind != Tok::Eol && ahead(k).kind != Tok::End; ++k)
                oneline = oneline || (ahead(k).kind == Tok::Op && is(ahead(k).text, "="));
        auto s = make(Stmt::Proc, p);
        s->proc = h.name;
        Block body;
        if (oneline) {
            if (!ok) {
                resync();
                return nullptr;
            }
            ++i;
            auto a = make(Stmt::Assign, p);
            a->target = std::make_unique<Expr>(Expr::Var, h.pos);
            a->target->name = h.name;
            a->args.push_back(expr());
            body.push_back(std::move(a));
            s->parts().blocks.push_back(std::move(body));
            return s;
        }
        if (!ok) resync();
        else if (!ateos()) {
            diag.error(cur().pos, "expected '=' or the end of the line before " + shown());
            resync();
        }
        const Proc* outer = inproc;
        inproc = known ? known : &h;
        std::string stop;
        try {
            body = block({"END DEF"}, &stop);
        } catch (ParseError&) {
            inproc = outer;
            throw;
        }
        inproc = outer;
        if (stop.empty()) fail(p, "DEF without END DEF");
        newstmt();
        i += 2;
        s->parts().blocks.push_back(std::move(body));
        if (!ok) return nullptr;
        return s;
    }

    // declare = "DECLARE" ("SUB" | "FUNCTION") header
    StmtP declare(const StmtWord&, Pos p, Block&) {
        if (!isword("SUB") && !isword("FUNCTION")) failhere("expected SUB or FUNCTION after DECLARE");
        Proc h;
        h.isfunc = isword("FUNCTION");
        ++i;
        Pos ep;
        std::string err;
        if (!procheader(*t, i, h, true, ep, err)) fail(ep, err);
        const Proc* known = ol.proc(h.name);
        if (!known) fail(h.pos, "'" + h.spelled + "' cannot be declared here");
        if (known->where == Proc::Here && h.where == Proc::Lib)
            fail(h.pos, "'" + h.spelled + "' is defined in this source: it needs no DECLARE");
        if (known->where == Proc::Here) {
            // A forward declaration: it says what the definition says.
            std::string differs = headerdiffers(h, *known);
            if (!differs.empty())
                fail(p, "DECLARE of '" + h.spelled + "' does not match its definition at line " + std::to_string(known->pos.line) +
                            ": " + differs);
            auto s = make(Stmt::Declare, p);
            s->proc = h.name;
            return s;
        }
        if (!outsideheader(h, ep, err)) fail(ep, err);
        if (known && (known->pos.line != h.pos.line || known->pos.col != h.pos.col))
            fail(h.pos, "'" + h.spelled + "' is declared twice");
        auto s = make(Stmt::Declare, p);
        s->proc = h.name;
        return s;
    }

    // call = name [ "(" args ")" | args ]
    StmtP call(Pos p, const std::string& name, Pos namepos) {
        auto s = make(Stmt::Call, p);
        s->proc = name;
        s->namepos = namepos;
        if (isop("(")) {
            s->parens = true;
            s->args = arglist();
        } else if (!ateos() && !isword("ELSE")) {
            commalist(s->args);
        }
        return s;
    }

    // redim = "REDIM" [ "PRESERVE" ] dims
    StmtP redim(const StmtWord&, Pos p, Block&) {
        bool preserve = isword("PRESERVE");
        if (preserve) ++i;
        auto s = dims(p, true);
        s->preserve = preserve;
        return s;
    }

    // bounds = "(" [ expr "TO" ] expr { "," [ expr "TO" ] expr } ")", at most
    // five dimensions: a lower bound (nullptr when not written) and an upper
    // bound for each.
    std::vector<ExprP> bounds() {
        std::vector<ExprP> b;
        expectop("(", "'('");
        for (;;) {
            if (b.size() == 10) failhere("an array has at most 5 dimensions");
            ExprP e = expr();
            if (isword("TO")) {
                ++i;
                b.push_back(std::move(e));
                b.push_back(expr());
            } else {
                // OPTION BASE 1 is the lower bound written for every DIM after it.
                if (base) {
                    auto one = std::make_unique<Expr>(Expr::Num, e->pos);
                    one->isint = true;
                    one->ival = 1;
                    one->text = "1";
                    b.push_back(std::move(one));
                } else {
                    b.push_back(nullptr);
                }
                b.push_back(std::move(e));
            }
            if (!isop(",")) break;
            ++i;
        }
        expectop(")", "')'");
        return b;
    }

    // select = "SELECT" "CASE" expr EOL { "CASE" caseitems block } [ "CASE" "ELSE" block ] "END" "SELECT"
    // Each CASE becomes a condition on the kept selector, so the statement
    // is an IF chain from here on.
    int selects = 0;
    StmtP selectstmt(const StmtWord&, Pos p, Block&) {
        expectword("CASE", "expected CASE after SELECT");
        auto s = make(Stmt::Select, p);
        s->args.push_back(expr());
        auto keep = std::make_unique<Expr>(Expr::Var, p);
        // No source name starts with a digit.
        keep->name = "0SELECT" + std::to_string(++selects);
        s->target = std::move(keep);
        if (!ateos()) failhere("expected the end of the statement before " + shown());
        std::string stop;
        Block before = block({"CASE", "END SELECT"}, &stop);
        if (!before.empty()) diag.error(before[0]->pos, "expected CASE before the first statement of SELECT CASE");
        bool other = false;
        for (;;) {
            if (stop.empty()) fail(p, "SELECT CASE without END SELECT");
            newstmt();
            if (is(stop, "END SELECT")) {
                i += 2;
                return s;
            }
            if (other) diag.error(cur().pos, "CASE ELSE must be the last CASE");
            ++i;
            if (isword("ELSE")) {
                ++i;
                other = true;
            } else {
                s->parts().conds.push_back(caseitems(*s->target));
            }
            if (!ateos()) failhere("expected the end of the statement before " + shown());
            s->parts().blocks.push_back(block({"CASE", "END SELECT"}, &stop));
        }
    }

    // caseitems = caseitem { "," caseitem }; caseitem = expr [ "TO" expr ] | "IS" comparison expr
    ExprP caseitems(const Expr& keep) {
        auto kept = [&]() {
            auto v = std::make_unique<Expr>(Expr::Var, keep.pos);
            v->name = keep.name;
            return v;
        };
        ExprP all;
        for (;;) {
            Pos ip = cur().pos;
            ExprP one;
            if (isword("IS")) {
                ++i;
                static const char* const cmps[] = {"=", "<>", "<", ">", "<=", ">="};
                std::string op;
                for (const char* c : cmps)
                    if (cur().kind == Tok::Op && cur().text == c) op = c;
                if (op.empty()) failhere("expected a comparison after IS");
                ++i;
                one = binary(op, ip, kept(), expr());
            } else {
                ExprP a = expr();
                if (isword("TO")) {
                    ++i;
                    ExprP b = expr();
                    one = binary("AND", ip, binary(">=", ip, kept(), std::move(a)), binary("<=", ip, kept(), std::move(b)));
                } else {
                    one = binary("=", ip, kept(), std::move(a));
                }
            }
            all = all ? binary("OR", ip, std::move(all), std::move(one)) : std::move(one);
            if (!isop(",")) return all;
            ++i;
        }
    }

    // ------------------------------------------------------------ expressions

    // A node of a binary operator; the tree's depth is bounded here.
    ExprP binary(const std::string& op, Pos p, ExprP a, ExprP b) {
        int depth = std::max(a->depth, b->depth) + 1;
        if (depth > 4 * maxnest) fail(p, "expression too long: split it over several statements");
        auto e = std::make_unique<Expr>(Expr::Binary, p);
        e->depth = depth;
        e->name = op;
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return e;
    }

    // The binary operators by precedence, loosest first: OR XOR, AND, (NOT),
    // comparisons, + -, MOD, \, * /, (unary minus), ^.
    static const char* const* operators(int level) {
        static const char* const table[][7] = {
            {"OR", "XOR", nullptr}, {"AND", nullptr}, {nullptr}, {"=", "<>", "<", ">", "<=", ">=", nullptr},
            {"+", "-", nullptr},    {"MOD", nullptr}, {"\\", nullptr}, {"*", "/", nullptr}};
        return table[level];
    }

    // The operator of this level at the current token, or nullptr.
    const char* operatorhere() {
        // Every operand ends with this question asked at each level: the
        // token's level is worked out once.
        if (levelat != i) {
            levelat = i;
            tokenlevel = -1;
            const Token& k = cur();
            const std::string& w = k.kind == Tok::Word ? k.upper : k.text;
            if (k.kind == Tok::Word || k.kind == Tok::Op)
                for (int l = 0; l < 8 && tokenlevel < 0; ++l)
                    for (const char* const* op = operators(l); *op; ++op)
                        if (((*op)[0] >= 'A' && (*op)[0] <= 'Z') == (k.kind == Tok::Word) &&
                            same(w, *op, std::strlen(*op))) {
                            tokenlevel = l;
                            tokenop = *op;
                            break;
                        }
        }
        return tokenlevel >= 0 ? tokenop : nullptr;
    }
    size_t levelat = SIZE_MAX;
    int tokenlevel = -1;
    const char* tokenop = nullptr;

    // expr = level0
    ExprP expr() {
        Deeper d(*this);
        return binarylevel(0);
    }

    // levelN = operand { op-of-level-N-or-above levelN+1 }: precedence
    // climbing over the table, one loop for every level. NOT takes an
    // operand at level 2 (all but AND, OR, XOR); it may stand only where
    // that level is open, as in the classic grammar.
    ExprP binarylevel(int level) {
        ExprP a = operand(level);
        for (;;) {
            const char* op = operatorhere();
            if (!op || tokenlevel < level) return a;
            int l = tokenlevel;
            Pos p = cur().pos;
            ++i;
            a = binary(op, p, std::move(a), binarylevel(l + 1));
        }
    }

    // operand = "NOT" level2 | neg
    ExprP operand(int level) {
        if (level <= 2 && isword("NOT")) {
            Deeper d(*this);
            auto e = std::make_unique<Expr>(Expr::Unary, cur().pos);
            e->name = "NOT";
            ++i;
            e->args.push_back(binarylevel(2));
            e->depth = e->args[0]->depth + 1;
            return e;
        }
        return neg();
    }

    // neg = "-" neg | "+" neg | pow; within a power, the exponent's signs
    // stand before a primary alone (power = false).
    ExprP neg(bool power = true) {
        if (isop("-") || isop("+")) {
            Deeper d(*this);
            std::string op = cur().text;
            Pos p = cur().pos;
            ++i;
            ExprP a = neg(power);
            if (is(op, "+")) return a;
            // A negative literal stays a literal.
            if (a->k == Expr::Num) {
                if (a->isint && a->ival != INT32_MIN) {
                    a->ival = -a->ival;
                    a->fval = -a->fval;
                    a->pos = p;
                    return a;
                }
                if (!a->isint) {
                    // The text is the value: "-(-2.5)" is "2.5", never "--2.5".
                    a->fval = -a->fval;
                    a->text = a->text[0] == '-' ? a->text.substr(1) : "-" + a->text;
                    a->pos = p;
                    return a;
                }
            }
            auto e = std::make_unique<Expr>(Expr::Unary, p);
            e->name = "-";
            e->depth = a->depth + 1;
            e->args.push_back(std::move(a));
            return e;
        }
        return power ? pow() : primary();
    }
    // pow = primary { "^" { "-" | "+" } primary }: grouped from the left,
    // 2 ^ 3 ^ 2 being (2 ^ 3) ^ 2, and read in a loop, so that a long chain
    // ends in the length check rather than in deep recursion.
    ExprP pow() {
        ExprP a = primary();
        while (isop("^")) {
            Pos p = cur().pos;
            ++i;
            a = binary("^", p, std::move(a), neg(false));
        }
        return a;
    }

    // commalist = expr { "," expr }
    void commalist(std::vector<ExprP>& args) {
        args.push_back(expr());
        while (isop(",")) {
            ++i;
            args.push_back(expr());
        }
    }

    // arglist = "(" [ commalist ] ")"; of INPUT$ (file), "(" expr "," [ "#" ] expr ")"
    std::vector<ExprP> arglist(bool file = false) {
        std::vector<ExprP> args;
        expectop("(", "'('");
        if (file) {
            args.push_back(expr());
            expectop(",", "',' and a file number");
            args.push_back(filenumber(false, "','"));
        } else if (!isop(")")) {
            commalist(args);
        }
        expectop(")", "')'");
        return args;
    }

    // primary = number | string | name [ "(" args ")" ] | name "." name [ "(" args ")" ] | "(" expr ")"
    ExprP primary() {
        const Token& k = cur();
        if (k.kind == Tok::Number) {
            auto e = std::make_unique<Expr>(Expr::Num, k.pos);
            e->isint = k.isint;
            e->ival = k.ival;
            e->fval = k.fval;
            e->text = k.text;
            e->objkind = k.numkind;
            ++i;
            return e;
        }
        if (k.kind == Tok::String) {
            auto e = std::make_unique<Expr>(Expr::Str, k.pos);
            e->text = k.text;
            ++i;
            return e;
        }
        if (isop("(")) {
            ++i;
            ExprP e = expr();
            expectop(")", "')'");
            return e;
        }
        if (k.kind == Tok::Word) {
            if (k.text[0] == '$') fail(k.pos, "a metacommand stands alone at the start of a line");
            if (k.dot) {
                auto e = std::make_unique<Expr>(Expr::Member, k.pos);
                e->text = k.upper;
                e->objpos = k.pos;
                i += 2;
                if (cur().kind != Tok::Word) failhere("expected a member name after '.'");
                e->name = cur().upper;
                e->pos = cur().pos;
                ++i;
                if (isop("(")) {
                    e->parens = true;
                    e->args = arglist();
                }
                return fields(std::move(e));
            }
            if (isreserved(k.upper)) fail(k.pos, "expected a value before '" + k.text + "'");
            if (is(k.upper, "VARPTR")) {
                // VARPTR(name): the operand is a variable, never a value.
                auto e = std::make_unique<Expr>(Expr::Call, k.pos);
                e->name = k.upper;
                ++i;
                e->parens = true;
                expectop("(", "'(' after VARPTR");
                if (cur().kind != Tok::Word || cur().dot) failhere("VARPTR needs a variable");
                auto v = std::make_unique<Expr>(Expr::Var, cur().pos);
                v->name = cur().upper;
                ++i;
                e->args.push_back(std::move(v));
                expectop(")", "')'");
                return e;
            }
            if (findfunction(k.upper)) {
                auto e = std::make_unique<Expr>(Expr::Call, k.pos);
                e->name = k.upper;
                ++i;
                if (isop("(")) {
                    e->parens = true;
                    e->args = arglist(is(e->name, "INPUT$"));
                }
                return e;
            }
            ++i;
            if (isop("(")) {
                auto e = std::make_unique<Expr>(Expr::Index, k.pos);
                e->name = k.upper;
                e->parens = true;
                e->args = arglist();
                return fields(std::move(e));
            }
            auto e = std::make_unique<Expr>(Expr::Var, k.pos);
            e->name = k.upper;
            return e;
        }
        failhere("expected a value before " + shown());
    }
};

// The statement words. A statement's word is looked up here and its row's
// function parses the rest: adding a statement is a row and a function.
// The rows that start statements come in the order a misspelt word is
// matched against them.
#define R StmtWord::Reserved
#define S StmtWord::Statement
#define F StmtWord::Starts
#define C StmtWord::Closer
#define P(f) &Parser::f
const StmtWord stmtwords[] = {
    {"PRINT", R | F, P(print), Stmt::Print, nullptr},          // stat -> print
    {"CLS", S | F, P(bare), Stmt::Cls, nullptr},               // stat -> bare
    {"COLOR", S | F, P(color), Stmt::Color, nullptr},          // stat -> color
    {"LOCATE", S | F, P(locate), Stmt::Locate, nullptr},       // stat -> locate
    {"INPUT", S | F, P(inputstmt), Stmt::Input, nullptr},      // stat -> inputstat
    {"PAUSE", S | F, P(bare), Stmt::Pause, nullptr},           // stat -> bare
    {"SLEEP", S | F, P(sleep), Stmt::Sleep, nullptr},          // stat -> sleep
    {"END", R | F, P(endstmt), Stmt::End, nullptr},            // stat -> end
    {"IF", R | F, P(ifstmt), Stmt::If, nullptr},               // stat -> if
    {"FOR", R | F, P(forstmt), Stmt::For, nullptr},            // stat -> for
    {"NEXT", R | F | C, nullptr, Stmt::Nop, "NEXT without FOR"},
    {"DO", R | F, P(dostmt), Stmt::Do, nullptr},               // stat -> do
    {"LOOP", R | F | C, nullptr, Stmt::Nop, "LOOP without DO"},
    {"WHILE", R | F, P(whilestmt), Stmt::Do, nullptr},         // stat -> while
    {"WEND", R | F | C, nullptr, Stmt::Nop, "WEND without WHILE"},
    {"GOTO", R | F, P(jump), Stmt::Goto, nullptr},             // stat -> goto
    {"EXIT", R | F, P(exitstmt), Stmt::Exit, nullptr},         // stat -> exit
    {"DEFSTR", R | F, P(defstmt), Stmt::Defstr, nullptr},      // stat -> defstr
    {"DEFINT", R | F, P(defstmt), Stmt::Dim, nullptr},         // stat -> defstr
    {"DEFDBL", R | F, P(defstmt), Stmt::Dim, nullptr},         // stat -> defstr
    {"DEFLNG", R | F, P(defstmt), Stmt::Dim, nullptr},         // stat -> defstr
    {"DEFSNG", R | F, P(defstmt), Stmt::Dim, nullptr},         // stat -> defstr
    {"DIM", R | F, P(dim), Stmt::Dim, nullptr},                // stat -> dim
    {"CHDIR", S | F, P(onearg), Stmt::Chdir, nullptr},         // stat -> onearg
    {"KILL", S | F, P(onearg), Stmt::Kill, nullptr},           // stat -> onearg
    {"SHELL", S | F, P(onearg), Stmt::Shell, nullptr},         // stat -> onearg
    {"ENVIRON", S | F, P(onearg), Stmt::Environ, nullptr},     // stat -> onearg
    {"RANDOMIZE", S | F, P(onearg), Stmt::Randomize, nullptr}, // stat -> onearg
    {"ELSE", R | F | C, nullptr, Stmt::Nop, "ELSE without IF"},
    {"ELSEIF", R | F | C, nullptr, Stmt::Nop, "ELSEIF without IF"},
    {"THEN", R | F, nullptr, Stmt::Nop, "THEN without IF"},
    {"SUB", R | F, P(procdef), Stmt::Proc, nullptr},           // stat -> procdef
    {"FUNCTION", R | F, P(procdef), Stmt::Proc, nullptr},      // stat -> procdef
    {"DECLARE", R | F, P(declare), Stmt::Declare, nullptr},    // stat -> declare
    {"CALL", R | F, P(callstmt), Stmt::Call, nullptr},         // stat -> callstat
    {"SELECT", R | F, P(selectstmt), Stmt::Select, nullptr},   // stat -> select
    {"CASE", R | F | C, nullptr, Stmt::Nop, "CASE without SELECT CASE"},
    {"GOSUB", R | F, P(jump), Stmt::Gosub, nullptr},           // stat -> goto
    {"RETURN", R | F, P(bare), Stmt::Return, nullptr},         // stat -> bare
    {"CONST", R | F, P(constant), Stmt::Const, nullptr},       // stat -> const
    {"REDIM", R | F, P(redim), Stmt::Redim, nullptr},          // stat -> redim
    {"ERASE", R | F, P(erase), Stmt::Erase, nullptr},          // stat -> erase
    {"SWAP", S | F, P(swap), Stmt::Swap, nullptr},             // stat -> swap
    {"LET", S | F, P(let), Stmt::Assign, nullptr},             // stat -> let
    {"LINE", F, P(lineinput), Stmt::LineInput, nullptr},       // stat -> lineinput
    {"BEEP", F, P(bare), Stmt::Beep, nullptr},                 // stat -> bare
    {"STATIC", R | F, P(staticstmt), Stmt::Dim, nullptr},      // stat -> static
    {"SHARED", R | F, P(sharedstmt), Stmt::Dim, nullptr},      // stat -> shared
    {"COMMON", R | F, P(common), Stmt::Dim, nullptr},          // stat -> common
    {"OPTION", R | F, P(option), Stmt::Nop, nullptr},          // stat -> option
    {"ON", R | F, P(onstmt), Stmt::On, nullptr},               // stat -> on
    {"DEF", R | F, P(deffn), Stmt::Proc, nullptr},             // stat -> deffn
    {"DATA", R | F, P(data), Stmt::Data, nullptr},             // stat -> data
    {"READ", F, P(read), Stmt::Read, nullptr},             // stat -> read
    {"RESTORE", F, P(restore), Stmt::Restore, nullptr},    // stat -> restore
    {"STOP", F, P(bare), Stmt::End, nullptr},              // stat -> bare
    {"SYSTEM", F, P(bare), Stmt::End, nullptr},            // stat -> bare
    {"MID$", F, P(midset), Stmt::MidSet, nullptr},             // stat -> midset
    {"SCREEN", F, P(graphics), Stmt::Nop, nullptr},            // stat -> graphics
    {"WIDTH", F, P(graphics), Stmt::Nop, nullptr},             // stat -> graphics
    {"PSET", F, P(graphics), Stmt::Nop, nullptr},              // stat -> graphics
    {"PRESET", F, P(graphics), Stmt::Nop, nullptr},            // stat -> graphics
    {"CIRCLE", F, P(graphics), Stmt::Nop, nullptr},            // stat -> graphics
    {"PAINT", F, P(graphics), Stmt::Nop, nullptr},             // stat -> graphics
    {"DRAW", F, P(graphics), Stmt::Nop, nullptr},              // stat -> graphics
    {"PALETTE", F, P(graphics), Stmt::Nop, nullptr},           // stat -> graphics
    {"SOUND", F, P(graphics), Stmt::Nop, nullptr},             // stat -> graphics
    {"PLAY", F, P(graphics), Stmt::Nop, nullptr},              // stat -> graphics
    {"WRITE", F, P(write), Stmt::Write, nullptr},              // stat -> write
    {"OPEN", F, P(openstmt), Stmt::Open, nullptr},             // stat -> open
    {"CLOSE", F, P(closestmt), Stmt::Close, nullptr},          // stat -> close
    {"GET", F, P(getput), Stmt::Get, nullptr},                 // stat -> getput
    {"PUT", F, P(getput), Stmt::Put, nullptr},                 // stat -> getput
    {"SEEK", S | F, P(seekstmt), Stmt::Seek, nullptr},         // stat -> seek
    {"NAME", F, P(namestmt), Stmt::Name, nullptr},             // stat -> name
    {"MKDIR", F, P(onearg), Stmt::Mkdir, nullptr},             // stat -> onearg
    {"RMDIR", F, P(onearg), Stmt::Rmdir, nullptr},             // stat -> onearg
    {"RESUME", F, P(resumestmt), Stmt::Resume, nullptr},       // stat -> resume
    {"ERROR", F, P(onearg), Stmt::Error, nullptr},             // stat -> onearg
    {"TYPE", F, P(typedecl), Stmt::Nop, nullptr},              // stat -> typedecl
    {"LSET", F, P(lset), Stmt::Assign, nullptr},               // stat -> lset
    {"RSET", F, P(lset), Stmt::Assign, nullptr},               // stat -> lset
    // Words within statements.
    {"TO", R, nullptr, Stmt::Nop, nullptr},
    {"STEP", R, nullptr, Stmt::Nop, nullptr},
    {"UNTIL", R, nullptr, Stmt::Nop, nullptr},
    {"LIB", R, nullptr, Stmt::Nop, nullptr},
    {"ALIAS", R, nullptr, Stmt::Nop, nullptr},
    {"PRESERVE", R, nullptr, Stmt::Nop, nullptr},
    {"AS", R, nullptr, Stmt::Nop, nullptr},
    {"BYVAL", R, nullptr, Stmt::Nop, nullptr},
    {"BYREF", R, nullptr, Stmt::Nop, nullptr},
    {"AND", R, nullptr, Stmt::Nop, nullptr},
    {"OR", R, nullptr, Stmt::Nop, nullptr},
    {"XOR", R, nullptr, Stmt::Nop, nullptr},
    {"NOT", R, nullptr, Stmt::Nop, nullptr},
    {"MOD", R, nullptr, Stmt::Nop, nullptr},
    {"REM", R, nullptr, Stmt::Nop, nullptr},
    // The closers of two words.
    {"END IF", C, nullptr, Stmt::Nop, "END IF without IF"},
    {"END SELECT", C, nullptr, Stmt::Nop, "END SELECT without SELECT CASE"},
    {"END SUB", C, nullptr, Stmt::Nop, "END SUB without SUB"},
    {"END DEF", C, nullptr, Stmt::Nop, "END DEF without DEF"},
    {"END FUNCTION", C, nullptr, Stmt::Nop, "END FUNCTION without FUNCTION"},
    {"END TYPE", C, nullptr, Stmt::Nop, "END TYPE without TYPE"},
    {nullptr, 0, nullptr, Stmt::Nop, nullptr}};
#undef R
#undef S
#undef F
#undef C
#undef P

Reader::Reader(Tokens& toks, const Source& src, Diagnostics& diag, const Outline& outline)
    : parser(new Parser(toks, src, diag, outline)) {}

bool Reader::next(StmtP& s) { return parser->next(s); }

const std::vector<Resource>& Reader::resources() const { return parser->resources; }
int64_t Reader::heap() const { return parser->heap; }

int64_t heapsize(const std::string& text, std::string& why) {
    size_t k = 0;
    int64_t n = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9' && n < ((int64_t)1 << 40)) n = n * 10 + (text[k++] - '0');
    std::string unit = capitals(text.substr(k));
    int64_t scale = unit.empty() ? 1 : is(unit, "K") ? 1024 : is(unit, "M") ? 1 << 20 : is(unit, "G") ? 1 << 30 : 0;
    if (k == 0 || !scale) {
        why = "a heap's size is a whole number of bytes, or of K, M or G: '" + text + "' is none";
        return -1;
    }
    // Whole MiB: the heap's bitmap then covers it to the byte.
    int64_t bytes = (n * scale + (1 << 20) - 1) & ~(int64_t)((1 << 20) - 1);
    if (bytes < (1 << 20) || bytes > heaplimit) {
        why = "a heap's size lies between 1M and " + std::to_string(heaplimit >> 20) + "M";
        return -1;
    }
    return bytes;
}

// A name a procedure or parameter may not take, or "".
static std::string badprocname(const Token& n, const char* what) {
    const std::string& u = n.upper;
    if (isstatement(u) || isreserved(u)) return "'" + n.text + "' is a reserved word and cannot name a " + what;
    if (findfunction(u)) return "'" + n.text + "' is a built-in function and cannot name a " + what;
    if (is(u, "APP") || is(u, "FILEREC")) return "'" + n.text + "' is a built-in object and cannot name a " + what;
    return "";
}

// A type after AS that a parameter or result may have.
static Kind valuekind(const Token& k) {
    Kind kind = k.kind == Tok::Word ? typename_kind(k.upper) : Kind::None;
    return valuekind(kind) ? kind : Kind::None;
}

// name [ LIB "path" [ ALIAS "name" ] ] [ "(" [ param { "," param } ] ")" ] [ AS type ]
// param = [ BYVAL | BYREF ] name [ AS type ]; LIB only after DECLARE.
bool procheader(Tokens& t, size_t& j, Proc& p, bool declare, Pos& ep, std::string& err, const Kind* letters, bool classic) {
    auto fault = [&](Pos at, const std::string& m) {
        ep = at;
        err = m;
        return false;
    };
    auto isword = [&](const char* w) { return t[j].kind == Tok::Word && t[j].upper == w; };
    auto isop = [&](const char* o) { return t[j].kind == Tok::Op && t[j].text == o; };
    const char* word = p.deffn ? "DEF" : p.isfunc ? "FUNCTION" : "SUB";
    const Token& n = t[j];
    if (n.kind != Tok::Word || n.dot) return fault(n.pos, std::string("expected a name after ") + word);
    if (p.deffn && (n.upper.size() < 3 || n.upper.compare(0, 2, "FN") != 0 || n.upper[2] < 'A' || n.upper[2] > 'Z'))
        return fault(n.pos, "the name after DEF starts with FN and a letter");
    // A name's type where it has no suffix: a DEF FN's follows the DEF
    // ranges and the level; a procedure's is INTEGER.
    auto deflt = [&](const std::string& u) {
        Kind k = suffixkind(u);
        if (k != Kind::None) return k;
        if (!p.deffn) return Kind::Int;
        if (letters && u[0] >= 'A' && u[0] <= 'Z' && letters[u[0] - 'A'] != Kind::None) return letters[u[0] - 'A'];
        return classic ? Kind::Sng : Kind::Dbl;
    };
    std::string bad = badprocname(n, "procedure");
    if (!bad.empty()) return fault(n.pos, bad);
    p.name = n.upper;
    p.spelled = n.text;
    p.pos = n.pos;
    ++j;
    bool dollar = p.name.back() == '$';
    if (!p.isfunc && dollar) return fault(p.pos, "a SUB gives no value: its name has no '$'");
    if (!p.isfunc && suffixkind(p.name) != Kind::None) return fault(p.pos, "a SUB gives no value: its name has no type suffix");
    p.result = p.isfunc ? deflt(p.name) : Kind::None;
    if (declare) {
        p.where = Proc::External;
        if (isword("LIB")) {
            ++j;
            if (t[j].kind != Tok::String || t[j].text.empty()) return fault(t[j].pos, "expected the library's path as a text after LIB");
            p.where = Proc::Lib;
            p.lib = t[j].text;
            ++j;
            if (isword("ALIAS")) {
                ++j;
                if (t[j].kind != Tok::String) return fault(t[j].pos, "expected the exported name as a text after ALIAS");
                p.alias = t[j].text;
                for (char c : p.alias)
                    if (!(std::isalnum((unsigned char)c) || c == '_' || c == '.' || c == '@' || c == '$'))
                        return fault(t[j].pos, "an exported name is letters, digits and '_', '.', '@', '$'");
                if (p.alias.empty()) return fault(t[j].pos, "an exported name is letters, digits and '_', '.', '@', '$'");
                ++j;
            }
        }
    }
    if (p.where == Proc::Lib) {
        for (char c : p.spelled)
            if (c == '$') return fault(p.pos, "a library's routine gives an INTEGER: its name has no '$'");
    }
    if (isop("(")) {
        ++j;
        while (!isop(")")) {
            Param a;
            if ((isword("BYVAL") || isword("BYREF")) && !p.deffn) {
                a.byref = isword("BYREF");
                ++j;
            }
            const Token& pn = t[j];
            if (pn.kind != Tok::Word || pn.dot) return fault(pn.pos, "expected a parameter's name");
            bad = badprocname(pn, "parameter");
            if (!bad.empty()) return fault(pn.pos, bad);
            a.name = pn.upper;
            a.spelled = pn.text;
            a.pos = pn.pos;
            ++j;
            if (isop("(") && t[j + 1].kind == Tok::Op && t[j + 1].text == ")") {
                if (a.byref) return fault(a.pos, "an array parameter is passed by reference: it takes no BYREF");
                a.array = true;
                j += 2;
            }
            bool pdollar = a.name.back() == '$';
            a.kind = deflt(a.name);
            if (isword("AS")) {
                ++j;
                Kind k = valuekind(t[j]);
                // Another word names a TYPE, which the check looks up: a
                // record, passed by reference.
                if (k == Kind::None && p.where != Proc::Lib && t[j].kind == Tok::Word && !t[j].dot && !pdollar &&
                    typename_kind(t[j].upper) == Kind::None && !isreserved(t[j].upper) && !isstatement(t[j].upper)) {
                    k = Kind::Rec;
                    a.rec = t[j].upper;
                }
                if (k == Kind::None) return fault(t[j].pos, "a parameter is INTEGER, DOUBLE or STRING");
                if (pdollar && k != Kind::Str) return fault(t[j].pos, "'" + pn.text + "' ends in '$' and so holds text");
                if (suffixkind(a.name) != Kind::None && suffixkind(a.name) != k)
                    return fault(t[j].pos, "'" + pn.text + "' ends in '" + a.name.back() + "' and so is " + kindname(suffixkind(a.name)));
                a.kind = k;
                ++j;
                // A fixed length belongs to the variable: a STRING
                // parameter takes a STRING * n argument's text as it is.
                if (k == Kind::Str && isop("*"))
                    return fault(t[j].pos, "a parameter cannot be a fixed-length text: declare it AS STRING");
            }
            if (a.byref && a.kind != Kind::Int && a.kind != Kind::Rec) return fault(a.pos, "BYREF is for INTEGER parameters");
            if (a.name == p.name) return fault(a.pos, "a parameter cannot have its procedure's name");
            for (const Param& o : p.params)
                if (o.name == a.name) return fault(a.pos, "parameter '" + pn.text + "' is named twice");
            // A module's BYREF parameter takes the variable's address, as
            // the module's own header says; a library's routine takes values.
            if (p.where == Proc::Lib && (a.kind == Kind::Dbl || a.kind == Kind::Sng || a.array || a.byref))
                return fault(a.pos, "a routine outside this program takes 32-bit values: INTEGER or STRING");
            p.params.push_back(a);
            if (isop(",")) {
                ++j;
                continue;
            }
            if (!isop(")")) return fault(t[j].pos, "expected ',' or ')' in the parameter list");
        }
        ++j;
    }
    if (isword("AS") && !p.deffn) {
        if (!p.isfunc) return fault(t[j].pos, "a SUB gives no value and has no type");
        ++j;
        Kind k = valuekind(t[j]);
        // A record goes to a SUB by reference instead, which fills it.
        if (k == Kind::None && t[j].kind == Tok::Word && !t[j].dot && typename_kind(t[j].upper) == Kind::None &&
            !isreserved(t[j].upper) && !isstatement(t[j].upper))
            return fault(t[j].pos, "a FUNCTION gives a number or a text, not a record: pass the record to a SUB to fill it");
        if (k == Kind::None) return fault(t[j].pos, "a FUNCTION gives an INTEGER, a DOUBLE or a STRING");
        if (dollar && k != Kind::Str) return fault(t[j].pos, "'" + p.spelled + "' ends in '$' and so gives text");
        if (suffixkind(p.name) != Kind::None && suffixkind(p.name) != k)
            return fault(t[j].pos, "'" + p.spelled + "' ends in '" + p.name.back() + "' and so gives " + kindname(suffixkind(p.name)));
        p.result = k;
        ++j;
        if (k == Kind::Str && isop("*")) return fault(t[j].pos, "a FUNCTION gives a STRING, not a fixed-length text");
    }
    if (p.where == Proc::Lib && p.isfunc && p.result != Kind::Int)
        return fault(p.pos, "a routine outside this program gives an INTEGER");
    // SUB name (...) STATIC: its variables kept from call to call.
    if (!declare && isword("STATIC")) {
        p.allstatic = true;
        ++j;
    }
    return true;
}

// A DECLARE without LIB whose procedure is not in the source: a module's,
// which takes and gives 32-bit values only.
bool outsideheader(const Proc& p, Pos& ep, std::string& err) {
    for (const Param& a : p.params)
        if (a.kind == Kind::Dbl || a.kind == Kind::Sng || a.kind == Kind::Rec || a.array) {
            ep = a.pos;
            err = "a routine outside this program takes 32-bit values: INTEGER or STRING";
            return false;
        }
    if (p.isfunc && p.result != Kind::Int) {
        ep = p.pos;
        err = "a routine outside this program gives an INTEGER";
        return false;
    }
    return true;
}

// Where a forward DECLARE and the definition of its procedure disagree,
// what differs; "" when they agree.
std::string headerdiffers(const Proc& d, const Proc& p) {
    const char* word = p.isfunc ? "FUNCTION" : "SUB";
    if (d.isfunc != p.isfunc) return std::string("it is defined as a ") + word;
    if (d.params.size() != p.params.size())
        return std::string("the ") + word + " takes " + std::to_string(p.params.size()) + " parameter" +
               (p.params.size() == 1 ? "" : "s") + ", not " + std::to_string(d.params.size());
    for (size_t i = 0; i < p.params.size(); ++i) {
        const Param& a = d.params[i];
        const Param& b = p.params[i];
        auto what = [](const Param& q) {
            return std::string(q.byref ? "BYREF " : "") + (q.kind == Kind::Rec ? q.rec : std::string(kindname(q.kind))) +
                   (q.array ? " array" : "");
        };
        if (a.kind != b.kind || a.byref != b.byref || a.array != b.array || a.rec != b.rec)
            return "parameter " + std::to_string(i + 1) + " is " + what(b) + " in the " + word + ", not " + what(a);
    }
    if (p.isfunc && d.result != p.result) return std::string("the FUNCTION gives ") + kindname(p.result) + ", not " + kindname(d.result);
    return "";
}

// TYPE name ... END TYPE, from its name on: the fields in order, packed.
bool typeblock(Tokens& t, size_t& j, const std::map<std::string, RecType>& known, RecType& r, Diagnostics* diag) {
    bool ok = true;
    int faulty = 0;  // the last line with its fault reported
    auto fault = [&](Pos at, const std::string& m) {
        // Each line of the block has a fault of its own.
        if (diag && at.line != faulty) {
            diag->stmtmark = -1;
            diag->error(at, m);
            faulty = at.line;
        }
        ok = false;
    };
    auto isop = [&](const char* o) { return t[j].kind == Tok::Op && t[j].text == o; };
    auto eol = [&]() { return t[j].kind == Tok::Eol || t[j].kind == Tok::End; };
    auto skipline = [&]() {
        while (!eol()) ++j;
    };
    const Token& n = t[j];
    Pos typepos = n.pos;
    if (n.kind != Tok::Word || n.dot) {
        fault(n.pos, "expected a name after TYPE");
    } else {
        std::string bad = badprocname(n, "TYPE");
        if (bad.empty() && (typename_kind(n.upper) != Kind::None || is(n.upper, "LONG") || is(n.upper, "SINGLE")))
            bad = "'" + n.text + "' is a type already";
        if (bad.empty() && n.upper.back() == '$') bad = "a TYPE's name has no '$'";
        if (!bad.empty()) fault(n.pos, bad);
        r.name = n.upper;
        r.spelled = n.text;
        r.pos = n.pos;
        ++j;
    }
    if (!eol()) fault(t[j].pos, "expected the end of the line after the TYPE's name");
    skipline();
    for (;;) {
        while (t[j].kind == Tok::Eol || isop(":")) ++j;
        const Token& f = t[j];
        if (f.kind == Tok::End) {
            fault(typepos, "TYPE without END TYPE");
            break;
        }
        if (f.kind == Tok::Word && is(f.upper, "END") && t[j + 1].kind == Tok::Word && is(t[j + 1].upper, "TYPE")) {
            if (r.fields.empty() && ok) fault(f.pos, "a TYPE has at least one field");
            j += 2;
            break;
        }
        if (f.kind == Tok::Error) {
            ok = false;  // the lexer has said why
            skipline();
            continue;
        }
        RecField field;
        if (f.kind != Tok::Word || f.dot || isreserved(f.upper)) {
            fault(f.pos, "expected a field's name and AS, or END TYPE");
            skipline();
            continue;
        }
        if (f.upper.back() == '$') {
            fault(f.pos, "a field's name has no '$': its type is written after AS");
            skipline();
            continue;
        }
        field.name = f.upper;
        field.pos = f.pos;
        if (r.field(field.name)) {
            fault(f.pos, "field '" + f.text + "' is named twice");
            skipline();
            continue;
        }
        ++j;
        if (!(t[j].kind == Tok::Word && is(t[j].upper, "AS"))) {
            fault(t[j].pos, "expected AS and the field's type");
            skipline();
            continue;
        }
        ++j;
        const Token& ty = t[j];
        const std::string u = ty.kind == Tok::Word ? ty.upper : "";
        if (is(u, "INTEGER") || is(u, "LONG")) {
            field.kind = Kind::Int;
            field.size = 4;
        } else if (is(u, "SINGLE") || is(u, "DOUBLE")) {
            field.kind = is(u, "SINGLE") ? Kind::Sng : Kind::Dbl;
            field.size = is(u, "SINGLE") ? 4 : 8;
        } else if (is(u, "STRING")) {
            ++j;
            if (!isop("*")) {
                fault(ty.pos, "a TYPE's text has a fixed length: STRING * n");
                skipline();
                continue;
            }
            ++j;
            if (t[j].kind != Tok::Number || !t[j].isint || t[j].ival < 1 || t[j].ival > 32767) {
                fault(t[j].pos, "expected the text's length, 1 to 32767, after STRING *");
                skipline();
                continue;
            }
            field.kind = Kind::Fix;
            field.size = t[j].ival;
        } else {
            auto it = u.empty() ? known.end() : known.find(u);
            // Only a TYPE defined before this one: none can hold itself.
            if (it == known.end() || it->second.pos.line >= typepos.line) {
                fault(ty.pos, ty.kind == Tok::Word ? "unknown type '" + ty.text + "'" : "expected the field's type after AS");
                skipline();
                continue;
            }
            field.kind = Kind::Rec;
            field.rec = u;
            field.size = it->second.size;
        }
        ++j;
        if (!eol()) {
            fault(t[j].pos, "expected the end of the line after the field's type");
            skipline();
        }
        field.offset = r.size;
        if (r.size > 0x7FFFFFFF / 2 - field.size) {
            fault(field.pos, "the TYPE is too large");
            continue;
        }
        r.size += field.size;
        r.fields.push_back(field);
    }
    return ok;
}

// The declarations, labels, GOTO targets and resources, from the tokens
// alone: at the start of a statement, DEFSTR, DEFINT, DEFDBL and DIM lists,
// a line-start "word:", GOTO word and $RESOURCE name. Faults are left to the
// parser, which reads the source again.
Outline outline(const Source& src) {
    Outline o;
    o.classic = src.classic;
    Diagnostics quiet;
    quiet.src = &src;
    Tokens t(src, quiet);
    bool start = true, linestart = true;
    bool constlist = false;  // within a CONST statement
    // Declarations, labels and jumps belong to the procedure they stand in.
    Proc* in = nullptr;
    Proc spare;  // a procedure defined twice reads into this
    // What a DEF FN declares is the main program's; its labels are its own.
    auto decls = [&]() -> std::vector<std::pair<std::string, Kind>>& { return in && !in->deffn ? in->decls : o.decls; };
    Kind letters[26] = {};  // the DEF ranges so far, for the types of DEF FN
    for (size_t j = 0; t[j].kind != Tok::End;) {
        const Token& k = t[j];
        if (k.kind == Tok::Eol || (k.kind == Tok::Op && is(k.text, ":")) ||
            (k.kind == Tok::Word && (is(k.upper, "THEN") || is(k.upper, "ELSE")))) {
            linestart = k.kind == Tok::Eol;
            start = true;
            constlist = false;
            ++j;
            continue;
        }
        if (k.kind == Tok::Word && !k.dot && is(k.upper, "ERL") && !(j > 0 && t[j - 1].kind == Tok::Op && is(t[j - 1].text, ".")))
            o.erl = true;
        // TAB( or SPC( anywhere: the output keeps its column.
        if (k.kind == Tok::Word && (is(k.upper, "TAB") || is(k.upper, "SPC")) && t[j + 1].kind == Tok::Op &&
            is(t[j + 1].text, "("))
            o.columns = true;
        // A line's number is its label; after THEN or ELSE, a jump.
        if (start && k.kind == Tok::Number) {
            if (linestart) (in ? in->labels : o.labels).insert(k.text);
            else if (j > 0 && t[j - 1].kind == Tok::Word) (in ? in->gotos : o.gotos).insert(k.text);
            linestart = false;
            ++j;
            continue;
        }
        if (k.kind == Tok::Word && (is(k.upper, "GOTO") || is(k.upper, "GOSUB"))) {
            // GOTO a, and ON n GOTO a, b, c.
            size_t m = j + 1;
            while (t[m].kind == Tok::Word || t[m].kind == Tok::Number) {
                (in ? in->gotos : o.gotos).insert(t[m].kind == Tok::Word ? t[m].upper : t[m].text);
                if (!(t[m + 1].kind == Tok::Op && is(t[m + 1].text, ","))) break;
                m += 2;
            }
        }
        if (start && k.kind == Tok::Word) {
            const std::string u = k.upper;
            if (linestart && !k.dot && t[j + 1].kind == Tok::Op && is(t[j + 1].text, ":") && !labelword(u)) {
                (in ? in->labels : o.labels).insert(u);
                j += 2;
                linestart = false;
                continue;
            }
            if (linestart && is(u, "$RESOURCE") && t[j + 1].kind == Tok::Word) {
                o.resources.emplace(t[j + 1].upper, t[j + 1].text);
            } else if (is(u, "TYPE") && !in && t[j + 1].kind == Tok::Word && !t[j + 1].dot) {
                // A TYPE's layout, for the declarations that name it.
                RecType r;
                ++j;
                typeblock(t, j, o.types, r, nullptr);
                if (!r.name.empty()) o.types.emplace(r.name, r);
                start = linestart = false;
                continue;
            } else if ((is(u, "SUB") || is(u, "FUNCTION") || is(u, "DECLARE")) && !in) {
                Proc p;
                size_t k = j + 1;
                if (is(u, "DECLARE")) {
                    p.isfunc = t[k].kind == Tok::Word && is(t[k].upper, "FUNCTION");
                    ++k;
                } else {
                    p.isfunc = is(u, "FUNCTION");
                }
                Pos ep;
                std::string err;
                bool ok = procheader(t, k, p, is(u, "DECLARE"), ep, err);
                if (!is(u, "DECLARE")) {
                    auto [it, fresh] = o.procs.emplace(p.name, p);
                    // A forward DECLARE gives way to the definition.
                    if (!fresh && ok && it->second.where == Proc::External) {
                        it->second = p;
                        fresh = true;
                    }
                    in = ok && fresh ? &it->second : &spare;
                    if (!ok && fresh) o.procs.erase(it);
                } else if (ok) {
                    o.procs.emplace(p.name, p);
                }
                // A faulty header is the parser's to report; the next
                // statement may still be read ahead.
                j = ok ? k : j + 1;
                start = linestart = false;
                continue;
            } else if (is(u, "DEF") && !in && t[j + 1].kind == Tok::Word) {
                Proc p;
                p.isfunc = p.deffn = true;
                size_t k = j + 1;
                Pos ep;
                std::string err;
                bool ok = procheader(t, k, p, false, ep, err, letters, o.classic);
                bool fresh = false;
                Proc* made = &spare;
                if (ok) {
                    auto it = o.procs.emplace(p.name, p);
                    fresh = it.second;
                    if (fresh) made = &it.first->second;
                }
                if (!fresh) {
                    spare = Proc{};
                    spare.deffn = true;
                }
                // A one-line DEF FN has '=' after its header; a faulty
                // header's line is passed, looking for one.
                bool oneline = ok && t[k].kind == Tok::Op && is(t[k].text, "=");
                if (!ok)
                    for (k = j + 1; t[k].kind != Tok::Eol && t[k].kind != Tok::End; ++k)
                        oneline = oneline || (t[k].kind == Tok::Op && is(t[k].text, "="));
                // The body of a multi-line one, up to END DEF.
                if (!oneline) in = made;
                j = k;
                start = linestart = false;
                continue;
            } else if (is(u, "END") && in && in->deffn && t[j + 1].kind == Tok::Word && is(t[j + 1].upper, "DEF")) {
                in = nullptr;
                spare = Proc{};
                j += 2;
                start = linestart = false;
                continue;
            } else if (is(u, "END") && in && t[j + 1].kind == Tok::Word &&
                       (is(t[j + 1].upper, "SUB") || is(t[j + 1].upper, "FUNCTION"))) {
                in = nullptr;
                spare = Proc{};
                j += 2;
                start = linestart = false;
                continue;
            } else if (is(u, "SHARED") && in) {
                // A procedure's SHARED names: the main program's variables.
                for (++j; t[j].kind == Tok::Word && !t[j].dot;) {
                    in->shared.insert(t[j].upper);
                    ++j;
                    while (t[j].kind != Tok::End && t[j].kind != Tok::Eol && !(t[j].kind == Tok::Op && (is(t[j].text, ",") || is(t[j].text, ":"))))
                        ++j;
                    if (!(t[j].kind == Tok::Op && is(t[j].text, ","))) break;
                    ++j;
                }
                start = linestart = false;
                continue;
            } else if (is(u, "OPEN")) {
                o.filenums = true;
            } else if ((is(u, "ON") && t[j + 1].kind == Tok::Word && is(t[j + 1].upper, "ERROR")) || is(u, "RESUME")) {
                // ON ERROR GOTO and RESUME: the body keeps a trap record,
                // and their labels are jumped to (ON ERROR GOTO's through
                // the GOTO above).
                (in ? in->traps : o.traps) = true;
                o.anytraps = o.anytraps || is(u, "ON");
                if (is(u, "RESUME") && t[j + 1].kind == Tok::Word && !is(t[j + 1].upper, "NEXT"))
                    (in ? in->gotos : o.gotos).insert(t[j + 1].upper);
                else if (is(u, "RESUME") && t[j + 1].kind == Tok::Number)
                    (in ? in->gotos : o.gotos).insert(t[j + 1].text);
            } else if (is(u, "DEFSTR") || is(u, "DEFINT") || is(u, "DEFDBL") || is(u, "DEFLNG") || is(u, "DEFSNG") ||
                       is(u, "DIM") || is(u, "REDIM") || (is(u, "STATIC") && in) || (is(u, "COMMON") && !in)) {
                const bool keep = is(u, "STATIC");
                bool dim = is(u, "DIM") || is(u, "REDIM") || keep || is(u, "COMMON");
                Kind kind = dim ? Kind::Int : Parser::defkind(u);
                ++j;
                bool shared = t[j].kind == Tok::Word && is(t[j].upper, "SHARED") && (is(u, "DIM") || is(u, "COMMON"));
                if (shared) ++j;
                // The names this statement declares, for SHARED and STATIC.
                auto named = [&](const std::string& n) {
                    if (shared && !in) o.shared.insert(n);
                    if (keep) in->statics.insert(n);
                };
                // DEFINT A-Z names letters, no variables.
                if (!dim) {
                    size_t m = j;
                    while (t[m].kind != Tok::Eol && t[m].kind != Tok::End && !(t[m].kind == Tok::Op && is(t[m].text, ":")) &&
                           !(t[m].kind == Tok::Op && is(t[m].text, "-")))
                        ++m;
                    if (o.classic || (t[m].kind == Tok::Op && is(t[m].text, "-"))) {
                        for (size_t r = j; t[r].kind == Tok::Word && t[r].upper.size() == 1;) {
                            char a = t[r].upper[0], z = a;
                            ++r;
                            if (t[r].kind == Tok::Op && is(t[r].text, "-") && t[r + 1].kind == Tok::Word && t[r + 1].upper.size() == 1) {
                                z = t[r + 1].upper[0];
                                r += 2;
                            }
                            for (char c = a; c >= 'A' && c <= z && c <= 'Z'; ++c) letters[c - 'A'] = kind;
                            if (!(t[r].kind == Tok::Op && is(t[r].text, ","))) break;
                            ++r;
                        }
                        // The range statement ends at the '-' found, or its end.
                        j = m;
                        start = linestart = false;
                        continue;
                    }
                }
                if (is(u, "REDIM") && t[j].kind == Tok::Word && is(t[j].upper, "PRESERVE")) ++j;
                while (t[j].kind == Tok::Word && !t[j].dot) {
                    std::string name = t[j].upper;
                    named(name);
                    ++j;
                    if (dim && t[j].kind == Tok::Op && is(t[j].text, "(")) {
                        // An array: its dimensions are the commas at the
                        // parentheses' own level, plus one.
                        ArrayDecl a;
                        a.kind = suffixkind(name);
                        // Without a suffix: INTEGER, or in the classic level the
                        // DEF range's type, SINGLE without one (as the checker says).
                        if (a.kind == Kind::None) a.kind = !o.classic ? Kind::Int : letters[name[0] - 'A'] != Kind::None ? letters[name[0] - 'A'] : Kind::Sng;
                        int level = 0;
                        for (; t[j].kind != Tok::End && t[j].kind != Tok::Eol; ++j) {
                            if (t[j].kind != Tok::Op) continue;
                            if (is(t[j].text, "(")) ++level;
                            else if (is(t[j].text, ")") && --level == 0) break;
                            else if (is(t[j].text, ",") && level == 1) ++a.dims;
                        }
                        if (t[j].kind != Tok::Op) break;
                        ++j;
                        if (t[j].kind == Tok::Word && is(t[j].upper, "AS") && t[j + 1].kind == Tok::Word) {
                            a.kind = typename_kind(t[j + 1].upper);
                            j += 2;
                        }
                        (in && !in->deffn ? (is(u, "REDIM") ? in->redims : in->arrays) : o.arrays).emplace(name, a);
                        if (!(t[j].kind == Tok::Op && is(t[j].text, ","))) break;
                        ++j;
                        continue;
                    }
                    if (dim) {
                        if (t[j].kind == Tok::Word && is(t[j].upper, "AS") && t[j + 1].kind == Tok::Word) {
                            kind = typename_kind(t[j + 1].upper);
                            j += 2;
                        } else if (suffixkind(name) != Kind::None) {
                            kind = suffixkind(name);
                        } else {
                            break;
                        }
                    }
                    decls().emplace_back(name, kind);
                    if (!(t[j].kind == Tok::Op && is(t[j].text, ","))) break;
                    ++j;
                }
                start = linestart = false;
                continue;
            }
        }
        // A text name the main body uses is the main program's, wherever
        // a procedure stands that uses it too; a name CONST defines is not.
        if ((!in || in->deffn) && k.kind == Tok::Word && k.upper.size() > 1 && k.upper.back() == '$' && k.text[0] != '$' &&
            !(j > 0 && t[j - 1].kind == Tok::Op && is(t[j - 1].text, "."))) {
            bool defined = j > 0 && t[j + 1].kind == Tok::Op && is(t[j + 1].text, "=") &&
                           ((t[j - 1].kind == Tok::Word && is(t[j - 1].upper, "CONST")) ||
                            (constlist && t[j - 1].kind == Tok::Op && is(t[j - 1].text, ",")));
            if (defined) o.consts.insert(k.upper);
            else o.texts.insert(k.upper);
        }
        if (start && k.kind == Tok::Word && is(k.upper, "CONST")) constlist = true;
        start = linestart = false;
        ++j;
    }
    // A line-start "name:" that names a procedure is a call.
    auto calls = [&](std::set<std::string>& labels) {
        for (auto it = labels.begin(); it != labels.end();) it = o.procs.count(*it) ? labels.erase(it) : std::next(it);
    };
    calls(o.labels);
    for (auto& [name, p] : o.procs) calls(p.labels);
    // A DEF FN's name is no text variable, though the main body uses it.
    for (auto& [name, p] : o.procs)
        if (p.deffn) o.texts.erase(name);
    return o;
}
