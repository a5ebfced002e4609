// Emitter: the checked tree as C++ that calls the runtime the way a
// program written by hand against it does. Every variable is a static of
// the file, so jumps may go anywhere in the main body; every statement
// carries a #line to its source line.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "tarnquil.h"

namespace {

// A name's type suffix as C++ can spell it: "$i" for '%', "$l" for '&',
// "$s" for '!', "$d" for '#' ("$a" for the '~' of a classic twin); '$' stands only at a name's end, so no name
// of the source makes the same.
std::string mangle(const std::string& s) {
    std::string m;
    for (char c : s) {
        if (c == '%') m += "$i";
        else if (c == '&') m += "$l";
        else if (c == '!') m += "$s";
        else if (c == '#') m += "$d";
        else if (c == '~') m += "$a";  // the classic array beside a plain variable
        else m += c;
    }
    return m;
}

std::string lower(const std::string& s) {
    std::string l = s;
    for (char& c : l)
        if (c >= 'A' && c <= 'Z') c = (char)(c + 32);
    return l;
}

// A C++ string literal holding exactly these bytes.
std::string cpplit(const std::string& bytes) {
    std::string out = "\"";
    bool lastoctal = false;
    for (unsigned char c : bytes) {
        bool digit = c >= '0' && c <= '9';
        if (lastoctal && digit) out += "\" \"";  // an octal escape must not swallow a digit
        lastoctal = false;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += (char)c;
        } else if (c == '?') {
            out += "\\?";  // no trigraphs
        } else if (c >= 32 && c < 127) {
            out += (char)c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%o", c);
            out += buf;
            lastoctal = true;
        }
    }
    return out + "\"";
}

// A file name inside a C++ string (or, with cpp false, an assembler one):
// no byte of it can end the string or the line, or form a trigraph.
std::string quotepath(const std::string& p, bool cpp = true) {
    std::string out;
    for (unsigned char c : p) {
        if (c == '"' || c == '\\' || (c == '?' && cpp)) {
            out += '\\';
            out += (char)c;
        } else if (c < 32 || c == 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += (char)c;
        }
    }
    return out;
}

}  // namespace

struct Emitter {
    const Checked& c;
    const Outline& outline;
    const EmitOptions& opt;
    std::set<std::string> includes;
    bool opensfiles = false;  // an OPEN stands somewhere: files by number may hold written bytes
    std::string decls;  // hidden statics
    std::string body;
    int hidden = 0;
    int depth = 1;
    bool sharedconcat = true;  // the evaluation unit has at most one concatenation
    std::set<std::string> gotos;
    std::set<int> exits;
    // The procedures' definitions, each with the statics of its own
    // (hidden ones and its GOSUB stack) and where its body starts: at the
    // end they are made either static or, per call, locals of the body.
    struct ProcText {
        const Proc* p;
        std::string text, statics;
        size_t start;
    };
    std::vector<ProcText> procs;
    const Proc* cur = nullptr;    // the procedure being translated
    // The main body has a FOR or DO loop of its own: where such a program
    // spends its time, so main() is made for speed.
    bool mainloop = false;
    // Arrays some DIM or REDIM gives a lower bound other than 0, and those
    // passed to a procedure's array parameter, which may: the others'
    // elements are found without reading the bound.
    std::set<std::string> lowered;

    // Error trapping, per body (the main body or a procedure) that has ON
    // ERROR or RESUME: its record, the number of each statement, stored
    // before it runs, and a label before and after it, where RESUME and
    // RESUME NEXT go on.
    struct Trap {
        bool on = false;         // the body keeps a record
        int stmts = 0;           // statements numbered so far
        int here = -1;           // the statement being translated
    } trap;

    Emitter(const Checked& ch, const Outline& ol, const EmitOptions& o) : c(ch), outline(ol), opt(o), gotos(ol.gotos) {
        quotedsource = " \"" + quotepath(opt.sourcepath) + "\"\n";
        // The translation runs to about five times the source.
        body.reserve(opt.sourcesize * 6);
        includes.insert("core/app.h");
        includes.insert("core/numbers.h");
        if (outline.traps) trapenter();
    }

    // The record of a body that traps errors, made on entry: an error the
    // handler takes comes back through trapsave and jumps to it.
    void trapenter() {
        includes.insert("errors/errtrap.h");
        trap = Trap{};
        trap.on = true;
        line("ErrTrap tqT;");
        line("trapenter(&tqT);");
        line("if (trapsave(tqT.ctx)) goto *tqT.handler;");
    }

    // After the body's last statement: the record unlinked, and where
    // RESUME and RESUME NEXT jump through the failed statement's number.
    std::string trapdispatch() {
        std::string out;
        auto table = [&](const char* label, const char* at) {
            out += std::string(label) + ": __attribute__((unused));\n{\n    static void* const tqJ[] = {";
            for (int k = 0; k < trap.stmts; ++k) out += (k ? ", &&" : "&&") + std::string(at) + std::to_string(k);
            out += "};\n    goto *tqJ[tqT.errstmt];\n}\n";
        };
        // Both tables, so that every statement's labels are used.
        table("tqRA", "tqS");
        table("tqRN", "tqN");
        return out;
    }

    // A variable by its key: "NAME" in the main body, "PROC.NAME" a
    // procedure's own, "PROC." a FUNCTION's result, "PROC.*NAME" a BYREF
    // parameter, which is read and written through the address it holds.
    std::string var(const std::string& key) {
        size_t dot = key.find('.');
        if (dot != std::string::npos && dot + 1 < key.size() && key[dot + 1] == '*')
            return "(*(int32_t*)(uintptr_t)" + slot(key) + ")";
        // An array parameter holds the array record's address.
        if (dot != std::string::npos && dot + 1 < key.size() && key[dot + 1] == '@') return "(*" + slot(key) + ")";
        return slot(key);
    }
    // A procedure's variable itself, a BYREF parameter's address included.
    static std::string slot(const std::string& key) {
        size_t dot = key.find('.');
        if (dot == std::string::npos) return "v_" + lower(mangle(key));
        if (dot + 1 == key.size()) return "r_" + lower(mangle(key.substr(0, dot)));
        size_t at = key[dot + 1] == '*' || key[dot + 1] == '@' ? dot + 2 : dot + 1;
        return "l_" + lower(mangle(key.substr(0, dot))) + "$" + lower(mangle(key.substr(at)));
    }
    std::string key(const std::string& name) const { return cur ? cur->name + "." + name : name; }

    // A procedure as C++ names it.
    std::string procname(const Proc& p) {
        if (p.where == Proc::Lib) return "tqL_" + p.spelled;
        // Outside procedures keep their own symbol (an asm label) under a
        // C++ name of ours, which no runtime header can have declared.
        if (p.where == Proc::External || opt.module) return "tqE_" + p.spelled;
        return "p_" + lower(mangle(p.name));
    }

    // A node this emitter has no case for: the parser or the check made
    // something new that was never taught here.
    [[noreturn]] void internal(Pos p, const std::string& what) { internalerror(opt.sourcepath, p, what); }

    // A variable of the translation's own: a procedure's are its own, made
    // per call with its other variables where the procedure is so made.
    std::string prochidden;
    void hiddenvar(const std::string& type, const std::string& n) {
        (cur ? prochidden : decls) += "static " + type + " " + n + ";\n";
    }

    std::string newhidden(const std::string& type) {
        std::string n = "tqH" + std::to_string(++hidden);
        hiddenvar(type, n);
        return n;
    }

    void line(const std::string& s) {
        body.append((size_t)depth * 4, ' ');
        body += s;
        body += '\n';
    }
    std::string quotedsource;  // the source's name as #line takes it
    void lineno(Pos p) {
        body += "#line ";
        body += std::to_string(p.line);
        body += quotedsource;
    }

    // ------------------------------------------------------------ values

    std::string intlit(int32_t v) {
        if (v == INT32_MIN) return "(-2147483647 - 1)";
        if (v < 0) return "(" + std::to_string(v) + ")";
        return std::to_string(v);
    }

    // A numeric expression in its own C++ type: int32_t, uint32_t,
    // int64_t or long double.
    std::string num(const Expr& e) {
        switch (e.k) {
            case Expr::Num:
                if (e.isint) return intlit(e.ival);
                // A constant's folded value keeps all its bits (its text
                // ends in L).
                if (e.text.back() == 'L') return "(" + e.text + ")";
                // A fractional literal is the DOUBLE nearest to it, so that
                // a DOUBLE variable holding it compares equal to it.
                if (e.text.find('.') != std::string::npos) return "((long double)" + e.text + ")";
                // A whole number too large for 32 bits is floating too.
                return "(" + e.text + ".0L)";
            case Expr::Var: return e.ty == Ty::Float ? "(long double)" + var(e.name) : var(e.name);
            case Expr::Call: return call(e);
            case Expr::Member: return member(e.text, e.name, e.objkind, e.args, e.pos);
            case Expr::Unary:
                if (is(e.name, "NOT")) {
                    const Expr& a = *e.args[0];
                    // The classic NOT is bitwise: NOT 0 is -1, true.
                    if (opt.classic) return "(~" + i32(a) + ")";
                    if (a.ty == Ty::Float) return "(int32_t)(fround(" + num(a) + ") == 0)";
                    return "(int32_t)(" + num(a) + " == 0)";
                }
                if (e.ty == Ty::Long) return "(-(int64_t)" + num(*e.args[0]) + ")";
                return "(-" + f80(*e.args[0]) + ")";
            case Expr::Binary: return binary(e);
            case Expr::Proc: return e.ty == Ty::Float ? "(long double)" + proccall(e.name, e.args) : proccall(e.name, e.args);
            case Expr::Index: return e.ty == Ty::Float ? "(long double)" + place(e) : place(e);
            case Expr::Field: return e.ty == Ty::Float ? "(long double)" + place(e) : place(e);
            case Expr::Str:
            case Expr::Concat: break;
        }
        internal(e.pos, "a text where a number belongs");
    }

    // ------------------------------------------------------------ arrays

    // The checked address of an array element, as a char*: records and
    // fixed texts, whose elements have no C++ type of their own.
    std::string element(const Expr& e) {
        includes.insert("core/arrays.h");
        std::string a = "&" + var(e.name);
        // A single index that is an INTEGER variable is read where it lies.
        const Expr& first = *e.args[0];
        if (e.args.size() == 1 && first.k == Expr::Var && first.ty == Ty::Int && first.name.find('*') == std::string::npos)
            return "arrayelement(" + a + ", &" + var(first.name) + ")";
        std::string idx;
        for (const ExprP& i : e.args) idx += (idx.empty() ? "" : ", ") + i32(*i);
        return "arrayelement(" + a + ", Indexes<" + std::to_string(e.args.size()) + ">{{" + idx + "}}.at)";
    }

    // A variable or an array element as a C++ lvalue of its own type. An
    // element is computed in line from the array's record, with the same
    // checks and the same error as the runtime's element routine.
    std::string place(const Expr& e) {
        if (e.k == Expr::Var) return var(e.name);
        if (e.k == Expr::Field) {
            includes.insert("core/records.h");
            const char* view = e.objkind == Kind::Int ? "recint" : e.objkind == Kind::Sng ? "recsingle" : "recdouble";
            return std::string("(*(") + view + "*)" + recaddr(e) + ")";
        }
        includes.insert("core/arrays.h");
        const char* type = ctype(e.objkind);
        std::string idx;
        for (const ExprP& i : e.args) idx += (idx.empty() ? "" : ", ") + i32(*i);
        if (e.args.size() > 1) idx = "Indexes<" + std::to_string(e.args.size()) + ">{{" + idx + "}}";
        return std::string("arrayat<") + type + ">(&" + var(e.name) + ", " + idx + ")";
    }

    static int32_t elementsize(Kind k) { return k == Kind::Str ? 28 : k == Kind::Dbl ? 8 : 4; }

    // A number or text variable's C++ type, as it is stored.
    static const char* ctype(Kind k) {
        return k == Kind::Dbl ? "double" : k == Kind::Sng ? "float" : k == Kind::Str ? "Descriptor" : "int32_t";
    }
    // A value converted to the C++ type of a kind of number.
    std::string store(Kind k, const Expr& v) {
        if (k == Kind::Int) return i32(v);
        if (k == Kind::Dbl) return "(double)" + f80(v);
        return single(f80(v));
    }
    // A floating value as a SINGLE holds it, rounded where it is stored.
    std::string single(const std::string& x) {
        includes.insert("core/numbers.h");
        return "fsingle(" + x + ")";
    }

    // ------------------------------------------------------------ records

    // The bytes of a record or a fixed text: of a variable, an element, a field.
    int32_t bytes(const Variable& v) const {
        if (v.kind == Kind::Rec) return outline.type(v.rec)->size;
        if (v.kind == Kind::Fix) return v.fixed;
        return elementsize(v.kind);
    }
    const RecField& field(const Expr& e) const {
        const RecType* r = outline.type(e.args[0]->text);
        const RecField* f = r ? r->field(e.name) : nullptr;
        if (!f) internalerror(opt.sourcepath, e.pos, "a field of no known TYPE");
        return *f;
    }
    int32_t recwidth(const Expr& e) const {
        if (e.k == Expr::Field) return e.name.empty() ? recwidth(*e.args[0]) : field(e).size;
        const Variable* v = c.find(e.name);
        if (!v) internalerror(opt.sourcepath, e.pos, "a place of no known variable");
        return bytes(*v);
    }

    // The first byte of a place, as an unsigned char*.
    std::string recaddr(const Expr& e) {
        includes.insert("core/records.h");
        if (e.k == Expr::Field) {
            if (e.name.empty()) return recaddr(*e.args[0]);
            int32_t at = field(e).offset;
            std::string base = recaddr(*e.args[0]);
            return at ? "(" + base + " + " + std::to_string(at) + ")" : base;
        }
        const Variable* v = c.find(e.name);
        bool stored = v && (v->kind == Kind::Rec || v->kind == Kind::Fix);
        if (e.k == Expr::Index) return "(unsigned char*)" + (stored ? element(e) : "&" + place(e));
        // A record parameter holds the record's address.
        if (stored) return slot(e.name);
        return "(unsigned char*)&" + var(e.name);
    }

    // DIM and REDIM of one array: the bounds, then the buffer. DIM and REDIM
    // give every element zero (an empty text) even when the buffer is kept;
    // a PRESERVE that grows zeroes what it adds.
    void dimension(const std::string& name, Kind kind, const std::vector<ExprP>& bounds, bool preserve, int32_t size = 0) {
        includes.insert("core/arrays.h");
        std::string a = var(name);
        if (kind == Kind::Str && !preserve) line("arrayfreetexts(&" + a + ");");
        std::string list;
        for (size_t k = 0; k < bounds.size(); k += 2) {
            if (bounds[k] && !(bounds[k]->k == Expr::Num && bounds[k]->text == "0")) lowered.insert(name);
            unit({bounds[k].get(), bounds[k + 1].get()});
            list += (k ? ", " : "") + (bounds[k] ? i32(*bounds[k]) : std::string("0")) + ", " + i32(*bounds[k + 1]);
        }
        const std::string dim = "arraydimension(&" + a + ", " + std::to_string(bounds.size() / 2) + ", Indexes<" +
                                std::to_string(bounds.size()) + ">{{" + list + "}}.at, " +
                                std::to_string(size ? size : elementsize(kind)) + ", " + (preserve ? "1" : "0") + ");";
        // A text array that PRESERVE shrinks gives back what it drops.
        if (kind == Kind::Str && preserve) line("{ const int32_t tqW = " + a + ".len; " + dim + " arraydroptexts(&" + a + ", tqW); }");
        else line(dim);
    }

    std::string i32(const Expr& e) {
        switch (e.ty) {
            case Ty::Int: return num(e);
            case Ty::UInt: return "(int32_t)" + num(e);
            case Ty::Long:
                if (e.k == Expr::Binary && e.args[0]->ty == Ty::Int && e.args[1]->ty == Ty::Int) {
                    const std::string& op = e.name;
                    const char* f = is(op, "+") ? "add32(" : is(op, "-") ? "sub32(" : is(op, "*") ? "mul32(" : nullptr;
                    if (f) return f + num(*e.args[0]) + ", " + num(*e.args[1]) + ")";
                }
                return "narrow32(" + num(e) + ")";
            default:
                if (wideable(e)) return "narrow32(" + wide(e) + ")";
                return "fround(" + num(e) + ")";
        }
    }

    // The largest magnitude an integer expression can take, or 0 when it
    // is not made of integers, + - and * alone. A FLOAT sum of products
    // of integers is exact in long double, and exact in 64 bits too when
    // no value can reach 2^63: then it is computed in integers.
    static double intbound(const Expr& e) {
        switch (e.ty) {
            case Ty::Int: return e.k == Expr::Num ? (e.ival < 0 ? -(double)e.ival : (double)e.ival) : 2147483648.0;
            case Ty::UInt: return 4294967295.0;
            case Ty::Long:
            case Ty::Float: break;
            default: return 0;
        }
        if (e.k == Expr::Binary && (is(e.name, "+") || is(e.name, "-") || is(e.name, "*"))) {
            double a = intbound(*e.args[0]), b = intbound(*e.args[1]);
            if (a == 0 && e.args[0]->ty != Ty::Int) return 0;
            if (b == 0 && e.args[1]->ty != Ty::Int) return 0;
            return is(e.name, "*") ? a * b : a + b;
        }
        if (e.k == Expr::Unary && is(e.name, "-")) return intbound(*e.args[0]);
        return 0;
    }
    // Well below 2^63, so that rounding in the bound's own sums cannot hide an overflow.
    static bool wideable(const Expr& e) {
        if (e.ty != Ty::Float && e.ty != Ty::Long) return false;
        double b = intbound(e);
        return (b > 0 || e.ty != Ty::Float) && b < 9.0e18;
    }
    // Such an expression in int64_t.
    std::string wide(const Expr& e) {
        if (e.ty == Ty::Int || e.ty == Ty::UInt) return "(int64_t)" + num(e);
        if (e.k == Expr::Unary) return "(-" + wide(*e.args[0]) + ")";
        if (e.k != Expr::Binary) return "(int64_t)" + num(e);
        return "(" + wide(*e.args[0]) + " " + e.name + " " + wide(*e.args[1]) + ")";
    }

    std::string f80(const Expr& e) {
        if (e.ty == Ty::Float) return num(e);
        return "(long double)" + num(e);
    }

    std::string cond(const Expr& e) { return "(" + num(e) + " != 0)"; }

    static const char* cppop(const std::string& op) {
        if (is(op, "=")) return "==";
        if (is(op, "<>")) return "!=";
        if (is(op, "AND")) return "&";
        if (is(op, "OR")) return "|";
        if (is(op, "XOR")) return "^";
        return op.c_str();
    }

    // fcompare(a, b) (and fcompareinline) is 1 when a < b, -1 when a > b, 0
    // when equal or unordered.
    static const char* fcmp(const std::string& op) {
        if (is(op, "<")) return " == 1";
        if (is(op, ">")) return " == -1";
        if (is(op, "=")) return " == 0";
        if (is(op, "<>")) return " != 0";
        if (is(op, ">=")) return " != 1";
        return " != -1";
    }

    std::string binary(const Expr& e) {
        std::string r = binaryvalue(e);
        // A classic comparison gives -1 for true.
        if (opt.classic && (is(e.name, "=") || is(e.name, "<>") || is(e.name, "<") || is(e.name, ">") ||
                            is(e.name, "<=") || is(e.name, ">=")))
            return "(-" + r + ")";
        return r;
    }

    std::string binaryvalue(const Expr& e) {
        const Expr& a = *e.args[0];
        const Expr& b = *e.args[1];
        const std::string& op = e.name;
        if (is(op, "=") || is(op, "<>") || is(op, "<") || is(op, ">") || is(op, "<=") || is(op, ">=")) {
            includes.insert("core/numbers.h");
            if (a.ty == Ty::Str) {
                includes.insert("core/strfuncs.h");
                // A view compared: nothing else may change the text it looks
                // into, and the other side then needs no copy either.
                if ((viewable(a) || viewable(b)) && !callsproc(&a) && !callsproc(&b)) {
                    std::string l = viewable(a) ? view(a) : txt(a), r = viewable(b) ? view(b) : txt(b);
                    if (is(op, "=")) return "(int32_t)textsame(" + l + ", " + r + ")";
                    if (is(op, "<>")) return "(int32_t)!textsame(" + l + ", " + r + ")";
                    return "(int32_t)(strcompare(" + l + ", " + r + ") " + cppop(op) + " 0)";
                }
                // Equality of texts that stay where they are while compared.
                auto still = [](const Expr& x) { return x.k == Expr::Str || x.k == Expr::Var || x.k == Expr::Index; };
                if ((is(op, "=") || is(op, "<>")) && still(a) && still(b) && !callsproc(&a) && !callsproc(&b))
                    return std::string(is(op, "=") ? "(int32_t)textsame(" : "(int32_t)!textsame(") + txt(a) + ", " + txt(b) + ")";
                // Two results of one static buffer would be the same text:
                // the left one is copied out before the right one is made.
                if (volatiletext(a) && volatiletext(b)) {
                    std::string h = keep(a);
                    std::string k = keptname;
                    std::string r = txt(b);
                    return "(" + h + ", (int32_t)(strcompare(text(" + k + "), " + r + ") " + cppop(op) + " 0))";
                }
                return "(int32_t)(strcompare(" + txt(a) + ", " + txt(b) + ") " + cppop(op) + " 0)";
            }
            if (a.ty == Ty::Float || b.ty == Ty::Float) {
                if ((a.ty == Ty::Int || a.ty == Ty::UInt || wideable(a)) && (b.ty == Ty::Int || b.ty == Ty::UInt || wideable(b)))
                    return "(int32_t)(" + wide(a) + " " + cppop(op) + " " + wide(b) + ")";
                // An ordering is one test of the unit; equality keeps the
                // three-way form, whose unordered case reads as equal.
                const char* one = is(op, "<") ? "fbelow" : is(op, ">") ? "fabove" : is(op, ">=") ? "fnotbelow"
                                : is(op, "<=") ? "fnotabove" : nullptr;
                if (one) return "(int32_t)" + std::string(one) + "(" + f80(a) + ", " + f80(b) + ")";
                return "(int32_t)(fcompareinline(" + f80(a) + ", " + f80(b) + ")" + fcmp(op) + ")";
            }
            if (a.ty == Ty::Int && b.ty == Ty::Int) return "(int32_t)(" + num(a) + " " + cppop(op) + " " + num(b) + ")";
            return "(int32_t)((int64_t)" + num(a) + " " + cppop(op) + " (int64_t)" + num(b) + ")";
        }
        if (is(op, "AND") || is(op, "OR") || is(op, "XOR")) return "(" + i32(a) + " " + cppop(op) + " " + i32(b) + ")";
        if (is(op, "/")) {
            // The classic BASICs stop at a zero divisor (a trappable error);
            // the dialect's quotient is the x87's infinity or NaN.
            if (opt.classic) {
                includes.insert("core/classicnum.h");
                return "fdivq(" + f80(a) + ", " + f80(b) + ")";
            }
            return "(" + f80(a) + " / " + f80(b) + ")";
        }
        if (is(op, "\\")) return "intdiv(" + i32(a) + ", " + i32(b) + ")";
        if (is(op, "MOD")) return "intmod(" + i32(a) + ", " + i32(b) + ")";
        if (is(op, "^")) return "fpower(" + f80(a) + ", " + f80(b) + ")";
        if (e.ty == Ty::Long) return "((int64_t)" + num(a) + " " + op + " (int64_t)" + num(b) + ")";
        return "(" + f80(a) + " " + op + " " + f80(b) + ")";
    }

    // ------------------------------------------------------------ texts

    // LEFT$, RIGHT$ and MID$ of a variable, an element or a literal, read
    // where the text lies when the result is only looked at.
    static bool viewable(const Expr& e) {
        if (e.k != Expr::Call || !(is(e.name, "LEFT$") || is(e.name, "RIGHT$") || is(e.name, "MID$"))) return false;
        const Expr& t = *e.args[0];
        return (t.k == Expr::Var || t.k == Expr::Str || t.k == Expr::Index) && !callsproc(&e);
    }
    std::string view(const Expr& e) {
        includes.insert("core/strfuncs.h");
        if (is(e.name, "MID$"))
            return "midtext(" + i32(*e.args[1]) + ", " + (e.args.size() > 2 ? i32(*e.args[2]) : "2147483647") + ", " +
                   txt(*e.args[0]) + ")";
        return std::string(is(e.name, "LEFT$") ? "lefttext(" : "righttext(") + i32(*e.args[1]) + ", " + txt(*e.args[0]) + ")";
    }

    static bool volatiletext(const Expr& e) { return e.k != Expr::Str && e.k != Expr::Var; }

    std::string textlit(const std::string& bytes) {
        return "Text{" + cpplit(bytes) + ", " + std::to_string(bytes.size()) + "}";
    }

    // A text result copied into a descriptor of its own, as a Text.
    std::string kept(const Expr& e) {
        std::string copy = keep(e);
        return "(" + copy + ", text(" + keptname + "))";
    }

    // The copying alone, to be sequenced before what follows; the
    // descriptor's name is left in keptname.
    std::string keptname;
    std::string keep(const Expr& e) {
        std::string name = newhidden("Descriptor");
        std::string value = txt(e);  // may keep texts of its own first
        keptname = name;
        return "bufassign(" + value + ", &" + name + ")";
    }

    // A text expression as a C++ Text.
    std::string txt(const Expr& e) {
        switch (e.k) {
            case Expr::Str: return textlit(e.text);
            case Expr::Var: return "text(" + var(e.name) + ")";
            case Expr::Concat: return concat(e);
            case Expr::Call: return call(e);
            case Expr::Member: return member(e.text, e.name, e.objkind, e.args, e.pos);
            case Expr::Proc: return proccall(e.name, e.args);
            case Expr::Index: return "text(" + place(e) + ")";
            case Expr::Field: return "Text{(const char*)" + recaddr(e) + ", " + std::to_string(recwidth(e)) + "}";
            case Expr::Num:
            case Expr::Unary:
            case Expr::Binary: break;
        }
        internal(e.pos, "a number where a text belongs");
    }

    // ------------------------------------------------------------ procedures

    // Whether a procedure is called within an expression.
    static bool callsproc(const Expr* e) {
        if (!e) return false;
        if (e->k == Expr::Proc) return true;
        for (const ExprP& a : e->args)
            if (callsproc(a.get())) return true;
        return false;
    }

    // A call: each argument as its parameter takes it. Of several texts
    // that may share a buffer, all but the last are copied out first.
    std::string proccall(const std::string& name, const std::vector<ExprP>& args) {
        const Proc& p = *outline.proc(name);
        size_t volatiles = 0;
        for (size_t i = 0; i < args.size(); ++i)
            volatiles += p.params[i].kind == Kind::Str && volatiletext(*args[i]);
        // Arguments that call procedures run left to right, as written:
        // each is made into a hidden variable of its own first.
        size_t calling = 0;
        for (const ExprP& a : args) calling += callsproc(a.get());
        std::string pre, list;
        for (size_t i = 0; i < args.size(); ++i) {
            const Param& q = p.params[i];
            const Expr& a = *args[i];
            std::string v;
            if (calling > 1 && callsproc(&a) && !q.byref && q.kind != Kind::Str) {
                std::string h = newhidden(ctype(q.kind));
                pre += h + " = " + store(q.kind, a) + ", ";
                list += (list.empty() ? "" : ", ") + h;
                continue;
            }
            if (q.array) {
                // The procedure may REDIM it with any lower bound.
                lowered.insert(a.name);
                v = "&" + var(a.name);
            } else if (q.kind == Kind::Rec) {
                v = recaddr(a);
            } else if (q.byref) {
                v = "(int32_t)(uintptr_t)&" + var(a.name);
            } else if (q.kind == Kind::Str) {
                bool copy = (volatiletext(a) && volatiles-- > 1) || (calling > 1 && callsproc(&a));
                std::string t;
                if (copy) {
                    pre += keep(a) + ", ";
                    t = "text(" + keptname + ")";
                }
                if (p.where == Proc::Here && !opt.module) {
                    v = copy ? t : txt(a);
                } else if (copy) {
                    v = t + ".ptr";
                } else if (a.k == Expr::Var) {
                    // A text never assigned has no address: it crosses as "".
                    std::string d = var(a.name);
                    v = "(" + d + ".loc ? (const char*)" + d + ".loc : \"\")";
                } else {
                    v = cstr(a);
                }
            } else if (q.kind == Kind::Dbl || q.kind == Kind::Sng) {
                v = store(q.kind, a);
            } else {
                v = i32(a);
            }
            list += (list.empty() ? "" : ", ") + v;
        }
        std::string call = procname(p) + "(" + list + ")";
        return pre.empty() ? call : "(" + pre + call + ")";
    }

    static const char* argtype(Kind k) {
        return k == Kind::Int ? "int32_t" : k == Kind::Dbl ? "double" : k == Kind::Sng ? "float" : k == Kind::Str ? "Text"
               : k == Kind::Rec ? "unsigned char*" : "void";
    }

    // The C++ declaration of a procedure, without its ';' or body; the
    // declaration (not the definition) names an outside one's symbol.
    std::string signature(const Proc& p, bool declaration = false) {
        bool outside = p.where != Proc::Here || opt.module;
        std::string params;
        for (size_t i = 0; i < p.params.size(); ++i) {
            const Param& q = p.params[i];
            const char* t = q.array ? "ArrayRecord*" : q.kind == Kind::Str ? (outside ? "const char*" : "Text") : argtype(q.kind);
            params += (i ? ", " : "") + std::string(t) + " a" + std::to_string(i + 1);
        }
        std::string ret = p.isfunc ? argtype(p.result) : "void";
        // Without parameters the two conventions are one, and a routine
        // given to the runtime as a value must be a plain function.
        std::string conv = outside || !p.params.empty() ? "__attribute__((stdcall)) " : "";
        if (outside)
            return "extern \"C\" " + conv + ret + " " + procname(p) + "(" + params + ")" +
                   (declaration ? " __asm__(\"" + p.spelled + "\")" : "");
        // A procedure that calls itself is where a program spends its time,
        // and the smallest code is the slowest there: its calls cost more
        // than its body. It is made for speed, and marked inline so that
        // its calls of itself are unfolded a few levels into one frame
        // (each level still checks the stack).
        if (c.recursive.count(p.name)) {
            conv = "inline __attribute__((" + std::string(conv.empty() ? "" : "stdcall, ") + "optimize(\"O2\"))) ";
        }
        // A procedure that nothing calls is still a program's own (the linker drops it).
        return "[[maybe_unused]] static " + conv + ret + " " + procname(p) + "(" + params + ")";
    }

    // A FUNCTION's result as it returns it.
    // Where a procedure returns (EXIT SUB, EXIT FUNCTION, a FUNCTION's
    // end), and where a SUB's body ends: replaced by finish.
    static constexpr const char* exitmark = "\x01";
    static constexpr const char* endmark = "\x02";

    std::string result(const Proc& p) {
        std::string r = slot(p.name + ".");
        return p.result == Kind::Str ? "text(" + r + ")" : r;
    }

    // SUB or FUNCTION: a C++ function of its own, its arguments copied
    // into its static parameters first.
    void procedure(const Stmt& s) {
        const Proc& p = *outline.proc(s.proc);
        std::string outer;
        outer.swap(body);
        int outerdepth = depth;
        std::set<std::string> outergotos;
        outergotos.swap(gotos);
        gotos = p.gotos;
        cur = &p;
        depth = 1;
        Returns outerreturns = returns;
        returns = Returns{};
        returns.prefix = "tqR" + lower(p.name) + "$";
        body += "\n" + signature(p) + " {\n";
        const size_t start = body.size();
        std::string outerhidden;
        outerhidden.swap(prochidden);
        for (size_t i = 0; i < p.params.size(); ++i) {
            const Param& q = p.params[i];
            std::string v = slot(p.name + "." + q.name);
            std::string a = "a" + std::to_string(i + 1);
            if (q.array) includes.insert("core/arrays.h");
            if (q.kind != Kind::Str || q.array) line(v + " = " + a + ";");
            else if (opt.module) line("tqmassign(tqmtext(" + a + "), &" + v + ");");
            else line("bufassign(" + a + ", &" + v + ");");
        }
        if (p.isfunc) line(slot(p.name + ".") + (p.result == Kind::Str ? ".len = 0;" : " = 0;"));
        Trap outertrap = trap;
        trap = Trap{};
        if (p.traps) trapenter();
        block(s.parts().blocks[0]);
        if (trap.on) line("trapleave(&tqT);");
        // The ways out are marked, and made at the end, when it is known
        // whether the procedure has its variables per call to give back.
        if (p.isfunc || trap.on) line(exitmark);
        else body += endmark + std::string("\n");
        if (trap.on) body += trapdispatch();
        trap = outertrap;
        body += "}\n";
        procs.push_back({&p, body, prochidden + returns.storage(), start});
        prochidden.swap(outerhidden);
        returns = outerreturns;
        body.swap(outer);
        depth = outerdepth;
        gotos.swap(outergotos);
        cur = nullptr;
    }

    // A text as a NUL-terminated address, for the kernel's paths.
    std::string cstr(const Expr& e) {
        if (e.k == Expr::Str) return cpplit(e.text);
        // A fixed text has no NUL after it: a copy has.
        if (e.k == Expr::Field) return kept(e) + ".ptr";
        if (e.k == Expr::Var) return var(e.name) + ".loc";
        return txt(e) + ".ptr";
    }

    std::string append(const Expr& piece, const std::string& d) {
        if (piece.k == Expr::Str) return "bufappend(" + cpplit(piece.text) + ", " + d + ", " + std::to_string(piece.text.size()) + ")";
        return "bufappend(" + txt(piece) + ", " + d + ")";
    }

    // Each piece is appended as soon as it is made, so two results of one
    // static buffer can stand in one concatenation.
    std::string concat(const Expr& e) {
        std::string d, start, result;
        // A procedure called on the way may use the work string itself.
        if (sharedconcat && !callsproc(&e)) {
            d = "&workstr[WORK_CONCAT]";
            start = "concatbegin()";
            result = "text(workstr[WORK_CONCAT])";
        } else {
            std::string h = newhidden("Descriptor");
            d = "&" + h;
            start = "bufinit(" + d + ", 59)";
            result = "text(" + h + ")";
        }
        std::string s = "(" + start;
        for (const ExprP& p : e.args) s += ", " + append(*p, d);
        return s + ", " + result + ")";
    }

    // A built-in's call, as its row says: its header, then its pattern
    // with the arguments put in, or its hook.
    std::string call(const Expr& e) {
        if (opt.classic) {
            std::string c = classiccall(e);
            if (!c.empty()) return c;
        }
        const FuncInfo& f = *findfunction(e.name);
        if (f.header) includes.insert(f.header);
        if (is(e.name, "ASC") && e.args[0]->k == Expr::Call && is(e.args[0]->name, "MID$")) {
            // The byte read where it lies: no temporary text.
            const Expr& m = *e.args[0];
            return "ascmid(" + i32(*m.args[1]) + ", " + (m.args.size() > 2 ? i32(*m.args[2]) : "2147483647") + ", " +
                   txt(*m.args[0]) + ")";
        }
        if (f.call) return pattern(f.call, e);
        switch (f.hook) {
            case Hook::Str: return strcall(e);
            case Hook::String: return stringcall(e);
            case Hook::Len: return lencall(e);
            case Hook::Instr: return instrcall(e);
            case Hook::Tally: return tallycall(e);
            case Hook::Envir: return envircall(e);
            case Hook::Threadstart:
                return "THREADSTART(" + procname(*outline.proc(e.args[0]->name)) + ", " + i32(*e.args[1]) + ")";
            case Hook::Varptr: return "(int32_t)(uintptr_t)&" + var(e.args[0]->name);
            case Hook::Mid: return midcall(e);
            case Hook::Dir: return dircall(e);
            case Hook::Bound:
                return "arraybound(&" + var(e.args[0]->name) + ", " + (e.args.size() > 1 ? i32(*e.args[1]) : "1") + ", " +
                       (is(e.name, "UBOUND") ? "1" : "0") + ")";
            case Hook::None: break;
        }
        internal(e.pos, "the built-in function " + e.name + " has no emission");
    }

    // A row's pattern: "%i0" is argument 0 as a 32-bit integer, "%f0" as a
    // long double, "%t0" as a Text, "%c0" as a NUL-terminated address.
    std::string pattern(const char* p, const Expr& e) {
        std::string out;
        for (; *p; ++p) {
            if (*p != '%') {
                out += *p;
                continue;
            }
            const Expr& a = *e.args[(size_t)(p[2] - '0')];
            switch (p[1]) {
                case 'i': out += i32(a); break;
                case 'f': out += f80(a); break;
                case 't': out += txt(a); break;
                case 'c': out += cstr(a); break;
                default: internal(e.pos, "the pattern of " + e.name + " is faulty");
            }
            p += 2;
        }
        return out;
    }

    // The built-ins whose meaning the classic level changes, or "".
    std::string classiccall(const Expr& e) {
        if (is(e.name, "STR$")) {
            includes.insert("core/classicnum.h");
            const Expr& a = *e.args[0];
            if (a.ty == Ty::Int) return "STRQ$(" + num(a) + ")";
            return "STRQ$(" + f80(a) + ", " + precision(a) + ")";
        }
        if (is(e.name, "DATE$")) {
            includes.insert("datetime/classic.h");
            return "DATEQ$()";
        }
        if (is(e.name, "HEX$")) {
            includes.insert("core/classicnum.h");
            return "HEXQ$(" + i32(*e.args[0]) + ")";
        }
        if (is(e.name, "RND")) {
            includes.insert("datetime/classic.h");
            return e.args.empty() ? "RNDQ()" : "RNDQ(" + f80(*e.args[0]) + ")";
        }
        if (is(e.name, "EOF")) {
            // True is -1, as the classic comparisons give it.
            includes.insert("files/filenum.h");
            return "(-EOFFILE(" + i32(*e.args[0]) + "))";
        }
        return "";
    }

    // Whether a number has the classic DOUBLE's digits: a DOUBLE variable
    // declared so, a literal of more than 7 digits, CDBL or a DOUBLE
    // FUNCTION within it. Everything else floating is SINGLE's.
    bool isdouble(const Expr& e) {
        switch (e.k) {
            case Expr::Num: {
                if (e.objkind != Kind::None) return e.objkind == Kind::Dbl;
                // A whole number of more than 7 digits is a DOUBLE literal too.
                if (e.isint && !(e.text.size() > 7 && (e.text[0] == '-' || (e.text[0] >= '0' && e.text[0] <= '9'))))
                    return false;
                // Its significant digits: zeros before the first other digit
                // (.0001234 has 4) do not count.
                int digits = 0;
                for (char ch : e.text) {
                    if (ch == 'E' || ch == 'e') break;
                    if (ch == 'D' || ch == 'd' || ch == '#' || ch == 'L') return true;
                    digits += (ch >= '1' && ch <= '9') || (ch == '0' && digits);
                }
                return digits > 7;
            }
            case Expr::Var:
            case Expr::Index: {
                const Variable* v = c.find(e.name);
                return e.objkind == Kind::Dbl && v;
            }
            case Expr::Proc: return e.objkind == Kind::Dbl;
            case Expr::Call:
                if (is(e.name, "CDBL")) return true;
                break;
            default: break;
        }
        for (const ExprP& a : e.args)
            if (a && isdouble(*a)) return true;
        return false;
    }
    std::string precision(const Expr& e) { return isdouble(e) ? "PREC_DOUBLE" : "PREC_SINGLE"; }

    std::string strcall(const Expr& e) {
        const Expr& a = *e.args[0];
        if (opt.module) return "tqmstr(" + i32(a) + ")";
        if (a.ty == Ty::Int) return "STR$(" + num(a) + ")";
        if (a.ty == Ty::UInt) return "hSTR$((int32_t)" + num(a) + ", KIND_UINT)";
        return "STR$(" + f80(a) + ")";
    }

    // STRING$(n, code or text): a constant code is a one-byte literal.
    std::string stringcall(const Expr& e) {
        const Expr& b = *e.args[1];
        std::string c;
        if (b.ty == Ty::Str) c = cstr(b);
        else if (b.k == Expr::Num) c = cpplit(std::string(1, (char)((b.isint ? b.ival : round32(b.fval)) & 255)));
        else c = "CHR$(" + i32(b) + ").ptr";
        return "STRING$(" + c + ", " + i32(*e.args[0]) + ")";
    }

    std::string lencall(const Expr& e) {
        const Expr& a = *e.args[0];
        if (a.k == Expr::Var) return var(a.name) + ".len";
        if (a.k == Expr::Str) return std::to_string(a.text.size());
        if (viewable(a)) return view(a) + ".len";
        if (a.k == Expr::Concat && !callsproc(&a)) {
            // The pieces' lengths summed, the concatenation never made. The
            // pieces are made in any order, so at most one may fail.
            int failing = 0;
            for (const ExprP& p : a.args) failing += mayfail(p.get());
            if (failing <= 1) {
                includes.insert("core/descriptor.h");
                size_t fixed = 0;
                std::string list;
                for (const ExprP& p : a.args) {
                    if (p->k == Expr::Str) fixed += p->text.size();
                    else list += ", " + (viewable(*p) ? view(*p) : txt(*p));
                }
                return "textlength(" + std::to_string(fixed) + list + ")";
            }
        }
        return txt(a) + ".len";
    }

    // INSTR([start,] text, pattern): of two texts that may share a buffer,
    // the pattern is copied out first.
    std::string instrcall(const Expr& e) {
        auto arg = [&](size_t i) -> const Expr& { return *e.args[i]; };
        size_t f = e.args.size() == 3 ? 1 : 0;
        std::string start = f ? i32(arg(0)) : "1";
        if (volatiletext(arg(f)) && volatiletext(arg(f + 1))) {
            std::string h = keep(arg(f + 1));
            std::string k = keptname;
            std::string t = txt(arg(f));
            return "(" + h + ", INSTR(text(" + k + "), " + t + ", " + start + "))";
        }
        return "INSTR(" + txt(arg(f + 1)) + ", " + txt(arg(f)) + ", " + start + ")";
    }

    std::string tallycall(const Expr& e) {
        auto arg = [&](size_t i) -> const Expr& { return *e.args[i]; };
        if (volatiletext(arg(0)) && volatiletext(arg(1))) {
            std::string h = keep(arg(1));
            std::string k = keptname;
            std::string t = txt(arg(0));
            return "(" + h + ", TALLY(text(" + k + "), " + t + "))";
        }
        return "TALLY(" + txt(arg(1)) + ", " + txt(arg(0)) + ")";
    }

    std::string envircall(const Expr& e) {
        const Expr& a = *e.args[0];
        if (a.k == Expr::Str) return "ENVIR$(" + cpplit(a.text) + ")";
        return "ENVIR$(" + txt(a) + ")";
    }

    std::string midcall(const Expr& e) {
        return "MID$(" + i32(*e.args[1]) + ", " + (e.args.size() > 2 ? i32(*e.args[2]) : "2147483647") + ", " +
               txt(*e.args[0]) + ")";
    }

    std::string dircall(const Expr& e) {
        if (e.args.empty()) return "DIR$()";
        // The listing keeps the path by address: a computed one gets a
        // descriptor of its own.
        const Expr& a = *e.args[0];
        std::string p = a.k == Expr::Str || a.k == Expr::Var ? cstr(a) : kept(a) + ".ptr";
        return "DIR$(" + p + ", " + (e.args.size() > 1 ? i32(*e.args[1]) : "0") + ")";
    }

    // The runtime's spelling of a member the source names in capitals.
    static const char* spelling(const char* const* names, const std::string& upper) {
        for (; *names; ++names)
            if (capitals(*names) == upper) return *names;
        return nullptr;
    }

    static std::string datefield(const std::string& u) {
        static const char* const names[] = {"Second", "Minute", "Hour", "Day", "Month", "Year", "DayOfWeek", "DayOfYear", nullptr};
        return spelling(names, u);
    }

    // A descriptor holding the text: the variable itself, or a copy.
    std::string descriptor(const Expr& e) {
        if (e.k == Expr::Var) return var(e.name);
        std::string h = newhidden("Descriptor");
        return "(bufassign(" + txt(e) + ", &" + h + "), " + h + ")";
    }

    // obj.member read in an expression, or standing as a statement.
    std::string member(const std::string& object, const std::string& m, Kind objkind, const std::vector<ExprP>& args, Pos at) {
        auto arg = [&](size_t i) -> const Expr& { return *args[i]; };
        if (is(object, "APP")) {
            includes.insert("files/paths.h");
            return "apppath()";
        }
        if (is(object, "FILEREC")) {
            includes.insert("files/filemembers.h");
            static const char* const names[] = {"ATTR", "SIZE", "Inode", "Dev", "nLink", "UID", "GID", "DevType",
                                                "BlkSize", "LastRead", "LastWrite", "LastChange", "DATE", "TIME",
                                                "DATELASTREAD", "TIMELASTREAD", "DATELASTWRITE", "TIMELASTWRITE", nullptr};
            return std::string("filerec::") + spelling(names, m) + "()";
        }
        std::string v = var(object);
        switch (objkind) {
            case Kind::Str:
            case Kind::File:
                includes.insert("files/fileobj.h");
                if (is(m, "SIZE")) return v + ".len";
                if (is(m, "POSITION")) return v + ".pos";
                if (is(m, "RAM")) return v + ".cap";
                // A stream ReadLine read ahead has its kernel offset put back
                // at its position first, for what the handle is given to.
                if (is(m, "HANDLE")) return objkind == Kind::File ? "(filesync(&" + v + "), " + v + ".fd)" : v + ".fd";
                if (is(m, "EOF")) return "(curfilefn = &" + v + ", fileeof())";
                // ReadLine is given its stream; it reads nothing through curfilefn.
                if (is(m, "READLINE")) return "ReadLine(&" + v + ")";
                if (is(m, "WRITE") || is(m, "READ")) return transfer(v, m, arg(0));
                if (is(m, "SAVETOFILE")) {
                    includes.insert("files/wholefile.h");
                    return "(curfile = &" + v + ", SaveToFile(&" + v + ", " + cstr(arg(0)) + "))";
                }
                if (is(m, "OPEN")) return "(curfile = &" + v + ", Open(" + cstr(arg(0)) + ", " + i32(arg(1)) + "))";
                break;
            case Kind::Date:
                includes.insert("datetime/dateobject.h");
                if (is(m, "SAVEINT")) return "SaveInt(&" + v + ")";
                return v + "." + datefield(m);
            case Kind::Socket:
                includes.insert("sockets/socket.h");
                if (is(m, "FAMILY")) return "(int32_t)" + v + ".Family";
                if (is(m, "TYPE")) return v + ".Type";
                if (is(m, "PROTOCOL")) return v + ".Protocol";
                if (is(m, "HANDLE")) return v + ".Handle";
                if (is(m, "ADDRTOSTR")) return "SOCKET::AddrToStr(" + i32(arg(0)) + ")";
                if (is(m, "STRTOADDR")) return "SOCKET::StrToAddr(" + txt(arg(0)) + ")";
                if (is(m, "GETHOSTNAME")) return "SOCKET::GetHostName()";
                if (is(m, "GETHOSTIP")) return "SOCKET::GetHostIP()";
                if (is(m, "SOCKET")) return v + ".Socket(" + i32(arg(0)) + ", " + i32(arg(1)) + ", " + i32(arg(2)) + ")";
                if (is(m, "S")) return v + ".S()";
                if (is(m, "OPEN")) return v + ".Open(" + i32(arg(0)) + ")";
                if (is(m, "CONNECT")) return v + ".Connect(" + i32(arg(0)) + ", " + txt(arg(1)) + ", " + i32(arg(2)) + ")";
                if (is(m, "BIND")) return v + ".Bind(" + i32(arg(0)) + ", " + txt(arg(1)) + ")";
                if (is(m, "ACCEPT")) return "SOCKET::Accept(" + i32(arg(0)) + ")";
                if (is(m, "GETPEERNAME")) return "SOCKET::GetPeerName(" + i32(arg(0)) + ")";
                if (is(m, "ISCONNECTED")) return "SOCKET::IsConnected(" + i32(arg(0)) + ", " + i32(arg(1)) + ")";
                if (is(m, "ISREADABLE")) return "SOCKET::IsReadable(" + i32(arg(0)) + ")";
                if (is(m, "SEND")) return v + ".Send(" + i32(arg(0)) + ", " + descriptor(arg(1)) + ")";
                if (is(m, "RECV")) return v + ".Recv(" + i32(arg(0)) + ", " + var(arg(1).name) + ", " + i32(arg(2)) + ")";
                if (is(m, "RECVTEXT")) return "SOCKET::RecvText(" + i32(arg(0)) + ", " + i32(arg(1)) + ")";
                if (is(m, "RECVLINE")) return "SOCKET::RecvLine(" + i32(arg(0)) + ")";
                if (is(m, "CLOSE")) return "SOCKET::Close(" + i32(arg(0)) + ")";
                break;
            case Kind::Timer:
                includes.insert("process/timer.h");
                if (is(m, "ENABLED")) return v + ".enabled";
                if (is(m, "INTERVAL")) return v + ".interval";
                if (is(m, "REPEATED")) return v + ".repeated";
                return "(int32_t)(uintptr_t)" + v + ".ontimer";
            case Kind::Version:
                includes.insert("sysinfo/version.h");
                return "versionmember(&" + v + ", VERSION_" + m + ")";
            default: break;
        }
        internal(at, "the member " + m + " has no emission");
    }

    // F.Write item / F.Read item: the variable's own bytes.
    std::string transfer(const std::string& f, const std::string& m, const Expr& item) {
        std::string v = var(item.name);
        std::string fn = is(m, "WRITE") ? "Write" : "Read";
        if (item.ty == Ty::Str) {
            if (is(m, "WRITE")) return "Write(&" + f + ", &" + v + ")";
            return "Read(&" + f + ", " + v + ".loc, " + v + ".len)";
        }
        return fn + "(&" + f + ", &" + v + ", " + (item.objkind == Kind::Dbl ? "8" : "4") + ")";
    }

    // ------------------------------------------------------------ units

    static int concats(const Expr* e) {
        if (!e) return 0;
        int n = e->k == Expr::Concat;
        for (const ExprP& a : e->args) n += concats(a.get());
        return n;
    }

    // Expressions evaluated together share the one concatenation work
    // string only when there is a single concatenation among them.
    void unit(std::initializer_list<const Expr*> es, const std::vector<ExprP>* more = nullptr) {
        int n = 0;
        for (const Expr* e : es) n += concats(e);
        if (more)
            for (const ExprP& e : *more) n += concats(e.get());
        sharedconcat = n <= 1;
    }

    // ------------------------------------------------------------ statements

    void block(const Block& b) {
        for (const StmtP& s : b) stmt(*s);
    }

    void stmt(const Stmt& s) {
        if (s.k != Stmt::Label) lineno(s.pos);
        // In a body that traps errors each statement stores its number,
        // with labels for RESUME before it and for RESUME NEXT after it.
        const bool numbered = trap.on && s.k != Stmt::Label && s.k != Stmt::Nop && s.k != Stmt::Const &&
                              s.k != Stmt::Proc && s.k != Stmt::Declare;
        const int outer = trap.here;
        if (numbered) {
            trap.here = trap.stmts++;
            body += "tqS" + std::to_string(trap.here) + ":;\n";
            line("tqT.stmt = " + std::to_string(trap.here) + ";");
        }
        statementcode(s);
        if (numbered) {
            body += "tqN" + std::to_string(trap.here) + ":;\n";
            trap.here = outer;
        }
    }

    void statementcode(const Stmt& s) {
        switch (s.k) {
            case Stmt::Nop: break;
            case Stmt::Assign: assign(s); break;
            case Stmt::Print: print(s); break;
            case Stmt::Cls:
                includes.insert(opt.columns ? "console/column.h" : "console/console.h");
                line(opt.columns ? "CLSCOL();" : "CLS();");
                break;
            case Stmt::Beep:
                includes.insert("console/classic.h");
                line("BEEP();");
                break;
            case Stmt::Pause:
                includes.insert("console/keyboard.h");
                line(opt.keypause ? "PAUSEKEY();" : "PAUSE();");
                break;
            case Stmt::Color:
            case Stmt::Locate:
                includes.insert("console/console.h");
                if (s.args.size() == 1) {
                    unit({s.args[0].get()});
                    line("COLORFG(" + i32(*s.args[0]) + ");");
                    break;
                }
                unit({s.args[0].get(), s.args[1].get()});
                if (s.k == Stmt::Locate && opt.columns) includes.insert("console/column.h");
                line(std::string(s.k == Stmt::Color ? "COLOR(" : opt.columns ? "LOCATECOL(" : "LOCATE(") + i32(*s.args[0]) + ", " +
                     i32(*s.args[1]) + ");");
                break;
            case Stmt::Write: write(s); break;
            case Stmt::Input:
            case Stmt::LineInput: {
                if (s.k == Stmt::Input && opt.classic) {
                    classicinput(s);
                    line("outcolumn = 0;");
                    break;
                }
                includes.insert("console/keyboard.h");
                std::string prompt = s.args[0] ? "{" + cpplit(s.args[0]->text) + ", " + std::to_string(s.args[0]->text.size()) + "}"
                                               : "{emptytext(), 0}";
                unit({}, &s.target->args);
                const Expr& t = *s.target;
                if (t.k == Expr::Field && t.ty == Ty::Str) {
                    // Read whole, then stored as assignment stores it.
                    std::string h = newhidden("Descriptor");
                    line(std::string(s.k == Stmt::LineInput ? "LINEINPUT(" : "INPUT(") + prompt + ", &" + h + ");");
                    line("fixset(text(" + h + "), " + recaddr(t) + ", " + std::to_string(recwidth(t)) + ", 0);");
                } else if (s.k == Stmt::LineInput) line("LINEINPUT(" + prompt + ", &" + place(t) + ");");
                else if (t.ty == Ty::Str) line("INPUT(" + prompt + ", &" + place(t) + ");");
                else if (t.ty == Ty::Int) line(place(t) + " = fround(INPUTNUM(" + prompt + "));");
                else if (t.objkind == Kind::Sng) line(place(t) + " = " + single("INPUTNUM(" + prompt + ")") + ";");
                else line(place(t) + " = (double)INPUTNUM(" + prompt + ");");
                // The line typed ends where the program's output stood.
                if (opt.columns) line("outcolumn = 0;");
                break;
            }
            case Stmt::Sleep:
                includes.insert("console/keyboard.h");
                if (s.args.empty()) {
                    line("SLEEPKEY();");
                    break;
                }
                unit({s.args[0].get()});
                line("SLEEP(" + f80(*s.args[0]) + ");");
                break;
            case Stmt::End:
                if (s.args.empty()) {
                    line("END();");
                } else {
                    unit({s.args[0].get()});
                    line("END(" + i32(*s.args[0]) + ");");
                }
                break;
            case Stmt::Chdir:
            case Stmt::Kill:
                unit({s.args[0].get()});
                // A program that traps errors is told when they fail.
                if (outline.anytraps) {
                    includes.insert("files/filenum.h");
                    line(std::string(s.k == Stmt::Chdir ? "CHDIRCHECKED(" : "KILLCHECKED(") + cstr(*s.args[0]) + ");");
                    break;
                }
                // One with files by number keeps KILL off the files it holds open.
                if (outline.filenums && s.k == Stmt::Kill) {
                    includes.insert("files/filenum.h");
                    line("KILLOPEN(" + cstr(*s.args[0]) + ");");
                    break;
                }
                includes.insert("files/paths.h");
                line(std::string(s.k == Stmt::Chdir ? "CHDIR(" : "KILL(") + cstr(*s.args[0]) + ");");
                break;
            case Stmt::Open:
            case Stmt::Close:
            case Stmt::FilePrint:
            case Stmt::FileWrite:
            case Stmt::FileInput:
            case Stmt::FileLineInput:
            case Stmt::Seek:
            case Stmt::Get:
            case Stmt::Put:
            case Stmt::Name:
            case Stmt::Mkdir:
            case Stmt::Rmdir: files(s); break;
            case Stmt::OnError:
            case Stmt::Resume:
            case Stmt::Error: trapping(s); break;
            case Stmt::Shell:
                includes.insert("process/shell.h");
                unit({s.args[0].get()});
                line("SHELL(" + cstr(*s.args[0]) + ", 1);");
                break;
            case Stmt::Environ: environ(s); break;
            case Stmt::Randomize:
                if (opt.classic) {
                    includes.insert("datetime/classic.h");
                    if (s.args.empty()) includes.insert("datetime/datetime.h");
                    if (!s.args.empty()) unit({s.args[0].get()});
                    line("RANDOMIZEQ(" + (s.args.empty() ? std::string("TIMER()") : f80(*s.args[0])) + ");");
                    break;
                }
                includes.insert("datetime/random.h");
                unit({s.args[0].get()});
                line("RANDOMIZE(" + i32(*s.args[0]) + ");");
                break;
            case Stmt::Defstr:
            case Stmt::Dim:
            case Stmt::Redim:
                // SHARED declares nothing; STATIC makes its variables once.
                if (s.shared && cur) break;
                for (size_t i = 0; i < s.parts().names.size(); ++i) {
                    std::string name = key(s.parts().names[i].first);
                    // A procedure's REDIM of the main program's array.
                    if (s.k == Stmt::Redim && !c.find(name)) name = s.parts().names[i].first;
                    // An array parameter's key is the variable's own.
                    else if (const Variable* v = c.find(name)) name = v->name;
                    const bool array = i < s.parts().bounds.size() && !s.parts().bounds[i].empty();
                    const Variable* v = c.find(name);
                    const int32_t size = v ? bytes(*v) : 0;  // a record's or a fixed text's
                    if (array && s.isstatic) {
                        line("if (" + var(name) + ".len <= 0) {");
                        ++depth;
                        dimension(name, s.parts().kinds[i], s.parts().bounds[i], false, size);
                        --depth;
                        line("}");
                    } else if (array)
                        dimension(name, s.parts().kinds[i], s.parts().bounds[i], s.preserve, size);
                    else if (s.isstatic)
                        continue;
                    else if (s.k == Stmt::Defstr || s.parts().kinds[i] == Kind::Str)
                        line((opt.module ? "objbufinit(&" : "defstr(&") + var(name) + (opt.module ? ", 59);" : ");"));
                }
                break;
            case Stmt::Erase:
                includes.insert("core/arrays.h");
                for (const auto& n : s.parts().names) {
                    const Variable* v = c.find(n.first);
                    if (v && v->kind == Kind::Str) line("arrayfreetexts(&" + var(n.first) + ");");
                    line("memfill(" + var(n.first) + ".loc, " + var(n.first) + ".len, 0);");
                }
                break;
            case Stmt::Const: break;
            case Stmt::Select: select(s); break;
            case Stmt::Gosub: line(returns.gosub(*this, "L_" + lower(s.label))); break;
            case Stmt::Return: line(returns.ret(*this)); break;
            case Stmt::Swap: swap(s); break;
            case Stmt::Label:
                if (gotos.count(s.label)) body += "L_" + lower(s.label) + ":;\n";
                // ERL's line: only a program that can ask for it stores it.
                if ((outline.anytraps || outline.erl) && s.label[0] >= '0' && s.label[0] <= '9') {
                    includes.insert("errors/errtrap.h");
                    line("curline = " + std::to_string(std::stol(s.label)) + ";");
                }
                // RESTORE of the label reads from the first DATA item after it.
                datalabels[key(s.label)] = (int)dataitems.size();
                break;
            case Stmt::On: onjump(s); break;
            case Stmt::DefLetters: break;
            case Stmt::Data:
                for (const ExprP& a : s.args) dataitems.push_back({a->text, a->ival != 0});
                break;
            case Stmt::Read: read(s); break;
            case Stmt::Restore:
                includes.insert("core/data.h");
                if (s.label.empty()) {
                    line("RESTORE();");
                } else {
                    restores.insert(key(s.label));
                    line("RESTORE(" + restorename(key(s.label)) + ");");
                }
                break;
            case Stmt::MidSet: {
                includes.insert("core/strfuncs.h");
                unit({}, &s.args);
                std::string count = s.args.size() > 2 ? i32(*s.args[2]) : "2147483647";
                line("MIDSET(&" + place(*s.target) + ", " + i32(*s.args[1]) + ", " + count + ", " + txt(*s.args[0]) + ");");
                break;
            }
            case Stmt::Goto: line("goto L_" + lower(s.label) + ";"); break;
            case Stmt::Exit:
                if (s.leave != Stmt::Loop && trap.on) line("trapleave(&tqT);");
                if (s.leave != Stmt::Loop) line(exitmark);
                else line("goto tqX" + std::to_string(s.loopid) + ";");
                break;
            case Stmt::Proc: procedure(s); break;
            case Stmt::Call:
                unit({}, &s.args);
                line(proccall(s.proc, s.args) + ";");
                break;
            case Stmt::Declare: {
                const Proc& p = *outline.proc(s.proc);
                if (p.where == Proc::Lib) line("DECLARE(" + procname(p) + ", " + cpplit(p.lib) + ");");
                break;
            }
            case Stmt::If: ifstmt(s); break;
            case Stmt::For: forstmt(s); break;
            case Stmt::Do: dostmt(s); break;
            case Stmt::Member: memberstmt(s); break;
        }
    }

    void assign(const Stmt& s) {
        const Expr& t = *s.target;
        const Expr& v = *s.args[0];
        unit({&v}, &t.args);
        if (t.k == Expr::Member && is(t.name, "ONEXIT")) {
            includes.insert("process/onexit.h");
            line("apponexit<" + procname(*outline.proc(v.name)) + ">();");
            return;
        }
        if (t.k == Expr::Member && is(t.name, "ONTIMER")) {
            includes.insert("process/timer.h");
            line("timerontimer<" + procname(*outline.proc(v.name)) + ">(&" + var(t.text) + ");");
            return;
        }
        if (t.k == Expr::Field || t.objkind == Kind::Rec) {
            includes.insert("core/records.h");
            if (t.objkind == Kind::Rec)
                line("memcopy(" + recaddr(v) + ", " + recaddr(t) + ", " + std::to_string(recwidth(t)) + ");");
            else if (t.objkind == Kind::Fix)
                line("fixset(" + txt(v) + ", " + recaddr(t) + ", " + std::to_string(recwidth(t)) + ", " +
                     (s.justify == 'R' ? "1" : "0") + ");");
            else
                line(place(t) + " = " + store(t.objkind, v) + ";");
            return;
        }
        if (t.k == Expr::Var || t.k == Expr::Index) {
            if (t.ty == Ty::Str && opt.module) {
                if (v.k == Expr::Str) line("objbufassign(" + cpplit(v.text) + ", &" + var(t.name) + ", " + std::to_string(v.text.size()) + ");");
                else line("tqmassign(" + txt(v) + ", &" + var(t.name) + ");");
                return;
            }
            if (t.ty == Ty::Str && appendable(t, v)) {
                // Each piece made right before it is appended, as a
                // concatenation makes them.
                const bool self = v.args.size() == 2 && sameplace(t, *v.args[1]);
                for (size_t i = 1; i < v.args.size(); ++i) {
                    const Expr& p = *v.args[i];
                    // CHR$ of a number: its one byte, with no temporary.
                    if (!self && p.k == Expr::Call && is(p.name, "CHR$") && p.args.size() == 1) {
                        line("textappendbyte(&" + place(t) + ", " + i32(*p.args[0]) + ");");
                        continue;
                    }
                    line("textappend(&" + place(t) + ", " + (self ? "text(" + place(t) + ")" : viewable(p) ? view(p) : txt(p)) + ");");
                }
                return;
            }
            if (t.ty == Ty::Str) {
                if (v.k == Expr::Str)
                    line("bufassign(" + cpplit(v.text) + ", &" + place(t) + ", " + std::to_string(v.text.size()) + ");");
                else if (viewable(v))
                    // The bytes copied from where they lie, even out of the
                    // text itself: bufassign copies upwards into its start.
                    line("bufassignshort(" + view(v) + ", &" + place(t) + ");");
                else
                    line("bufassign(" + txt(v) + ", &" + place(t) + ");");
            } else {
                line(place(t) + " = " + store(t.objkind, v) + ";");
            }
            return;
        }
        const std::string& m = t.name;
        if (is(t.text, "APP")) {
            includes.insert("console/console.h");
            line("apptitle(" + txt(v) + ");");
            return;
        }
        std::string o = var(t.text);
        switch (t.objkind) {
            case Kind::Str: line(o + ".pos = " + i32(v) + ";"); break;
            case Kind::File:
                includes.insert("files/fileobj.h");
                line("curfile = &" + o + ";");
                line("fileseek(" + i32(v) + ");");
                break;
            case Kind::Date:
                includes.insert("datetime/dateobject.h");
                line(o + "." + datefield(m) + " = " + i32(v) + ";");
                break;
            case Kind::Timer:
                includes.insert("process/timer.h");
                if (is(m, "ENABLED")) line("timerenable(" + i32(v) + ", &" + o + ");");
                else if (is(m, "INTERVAL")) line(o + ".interval = (uint32_t)" + i32(v) + ";");
                else line(o + ".repeated = " + i32(v) + ";");
                break;
            default: internal(t.pos, "an assignment to a member of no known object");
        }
    }

    // Two places that are one: the same variable, or the same element
    // written with the same index expressions, which call no procedure.
    static bool sameplace(const Expr& a, const Expr& b) {
        if (a.k != b.k || a.name != b.name || a.ty != b.ty) return false;
        if (a.k == Expr::Var) return true;
        if (a.k != Expr::Index || a.args.size() != b.args.size() || callsproc(&a)) return false;
        for (size_t i = 0; i < a.args.size(); ++i)
            if (!sameexpr(*a.args[i], *b.args[i])) return false;
        return true;
    }
    // Index expressions of numbers, variables and operators alone.
    static bool sameexpr(const Expr& a, const Expr& b) {
        if (a.k != b.k || a.name != b.name || a.text != b.text || a.ival != b.ival || a.ty != b.ty ||
            a.args.size() != b.args.size())
            return false;
        if (a.k != Expr::Num && a.k != Expr::Var && a.k != Expr::Unary && a.k != Expr::Binary) return false;
        for (size_t i = 0; i < a.args.size(); ++i)
            if (!sameexpr(*a.args[i], *b.args[i])) return false;
        return true;
    }
    // Whether an expression may read the variable or the array named.
    static bool mentions(const Expr& e, const std::string& name) {
        if ((e.k == Expr::Var || e.k == Expr::Index) && e.name == name) return true;
        if (e.k == Expr::Member && e.text == name) return true;
        for (const ExprP& a : e.args)
            if (a && mentions(*a, name)) return true;
        return false;
    }
    // s$ = s$ + more: the pieces after the first appended to s$ where it
    // lies, in time proportional to what is added. Not when a later piece
    // reads s$ (other than s$ = s$ + s$, read from where it was) or calls
    // a procedure, which might; for an element, not when a piece may fail,
    // since the element is then found before the piece is made.
    bool appendable(const Expr& t, const Expr& v) {
        if (opt.module || v.k != Expr::Concat || v.args.size() < 2 || !sameplace(t, *v.args[0])) return false;
        if (v.args.size() == 2 && sameplace(t, *v.args[1])) return true;
        for (size_t i = 1; i < v.args.size(); ++i) {
            const Expr& p = *v.args[i];
            if (mentions(p, t.name) || callsproc(&p) || (t.k == Expr::Index && mayfail(&p))) return false;
        }
        return true;
    }

    // Whether an expression asks the terminal or starts a program, so that
    // it must run after the items before it are shown.
    static bool ordered(const Expr* e) {
        if (!e) return false;
        if (e->k == Expr::Call && (is(e->name, "CSRLIN") || is(e->name, "POS") || is(e->name, "SHELL"))) return true;
        if (e->k == Expr::Proc) return true;
        for (const ExprP& a : e->args)
            if (ordered(a.get())) return true;
        return false;
    }

    // Whether an expression may end the program with a run-time error (an
    // array index out of range, a division by zero).
    static bool mayfail(const Expr* e) {
        if (!e) return false;
        if (e->k == Expr::Index || (e->k == Expr::Binary && (is(e->name, "\\") || is(e->name, "MOD")))) return true;
        for (const ExprP& a : e->args)
            if (mayfail(a.get())) return true;
        return false;
    }

    static bool plain(const Expr* e) { return !e || e->k == Expr::Str || e->k == Expr::Var || e->k == Expr::Num; }

    // One PRINT item as an argument of the runtime's PRINT.
    std::string printarg(const Expr& e) {
        if (e.ty == Ty::Str) {
            if (e.k == Expr::Str) return cpplit(e.text);
            if (e.k == Expr::Var) return var(e.name);
            return txt(e);
        }
        if (e.ty == Ty::Int) return e.k == Expr::Var ? var(e.name) : "(int32_t)" + num(e);
        if (e.ty == Ty::UInt) return "(uint32_t)" + num(e);
        return f80(e);
    }

    void print(const Stmt& s) {
        if (opt.module) {
            moduleprint(s);
            return;
        }
        if (opt.columns || s.target) {
            columnprint(s);
            return;
        }
        includes.insert("console/print.h");
        // The runtime's PRINT takes every item at once, so its items are
        // all made before any is shown: that is the same only while at
        // most one item is computed and none depends on the screen, nor
        // may fail after an item before it (which is then shown first).
        int computed = 0;
        bool inorder = false;
        for (size_t i = 0; i < s.args.size(); ++i) {
            const Expr* e = s.args[i].get();
            computed += !plain(e);
            inorder = inorder || ordered(e) || (i > 0 && mayfail(e));
        }
        size_t items = 0;
        for (const ExprP& e : s.args) items += e != nullptr;
        if ((computed <= 1 && !inorder) || items <= 1) {
            unit(std::initializer_list<const Expr*>{}, &s.args);
            std::string items;
            for (size_t i = 0; i < s.args.size(); ++i) {
                if (s.args[i]) items += (items.empty() ? "" : ", ") + printarg(*s.args[i]);
                if (s.seps[i] == ',') items += std::string(items.empty() ? "" : ", ") + "COMMA";
            }
            line(std::string(s.open ? "PRINTON(" : "PRINT(") + items + ");");
            return;
        }
        for (size_t i = 0; i < s.args.size(); ++i) {
            if (const Expr* e = s.args[i].get()) {
                unit({e});
                line("printitem(" + printarg(*e) + ");");
            }
            if (s.seps[i] == ',') line("printitem(COMMA);");
        }
        if (!s.open) line("printcrlf();");
    }

    // Text shown as it is: through the column-keeping entry in a program
    // that keeps the column.
    void show(const std::string& text) { line((opt.columns ? "printcol(" : "printtext(") + text + ");"); }
    void showlit(const std::string& bytes) {
        line((opt.columns ? "printcol(" : "printtext(") + cpplit(bytes) + ", " + std::to_string(bytes.size()) + ");");
    }
    void lineend() { line(opt.columns ? "crlfcol();" : "printcrlf();"); }

    // A number's text as PRINT shows it: the classic form with its sign
    // blank and trailing blank, or the dialect's STR$.
    std::string numbertext(const Expr& e) {
        if (opt.classic) {
            includes.insert("core/classicnum.h");
            if (e.ty == Ty::Int) return "numtextq(" + num(e) + ")";
            if (e.ty != Ty::Float) return "numtextq(" + f80(e) + ", PREC_DOUBLE)";
            return "numtextq(" + f80(e) + ", " + precision(e) + ")";
        }
        if (e.ty == Ty::Int) return "hSTR$(" + num(e) + ", KIND_INT)";
        if (e.ty == Ty::UInt) return "hSTR$((int32_t)" + num(e) + ", KIND_UINT)";
        return "hSTR$(" + f80(e) + ")";
    }

    // PRINT item by item in a program that keeps its column (TAB, SPC, the
    // classic zones and wrapping), and PRINT USING in any program.
    void columnprint(const Stmt& s) {
        includes.insert("console/console.h");
        if (opt.columns) includes.insert("console/column.h");
        if (s.target) {
            includes.insert("core/classicnum.h");
            unit({s.target.get()});
            line("usingformat(" + txt(*s.target) + ");");
            for (const ExprP& a : s.args) {
                if (!a) continue;
                unit({a.get()});
                if (a->ty == Ty::Str) show("usingtext(" + txt(*a) + ")");
                else if (a->ty == Ty::Int) show("usingnum(" + num(*a) + ")");
                else show("usingnum(" + f80(*a) + ", " + (opt.classic ? precision(*a) : std::string("PREC_DOUBLE")) + ")");
            }
            show("usingend()");
            if (!s.open) lineend();
            return;
        }
        // Each item goes where the column stands after the one before.
        const char* item = opt.classic ? "printitemcol(" : "printcol(";
        for (size_t i = 0; i < s.args.size(); ++i) {
            if (const Expr* e = s.args[i].get()) {
                unit({e});
                if (e->k == Expr::Call && !findfunction(e->name))
                    line((is(e->name, "TAB") ? "TABCOL(" : "SPCCOL(") + i32(*e->args[0]) + ");");
                else if (e->ty == Ty::Str)
                    line(item + (e->k == Expr::Str ? textlit(e->text) : txt(*e)) + ");");
                else
                    line(item + numbertext(*e) + ");");
            }
            if (s.seps[i] == ',') line(opt.classic ? "ZONECOL();" : "printcol(\"\\t\", 1);");
        }
        if (!s.open) line("crlfcol();");
    }

    // WRITE: items with commas between them, texts in quotes, numbers
    // without blanks; then the line end.
    void write(const Stmt& s) {
        includes.insert("console/console.h");
        if (opt.columns) includes.insert("console/column.h");
        for (size_t i = 0; i < s.args.size(); ++i) {
            const Expr& e = *s.args[i];
            unit({&e});
            if (i) showlit(",");
            if (e.ty == Ty::Str) {
                showlit("\"");
                show(e.k == Expr::Str ? textlit(e.text) : txt(e));
                showlit("\"");
            } else if (opt.classic) {
                includes.insert("core/classicnum.h");
                show(e.ty == Ty::Int ? "writenumq(" + num(e) + ")" : "writenumq(" + f80(e) + ", " + precision(e) + ")");
            } else {
                show(numbertext(e));
            }
        }
        lineend();
    }

    // The classic INPUT: one line into every variable of the list.
    void classicinput(const Stmt& s) {
        includes.insert("console/classic.h");
        std::vector<const Expr*> vars{s.target.get()};
        for (size_t i = 1; i < s.args.size(); ++i) vars.push_back(s.args[i].get());
        std::string prompt = s.args[0] ? textlit(s.args[0]->text) : "Text{emptytext(), 0}";
        bool question = !s.args[0] || (!s.seps.empty() && s.seps[0] == ';');
        std::string list, stores;
        for (const Expr* v : vars) {
            unit({}, &v->args);
            const char* kind = v->ty == Ty::Str ? "INPUT_TEXT" : v->ty == Ty::Int ? "INPUT_INTEGER"
                               : v->objkind == Kind::Sng ? "INPUT_SINGLE" : "INPUT_DOUBLE";
            std::string target = "&" + place(*v);
            if (v->k == Expr::Field && v->ty == Ty::Str) {
                // A fixed text is read into a text variable of its own, then
                // stored as assignment stores it.
                std::string h = newhidden("Descriptor");
                target = "&" + h;
                stores += "fixset(text(" + h + "), " + recaddr(*v) + ", " + std::to_string(recwidth(*v)) + ", 0);";
            }
            list += std::string(list.empty() ? "" : ", ") + "{" + kind + ", " + target + "}";
        }
        line("{");
        ++depth;
        line("const InputTarget tqI[] = {" + list + "};");
        line("INPUTQ(" + prompt + ", " + (question ? "1" : "0") + ", tqI, " + std::to_string(vars.size()) + ");");
        if (!stores.empty()) line(stores);
        --depth;
        line("}");
    }

    // PRINT in a module: each item through the runtime's entry points.
    void moduleprint(const Stmt& s) {
        for (size_t i = 0; i < s.args.size(); ++i) {
            if (const Expr* e = s.args[i].get()) {
                if (e->k == Expr::Str) line("objprinttext(" + cpplit(e->text) + ", " + std::to_string(e->text.size()) + ");");
                else if (e->ty == Ty::Str) line("tqmprint(" + txt(*e) + ");");
                else line("tqmprint(tqmstr(" + i32(*e) + "));");
            }
            if (s.seps[i] == ',') line("objprinttext(\"\\t\", 1);");
        }
        if (!s.open) line("objprintcrlf();");
    }

    void environ(const Stmt& s) {
        includes.insert("process/environ.h");
        const Expr& a = *s.args[0];
        if (a.k == Expr::Str) {
            // The text becomes the entry in place: writable, never shared.
            std::string n = "tqE" + std::to_string(++hidden);
            decls += "static char " + n + "[] = " + cpplit(a.text) + ";\n";
            line("ENVIRON(" + n + ");");
            return;
        }
        // A computed text gets a buffer of its own at every execution,
        // since the environment keeps it.
        unit({&a});
        std::string h = newhidden("Descriptor");
        line(h + " = Descriptor{};");
        line("bufassign(" + txt(a) + ", &" + h + ");");
        line("ENVIRON(" + h + ".loc, " + h + ".len);");
    }

    // ------------------------------------------------------------ files by number

    // A text for a routine that keeps it only for the call, the first of
    // two that may share a buffer copied out: the code that copies, and
    // the address of each.
    std::pair<std::string, std::string> twopaths(const Expr& a, const Expr& b, std::string& pre) {
        if (volatiletext(a) && volatiletext(b)) {
            pre = keep(a) + ";";
            std::string k = keptname;
            return {k + ".loc", cstr(b)};
        }
        return {cstr(a), cstr(b)};
    }

    void files(const Stmt& s) {
        includes.insert("files/filenum.h");
        const std::vector<ExprP>& a = s.args;
        auto arg = [&](size_t i) -> const Expr& { return *a[i]; };
        unit({}, &a);
        switch (s.k) {
            case Stmt::Open: {
                opensfiles = true;
                const Expr& mode = arg(3);
                std::string reclen = a[2] ? ", " + i32(arg(2)) : "";
                std::string kind, pre;
                if (mode.ty == Ty::Str) {
                    // The mode letter is read before the path is made.
                    if (volatiletext(mode) && volatiletext(arg(0))) {
                        pre = keep(mode) + ";";
                        kind = "openkind(text(" + keptname + "))";
                    } else {
                        kind = "openkind(" + txt(mode) + ")";
                    }
                } else {
                    static const char* const kinds[] = {"", "FN_INPUT", "FN_OUTPUT", "FN_APPEND", "FN_RANDOM", "FN_BINARY"};
                    kind = kinds[mode.ival];
                }
                if (!pre.empty()) line(pre);
                line("OPENFILE(" + cstr(arg(0)) + ", " + kind + ", " + i32(arg(1)) + reclen + ");");
                return;
            }
            case Stmt::Close:
                if (a.empty()) line("CLOSEALL();");
                for (const ExprP& n : a) line("CLOSEFILE(" + i32(*n) + ");");
                return;
            case Stmt::FilePrint: fileprint(s); return;
            case Stmt::FileWrite: {
                includes.insert("files/printfile.h");
                // Items made one at a time where more than one is computed.
                int computed = 0;
                for (size_t i = 1; i < a.size(); ++i) computed += !plain(a[i].get());
                if (computed <= 1 && !opt.classic) {
                    std::string items;
                    for (size_t i = 1; i < a.size(); ++i) items += ", " + printarg(arg(i));
                    line("WRITEFILE(" + i32(arg(0)) + items + ");");
                    return;
                }
                std::string w = filewriter(arg(0));
                for (size_t i = 1; i < a.size(); ++i) {
                    if (i > 1) line("fileprint(" + w + ", comma, 1);");
                    unit({a[i].get()});
                    const Expr& e = arg(i);
                    if (e.ty != Ty::Str && opt.classic) {
                        includes.insert("core/classicnum.h");
                        line("fileprint(" + w + ", " +
                             (e.ty == Ty::Int ? "writenumq(" + num(e) + ")" : "writenumq(" + f80(e) + ", " + precision(e) + ")") + ");");
                    } else {
                        line("writeitem(" + w + ", " + printarg(e) + ");");
                    }
                }
                line("fileprint(" + w + ", crlf, 2);");
                return;
            }
            case Stmt::FileInput:
                for (size_t i = 1; i < a.size(); ++i) {
                    const Expr& t = arg(i);
                    unit({}, &t.args);
                    std::string n = i32(arg(0));
                    if (t.k == Expr::Field && t.ty == Ty::Str) {
                        // A fixed text: the field read whole, then stored as assignment stores it.
                        std::string h = newhidden("Descriptor");
                        line("INPUTFILE(" + n + ", &" + h + ");");
                        line("fixset(text(" + h + "), " + recaddr(t) + ", " + std::to_string(recwidth(t)) + ", 0);");
                    } else if (t.ty == Ty::Str) line("INPUTFILE(" + n + ", &" + place(t) + ");");
                    else if (t.ty == Ty::Int) line(place(t) + " = fround(INPUTFILENUM(" + n + "));");
                    else line(place(t) + " = (double)INPUTFILENUM(" + n + ");");
                }
                return;
            case Stmt::FileLineInput:
                unit({}, &s.target->args);
                if (s.target->k == Expr::Field) {
                    std::string h = newhidden("Descriptor");
                    line("LINEINPUTFILE(" + i32(arg(0)) + ", &" + h + ");");
                    line("fixset(text(" + h + "), " + recaddr(*s.target) + ", " + std::to_string(recwidth(*s.target)) + ", 0);");
                    return;
                }
                line("LINEINPUTFILE(" + i32(arg(0)) + ", &" + place(*s.target) + ");");
                return;
            case Stmt::Seek: line("SEEKSTMT(" + i32(arg(0)) + ", " + i32(arg(1)) + ");"); return;
            case Stmt::Get:
            case Stmt::Put: {
                const Expr& t = *s.target;
                unit({}, &t.args);
                std::string n = i32(arg(0));
                std::string at = a[1] ? i32(arg(1)) : "FN_NEXT";
                std::string f = s.k == Stmt::Get ? "GETFILE(" : "PUTFILE(";
                if (t.k == Expr::Field || t.objkind == Kind::Rec) {
                    // A record, a field or a fixed text: its bytes as they lie.
                    line(f + n + ", " + at + ", " + recaddr(t) + ", " + std::to_string(recwidth(t)) + ");");
                } else if (t.ty == Ty::Str) {
                    // A text's own bytes, as many as it holds.
                    line("{");
                    ++depth;
                    line("Descriptor* tqD = &" + place(t) + ";");
                    line(f + n + ", " + at + ", tqD->loc, tqD->len);");
                    --depth;
                    line("}");
                } else {
                    line(f + n + ", " + at + ", &" + place(t) + ", " + (t.objkind == Kind::Dbl ? "8" : "4") + ");");
                }
                return;
            }
            case Stmt::Name: {
                std::string pre;
                auto [from, to] = twopaths(arg(0), arg(1), pre);
                if (!pre.empty()) line(pre);
                line("NAMEFILE(" + from + ", " + to + ");");
                return;
            }
            case Stmt::Mkdir: line("MKDIR(" + cstr(arg(0)) + ");"); return;
            case Stmt::Rmdir: line("RMDIR(" + cstr(arg(0)) + ");"); return;
            default: break;
        }
        internal(s.pos, "a file statement with no emission");
    }

    // PRINT # and WRITE # item by item: the number kept, and the file
    // found again for each item, since an item may call a procedure that
    // writes to files (or closes this one).
    std::string filewriter(const Expr& n) {
        std::string h = newhidden("int32_t");
        line(h + " = " + i32(n) + ";");
        return "fileforwrite(" + h + ")";
    }

    // PRINT #n: as PRINT, into the file's buffer; with USING, each item
    // formatted into its field.
    void fileprint(const Stmt& s) {
        includes.insert("files/printfile.h");
        const std::vector<ExprP>& a = s.args;
        if (a[1]) {
            includes.insert("core/classicnum.h");
            std::string w = filewriter(*a[0]);
            unit({a[1].get()});
            line("usingformat(" + txt(*a[1]) + ");");
            for (size_t i = 2; i < a.size(); ++i) {
                const Expr& e = *a[i];
                unit({&e});
                std::string v = e.ty == Ty::Str ? "usingtext(" + txt(e) + ")"
                                : e.ty == Ty::Int ? "usingnum(" + num(e) + ")"
                                : "usingnum(" + f80(e) + ", " + (opt.classic ? precision(e) : std::string("PREC_DOUBLE")) + ")";
                line("fileprint(" + w + ", " + v + ");");
            }
            line("fileprint(" + w + ", usingend());");
            if (!s.open) line("fileprint(" + w + ", crlf, 2);");
            return;
        }
        // All items at once where that is the same as one at a time: at
        // most one computed, none moving the column, numbers as STR$ makes them.
        int computed = 0;
        bool inorder = opt.classic;
        for (size_t i = 2; i < a.size(); ++i) {
            computed += !plain(a[i].get());
            inorder = inorder || ordered(a[i].get()) || (i > 2 && mayfail(a[i].get())) || tabitem(a[i].get());
        }
        if (computed <= 1 && !inorder) {
            std::string n = i32(*a[0]);
            std::string items;
            for (size_t i = 2; i < a.size(); ++i) {
                if (a[i]) items += ", " + printarg(*a[i]);
                if (s.seps[i - 2] == ',') items += ", COMMA";
            }
            line(std::string(s.open ? "PRINTFILEON(" : "PRINTFILE(") + n + items + ");");
            return;
        }
        std::string w = filewriter(*a[0]);
        for (size_t i = 2; i < a.size(); ++i) {
            if (const Expr* e = a[i].get()) {
                unit({e});
                if (tabitem(e)) line((is(e->name, "TAB") ? "filetab(" : "filespc(") + w + ", " + i32(*e->args[0]) + ");");
                else if (e->ty != Ty::Str && opt.classic) line("fileprint(" + w + ", " + numbertext(*e) + ");");
                else line("fileitem(" + w + ", " + printarg(*e) + ");");
            }
            if (s.seps[i - 2] == ',') line(opt.classic ? "filezone(" + w + ");" : "fileitem(" + w + ", COMMA);");
        }
        if (!s.open) line("fileprint(" + w + ", crlf, 2);");
    }

    // TAB(n) or SPC(n) as a PRINT item.
    static bool tabitem(const Expr* e) { return e && e->k == Expr::Call && !findfunction(e->name); }

    // ------------------------------------------------------------ error trapping

    void trapping(const Stmt& s) {
        includes.insert("errors/errtrap.h");
        if (s.k == Stmt::Error) {
            unit({s.args[0].get()});
            line("ERROR(" + i32(*s.args[0]) + ");");
            return;
        }
        if (!trap.on) internal(s.pos, "error trapping in a body without its record");
        if (s.k == Stmt::OnError) {
            if (s.label.empty()) line("trapoff(&tqT);");
            else line("tqT.handler = &&L_" + lower(s.label) + ";");
            return;
        }
        line("trapresume(&tqT);");
        if (s.label.empty()) {
            line("goto tqRA;");
        } else if (is(s.label, "NEXT")) {
            line("goto tqRN;");
        } else {
            line("goto L_" + lower(s.label) + ";");
        }
    }

    void memberstmt(const Stmt& s) {
        const std::string& m = s.member;
        unit({}, &s.args);
        auto arg = [&](size_t i) -> const Expr& { return *s.args[i]; };
        std::string o = var(s.object);
        if (is(s.object, "APP") || is(s.object, "FILEREC")) {
            line("(void)" + member(s.object, m, Kind::None, s.args, s.pos) + ";");
            return;
        }
        const Variable* v = c.find(s.object);
        Kind k = v ? v->kind : Kind::None;
        if (k == Kind::Str || k == Kind::File) {
            includes.insert("files/fileobj.h");
            if (is(m, "LOADFROMFILE") || is(m, "SAVETOFILE")) {
                includes.insert("files/wholefile.h");
                line("curfile = &" + o + ";");
                line(std::string(is(m, "LOADFROMFILE") ? "LoadFromFile(&" : "SaveToFile(&") + o + ", " + cstr(arg(0)) + ");");
                return;
            }
            if (is(m, "EXTRACTRES")) {
                includes.insert("files/resource.h");
                const std::string& sym = outline.resources.at(capitals(arg(0).text));
                line("curfile = &" + o + ";");
                line("EXTRACTRES(" + sym + ");");
                return;
            }
            if (is(m, "ADD")) {
                includes.insert("core/lists.h");
                line("listadd(&" + o + ", " + txt(arg(0)) + ");");
                return;
            }
            if (is(m, "CLEAR")) {
                line("curfile = &" + o + ";");
                line("bufinit(&" + o + ", 59);");
                return;
            }
            if (is(m, "OPEN")) {
                line("curfile = &" + o + ";");
                line("Open(" + cstr(arg(0)) + ", " + i32(arg(1)) + ");");
                return;
            }
            if (is(m, "CLOSE")) {
                line("curfile = &" + o + ";");
                line("Close();");
                return;
            }
            if (is(m, "WRITELINE")) {
                line("curfile = &" + o + ";");
                if (arg(0).k == Expr::Str)
                    line("WriteLine(" + cpplit(arg(0).text) + ", " + std::to_string(arg(0).text.size()) + ");");
                else
                    line("WriteLine(" + txt(arg(0)) + ");");
                return;
            }
            if (is(m, "WRITE") || is(m, "READ")) {
                line(transfer(o, m, arg(0)) + ";");
                return;
            }
        }
        if (k == Kind::Date) {
            includes.insert("datetime/dateobject.h");
            if (is(m, "UPDATE") || is(m, "UPDATEUTC")) {
                line(std::string(is(m, "UPDATE") ? "Update(&" : "UpdateUTC(&") + o + ");");
                return;
            }
            if (is(m, "LOADINT")) {
                line("LoadInt(&" + o + ", (uint32_t)" + i32(arg(0)) + ");");
                return;
            }
        }
        // Any other member with a value stands as a statement that drops it.
        line("(void)" + member(s.object, m, k, s.args, s.pos) + ";");
    }

    // GOSUB and RETURN: the return addresses of one body (the main body, or
    // a procedure with a prefix of its own) on a stack of fixed depth.
    struct Returns {
        std::string prefix = "tqR";
        int sites = 0;
        bool used = false;
        static const int depth = 256;
        // Pushes the place after itself and jumps.
        std::string gosub(Emitter& em, const std::string& label) {
            used = true;
            em.includes.insert("errors/rterror.h");
            std::string back = prefix + "G" + std::to_string(++sites);
            return "if (" + prefix + "n == " + std::to_string(depth) + ") rterrormore(ERR_GOSUB); " + prefix + "[" + prefix +
                   "n++] = &&" + back + "; goto " + label + "; " + back + ":;";
        }
        std::string ret(Emitter& em) {
            used = true;
            em.includes.insert("errors/rterror.h");
            return "if (" + prefix + "n == 0) rterrormore(ERR_RETURN); goto *" + prefix + "[--" + prefix + "n];";
        }
        std::string storage() const {
            if (!used) return "";
            return "static void* " + prefix + "[" + std::to_string(depth) + "];\nstatic int32_t " + prefix + "n;\n";
        }
    } returns;

    // ON n GOTO/GOSUB: the n-th target, rounded; 0 or past the list goes on
    // with the next statement, a value outside 0 to 255 is refused.
    void onjump(const Stmt& s) {
        includes.insert("errors/rterror.h");
        std::string h = newhidden("int32_t");
        unit({s.args[0].get()});
        line(h + " = " + i32(*s.args[0]) + ";");
        line("if ((uint32_t)" + h + " > 255) rterroradded(ERR_ILLEGAL);");
        line("switch (" + h + ") {");
        const auto& targets = s.parts().names;
        for (size_t k = 0; k < targets.size(); ++k) {
            std::string to = "L_" + lower(targets[k].first);
            line("case " + std::to_string(k + 1) + ": " + (s.gosub ? returns.gosub(*this, to) : "goto " + to + ";") +
                 " break;");
        }
        line("}");
    }

    // READ: each item converted as INPUT converts it.
    void read(const Stmt& s) {
        includes.insert("core/data.h");
        for (const ExprP& a : s.args) {
            unit({}, &a->args);
            if (a->ty == Ty::Str) line("READTEXT(&" + place(*a) + ");");
            else if (a->ty == Ty::Int) line(place(*a) + " = fround(READNUM());");
            else if (a->objkind == Kind::Sng) line(place(*a) + " = " + single("READNUM()") + ";");
            else line(place(*a) + " = (double)READNUM();");
        }
    }

    // The DATA items of the whole source, in its order.
    std::vector<std::pair<std::string, bool>> dataitems;
    std::map<std::string, int> datalabels;
    std::set<std::string> restores;

    static std::string restorename(std::string key) {
        for (char& ch : key)
            if (ch == '.') ch = '$';
        return "tqD_" + lower(key);
    }

    std::string datatable() {
        std::string out;
        if (!dataitems.empty()) {
            out += "static const DataItem tqdata[] = {\n";
            for (const auto& [text, quoted] : dataitems)
                out += "    {" + cpplit(text) + ", " + std::to_string(text.size()) + ", " + (quoted ? "1" : "0") + "},\n";
            out += "};\n";
        }
        for (const std::string& r : restores) {
            auto it = datalabels.find(r);
            out += "static const int32_t " + restorename(r) + " = " +
                   std::to_string(it == datalabels.end() ? 0 : it->second) + ";\n";
        }
        return out;
    }

    // SELECT CASE: the selector kept once, then an IF chain over the cases.
    void select(const Stmt& s) {
        if (s.target->name != s.args[0]->name || s.args[0]->k != Expr::Var) assign(s);
        if (s.parts().blocks.empty()) return;
        if (s.parts().conds.empty()) {
            line("{");
            ++depth;
            block(s.parts().blocks[0]);
            --depth;
            line("}");
            return;
        }
        ifstmt(s);
    }

    // SWAP: each place's address taken once, then the values exchanged.
    void swap(const Stmt& s) {
        const Expr& a = *s.target;
        const Expr& b = *s.args[0];
        unit({}, &a.args);
        if (a.k == Expr::Field || b.k == Expr::Field || a.objkind == Kind::Rec) {
            // Places of stored bytes: exchanged byte for byte.
            line("{");
            ++depth;
            line("unsigned char* tqP = " + recaddr(a) + ";");
            unit({}, &b.args);
            line("unsigned char* tqQ = " + recaddr(b) + ";");
            line("recswap(tqP, tqQ, " + std::to_string(recwidth(a)) + ");");
            --depth;
            line("}");
            return;
        }
        std::string t = ctype(a.objkind);
        line("{");
        ++depth;
        line(t + "* tqP = &" + place(a) + ";");
        unit({}, &b.args);
        line(t + "* tqQ = &" + place(b) + ";");
        line(t + " tqT = *tqP;");
        line("*tqP = *tqQ;");
        line("*tqQ = tqT;");
        --depth;
        line("}");
    }

    void ifstmt(const Stmt& s) {
        for (size_t i = 0; i < s.parts().blocks.size(); ++i) {
            if (i < s.parts().conds.size()) {
                unit({s.parts().conds[i].get()});
                std::string c2 = cond(*s.parts().conds[i]);
                line(std::string(i == 0 ? "if (" : "} else if (") + c2 + ") {");
            } else {
                line("} else {");
            }
            ++depth;
            block(s.parts().blocks[i]);
            --depth;
        }
        line("}");
    }

    // The count-based loop: the end value is read once and stored as the
    // loop variable would store it, and the body runs end - start + 1 times
    // whatever it does to the variable. The passes less one are counted in
    // an unsigned 32 bits, so that all 2^32 counts fit.
    void forstmt(const Stmt& s) {
        if (!cur) mainloop = true;
        if (opt.classic) {
            classicfor(s);
            return;
        }
        includes.insert("core/numbers.h");
        std::string v = var(s.target->name);
        std::string counter = "tqF" + std::to_string(s.loopid);
        if (s.args.size() == 2) hiddenvar("uint32_t", counter);
        const Expr& a = *s.args[0];
        const Expr& b = *s.args[1];
        unit({&a});
        line(v + " = " + i32(a) + ";");
        unit({&b});
        if (s.args.size() > 2) {
            stepfor(s, v);
            return;
        }
        line(counter + " = (uint32_t)" + i32(b) + ";");
        line("if ((int32_t)" + counter + " >= " + v + ") {");
        ++depth;
        line(counter + " -= (uint32_t)" + v + ";");
        line("do {");
        ++depth;
        block(s.parts().blocks[0]);
        // Past the largest INTEGER the store gives -2147483648, as the
        // wrapping add does.
        line(v + " = (int32_t)((uint32_t)" + v + " + 1);");
        --depth;
        line("} while (" + counter + "-- != 0);");
        --depth;
        line("}");
        if (exits.count(s.loopid)) body += "tqX" + std::to_string(s.loopid) + ":;\n";
    }

    // FOR ... STEP: the step and the end read once and stored as the loop
    // variable would store them; floor((end - start) / step) + 1 passes when
    // that is positive, none otherwise (a step of 0 included). The loop
    // variable is 32 bits, so 2^32 passes are as many as a loop can tell
    // apart: the count is kept in 32 bits, 2^32 as 0. Each pass adds the
    // step as a store would: past the INTEGERs it gives -2147483648.
    void stepfor(const Stmt& s, const std::string& v) {
        const Expr& b = *s.args[1];
        const Expr& st = *s.args[2];
        std::string n = std::to_string(s.loopid);
        std::string q = "tqQ" + n, step = "tqS" + n, count = "tqC" + n;
        hiddenvar("long double", q);
        hiddenvar("int32_t", step);
        hiddenvar("uint32_t", count);
        unit({&b});
        line(q + " = " + i32(b) + ";");
        unit({&st});
        line(step + " = " + i32(st) + ";");
        line(q + " = " + step + " ? ffloor((" + q + " - " + v + ") / " + step + ") : -1;");
        line("if (" + q + " >= 0) {");
        ++depth;
        line(count + " = " + q + " < 4294967295.0L ? (uint32_t)(int64_t)" + q + " + 1 : 0;");
        line("do {");
        ++depth;
        block(s.parts().blocks[0]);
        line(v + " = add32(" + v + ", " + step + ");");
        --depth;
        line("} while (--" + count + " != 0);");
        --depth;
        line("}");
        if (exits.count(s.loopid)) body += "tqX" + n + ":;\n";
    }

    // The classic FOR: the end and the step read once and stored as the
    // variable would store them; the variable compared with the end
    // before each pass (past it: '>' for a step of 0 or more, '<' for a
    // negative one), so that what the body does to it counts.
    void classicfor(const Stmt& s) {
        includes.insert("core/numbers.h");
        const Expr& t = *s.target;
        bool integer = t.objkind == Kind::Int;
        std::string v = var(t.name);
        std::string n = std::to_string(s.loopid);
        std::string end = "tqQ" + n, step = "tqS" + n;
        decls += "static long double " + end + ";\nstatic long double " + step + ";\n";
        auto stored = [&](const Expr& e) { return "(long double)" + store(t.objkind, e); };
        unit({s.args[0].get()});
        line(v + " = " + store(t.objkind, *s.args[0]) + ";");
        unit({s.args[1].get()});
        line(end + " = " + stored(*s.args[1]) + ";");
        if (s.args.size() > 2) unit({s.args[2].get()});
        line(step + " = " + (s.args.size() > 2 ? stored(*s.args[2]) : std::string("1")) + ";");
        line("while (" + step + " >= 0 ? (long double)" + v + " <= " + end + " : (long double)" + v + " >= " + end + ") {");
        ++depth;
        block(s.parts().blocks[0]);
        const std::string sum = "(long double)" + v + " + " + step;
        line(v + " = " + (integer ? "fround(" + sum + ")" : t.objkind == Kind::Sng ? single(sum) : "(double)(" + sum + ")") + ";");
        --depth;
        line("}");
        if (exits.count(s.loopid)) body += "tqX" + n + ":;\n";
    }

    void dostmt(const Stmt& s) {
        if (!cur) mainloop = true;
        std::string c2;
        if (!s.parts().conds.empty()) {
            unit({s.parts().conds[0].get()});
            c2 = cond(*s.parts().conds[0]);
            if (!s.whiletest) c2 = "!" + c2;
            // The condition is the loop's statement each time it is tested.
            if (trap.on) c2 = "(tqT.stmt = " + std::to_string(trap.here) + ", " + c2 + ")";
        }
        if (s.top) line("while (" + c2 + ") {");
        else if (s.bottom) line("do {");
        else line("for (;;) {");
        ++depth;
        block(s.parts().blocks[0]);
        --depth;
        if (s.bottom) {
            lineno(s.parts().conds[0]->pos);
            line("} while (" + c2 + ");");
        } else {
            line("}");
        }
        if (exits.count(s.loopid)) body += "tqX" + std::to_string(s.loopid) + ":;\n";
    }

    // The loops an EXIT leaves, so that each gets its label.
    void scan(const Stmt& s) {
        if (s.k == Stmt::Exit) exits.insert(s.loopid);
        for (const Block& inner : s.parts().blocks)
            for (const StmtP& t : inner) scan(*t);
    }

    void statement(const Stmt& s) {
        scan(s);
        stmt(s);
    }

    std::string finish(const std::vector<Resource>& resources) {
        std::string out = "// Generated by tarnquil from \"" + quotepath(opt.sourcepath) + "\": an intermediate, not for editing.\n";
        // A source may well compare a value with itself.
        out += "#pragma GCC diagnostic ignored \"-Wtautological-compare\"\n";
        // Nor need a procedure that calls itself have a way to stop.
        if (!c.recursive.empty()) out += "#pragma GCC diagnostic ignored \"-Winfinite-recursion\"\n";
        // An object declared and never used still needs its record's type.
        for (const Variable& v : c.vars) {
            if (v.kind == Kind::Socket) includes.insert("sockets/socket.h");
            if (v.kind == Kind::Date) includes.insert("datetime/dateobject.h");
            if (v.kind == Kind::Timer) includes.insert("process/timer.h");
            if (v.kind == Kind::Version) includes.insert("sysinfo/version.h");
        }
        if (opt.module) {
            includes.clear();
            includes.insert("core/numbers.h");
            includes.insert("core/objentry.h");
        }
        std::string proctext = proceduretexts();
        boundszero(proctext);
        if (!dataitems.empty()) includes.insert("core/data.h");
        bool lib = false;
        for (const auto& [name, p] : outline.procs) lib = lib || p.where == Proc::Lib;
        if (lib) includes.insert("errors/dllbind.h");
        for (const std::string& h : includes) out += "#include \"" + h + "\"\n";
        out += "\n";
        if (opt.module)
            out += "static inline void tqmprint(Text t) { objprinttext(t.ptr, t.len); }\n"
                   "static inline Text tqmstr(int32_t v) {\n"
                   "    uint64_t r = objhstr(v, KIND_INT);\n"
                   "    return Text{(const char*)(uintptr_t)(uint32_t)r, (int32_t)(r >> 32)};\n"
                   "}\n"
                   "static inline void tqmassign(Text t, Descriptor* d) { objbufassign(t.ptr, d, t.len); }\n"
                   "static inline Text tqmtext(const char* p) { return Text{p, (int32_t)(objhlen(p) >> 32)}; }\n";
        // Every procedure is known before the first call.
        for (const auto& [name, p] : outline.procs) {
            if (p.where == Proc::Lib) {
                std::string params;
                for (size_t i = 0; i < p.params.size(); ++i)
                    params += (i ? ", " : "") + std::string(p.params[i].kind == Kind::Str ? "const char*" : "int32_t");
                out += "DLLROUTINE_AS(" + std::string(p.isfunc ? "int32_t" : "void") + ", " + procname(p) + ", (" + params +
                       "), \"" + (p.alias.empty() ? p.spelled : p.alias) + "\");\n";
            } else {
                out += signature(p, true) + ";\n";
                if (opt.module) {
                    std::string dec = "_" + p.spelled + "@" + std::to_string(4 * p.params.size());
                    out += "__asm__(\".globl \\\"" + dec + "\\\"\\n.set \\\"" + dec + "\\\", " + p.spelled + "\");\n";
                }
            }
        }
        if (opt.resources && !resources.empty()) {
            out += "__asm__(\".pushsection .tqres,\\\"aw\\\",@progbits\\n\"\n";
            for (const Resource& r : resources) {
                std::string s = "tqres_" + r.symbol;
                out += "        \".globl " + s + ", " + s + "_len\\n\"\n";
                out += "        \"" + s + ":\\n\"\n";
                out += "        \".incbin \\\"" + quotepath(quotepath(r.file, false)) + "\\\"\\n\"\n";
                out += "        \".set " + s + "_len, . - " + s + "\\n\"\n";
            }
            out += "        \".popsection\");\n";
        }
        for (const Resource& r : resources) out += "RESOURCE(" + r.symbol + ");\n";
        // A heap of other than the runtime's default size: its bitmap's
        // bytes, one bit for each 256-byte granule.
        if (opt.heap && !opt.module) out += "extern const int32_t heapbitmap = " + std::to_string(opt.heap / 256 / 8) + ";\n";
        // Files by number keep written bytes in buffers: the program's END
        // writes them out first, at every way the program ends.
        if (!opt.module && opensfiles) out += "void END(int32_t n) { endfiles(n); }\n";
        if (!opt.signature.empty()) {
            out += "__attribute__((section(\".tqsig\"), used, aligned(1)))\n";
            out += "char tq_signature[] = \"Tarnquil" + std::to_string(opt.serial) + "\\0\" " + cpplit(opt.signature) + ";\n";
        }
        const std::set<std::string> locals = mainlocals(proctext);
        for (const Variable& v : c.vars) {
            if (percallvar(v) || locals.count(slot(v.name))) continue;
            if (!v.dims && (v.kind == Kind::Rec || v.kind == Kind::Fix)) {
                // Its bytes; a record parameter, the address of its argument's.
                if (v.name.find('*') != std::string::npos)
                    out += "[[maybe_unused]] static unsigned char* " + slot(v.name) + ";\n";
                else
                    out += "[[maybe_unused]] static unsigned char " + slot(v.name) + "[" + std::to_string(bytes(v)) + "];\n";
                continue;
            }
            const char* type = vartype(v);
            out += "[[maybe_unused]] static " + std::string(type) + " " + slot(v.name) + ";\n";
        }
        out += returns.storage();
        out.reserve(out.size() + decls.size() + body.size() + proctext.size() + 64);
        out += datatable();
        // The main body's hidden counters it keeps to itself become its
        // locals too; their statics' lines go.
        std::string mainhidden, kept;
        for (size_t at = 0, end; (end = decls.find(";\n", at)) != std::string::npos; at = end + 2) {
            const std::string decl = decls.substr(at, end + 2 - at);
            const size_t blank = decl.rfind(' ');
            if (decl.compare(0, 7, "static ") == 0 && locals.count(decl.substr(blank + 1, decl.size() - blank - 3)))
                mainhidden += "    [[maybe_unused]] " + decl.substr(7, decl.size() - 9) + "{};\n";
            else
                kept += decl;
        }
        out += kept;
        out += proctext;
        if (opt.module) return out;
        // Loops of the main body run faster at O2 than at the smallest
        // size, and a few bytes more; a body without loops runs once.
        out += mainloop ? "\n__attribute__((optimize(\"O2\"))) int main() {\n" : "\nint main() {\n";
        for (const Variable& v : c.vars)
            if (locals.count(slot(v.name))) out += "    [[maybe_unused]] " + std::string(vartype(v)) + " " + slot(v.name) + "{};\n";
        out += mainhidden;
        if (!dataitems.empty()) out += "    DATA(tqdata, " + std::to_string(dataitems.size()) + ");\n";
        // Arrays the classic level made by their use: 0 to 10 in each
        // dimension, from the start.
        for (const Variable& v : c.vars) {
            if (!v.implicit || !v.dims) continue;
            std::string list;
            for (int k = 0; k < v.dims; ++k) list += (k ? ", " : "") + std::string("0, 10");
            out += "    arraydimension(&" + slot(v.name) + ", " + std::to_string(v.dims) + ", Indexes<" + std::to_string(2 * v.dims) +
                   ">{{" + list + "}}.at, " + std::to_string(elementsize(v.kind)) + ", 0);\n";
        }
        out += body;
        out += "    return 0;\n";
        if (trap.on) out += trapdispatch();
        out += "}\n";
        return out;
    }

    // The main body's whole numbers that only its own statements name, and
    // whose address it never takes (no VARPTR, no BYREF argument, no
    // runtime routine writing through it): made locals of main, g++ keeps
    // them in registers across the runtime's calls, where a static goes
    // back to memory around each. A body that traps errors keeps statics
    // (the handler is reached by a long jump, after which a local's
    // register copy is lost), as does a module. DOUBLE and SINGLE stay
    // statics: in the x87's registers they would keep more precision than
    // their stores round them to. Hidden counters of the body count too.
    std::set<std::string> mainlocals(const std::string& proctext) const {
        std::set<std::string> r;
        if (opt.module || trap.on) return r;
        // Each text is read once: the names of variables and hidden
        // counters (v_..., tq...) standing in it as whole words, and those
        // of them it takes the address of. Looking each candidate up in
        // the whole text instead would cost the text's length per loop.
        enum : uint8_t { InProcs = 1, InReturns = 2, InDecls = 4, Addressed = 8 };
        std::unordered_map<std::string, uint8_t> seen;
        auto namechar = [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$';
        };
        auto scan = [&](const std::string& text, uint8_t where) {
            const size_t n = text.size();
            for (size_t at = 0; at < n;) {
                if (!namechar(text[at])) {
                    ++at;
                    continue;
                }
                size_t e = at;
                while (e < n && namechar(text[e])) ++e;
                const char c0 = text[at], c1 = e - at > 2 ? text[at + 1] : 0;
                if ((c0 == 'v' && c1 == '_') || (c0 == 't' && c1 == 'q')) {
                    uint8_t& f = seen[text.substr(at, e - at)];
                    f |= where;
                    if (where != InDecls && at && text[at - 1] == '&') f |= Addressed;
                }
                at = e;
            }
        };
        scan(proctext, InProcs);
        scan(returns.storage(), InReturns);
        scan(decls, InDecls);
        scan(body, 0);
        auto flags = [&](const std::string& name) -> uint8_t {
            auto it = seen.find(name);
            return it == seen.end() ? 0 : it->second;
        };
        // Not named by a procedure's text or the results' storage, and its
        // address taken nowhere.
        auto consider = [&](const std::string& name) {
            if (!(flags(name) & (InProcs | InReturns | Addressed))) r.insert(name);
        };
        for (const Variable& v : c.vars)
            if (!v.dims && v.kind == Kind::Int && v.name.find('.') == std::string::npos) {
                // Named by a procedure's statics (a DEF FN's or a timer's) too.
                if (!(flags(slot(v.name)) & InDecls)) consider(slot(v.name));
            }
        for (size_t at = 0, end; (end = decls.find(";\n", at)) != std::string::npos; at = end + 2) {
            for (const char* type : {"static int32_t tq", "static uint32_t tq", "static long double tq"}) {
                const size_t len = strlen(type);
                if (decls.compare(at, len, type) != 0) continue;
                const std::string decl = decls.substr(at, end - at);
                if (decl.find_first_of("[(", 0) == std::string::npos) consider(decl.substr(len - 2));
            }
        }
        return r;
    }

    // The main program's one-dimensional arrays that only ever have the
    // lower bound 0: their elements made by arrayatzero. Known only once
    // every statement is translated, so the texts are changed here.
    void boundszero(std::string& proctext) {
        if (opt.module) return;
        // "arrayat<T>(&slot, " as its element access reads, for each such array.
        std::set<std::string> zero;
        for (const Variable& v : c.vars) {
            if (v.dims != 1 || v.name.find('.') != std::string::npos || lowered.count(v.name)) continue;
            if (v.kind != Kind::Int && v.kind != Kind::Dbl && v.kind != Kind::Sng && v.kind != Kind::Str) continue;
            zero.insert(std::string("arrayat<") + ctype(v.kind) + ">(&" + slot(v.name) + ", ");
        }
        if (zero.empty()) return;
        // Each text read once, whatever the number of arrays.
        static const std::string from = "arrayat<";
        for (std::string* text : {&body, &proctext}) {
            std::string out;
            size_t done = 0;
            for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + from.size())) {
                const size_t close = text->find(", ", at);
                if (close == std::string::npos) break;
                if (!zero.count(text->substr(at, close + 2 - at))) continue;
                out.append(*text, done, at - done);
                out += "arrayatzero<";
                done = at + from.size();
            }
            if (done == 0) continue;
            out.append(*text, done, std::string::npos);
            *text = std::move(out);
        }
    }

    // The procedures' texts. Those made per call hold their variables,
    // zero at each call; the others' are statics.
    std::string proceduretexts() {
        std::string proctext;
        for (ProcText& t : procs) {
            const Proc& p = *t.p;
            if (!c.percall.count(p.name)) {
                decls += t.statics;
                proctext += withexits(t.text, p.isfunc ? "return " + result(p) + ";" : "return;", "");
                continue;
            }
            // Its variables as locals, and what each way out gives back:
            // the buffers of its texts and arrays. A text result moves to a
            // static of the procedure, where the caller reads it.
            std::string locals, out;
            std::vector<std::string> names;  // every variable of the call
            for (const Variable& v : c.vars)
                if (percallvar(v) && v.name.compare(0, p.name.size() + 1, p.name + ".") == 0) {
                    names.push_back(slot(v.name));
                    if (!v.dims && (v.kind == Kind::Rec || v.kind == Kind::Fix)) {
                        // A record's bytes, or a record parameter's address.
                        locals += v.name.find('*') != std::string::npos
                                      ? "    [[maybe_unused]] unsigned char* " + slot(v.name) + "{};\n"
                                      : "    [[maybe_unused]] unsigned char " + slot(v.name) + "[" + std::to_string(bytes(v)) + "]{};\n";
                        continue;
                    }
                    locals += "    [[maybe_unused]] " + std::string(vartype(v)) + " " + slot(v.name) + "{};\n";
                    if (v.name.size() == p.name.size() + 1) continue;  // the result
                    if (v.name.find(".@") != std::string::npos) continue;  // the caller's array
                    if (v.dims) out += "arrayfree(&" + slot(v.name) + (v.kind == Kind::Str ? ", 1); " : ", 0); ");
                    else if (v.kind == Kind::Str) out += "buffree(&" + slot(v.name) + "); ";
                }
            for (size_t at = 0, end; (end = t.statics.find(";\n", at)) != std::string::npos; at = end + 2) {
                const std::string decl = t.statics.substr(at + 7, end - at - 7);
                locals += "    [[maybe_unused]] " + decl + "{};\n";
                if (decl.compare(0, 11, "Descriptor ") == 0) out += "buffree(&" + decl.substr(11) + "); ";
                const std::string name = decl.substr(decl.rfind(' ') + 1);
                names.push_back(name.substr(0, name.find('[')));
            }
            // An error comes back to the handler through trapsave, as
            // longjmp would: a variable of the call kept in a register
            // there would show a stale value. Each one's address is given
            // away, so that it lives in memory across every call, the one
            // that fails included.
            if (p.traps)
                for (const std::string& name : names) locals += "    __asm__ volatile(\"\" : : \"r\"(&" + name + "));\n";
            if (c.recursive.count(p.name)) {
                includes.insert("errors/stackcheck.h");
                locals += "    stackcheck();\n";
            }
            if (out.find("arrayfree") != std::string::npos) includes.insert("core/arrays.h");
            if (!out.empty() || p.result == Kind::Str) includes.insert("core/heap.h");
            std::string ret = "return;";
            if (p.isfunc && p.result == Kind::Str) {
                std::string carrier = "tqT_" + lower(p.name);
                decls += "static Descriptor " + carrier + ";\n";
                ret = "return bufhandover(&" + slot(p.name + ".") + ", &" + carrier + ");";
            } else if (p.isfunc) {
                ret = "return " + result(p) + ";";
            }
            // A call of itself is never left as a jump in place: recursion
            // without end then reaches the stack's check.
            if (c.recursive.count(p.name)) out += "__asm__ volatile(\"\"); ";
            // Its heading as the whole source shows it: whether it calls
            // itself is known only now.
            const std::string head = c.recursive.count(p.name) ? "\n" + signature(p) + " {\n" : t.text.substr(0, t.start);
            const std::string text = head + locals + t.text.substr(t.start);
            proctext += withexits(text, out.empty() ? ret : "{ " + out + ret + " }", out);
        }
        return proctext;
    }

    // A procedure's own variable (its parameter, its result, an array of
    // its own) when the procedure is made per call. Numbers, texts and
    // arrays of them are; objects and what STATIC keeps stay statics.
    bool percallvar(const Variable& v) const {
        const size_t dot = v.name.find('.');
        return dot != std::string::npos && !v.keep &&
               (v.kind == Kind::Int || v.kind == Kind::Dbl || v.kind == Kind::Sng || v.kind == Kind::Str ||
                (!v.dims && (v.kind == Kind::Rec || v.kind == Kind::Fix))) &&
               c.percall.count(v.name.substr(0, dot));
    }

    // A procedure's text with its ways out made: each exit mark a return,
    // the end mark of a SUB what it gives back before it falls off its
    // end (nothing: the line goes).
    static std::string withexits(const std::string& text, const std::string& ret, const std::string& end) {
        std::string r;
        r.reserve(text.size() + 64);
        for (size_t at = 0;;) {
            size_t k = text.find_first_of("\x01\x02", at);
            if (k == std::string::npos) {
                r.append(text, at, std::string::npos);
                return r;
            }
            if (text[k] == '\x01') {
                r.append(text, at, k - at);
                r += ret;
                at = k + 1;
            } else {
                r.append(text, at, k - at);
                if (!end.empty()) r += "    " + end + "\n";
                at = k + 2;  // the mark and its line's end
            }
        }
    }

    static const char* vartype(const Variable& v) {
        if (v.name.find(".@") != std::string::npos) return "ArrayRecord*";
        if (v.dims) return "ArrayRecord";
        const char* type = "int32_t";
        switch (v.kind) {
            case Kind::Int: type = "int32_t"; break;
            case Kind::Dbl: type = "double"; break;
            case Kind::Sng: type = "float"; break;
            case Kind::Str:
            case Kind::File: type = "Descriptor"; break;
            case Kind::Socket: type = "SOCKET"; break;
            case Kind::Date: type = "DATE"; break;
            case Kind::Timer: type = "TimerObj"; break;
            case Kind::Version: type = "VERSION"; break;
            default: break;
        }
        return type;
    }
};

Emit::Emit(const Checked& c, const Outline& outline, const EmitOptions& opt)
    : emitter(new Emitter(c, outline, opt)) {}

void Emit::statement(const Stmt& s) { emitter->statement(s); }

std::string Emit::finish(const std::vector<Resource>& resources) {
    return emitter->finish(resources);
}
