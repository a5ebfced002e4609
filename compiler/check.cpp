// Check: with the declarations the outline read ahead, resolves every name
// of each statement, gives every expression its type and refuses what the
// runtime cannot do, so that the emitter only ever sees a valid program.
// Also folds CHR$ of constants and flattens text concatenations.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <set>

#include "tarnquil.h"

const Variable* Checked::find(const std::string& name) const {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &vars[it->second];
}

namespace {

bool isnum(Ty t) { return t == Ty::Int || t == Ty::UInt || t == Ty::Long || t == Ty::Float; }
bool isintish(Ty t) { return t == Ty::Int || t == Ty::UInt || t == Ty::Long; }

}  // namespace

struct Checker {
    const Outline& outline;
    Diagnostics& diag;
    bool module;
    Checked out;
    std::map<std::string, size_t>& index = out.index;
    std::set<std::string> labels;  // the labels met so far, in the main body or a procedure
    // The kind DEFINT A-Z and its kind give undeclared names by their first
    // letter, from the statement on.
    Kind letters[26] = {};
    const Proc* cur = nullptr;     // the procedure being checked
    // Who calls whom ("" is the main body), for refusing recursion.
    struct Edge {
        std::string callee;
        Pos pos;
        int stmt;
    };
    std::map<std::string, std::vector<Edge>> calls;
    // The procedures a timer, the exit event or a thread runs ("a timer",
    // ...), and in each procedure the first thing it does that is not safe
    // there: texts, objects, arrays, INPUT use the runtime's buffers and its
    // heap, which the main program shares without a lock.
    std::map<std::string, const char*> routines;
    struct Unsafe {
        Pos pos;
        int stmt;
        std::string what;
    };
    std::map<std::string, Unsafe> unsafe;
    void unsafeuse(Pos p, const std::string& what) {
        if (cur && !unsafe.count(cur->name)) unsafe[cur->name] = {p, diag.stmt, what};
    }
    // A statement's own expressions (its blocks are statements of their own).
    void unsafeexprs(const Stmt& s) {
        if (s.target) unsafeexpr(*s.target);
        for (const ExprP& a : s.args)
            if (a) unsafeexpr(*a);
        for (const ExprP& c : s.parts().conds)
            if (c) unsafeexpr(*c);
    }
    void unsafeexpr(const Expr& e) {
        if (e.ty == Ty::Str && e.k != Expr::Str) return unsafeuse(e.pos, "texts");
        if (e.k == Expr::Member && e.objkind != Kind::Timer && e.objkind != Kind::None)
            return unsafeuse(e.pos, "objects other than TIMER");
        for (const ExprP& a : e.args)
            if (a) unsafeexpr(*a);
    }
    // The CONSTs defined so far, each folded to a literal.
    struct Constant {
        bool text = false, isint = false;
        int32_t ival = 0;
        long double fval = 0;
        std::string bytes;
    };
    std::map<std::string, Constant> consts;
    bool isconst(const std::string& name) const { return !consts.empty() && consts.count(name); }

    // Every declaration of the text holds from the start, the first of a
    // name winning; faults in them are reported where they stand.
    // The classic level's rule for procedures: every one's variables per
    // call, and the main program's reached only through SHARED.
    bool classic;
    bool mainvisible(const std::string& name) const {
        return !classic || !cur || outline.shared.count(name) || cur->shared.count(name);
    }
    // A procedure's own variable that STATIC keeps from call to call.
    bool kept(const std::string& name) const { return cur && (cur->allstatic || cur->statics.count(name)); }

    Checker(const Outline& o, Diagnostics& d, bool m) : outline(o), diag(d), module(m), classic(o.classic) {
        for (const auto& [name, kind] : o.decls)
            if (kind != Kind::None && !index.count(name) && whynot(name, kind).empty()) add(name, kind, Pos{});
        // Texts used without DEFSTR: the main body's, as its own first use
        // would make them; names of anything else are left to the statements.
        for (const std::string& name : o.texts)
            if (!index.count(name) && !o.arrays.count(name) && !o.consts.count(name) && !o.proc(name) &&
                whynot(name, Kind::Str).empty())
                add(name, Kind::Str, Pos{});
        for (const auto& [name, a] : o.arrays)
            if (valuekind(a.kind) && !index.count(name) &&
                whynot(name, a.kind).empty()) {
                add(name, a.kind, Pos{});
                out.vars.back().dims = a.dims;
            }
    }

    void add(const std::string& name, Kind k, Pos p) {
        index[name] = out.vars.size();
        Variable v;
        v.name = name;
        v.kind = k;
        v.pos = p;
        out.vars.push_back(v);
    }

    // Why a name cannot be declared with a kind, or "".
    std::string whynot(const std::string& name, Kind k, Pos p = Pos{}, bool lettered = false) {
        std::string bad = badname(name, p);
        if (!bad.empty()) return bad;
        if (outline.proc(name)) return "'" + sp(p, name) + "' is a procedure and cannot name a variable";
        bool dollar = name.back() == '$';
        if ((k == Kind::Rec || k == Kind::Fix) && dollar)
            return "'" + sp(p, name) + "' ends in '$' and so holds text of any length, not " +
                   (k == Kind::Rec ? "a record" : "a fixed-length text");
        // DEFSTR A-Z makes text of names without '$'.
        if (k == Kind::Str && !dollar && !lettered) return "text variables end in '$': write '" + sp(p, name) + "$'";
        if (k != Kind::Str && dollar)
            return "'" + sp(p, name) + "' ends in '$' and so holds text, not " + std::string(kindname(k));
        // A name may carry its own type's suffix, and no other.
        Kind s = suffixkind(name);
        if (s != Kind::None && s != k)
            return "'" + sp(p, name) + "' ends in '" + name.back() + "' and so is " + kindname(s) + ", not " + kindname(k);
        return "";
    }

    // A name as the source spells it at p (names are kept in capitals).
    std::string sp(Pos p, std::string upper) {
        // A procedure's own variable is known by its key.
        size_t dot = upper.find('.');
        if (dot != std::string::npos) upper.erase(0, upper[dot + 1] == '*' ? dot + 2 : dot + 1);
        const Source* src = diag.src;
        if (!src || p.line < 1 || (size_t)p.line > src->linestart.size()) return upper;
        size_t at = src->linestart[p.line - 1] + (size_t)p.col - 1;
        if (at + upper.size() > src->bytes.size()) return upper;
        std::string w = src->bytes.substr(at, upper.size());
        return capitals(w) == upper ? w : upper;
    }

    // ------------------------------------------------------------ names

    // Why a name cannot be a variable's, or "".
    std::string badname(const std::string& u, Pos p) {
        std::string w = "'" + sp(p, u) + "' is a ";
        if (isstatement(u)) return w + "statement and cannot name a variable";
        if (isreserved(u)) return w + "reserved word and cannot name a variable";
        if (findfunction(u)) return w + "built-in function and cannot name a variable";
        if (is(u, "APP") || is(u, "FILEREC")) return w + "built-in object and cannot name a variable";
        return "";
    }

    // A name's key where it is declared: in the procedure being checked,
    // or in the main body (a DEF FN's names but its parameters too).
    std::string key(const std::string& name) const { return cur && !cur->deffn ? cur->name + "." + name : name; }

    // A variable, or with dims an array of that many dimensions.
    void declare(const std::string& name, Kind k, Pos p, int dims = 0, bool lettered = false, const std::string& rec = "",
                 int32_t fixed = 0) {
        std::string bad = whynot(name, k, p, lettered);
        if (!bad.empty()) {
            diag.error(p, bad);
            return;
        }
        if (isconst(name)) {
            diag.error(p, "'" + sp(p, name) + "' is a constant");
            return;
        }
        auto it = index.find(key(name));
        if (it == index.end()) {
            add(key(name), k, p);
            out.vars.back().dims = dims;
            out.vars.back().keep = kept(name);
            out.vars.back().rec = rec;
            out.vars.back().fixed = fixed;
            return;
        }
        Variable& v = out.vars[it->second];
        // An array parameter REDIM dimensions: the caller's array.
        if (v.dims < 0 && dims > 0) v.dims = dims;
        if (v.dims != dims && (!v.dims || !dims))
            diag.error(p, "'" + sp(p, name) + "' is already declared as " + (v.dims ? "an array" : "a variable"));
        else if (v.dims != dims)
            diag.error(p, "'" + sp(p, name) + "' is declared with " + std::to_string(v.dims) + " dimension" +
                              (v.dims == 1 ? "" : "s") + ", not " + std::to_string(dims));
        else if (v.kind != k || v.rec != rec || v.fixed != fixed)
            diag.error(p, "'" + sp(p, name) + "' is already declared as " + shape(v.kind, v.rec, v.fixed));
    }

    // A kind as a declaration writes it.
    std::string shape(Kind k, const std::string& rec, int32_t fixed) const {
        if (k == Kind::Rec) {
            const RecType* r = outline.type(rec);
            return r ? r->spelled : rec;
        }
        if (k == Kind::Fix) return "STRING * " + std::to_string(fixed);
        return kindname(k);
    }

    // A procedure's own variable (a parameter or a declaration), or nullptr.
    const Variable* local(const std::string& name) const {
        if (!cur) return nullptr;
        auto it = index.find(cur->name + "." + name);
        return it == index.end() ? nullptr : &out.vars[it->second];
    }

    // The procedure a name stands for where no variable of the name is
    // known, or nullptr.
    const Proc* procnamed(const std::string& name) const {
        const Proc* p = outline.proc(name);
        return p && !local(name) && !index.count(name) ? p : nullptr;
    }

    // The variable a name stands for; text names need no declaration. The
    // name becomes the variable's key.
    const Variable* lookup(std::string& name, Pos p) {
        if (isconst(name)) {
            diag.error(p, "'" + sp(p, name) + "' is a constant, not a variable");
            return nullptr;
        }
        if (const Variable* v = local(name)) {
            name = v->name;
            return v;
        }
        auto it = index.find(name);
        if (it != index.end() && mainvisible(name)) return &out.vars[it->second];
        if (outline.proc(name)) {
            diag.error(p, "'" + sp(p, name) + "' is a procedure, not a variable");
            return nullptr;
        }
        // A name with a type suffix, or one a DEF letter range covers, needs
        // no declaration.
        Kind implied = suffixkind(name);
        if (implied == Kind::None && name[0] >= 'A' && name[0] <= 'Z') implied = letters[name[0] - 'A'];
        if (implied != Kind::None) {
            std::string bad = badname(name, p);
            if (!bad.empty()) {
                diag.error(p, bad);
                return nullptr;
            }
            declare(name, implied, p, 0, suffixkind(name) == Kind::None);
            const Variable* v = &out.vars[index[key(name)]];
            name = v->name;
            return v;
        }
        if (is(name, "APP") || is(name, "FILEREC")) {
            diag.error(p, "'" + sp(p, name) + "' is a built-in object: use one of its members");
            return nullptr;
        }
        std::string bad = badname(name, p);
        if (bad.empty() && outline.classic) return implicit(name, p);
        diag.error(p, bad.empty() ? "'" + sp(p, name) + "' is not declared" : bad);
        return nullptr;
    }

    // The classic level's variable of an undeclared name, made by its
    // first use (with dims, an array of 0 to 10 in each dimension); the
    // name becomes its key.
    const Variable* implicit(std::string& name, Pos p, int dims = 0) {
        declare(name, implicitkind(name), p, dims);
        auto it = index.find(key(name));
        if (it == index.end()) return nullptr;
        Variable& v = out.vars[it->second];
        v.implicit = true;
        name = v.name;
        return &v;
    }
    // The type of an undeclared name: its suffix's, its DEF range's, or
    // the classic default.
    Kind implicitkind(const std::string& name) const {
        Kind k = suffixkind(name);
        if (k == Kind::None && name[0] >= 'A' && name[0] <= 'Z') k = letters[name[0] - 'A'];
        return k != Kind::None ? k : Kind::Sng;
    }

    // The classic BASICs keep arrays and plain variables apart: T and T(i)
    // are two. Of a name used both ways, the second use's kind is keyed
    // NAME~ (made here at its first use, as implicit() makes a variable).
    const Variable* twin(std::string& name, Pos p, int dims) {
        std::string other = name.substr(name.find('.') + 1) + "~";
        const Variable* v = local(other);
        if (!v) {
            auto it = index.find(other);
            if (it != index.end()) v = &out.vars[it->second];
        }
        if (!v) {
            add(key(other), implicitkind(other.substr(0, other.size() - 1)), p);
            out.vars.back().dims = dims;
            out.vars.back().implicit = true;
            v = &out.vars.back();
        }
        if ((v->dims != 0) != (dims != 0)) return nullptr;
        name = v->name;
        return v;
    }

    // A plain variable: an array's name stands only with its indices.
    const Variable* scalar(std::string& name, Pos p) {
        const Variable* v = lookup(name, p);
        if (v && v->dims && outline.classic) v = twin(name, p, 0);
        if (v && v->dims) {
            diag.error(p, "'" + sp(p, name) + "' is an array: write its indices in parentheses");
            return nullptr;
        }
        return v;
    }

    // name(args) that is no built-in function: an array element. Every such
    // name is resolved here.
    void element(ExprP& e) {
        const Variable* found = local(e->name);
        if (!found) {
            auto it = index.find(e->name);
            if (it != index.end() && mainvisible(e->name)) found = &out.vars[it->second];
        }
        if (!found && outline.classic && badname(e->name, e->pos).empty() && !isconst(e->name))
            found = implicit(e->name, e->pos, (int)e->args.size());
        // A text name is the main program's variable from the start; with
        // indices and no DIM, the classic level makes it an array instead.
        if (found && outline.classic && !found->dims && found->kind == Kind::Str && found->pos.line == 0 &&
            !found->implicit) {
            Variable& v = out.vars[index[found->name]];
            v.dims = (int)e->args.size();
            v.implicit = true;
        }
        if (found && !found->dims && outline.classic) found = twin(e->name, e->pos, (int)e->args.size());
        if (!found || !found->dims) {
            std::string bad = badname(e->name, e->pos);
            if (!bad.empty()) diag.error(e->pos, bad);
            else if (!found && !isconst(e->name)) diag.error(e->pos, "'" + sp(e->pos, e->name) + "' is not declared");
            else diag.error(e->pos, "'" + sp(e->pos, e->name) + "' is not an array");
            return;
        }
        if (found->dims < 0) {
            // An array parameter: its first use with indices says its dimensions.
            if (e->args.empty() || e->args.size() > 5) {
                diag.error(e->pos, "'" + sp(e->pos, e->name) + "' takes 1 to 5 indices");
                return;
            }
            out.vars[(size_t)(found - out.vars.data())].dims = (int)e->args.size();
        }
        const Variable& v = *found;
        e->name = v.name;
        if ((int)e->args.size() != v.dims) {
            diag.error(e->pos, "'" + sp(e->pos, e->name) + "' takes " + std::to_string(v.dims) +
                                   (v.dims == 1 ? " index" : " indices") + ", not " + std::to_string(e->args.size()));
            return;
        }
        for (ExprP& a : e->args) {
            need(a, 'n', "an array index");
            if (a->ty == Ty::None) return;
        }
        e->objkind = v.kind;
        e->text = v.rec;
        e->ty = valuetype(v.kind);
    }

    // ------------------------------------------------------------ records

    // A record variable of the name, or nullptr; nothing reported.
    const Variable* recordvar(const std::string& name) const {
        const Variable* v = known(name);
        return v && v->kind == Kind::Rec && !v->dims ? v : nullptr;
    }

    // The variable or array a name stands for here, or nullptr; nothing reported.
    const Variable* known(const std::string& name) const {
        if (const Variable* v = local(name)) return v;
        auto it = index.find(name);
        return it == index.end() ? nullptr : &out.vars[it->second];
    }

    // obj.name whose object is a record: the field's node.
    void asfield(ExprP& e) {
        auto base = std::make_unique<Expr>(Expr::Var, e->objpos);
        base->name = e->text;
        auto f = std::make_unique<Expr>(Expr::Field, e->pos);
        f->name = e->name;
        f->parens = e->parens;
        f->args.push_back(std::move(base));
        e = std::move(f);
    }

    // A place of stored bytes resolved: a field, or a record or fixed
    // text variable or element. Its objkind is then the place's kind, its
    // text a record's TYPE and its ty the value it gives (None for a
    // record). False after a diagnostic.
    bool stored(ExprP& e) {
        switch (e->k) {
            case Expr::Member:
                if (!recordvar(e->text)) {
                    if (const Variable* v = lookup(e->text, e->objpos))
                        diag.error(e->pos, "'" + sp(e->objpos, e->text) + "' is " +
                                               (v->dims ? "an array" : v->kind == Kind::Rec ? "a record" : "no record") +
                                               ": only a record has fields");
                    return false;
                }
                asfield(e);
                return stored(e);
            case Expr::Field: {
                if (e->objkind != Kind::None) return true;
                if (e->parens) {
                    diag.error(e->pos, "a field takes no arguments");
                    return false;
                }
                ExprP& b = e->args[0];
                if (!stored(b)) return false;
                if (b->objkind != Kind::Rec) {
                    diag.error(e->pos, "only a record has fields: '." + sp(e->pos, e->name) + "' is no field");
                    return false;
                }
                const RecType* r = outline.type(b->text);
                const RecField* f = r ? r->field(e->name) : nullptr;
                if (!f) {
                    diag.error(e->pos, "TYPE '" + (r ? r->spelled : b->text) + "' has no field '" + sp(e->pos, e->name) + "'");
                    return false;
                }
                e->objkind = f->kind;
                e->text = f->rec;
                e->ty = valuetype(f->kind);
                return true;
            }
            case Expr::Var: {
                const Variable* v = scalar(e->name, e->pos);
                if (!v) return false;
                e->objkind = v->kind;
                e->text = v->rec;
                e->ty = valuetype(v->kind);
                return true;
            }
            case Expr::Index:
                element(e);
                return e->objkind != Kind::None;
            default:
                diag.error(e->pos, "expected a record or a variable");
                return false;
        }
    }

    // A fixed-length text variable or element read or written as a text:
    // the view of its bytes, so that a Var of text is always a descriptor.
    static void fixview(ExprP& e) {
        if (e->objkind != Kind::Fix || e->k == Expr::Field) return;
        auto f = std::make_unique<Expr>(Expr::Field, e->pos);
        f->objkind = Kind::Fix;
        f->ty = Ty::Str;
        f->args.push_back(std::move(e));
        e = std::move(f);
    }

    // A record given where records are taken: of TYPE rec, or of any TYPE
    // with rec empty. False after a diagnostic.
    bool record(ExprP& e, const std::string& rec, const std::string& what) {
        if (e->k != Expr::Var && e->k != Expr::Index && e->k != Expr::Member && e->k != Expr::Field) {
            diag.error(e->pos, what + " needs a record here");
            return false;
        }
        if (!stored(e)) return false;
        if (e->objkind != Kind::Rec) {
            diag.error(e->pos, what + " needs a record here");
            return false;
        }
        if (!rec.empty() && e->text != rec) {
            diag.error(e->pos, what + " needs a record of TYPE " + shape(Kind::Rec, rec, 0) + ", not " + shape(Kind::Rec, e->text, 0));
            return false;
        }
        return true;
    }

    // How a place is stored, for SWAP: kind and size, or a record's TYPE.
    std::string storage(const Expr& e) const {
        if (e.objkind == Kind::Rec) return "R" + e.text;
        if (e.k == Expr::Field && !e.name.empty()) {
            const RecType* r = outline.type(e.args[0]->text);
            const RecField* f = r ? r->field(e.name) : nullptr;
            return std::to_string((int)e.objkind) + "/" + (f ? std::to_string(f->size) : "");
        }
        if (e.k == Expr::Field) return storage(*e.args[0]);
        if (e.objkind == Kind::Fix) {
            const Variable* v = out.find(e.name);
            return "F" + std::to_string(v ? v->fixed : 0);
        }
        return std::to_string((int)e.objkind) + "/" + (e.objkind == Kind::Dbl ? "8" : e.objkind == Kind::Str ? "28" : "4");
    }

    // ------------------------------------------------------------ constants

    // The value of a constant expression, or false after a diagnostic.
    bool fold(const Expr& e, Constant& c) {
        switch (e.k) {
            case Expr::Num:
                c.isint = e.isint;
                c.ival = e.ival;
                // A fractional literal is the DOUBLE nearest to it.
                c.fval = e.isint ? (long double)e.ival
                         : e.text.find('.') != std::string::npos ? (long double)std::strtod(e.text.c_str(), nullptr)
                                                                  : std::strtold(e.text.c_str(), nullptr);
                return true;
            case Expr::Str:
                c.text = true;
                c.bytes = e.text;
                return true;
            case Expr::Var: {
                auto it = consts.find(e.name);
                if (it != consts.end()) {
                    c = it->second;
                    return true;
                }
                diag.error(e.pos, "'" + sp(e.pos, e.name) + "' is not a constant");
                return false;
            }
            case Expr::Unary:
                if (is(e.name, "-")) {
                    if (!fold(*e.args[0], c)) return false;
                    if (c.text) break;
                    if (c.isint && c.ival != INT32_MIN) c.ival = -c.ival;
                    else c.isint = false;
                    c.fval = -c.fval;
                    return true;
                }
                break;
            case Expr::Binary: {
                const std::string& op = e.name;
                if (!(is(op, "+") || is(op, "-") || is(op, "*") || is(op, "/") || is(op, "\\") || is(op, "MOD") ||
                      is(op, "^")))
                    break;
                Constant a, b;
                if (!fold(*e.args[0], a) || !fold(*e.args[1], b)) return false;
                if (a.text || b.text) {
                    if (a.text && b.text && is(op, "+")) {
                        c.text = true;
                        c.bytes = a.bytes + b.bytes;
                        return true;
                    }
                    diag.error(e.pos, "texts are joined with '+'; a constant's " + opname(op) + " needs numbers");
                    return false;
                }
                long double r = 0;
                if (is(op, "\\") || is(op, "MOD")) {
                    int32_t x = round32((double)a.fval), y = round32((double)b.fval);
                    if (y == 0) {
                        diag.error(e.pos, "division by zero in a constant");
                        return false;
                    }
                    // As the runtime's intdiv and intmod give them.
                    int64_t q = y == -1 ? (int32_t)(0u - (uint32_t)x) : x / y;
                    c.isint = true;
                    c.ival = is(op, "MOD") ? (y == -1 ? 0 : x % y) : (int32_t)q;
                    c.fval = c.ival;
                    return true;
                }
                if (is(op, "/")) r = a.fval / b.fval;
                else if (is(op, "^")) r = std::pow(a.fval, b.fval);
                else if (a.isint && b.isint) {
                    int64_t x = a.ival, y = b.ival;
                    int64_t v = is(op, "+") ? x + y : is(op, "-") ? x - y : x * y;
                    c.isint = v == (int32_t)v;
                    c.ival = (int32_t)v;
                    c.fval = (long double)v;
                    return true;
                } else r = is(op, "+") ? a.fval + b.fval : is(op, "-") ? a.fval - b.fval : a.fval * b.fval;
                if (!std::isfinite(r)) {
                    diag.error(e.pos, is(op, "/") && b.fval == 0 ? "division by zero in a constant" : "the constant is not a finite number");
                    return false;
                }
                c.isint = false;
                c.fval = r;
                return true;
            }
            default: break;
        }
        diag.error(e.pos, "a constant is made of numbers, texts, other constants and + - * / \\ MOD ^");
        return false;
    }

    // A constant as the literal it stands for.
    static ExprP literal(const Constant& c, Pos p) {
        auto e = std::make_unique<Expr>(c.text ? Expr::Str : Expr::Num, p);
        if (c.text) {
            e->text = c.bytes;
            e->ty = Ty::Str;
            return e;
        }
        e->isint = c.isint;
        e->ival = c.ival;
        e->fval = (double)c.fval;
        e->ty = c.isint ? Ty::Int : Ty::Float;
        if (c.isint) {
            e->text = std::to_string(c.ival);
        } else {
            // Enough digits to give the same long double back, with a point.
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.21Lg", c.fval);
            e->text = buf;
            size_t x = e->text.find('e');
            if (e->text.find('.') == std::string::npos) e->text.insert(x == std::string::npos ? e->text.size() : x, ".0");
            // The emitter writes it with all its bits, not as a DOUBLE.
            e->text += 'L';
        }
        return e;
    }

    void constant(Stmt& s) {
        Pos p = s.namepos;
        Constant c;
        if (!fold(*s.args[0], c)) return;
        std::string bad = whynot(s.constname, c.text ? Kind::Str : Kind::Int, p);
        if (!bad.empty() && !(c.text == false && bad.find("ends in '$'") != std::string::npos)) {
            diag.error(p, bad);
            return;
        }
        if (!c.text && s.constname.back() == '$') {
            diag.error(p, "'" + sp(p, s.constname) + "' ends in '$' and so holds text, not a number");
            return;
        }
        if (isconst(s.constname)) {
            diag.error(p, "constant '" + sp(p, s.constname) + "' is defined twice");
            return;
        }
        auto it = index.find(s.constname);
        if (it != index.end()) {
            diag.error(p, "'" + sp(p, s.constname) + "' is already declared as " + (out.vars[it->second].dims ? "an array" : kindname(out.vars[it->second].kind)));
            return;
        }
        consts[s.constname] = c;
    }

    // ------------------------------------------------------------ expressions

    void need(ExprP& e, char kind, const std::string& what) {
        expr(e);
        if (e->ty == Ty::None) return;
        if (kind == 'n' && !isnum(e->ty)) diag.error(e->pos, what + " needs a number here, not a text");
        if (kind == 's' && e->ty != Ty::Str) diag.error(e->pos, what + " needs a text here, not a number");
    }

    static std::string opname(const std::string& op) { return "'" + op + "'"; }

    // What a variable of a kind gives as a value; None for objects.
    static Ty valuetype(Kind k) {
        return k == Kind::Int ? Ty::Int : k == Kind::Dbl || k == Kind::Sng ? Ty::Float : k == Kind::Str || k == Kind::Fix ? Ty::Str : Ty::None;
    }

    void expr(ExprP& e) {
        switch (e->k) {
            case Expr::Num: e->ty = e->isint ? Ty::Int : Ty::Float; return;
            case Expr::Str: e->ty = Ty::Str; return;
            case Expr::Var: {
                auto c = consts.empty() ? consts.end() : consts.find(e->name);
                if (c != consts.end()) {
                    e = literal(c->second, e->pos);
                    return;
                }
                if (procnamed(e->name)) {
                    proccall(e);
                    return;
                }
                const Variable* v = scalar(e->name, e->pos);
                if (!v) return;
                e->objkind = v->kind;
                e->ty = valuetype(v->kind);
                if (v->kind == Kind::Rec) {
                    e->ty = Ty::None;
                    diag.error(e->pos, "'" + sp(e->pos, e->name) + "' is a record: use its fields");
                    return;
                }
                if (v->kind == Kind::Fix) {
                    fixview(e);
                    return;
                }
                if (e->ty == Ty::None) diag.error(e->pos, "'" + sp(e->pos, e->name) + "' is a " + kindname(v->kind) + " object: use one of its members");
                return;
            }
            case Expr::Call: call(e); return;
            case Expr::Member:
                if (recordvar(e->text)) {
                    asfield(e);
                    expr(e);
                    return;
                }
                member(e);
                return;
            case Expr::Field:
                if (!stored(e)) return;
                if (e->objkind == Kind::Rec) {
                    e->ty = Ty::None;
                    diag.error(e->pos, "'." + sp(e->pos, e->name) + "' is a record: use its fields");
                }
                return;
            case Expr::Unary: {
                expr(e->args[0]);
                Ty a = e->args[0]->ty;
                if (a == Ty::None) return;
                if (a == Ty::Str) {
                    diag.error(e->pos, is(e->name, "NOT") ? "NOT needs a number; test a text with LEN or a comparison"
                                                        : "a text cannot be negated");
                    return;
                }
                e->ty = is(e->name, "NOT") ? Ty::Int : (isintish(a) ? Ty::Long : Ty::Float);
                return;
            }
            case Expr::Binary: binary(e); return;
            case Expr::Concat: e->ty = Ty::Str; return;
            case Expr::Index:
                if (procnamed(e->name)) {
                    proccall(e);
                    return;
                }
                element(e);
                if (e->objkind == Kind::Rec) {
                    e->ty = Ty::None;
                    diag.error(e->pos, "an element of '" + sp(e->pos, e->name) + "' is a record: use its fields");
                }
                fixview(e);
                return;
            case Expr::Proc: return;
        }
    }

    // ------------------------------------------------------------ procedures

    // The arguments of a call against the procedure's parameters.
    bool procargs(const Proc& p, std::vector<ExprP>& args, Pos at) {
        if (args.size() != p.params.size()) {
            diag.error(at, "'" + p.spelled + "' takes " + std::to_string(p.params.size()) + " argument" +
                               (p.params.size() == 1 ? "" : "s") + ", not " + std::to_string(args.size()));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < args.size(); ++i) {
            const Param& q = p.params[i];
            ExprP& a = args[i];
            if (q.kind == Kind::Rec && !q.array) {
                ok = record(a, q.rec, "the parameter '" + q.spelled + "'") && ok;
                continue;
            }
            const Variable* arr = (a->k == Expr::Var || (a->k == Expr::Index && a->args.empty())) && !procnamed(a->name)
                                      ? arraynamed(a->name)
                                      : nullptr;
            if (q.array) {
                if (!arr) {
                    diag.error(a->pos, "the array parameter '" + q.spelled + "' needs an array, written with '()'");
                    ok = false;
                    continue;
                }
                if (arr->kind != q.kind) {
                    diag.error(a->pos, "the array parameter '" + q.spelled + "' takes " + kindname(q.kind) + " elements, not " +
                                           kindname(arr->kind));
                    ok = false;
                    continue;
                }
                a->k = Expr::Var;
                a->name = arr->name;
                a->objkind = arr->kind;
                a->ty = Ty::Int;
                // Its dimensions against the parameter's, once the
                // procedure's body has said them.
                arrayargs.push_back({&p, i, arr->dims, a->pos, diag.stmt});
                continue;
            }
            if (arr && (a->k == Expr::Index || q.byref)) {
                diag.error(a->pos, "'" + p.spelled + "' takes " + (q.byref ? "an INTEGER variable" : q.kind == Kind::Str ? "a text" : "a number") +
                                       " here, not the array '" + sp(a->pos, a->name) + "'");
                ok = false;
                continue;
            }
            if (q.byref) {
                const Variable* v = a->k == Expr::Var && !procnamed(a->name) ? lookup(a->name, a->pos) : nullptr;
                if (!v || v->kind != Kind::Int) {
                    if (a->k != Expr::Var || v) diag.error(a->pos, "the BYREF parameter '" + q.spelled + "' needs an INTEGER variable");
                    ok = false;
                    continue;
                }
                a->ty = Ty::Int;
                a->objkind = Kind::Int;
                continue;
            }
            need(a, q.kind == Kind::Str ? 's' : 'n', "'" + p.spelled + "'");
            ok = ok && a->ty != Ty::None;
        }
        return ok;
    }

    // The array a name stands for here (a procedure's own first), or nullptr.
    const Variable* arraynamed(const std::string& name) const {
        const Variable* v = local(name);
        if (!v) {
            auto it = index.find(name);
            if (it != index.end() && mainvisible(name)) v = &out.vars[it->second];
        }
        return v && v->dims ? v : nullptr;
    }

    // An array given to an array parameter: checked at the end against the
    // dimensions the procedure uses it with.
    struct ArrayArg {
        const Proc* p;
        size_t param;
        int dims;
        Pos pos;
        int stmt;
    };
    std::vector<ArrayArg> arrayargs;
    void arrayarguments() {
        for (const ArrayArg& a : arrayargs) {
            const Param& q = a.p->params[a.param];
            const Variable* v = out.find(a.p->name + ".@" + q.name);
            if (!v || v->dims < 0 || a.dims < 0 || v->dims == a.dims) continue;
            diag.stmt = a.stmt;
            diag.stmtmark = -1;
            diag.error(a.pos, "'" + a.p->spelled + "' uses '" + q.spelled + "' with " + std::to_string(v->dims) +
                                  (v->dims == 1 ? " index" : " indices") + ": this array has " + std::to_string(a.dims) +
                                  (a.dims == 1 ? " dimension" : " dimensions"));
        }
    }

    void calledge(const std::string& callee, Pos p) {
        calls[cur ? cur->name : ""].push_back({callee, p, diag.stmt});
    }

    // A FUNCTION's call in an expression (or a SUB's, refused).
    void proccall(ExprP& e) {
        const Proc& p = *outline.proc(e->name);
        if (!p.isfunc) {
            diag.error(e->pos, "'" + p.spelled + "' is a SUB and gives no value");
            return;
        }
        if (module && p.where != Proc::Here) {
            diag.error(e->pos, "a module calls only its own procedures");
            return;
        }
        if (!procargs(p, e->args, e->pos)) return;
        calledge(p.name, e->pos);
        e->k = Expr::Proc;
        e->ty = valuetype(p.result);
        e->objkind = p.result;
    }

    // A routine named as a value: a SUB of this program without parameters.
    bool routine(const ExprP& e, const char* use) {
        const Proc* p = e->k == Expr::Var ? procnamed(e->name) : nullptr;
        if (!p || p->isfunc || !p->params.empty() || p->where != Proc::Here) {
            diag.error(e->pos, std::string(use) + " needs the name of a SUB of this program without parameters");
            return false;
        }
        return true;
    }

    void binary(ExprP& e) {
        const std::string& op = e->name;
        expr(e->args[0]);
        expr(e->args[1]);
        Ty a = e->args[0]->ty, b = e->args[1]->ty;
        if (a == Ty::None || b == Ty::None) return;
        bool cmp = is(op, "=") || is(op, "<>") || is(op, "<") || is(op, ">") || is(op, "<=") || is(op, ">=");
        if (a == Ty::Str || b == Ty::Str) {
            if (a != b) {
                diag.error(e->pos, cmp ? "a text cannot be compared with a number: use STR$ or LEN"
                                       : "a text and a number cannot be combined with " + opname(op) + ": use STR$");
                return;
            }
            if (cmp) {
                e->ty = Ty::Int;
                return;
            }
            if (op != "+") {
                diag.error(e->pos, "texts are joined with '+'; " + opname(op) + " needs numbers");
                return;
            }
            concat(e);
            return;
        }
        if (cmp || is(op, "AND") || is(op, "OR") || is(op, "XOR")) e->ty = Ty::Int;
        else if (is(op, "/") || is(op, "^")) e->ty = Ty::Float;
        else if (is(op, "MOD") || is(op, "\\")) e->ty = Ty::Int;
        else e->ty = isintish(a) && isintish(b) && a != Ty::Long && b != Ty::Long ? Ty::Long : Ty::Float;
    }

    // a + b on texts: one node holding every piece, adjacent literals joined.
    void concat(ExprP& e) {
        auto c = std::make_unique<Expr>(Expr::Concat, e->pos);
        c->ty = Ty::Str;
        for (ExprP& part : e->args) {
            std::vector<ExprP> pieces;
            if (part->k == Expr::Concat) pieces = std::move(part->args);
            else pieces.push_back(std::move(part));
            for (ExprP& p : pieces) {
                if (p->k == Expr::Str && !c->args.empty() && c->args.back()->k == Expr::Str)
                    c->args.back()->text += p->text;
                else
                    c->args.push_back(std::move(p));
            }
        }
        if (c->args.size() == 1) {
            e = std::move(c->args[0]);
            return;
        }
        e = std::move(c);
    }

    // The bytes a DIM of constant bounds asks of the heap, kept when the
    // largest, for the note on the heap's size.
    void fixedsize(const std::vector<ExprP>& bounds, int64_t size, Pos at) {
        int64_t bytes = size;
        for (size_t k = 0; k + 1 < bounds.size(); k += 2) {
            const Expr* lo = bounds[k].get();
            const Expr* hi = bounds[k + 1].get();
            if ((lo && (lo->k != Expr::Num || !lo->isint)) || !hi || hi->k != Expr::Num || !hi->isint) return;
            int64_t n = (int64_t)hi->ival - (lo ? lo->ival : 0) + 1;
            if (n <= 0) return;
            bytes = std::min<int64_t>(bytes * n, (int64_t)1 << 40);
        }
        fixedbytes(bytes, at);
    }
    void fixedbytes(int64_t bytes, Pos at) {
        if (bytes > out.largest) {
            out.largest = bytes;
            out.largestpos = at;
        }
    }

    void call(ExprP& e) {
        const FuncInfo* f = findfunction(e->name);
        int n = (int)e->args.size();
        // The classic RND stands alone too: the next number.
        bool classicrnd = outline.classic && is(e->name, "RND") && n == 0;
        if (!e->parens && f->minargs > 0 && !classicrnd) {
            diag.error(e->pos, e->name + " needs " + (f->minargs == 1 ? "an argument" : "arguments") + " in parentheses");
            return;
        }
        if ((n < f->minargs || n > f->maxargs) && !classicrnd) {
            std::string count = f->minargs == f->maxargs ? std::to_string(f->minargs)
                                                         : std::to_string(f->minargs) + " to " + std::to_string(f->maxargs);
            diag.error(e->pos, e->name + " takes " + count + " argument" + (f->maxargs == 1 && f->minargs == 1 ? "" : "s") +
                                   ", not " + std::to_string(n));
            return;
        }
        if (is(e->name, "THREADSTART")) {
            // THREADSTART(routine, value): a FUNCTION of one INTEGER parameter.
            const ExprP& r = e->args[0];
            const Proc* p = r->k == Expr::Var ? procnamed(r->name) : nullptr;
            if (!p || !p->isfunc || p->result != Kind::Int || p->params.size() != 1 || p->params[0].kind != Kind::Int ||
                p->where != Proc::Here) {
                diag.error(r->pos, "THREADSTART needs the name of a FUNCTION of this program with one INTEGER parameter");
                return;
            }
            r->ty = Ty::Int;
            routines.emplace(p->name, "a thread");
            need(e->args[1], 'n', "THREADSTART");
        } else if (is(e->name, "VARPTR")) {
            ExprP& v = e->args[0];
            const Variable* var = procnamed(v->name) ? nullptr : lookup(v->name, v->pos);
            if (!var) {
                if (outline.proc(v->name)) diag.error(v->pos, "VARPTR needs a variable");
                return;
            }
            v->objkind = var->kind;
            v->ty = Ty::Int;
        } else if (is(e->name, "INSTR")) {
            // INSTR([start,] text, pattern)
            size_t first = n == 3 ? 1 : 0;
            if (n == 3) need(e->args[0], 'n', "INSTR's start");
            need(e->args[first], 's', "INSTR");
            need(e->args[first + 1], 's', "INSTR");
        } else {
            for (int i = 0; i < n; ++i) {
                char k = f->args[i];
                if (k == 'a') {
                    ExprP& a = e->args[i];
                    const Variable* v = (a->k == Expr::Var || (a->k == Expr::Index && a->args.empty())) ? arraynamed(a->name) : nullptr;
                    if (!v) {
                        diag.error(a->pos, e->name + " needs an array's name");
                        return;
                    }
                    a->k = Expr::Var;
                    a->name = v->name;
                    a->objkind = v->kind;
                    a->ty = Ty::Int;
                } else if (k == '?') expr(e->args[i]);
                else need(e->args[i], k, e->name);
            }
        }
        for (ExprP& a : e->args)
            if (a->ty == Ty::None) return;
        e->ty = f->result;
        if (is(e->name, "STRING$") && e->args[0]->k == Expr::Num && e->args[0]->isint) fixedbytes(e->args[0]->ival, e->pos);
        if (is(e->name, "CHR$") && e->args[0]->k == Expr::Num) {
            // A constant CHR$ is a one-byte literal.
            int32_t code = e->args[0]->isint ? e->args[0]->ival : round32(e->args[0]->fval);
            auto s = std::make_unique<Expr>(Expr::Str, e->pos);
            s->text = std::string(1, (char)(code & 255));
            s->ty = Ty::Str;
            e = std::move(s);
        }
    }

    static Owner ownerof(Kind k) {
        switch (k) {
            case Kind::Str: return Owner::Str;
            case Kind::File: return Owner::File;
            case Kind::Date: return Owner::Date;
            case Kind::Socket: return Owner::Socket;
            case Kind::Timer: return Owner::Timer;
            default: return Owner::Version;
        }
    }

    // The owner of obj in obj.member, or false after a diagnostic.
    bool objectof(std::string& object, Pos p, Owner& o, Kind& kind) {
        if (is(object, "APP")) {
            o = Owner::App;
            return true;
        }
        if (is(object, "FILEREC")) {
            o = Owner::Filerec;
            return true;
        }
        const Variable* v = scalar(object, p);
        if (!v) return false;
        if (v->kind == Kind::Int || v->kind == Kind::Dbl || v->kind == Kind::Sng) {
            diag.error(p, "'" + sp(p, object) + "' is a number and has no members");
            return false;
        }
        kind = v->kind;
        o = ownerof(v->kind);
        return true;
    }

    const MemberInfo* memberinfo(std::string& object, Pos objpos, const std::string& name, Pos p, Owner& o,
                                 Kind& kind) {
        if (!objectof(object, objpos, o, kind)) return nullptr;
        const MemberInfo* m = findmember(o, name);
        if (!m) {
            if (o == Owner::App && is(name, "ONEXIT"))
                diag.error(p, "App.OnExit is set with '=' and a SUB's name");
            else
                diag.error(p, std::string(ownername(o)) + (o == Owner::Str ? "" : " object") + " '" + sp(objpos, object) +
                                  "' has no member '" + sp(p, name) + "'");
        }
        return m;
    }

    // The arguments of a member call, checked against its letters.
    bool memberargs(const MemberInfo* m, std::vector<ExprP>& args, Pos p, const std::string& name) {
        std::string want = m->args ? m->args : "";
        if (args.size() != want.size()) {
            diag.error(p, "." + sp(p, name) + " takes " + std::to_string(want.size()) + " argument" +
                              (want.size() == 1 ? "" : "s") + ", not " + std::to_string(args.size()));
            return false;
        }
        for (size_t i = 0; i < want.size(); ++i) {
            ExprP& a = args[i];
            char k = want[i];
            if (k == 'l') {
                if (a->k != Expr::Str) {
                    diag.error(a->pos, ".extractres needs a resource name as a literal text");
                    return false;
                }
                if (!outline.resources.count(capitals(a->text))) {
                    diag.error(a->pos, "resource '" + a->text + "' is not declared with $RESOURCE");
                    return false;
                }
                a->ty = Ty::Str;
                continue;
            }
            if (k == 'v' || k == 'i') {
                if (a->k != Expr::Var) {
                    diag.error(a->pos, "." + sp(p, name) + (k == 'v' ? " needs a text variable here" : " needs a variable here"));
                    return false;
                }
                expr(a);
                if (a->ty == Ty::None) return false;
                if (a->k != Expr::Var) {  // a constant
                    diag.error(a->pos, "." + sp(p, name) + (k == 'v' ? " needs a text variable here" : " needs a variable here"));
                    return false;
                }
                if (k == 'v' && a->ty != Ty::Str) {
                    diag.error(a->pos, "." + sp(p, name) + " needs a text variable here");
                    return false;
                }
                continue;
            }
            need(a, k, "." + name);
            if (a->ty == Ty::None) return false;
        }
        return true;
    }

    // obj.member in an expression.
    void member(ExprP& e) {
        Owner o;
        Kind kind = Kind::None;
        const MemberInfo* m = memberinfo(e->text, e->objpos, e->name, e->pos, o, kind);
        if (!m) return;
        e->objkind = kind;  // None for App and FILEREC
        if (m->read == Ty::None) {
            diag.error(e->pos, o == Owner::App && is(e->name, "TITLE") ? "app.title can be set but not read"
                                                                      : "." + sp(e->pos, e->name) + " gives no value");
            return;
        }
        if (!m->args && e->parens) {
            diag.error(e->pos, "." + sp(e->pos, e->name) + " is a property and takes no arguments");
            return;
        }
        if (m->args && !memberargs(m, e->args, e->pos, e->name)) return;
        e->ty = m->read;
    }

    // ------------------------------------------------------------ statements

    void assignto(ExprP& target, ExprP& value, char justify = 0) {
        if (target->k == Expr::Member && recordvar(target->text)) asfield(target);
        const Variable* tv = target->k == Expr::Var || target->k == Expr::Index ? known(target->name) : nullptr;
        if (justify || target->k == Expr::Field || (tv && (tv->kind == Kind::Rec || tv->kind == Kind::Fix))) {
            if (!place(target, true)) return;
            if (justify && target->objkind != Kind::Fix) {
                diag.error(target->pos, std::string(justify == 'L' ? "LSET" : "RSET") +
                                            " writes into a fixed-length text (STRING * n) or a TYPE's text field");
                return;
            }
            if (target->objkind == Kind::Rec) {
                const Expr::K k = value->k;
                bool place = k == Expr::Var || k == Expr::Index || k == Expr::Member || k == Expr::Field;
                if (place && !stored(value)) return;
                if (!place || value->objkind != Kind::Rec)
                    diag.error(value->pos, "only a record can be assigned to a record of TYPE " + shape(Kind::Rec, target->text, 0));
                else if (value->text != target->text)
                    diag.error(value->pos, "a record of TYPE " + shape(Kind::Rec, value->text, 0) +
                                               " cannot be assigned to one of TYPE " + shape(Kind::Rec, target->text, 0));
                return;
            }
            expr(value);
            if (value->ty == Ty::None) return;
            if (target->ty == Ty::Str && value->ty != Ty::Str)
                diag.error(value->pos, "a number cannot be assigned to a text field: use STR$");
            else if (target->ty != Ty::Str && value->ty == Ty::Str)
                diag.error(value->pos, "a text cannot be assigned to a number field");
            return;
        }
        if (target->k == Expr::Member && ((is(target->text, "APP") && is(target->name, "ONEXIT")) ||
                                          (is(target->name, "ONTIMER") && !is(target->text, "APP") &&
                                           !is(target->text, "FILEREC")))) {
            if (!is(target->text, "APP")) {
                Owner o;
                Kind kind = Kind::None;
                if (!objectof(target->text, target->objpos, o, kind)) return;
                if (kind != Kind::Timer) {
                    diag.error(target->pos, std::string(ownername(o)) + (o == Owner::Str ? "" : " object") + " '" +
                                                sp(target->objpos, target->text) + "' has no member '" +
                                                sp(target->pos, target->name) + "'");
                    return;
                }
                target->objkind = kind;
            }
            if (module) {
                diag.error(target->pos, "routines as values are not available in a module");
                return;
            }
            if (routine(value, is(target->text, "APP") ? "App.OnExit" : ".ontimer"))
                routines.emplace(value->name, is(target->text, "APP") ? "the exit event" : "a timer");
            return;
        }
        if (target->k == Expr::Var && cur && cur->isfunc && target->name == cur->name) {
            // The result of the function being defined.
            target->name = cur->name + ".";
            target->objkind = cur->result;
            target->ty = valuetype(cur->result);
            need(value, cur->result == Kind::Str ? 's' : 'n', "the result of '" + cur->spelled + "'");
            return;
        }
        if (const Proc* p = target->k == Expr::Var ? procnamed(target->name) : nullptr) {
            diag.error(target->pos, "'" + p->spelled + "' is a procedure" +
                                        (p->isfunc ? std::string("; its result is set inside it") : std::string()));
            return;
        }
        if (target->k == Expr::Member) {
            Owner o;
            Kind kind = Kind::None;
            const MemberInfo* m = memberinfo(target->text, target->objpos, target->name, target->pos, o, kind);
            if (!m) return;
            target->objkind = kind;
            if (m->write == Ty::None) {
                diag.error(target->pos, "." + sp(target->pos, target->name) + " cannot be assigned");
                return;
            }
            need(value, m->write == Ty::Str ? 's' : 'n', "." + target->name);
            return;
        }
        if (!place(target)) return;
        expr(value);
        if (value->ty == Ty::None) return;
        if (target->ty == Ty::Str && value->ty != Ty::Str)
            diag.error(value->pos, "a number cannot be assigned to the text variable '" + sp(target->pos, target->name) + "': use STR$");
        else if (target->ty != Ty::Str && value->ty == Ty::Str)
            diag.error(value->pos, "a text cannot be assigned to the number variable '" + sp(target->pos, target->name) + "'");
    }

    // A variable or an array element that is written to; false after a
    // diagnostic.
    bool place(ExprP& t, bool whole = false) {
        if (t->k == Expr::Member && recordvar(t->text)) asfield(t);
        const Variable* v0 = t->k == Expr::Index ? known(t->name) : nullptr;
        if (t->k == Expr::Field || (t->k == Expr::Var && recordvar(t->name)) || (v0 && v0->kind == Kind::Rec)) {
            if (!stored(t)) return false;
            if (t->objkind == Kind::Rec && !whole) {
                diag.error(t->pos, "a record is not a value: use its fields");
                return false;
            }
            fixview(t);
            return true;
        }
        if (t->k == Expr::Member) {
            diag.error(t->pos, "expected a variable, an element or a field");
            return false;
        }
        if (t->k == Expr::Index) {
            element(t);
            fixview(t);
            return t->ty != Ty::None;
        }
        const Variable* v = scalar(t->name, t->pos);
        if (!v) return false;
        t->objkind = v->kind;
        t->ty = valuetype(v->kind);
        fixview(t);
        if (t->ty == Ty::None) {
            diag.error(t->pos, "'" + sp(t->pos, t->name) + "' is a " + kindname(v->kind) + " object and cannot be assigned");
            return false;
        }
        return true;
    }

    // Every use of a name in a condition, renamed.
    static void rename(Expr& e, const std::string& from, const std::string& to) {
        if (e.k == Expr::Var && e.name == from) e.name = to;
        for (ExprP& a : e.args) rename(*a, from, to);
    }

    // SELECT CASE: the selector is kept where every CASE's condition reads
    // it, a text variable in place, anything else in a hidden variable.
    void select(Stmt& s) {
        ExprP& sel = s.args[0];
        expr(sel);
        Ty t = sel->ty;
        if (t != Ty::None) {
            std::string keep = s.target->name;
            if (sel->k == Expr::Var && t == Ty::Str) {
                s.target->name = sel->name;
            } else {
                Kind k = t == Ty::Str ? Kind::Str : t == Ty::Int ? Kind::Int : Kind::Dbl;
                s.target->name = keep + (t == Ty::Str ? "$" : "");
                add(s.target->name, k, Pos{});
            }
            for (ExprP& c : s.parts().conds) rename(*c, keep, s.target->name);
            s.target->ty = t == Ty::Str ? Ty::Str : t == Ty::Int ? Ty::Int : Ty::Float;
            s.target->objkind = t == Ty::Str ? Kind::Str : t == Ty::Int ? Kind::Int : Kind::Dbl;
        }
        for (size_t i = 0; i < s.parts().blocks.size(); ++i) {
            if (i < s.parts().conds.size() && t != Ty::None) {
                diag.stmt = s.number;
                condition(s.parts().conds[i]);
            }
            block(s.parts().blocks[i]);
        }
    }

    // A label or line number a statement names: one of the body it stands in.
    void jumpto(const std::string& name, Pos p) {
        if ((cur ? cur->labels : outline.labels).count(name)) return;
        bool number = name[0] >= '0' && name[0] <= '9';
        diag.error(p, std::string(number ? "line number '" : "label '") + sp(p, name) + "' is not defined" +
                          (cur ? " in '" + cur->spelled + "'" : std::string()));
    }

    void condition(ExprP& e) {
        expr(e);
        if (e->ty == Ty::Str) diag.error(e->pos, "a text is not a condition: compare it, or test LEN");
    }

    void block(Block& b) {
        for (StmtP& s : b) stmt(*s);
    }

    void stmt(Stmt& s) {
        diag.stmt = s.number;
        switch (s.k) {
            case Stmt::Nop:
            case Stmt::Cls:
            case Stmt::Pause:
            case Stmt::Exit:
            case Stmt::Beep: break;
            case Stmt::Dim:
                if (s.shared && cur) {
                    // SHARED names the main program's variables; it declares none.
                    for (const auto& [name, p] : s.parts().names)
                        if (!index.count(name) && name.back() != '$')
                            diag.error(p, "'" + sp(p, name) + "' is not a variable of the main program");
                    break;
                }
                [[fallthrough]];
            case Stmt::Defstr:
            case Stmt::Redim:
                for (size_t i = 0; i < s.parts().names.size(); ++i) {
                    size_t dims = i < s.parts().bounds.size() ? s.parts().bounds[i].size() / 2 : 0;
                    // A procedure's REDIM of a name it has no array of acts
                    // on the main program's array.
                    const Proc* in = cur;
                    if (s.k == Stmt::Redim && cur && !local(s.parts().names[i].first)) cur = nullptr;
                    Kind kind = s.k == Stmt::Defstr ? Kind::Str : s.parts().kinds[i];
                    std::string rec = i < s.parts().types.size() ? s.parts().types[i] : "";
                    int32_t width = i < s.parts().widths.size() ? s.parts().widths[i] : 0;
                    // REDIM without AS of an array of records or fixed texts keeps its elements' type.
                    const Variable* was = width < 0 ? known(s.parts().names[i].first) : nullptr;
                    if (was && was->dims && (was->kind == Kind::Rec || was->kind == Kind::Fix)) {
                        kind = s.parts().kinds[i] = was->kind;
                        rec = s.parts().types[i] = was->rec;
                        width = s.parts().widths[i] = was->fixed;
                    }
                    // The classic level's DIM or REDIM without AS: an array REDIM
                    // sizes again keeps its type, else the name's implicit one.
                    if (kind == Kind::None) {
                        const Variable* had = s.k == Stmt::Redim ? known(s.parts().names[i].first) : nullptr;
                        kind = s.parts().kinds[i] = had && had->dims ? had->kind : implicitkind(s.parts().names[i].first);
                    }
                    declare(s.parts().names[i].first, kind, s.parts().names[i].second, (int)dims, false, rec,
                            width < 0 ? 0 : width);
                    cur = in;
                    if (dims) {
                        for (ExprP& b : s.parts().bounds[i])
                            if (b) need(b, 'n', "an array bound");
                        const Kind k = s.k == Stmt::Defstr ? Kind::Str : s.parts().kinds[i];
                        fixedsize(s.parts().bounds[i], k == Kind::Str ? 28 : k == Kind::Dbl ? 8 : 4, s.parts().names[i].second);
                    }
                }
                break;
            case Stmt::Erase:
                for (auto& [name, p] : s.parts().names) {
                    const Variable* v = local(name);
                    if (!v) {
                        auto it = index.find(name);
                        if (it != index.end()) v = &out.vars[it->second];
                    }
                    if (!v || !v->dims) diag.error(p, "'" + sp(p, name) + "' is not " + (!v ? "declared" : "an array"));
                    else name = v->name;
                }
                break;
            case Stmt::Const: constant(s); break;
            case Stmt::Select: select(s); break;
            case Stmt::Gosub: jumpto(s.label, s.namepos); break;
            case Stmt::Return: break;
            case Stmt::Swap:
                if (place(s.target, true) && place(s.args[0], true) &&
                    (s.target->objkind != s.args[0]->objkind || storage(*s.target) != storage(*s.args[0])))
                    diag.error(s.args[0]->pos, "SWAP exchanges two variables of one type");
                break;
            case Stmt::LineInput:
                if (place(s.target) && s.target->ty != Ty::Str) diag.error(s.target->pos, "LINE INPUT reads into a text variable");
                break;
            case Stmt::Label:
                if (!labels.insert(s.label).second)
                    diag.error(s.pos, std::string(s.label[0] >= '0' && s.label[0] <= '9' ? "line number '" : "label '") +
                                          sp(s.pos, s.label) + "' is defined twice");
                break;
            case Stmt::Assign: assignto(s.target, s.args[0], s.justify); break;
            case Stmt::Print:
                if (s.target) need(s.target, 's', "PRINT USING's format");
                for (ExprP& a : s.args) {
                    if (!a) continue;
                    if (a->k == Expr::Call && !findfunction(a->name)) {
                        // TAB(n) or SPC(n)
                        need(a->args[0], 'n', a->name);
                        if (s.target) diag.error(a->pos, a->name + " stands in PRINT without USING");
                        continue;
                    }
                    expr(a);
                }
                break;
            case Stmt::Write:
                for (ExprP& a : s.args) expr(a);
                break;
            case Stmt::Color:
            case Stmt::Locate:
                for (ExprP& a : s.args) need(a, 'n', s.k == Stmt::Color ? "COLOR" : "LOCATE");
                break;
            case Stmt::Input:
                place(s.target);
                if (s.args.size() > 1 && !outline.classic)
                    diag.error(s.args[1]->pos, "INPUT reads one variable: a list of them is read under the classic level ($LANG QB)");
                for (size_t i = 1; i < s.args.size(); ++i) place(s.args[i]);
                break;
            case Stmt::Sleep:
                if (!s.args.empty()) need(s.args[0], 'n', "SLEEP");
                break;
            case Stmt::Randomize:
                if (!s.args.empty()) need(s.args[0], 'n', "RANDOMIZE");
                break;
            case Stmt::End:
                if (!s.args.empty()) need(s.args[0], 'n', "END");
                break;
            case Stmt::Chdir: need(s.args[0], 's', "CHDIR"); break;
            case Stmt::Kill: need(s.args[0], 's', "KILL"); break;
            case Stmt::Shell: need(s.args[0], 's', "SHELL"); break;
            case Stmt::Environ: need(s.args[0], 's', "ENVIRON"); break;
            case Stmt::If:
                for (size_t i = 0; i < s.parts().blocks.size(); ++i) {
                    if (i < s.parts().conds.size()) {
                        diag.stmt = s.number;
                        condition(s.parts().conds[i]);
                    }
                    block(s.parts().blocks[i]);
                }
                break;
            case Stmt::For: {
                const Variable* v = s.target->k == Expr::Var ? scalar(s.target->name, s.target->pos) : nullptr;
                if (v && v->kind != Kind::Int && !(outline.classic && (v->kind == Kind::Dbl || v->kind == Kind::Sng)))
                    diag.error(s.target->pos, "the FOR variable '" + sp(s.target->pos, s.target->name) + "' must be " +
                                                  (outline.classic ? "a number" : "an INTEGER"));
                if (v) s.target->objkind = v->kind;
                need(s.args[0], 'n', "FOR");
                need(s.args[1], 'n', "FOR");
                if (s.args.size() > 2) {
                    need(s.args[2], 'n', "STEP");
                    // A step that rounds to 0 would never reach the end.
                    const Expr& st = *s.args[2];
                    if (st.k == Expr::Num && (st.isint ? st.ival : round32(st.fval)) == 0 && !outline.classic)
                        diag.error(st.pos, "the STEP of a FOR loop cannot be 0");
                }
                block(s.parts().blocks[0]);
                break;
            }
            case Stmt::Do:
                if (!s.parts().conds.empty() && s.top) condition(s.parts().conds[0]);
                block(s.parts().blocks[0]);
                if (!s.parts().conds.empty() && s.bottom) {
                    diag.stmt = s.number;
                    condition(s.parts().conds[0]);
                }
                break;
            case Stmt::Goto: jumpto(s.label, s.namepos); break;
            case Stmt::On:
                need(s.args[0], 'n', "ON");
                for (auto& [name, p] : s.parts().names) jumpto(name, p);
                break;
            case Stmt::Data: break;
            case Stmt::DefLetters:
                for (size_t i = 0; i < s.parts().names.size(); ++i) {
                    const std::string& r = s.parts().names[i].first;
                    for (char c = r[0]; c <= r.back(); ++c) letters[c - 'A'] = s.parts().kinds[i];
                }
                break;
            case Stmt::Read:
                for (ExprP& a : s.args) place(a);
                break;
            case Stmt::Restore:
                if (!s.label.empty()) jumpto(s.label, s.namepos);
                break;
            case Stmt::MidSet:
                if (place(s.target) && s.target->ty != Ty::Str) diag.error(s.target->pos, "the MID$ statement writes into a text variable");
                need(s.args[0], 's', "MID$");
                for (size_t i = 1; i < s.args.size(); ++i) need(s.args[i], 'n', "MID$");
                break;
            case Stmt::Member: memberstmt(s); break;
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
            case Stmt::Proc: procedure(s); break;
            case Stmt::Call: {
                const Proc& p = *outline.proc(s.proc);
                if (module && p.where != Proc::Here) {
                    diag.error(s.namepos, "a module calls only its own procedures");
                    break;
                }
                if (procargs(p, s.args, s.namepos)) calledge(p.name, s.namepos);
                break;
            }
            case Stmt::Declare:
                if (module && outline.proc(s.proc)->where != Proc::Here) diag.error(s.pos, "a module declares no routines: it calls only its own procedures");
                break;
        }
        if (module) modulecheck(s);
        if (cur) {
            unsafeexprs(s);
            if (s.k == Stmt::Input) unsafeuse(s.pos, "INPUT");
            if (s.k == Stmt::Defstr) unsafeuse(s.pos, "texts");
            if (s.k == Stmt::Erase) unsafeuse(s.pos, "arrays");
            if (s.k >= Stmt::Open && s.k <= Stmt::Rmdir) unsafeuse(s.pos, "files by number");
            if (s.k == Stmt::OnError || s.k == Stmt::Resume) unsafeuse(s.pos, "error trapping");
            if (s.k == Stmt::Dim || s.k == Stmt::Redim)
                for (size_t i = 0; i < s.parts().names.size(); ++i) {
                    const bool array = i < s.parts().bounds.size() && !s.parts().bounds[i].empty();
                    const Kind k = s.k == Stmt::Dim ? s.parts().kinds[i] : Kind::Int;
                    if (array || (k != Kind::Int && k != Kind::Dbl))
                        unsafeuse(s.parts().names[i].second, array ? "arrays" : k == Kind::Str ? "texts" : "objects other than TIMER");
                }
        }
    }

    // The statements of files by number.
    void files(Stmt& s) {
        const char* word = s.k == Stmt::Open ? "OPEN" : s.k == Stmt::Close ? "CLOSE" : s.k == Stmt::FilePrint ? "PRINT #"
                           : s.k == Stmt::FileWrite ? "WRITE #" : s.k == Stmt::FileInput ? "INPUT #"
                           : s.k == Stmt::FileLineInput ? "LINE INPUT #" : s.k == Stmt::Seek ? "SEEK"
                           : s.k == Stmt::Get ? "GET" : s.k == Stmt::Put ? "PUT" : s.k == Stmt::Name ? "NAME"
                           : s.k == Stmt::Mkdir ? "MKDIR" : "RMDIR";
        std::vector<ExprP>& a = s.args;
        switch (s.k) {
            case Stmt::Open:
                need(a[0], 's', "OPEN's path");
                need(a[1], 'n', "the file number");
                if (a[2]) need(a[2], 'n', "the record length");
                if (a[3]->k != Expr::Num) need(a[3], 's', "OPEN's mode");
                else expr(a[3]);
                return;
            case Stmt::Name:
                need(a[0], 's', word);
                need(a[1], 's', word);
                return;
            case Stmt::Mkdir:
            case Stmt::Rmdir: need(a[0], 's', word); return;
            default: break;
        }
        // The rest start with a file number (CLOSE: only numbers).
        for (size_t i = 0; i < a.size() && (i == 0 || s.k == Stmt::Close || s.k == Stmt::Seek); ++i)
            need(a[i], 'n', s.k == Stmt::Seek && i ? "the position" : "the file number");
        switch (s.k) {
            case Stmt::FilePrint:
                if (a[1]) need(a[1], 's', "USING's format");
                for (size_t i = 2; i < a.size(); ++i) {
                    if (!a[i]) continue;
                    if (a[i]->k == Expr::Call && !findfunction(a[i]->name)) {
                        // TAB(n) or SPC(n)
                        need(a[i]->args[0], 'n', a[i]->name);
                        if (a[1]) diag.error(a[i]->pos, a[i]->name + " stands in PRINT without USING");
                        continue;
                    }
                    expr(a[i]);
                }
                if (a[1])
                    for (size_t i = 2; i < a.size(); ++i)
                        if (!a[i]) diag.error(s.pos, "PRINT USING takes no empty items");
                return;
            case Stmt::FileWrite:
                for (size_t i = 1; i < a.size(); ++i) expr(a[i]);
                return;
            case Stmt::FileInput:
                for (size_t i = 1; i < a.size(); ++i) place(a[i]);
                return;
            case Stmt::FileLineInput:
                if (place(s.target) && s.target->ty != Ty::Str) diag.error(s.target->pos, "LINE INPUT # reads into a text variable");
                return;
            case Stmt::Get:
            case Stmt::Put:
                if (a[1]) need(a[1], 'n', "the position");
                place(s.target, true);
                return;
            default: return;
        }
    }

    // ON ERROR GOTO, RESUME and ERROR n.
    void trapping(Stmt& s) {
        if (s.k == Stmt::Error) {
            need(s.args[0], 'n', "ERROR");
            return;
        }
        if (module) {
            diag.error(s.pos, "error trapping cannot be used in a module");
            return;
        }
        if (s.label.empty() || is(s.label, "NEXT")) return;
        if (!(cur ? cur->labels : outline.labels).count(s.label))
            diag.error(s.namepos, "label '" + sp(s.namepos, s.label) + "' is not defined" +
                                     (cur ? " in '" + cur->spelled + "'" : std::string()));
    }

    // SUB or FUNCTION: parameters, declarations and labels of its own.
    void procedure(Stmt& s) {
        const Proc& p = *outline.proc(s.proc);
        if (module && (p.result == Kind::Str || p.result == Kind::Dbl))
            diag.error(p.pos, "a module's FUNCTION gives an INTEGER");
        cur = &p;
        for (const Param& a : p.params) {
            if (module && (a.kind == Kind::Dbl || a.kind == Kind::Rec))
                diag.error(a.pos, "a module's procedure takes INTEGER and STRING parameters");
            if (a.kind == Kind::Rec && !outline.type(a.rec)) diag.error(a.pos, "unknown type '" + a.rec + "' of parameter '" + a.spelled + "'");
            // A DEF FN's parameters are its own too, though its other names
            // are the main program's.
            add(p.name + "." + a.name, a.kind, a.pos);
            out.vars.back().rec = a.rec;
            // A BYREF parameter's key marks it for the emitter, and so does
            // an array's, whose dimensions its first use with indices says;
            // a record is always passed by its address.
            if (a.byref || a.array || a.kind == Kind::Rec) {
                out.vars.back().name = p.name + (a.array ? ".@" : ".*") + a.name;
                index[out.vars.back().name] = out.vars.size() - 1;
                if (a.array) out.vars.back().dims = -1;
            }
        }
        if (p.isfunc) add(p.name + ".", p.result, p.pos);
        for (const auto& [name, kind] : p.decls)
            if (kind != Kind::None && !index.count(key(name)) && whynot(name, kind).empty()) {
                add(key(name), kind, Pos{});
                out.vars.back().keep = kept(name);
            }
        for (const auto* arrays : {&p.arrays, &p.redims})
            for (const auto& [name, a] : *arrays) {
                // A REDIM alone resizes the main program's array of the name.
                const Variable* main = arrays == &p.redims && !p.arrays.count(name) ? out.find(name) : nullptr;
                if (valuekind(a.kind) && !index.count(key(name)) &&
                    !(main && main->dims) && whynot(name, a.kind).empty()) {
                    add(key(name), a.kind, Pos{});
                    out.vars.back().dims = a.dims;
                    out.vars.back().keep = kept(name);
                }
            }
        std::set<std::string> outer;
        outer.swap(labels);
        block(s.parts().blocks[0]);
        labels.swap(outer);
        cur = nullptr;
    }

    // A module reaches the runtime only through six entry points: to print,
    // to make and assign texts, to measure them and to turn integers into
    // text. Everything else is refused before it is translated.
    void modulecheck(const Stmt& s) {
        static const char* const why = " cannot be used in a module, which reaches the runtime only to print and to assign texts";
        switch (s.k) {
            case Stmt::Proc:
            case Stmt::Declare:
            case Stmt::Nop:
                return;
            default: break;
        }
        if (!cur && s.k != Stmt::Label) {
            diag.error(s.pos, "a module has no main body: statements stand inside a SUB or FUNCTION");
            return;
        }
        // A statement with a fault of its own has said enough.
        if (diag.stmtmark == s.number) return;
        switch (s.k) {
            case Stmt::Print:
            case Stmt::Defstr:
            case Stmt::Dim:
            case Stmt::If:
            case Stmt::For:
            case Stmt::Do:
            case Stmt::Label:
            case Stmt::Goto:
            case Stmt::Exit:
            case Stmt::Call:
            case Stmt::Assign:
                break;
            default:
                diag.error(s.pos, "this statement" + std::string(why));
                return;
        }
        if (s.k == Stmt::Dim) {
            for (const auto& b : s.parts().bounds)
                if (!b.empty()) {
                    diag.error(s.pos, "arrays" + std::string(why));
                    return;
                }
            for (Kind k : s.parts().kinds)
                if (k != Kind::Int && k != Kind::Str) {
                    diag.error(s.pos, (k == Kind::Rec ? std::string("records") : k == Kind::Fix ? std::string("fixed-length texts") : std::string(kindname(k)) + " variables") + why);
                    return;
                }
        }
        if (s.k == Stmt::Assign && s.target->k == Expr::Member) {
            diag.error(s.target->pos, "members" + std::string(why));
            return;
        }
        auto bad = [&](const Expr* e, auto& self) -> const Expr* {
            if (!e) return nullptr;
            if (e->ty == Ty::Float || e->ty == Ty::UInt) return e;
            switch (e->k) {
                case Expr::Member:
                case Expr::Concat:
                case Expr::Index:
                    return e;
                case Expr::Call:
                    if (!is(e->name, "STR$") && !is(e->name, "LEN")) return e;
                    if (is(e->name, "STR$") && (e->args.empty() || (e->args[0]->ty != Ty::Int && e->args[0]->ty != Ty::Long)))
                        return e;
                    break;
                case Expr::Binary:
                    // \ and MOD divide through the runtime.
                    if (e->args.empty() || e->args[0]->ty == Ty::Str || is(e->name, "\\") || is(e->name, "MOD")) return e;
                    break;
                default: break;
            }
            for (const ExprP& a : e->args)
                if (const Expr* b = self(a.get(), self)) return b;
            return nullptr;
        };
        std::vector<const Expr*> roots;
        for (const ExprP& a : s.args) roots.push_back(a.get());
        for (const ExprP& c : s.parts().conds) roots.push_back(c.get());
        for (const Expr* r : roots)
            if (const Expr* b = bad(r, bad)) {
                diag.error(b->pos, (b->ty == Ty::Float ? std::string("floating-point values")
                                    : b->k == Expr::Concat ? std::string("joining texts")
                                    : b->k == Expr::Call || b->k == Expr::Member ? "'" + sp(b->pos, b->name) + "'"
                                    : std::string("this")) + why);
                return;
            }
    }

    // The procedures that call themselves, directly or through others, are
    // those of one strongly connected part of the call graph (found in one
    // pass, Tarjan's way). Each has its variables per call; a module's keep
    // theirs static (their symbols are its interface), so there recursion
    // is reported at its first call that stays within its part.
    void finish() {
        if (classic && !module)
            for (const auto& [name, p] : outline.procs)
                if (p.where == Proc::Here) out.percall.insert(name);
        arrayarguments();
        recursion();
        concurrent();
    }

    // What a timer, the exit event or a thread can run, and everything it
    // calls, may also be running in the main program (or in another of them)
    // at that moment: its variables are made per call. What would touch the
    // runtime's shared buffers or heap is refused.
    void concurrent() {
        std::vector<std::pair<std::string, std::string>> todo;  // procedure, the routine it runs for
        for (const auto& [name, how] : routines) todo.push_back({name, name});
        std::map<std::string, std::string> reached;
        while (!todo.empty()) {
            auto [name, root] = todo.back();
            todo.pop_back();
            const Proc* p = outline.proc(name);
            if (!p || p->where != Proc::Here || !reached.emplace(name, root).second) continue;
            for (const Edge& e : calls[name]) todo.push_back({e.callee, root});
        }
        for (const auto& [name, root] : reached) {
            out.percall.insert(name);
            auto u = unsafe.find(name);
            if (u == unsafe.end()) continue;
            const Proc& p = *outline.proc(name);
            const Proc& r = *outline.proc(root);
            diag.stmt = u->second.stmt;
            diag.stmtmark = -1;
            diag.error(u->second.pos, u->second.what + " cannot be used in '" + p.spelled + "', which " +
                                          routines[root] + " runs" + (root == name ? "" : " through '" + r.spelled + "'") +
                                          ": the runtime's buffers and heap are shared with the main program without a lock");
        }
    }

    void recursion() {
        std::vector<const Proc*> nodes;
        std::map<std::string, int> number;
        for (const auto& [name, p] : outline.procs)
            if (p.where == Proc::Here) {
                number[name] = (int)nodes.size();
                nodes.push_back(&p);
            }
        const int n = (int)nodes.size();
        std::vector<std::vector<std::pair<int, const Edge*>>> out(n);
        for (int v = 0; v < n; ++v)
            for (const Edge& e : calls[nodes[v]->name]) {
                auto it = number.find(e.callee);
                if (it != number.end()) out[v].push_back({it->second, &e});
            }
        std::vector<int> index(n, -1), low(n, 0), part(n, -1), stack;
        std::vector<bool> onstack(n, false);
        int counter = 0, parts = 0;
        for (int root = 0; root < n; ++root) {
            if (index[root] >= 0) continue;
            std::vector<std::pair<int, size_t>> walk{{root, 0}};
            index[root] = low[root] = counter++;
            stack.push_back(root);
            onstack[root] = true;
            while (!walk.empty()) {
                auto& [v, next] = walk.back();
                if (next < out[v].size()) {
                    int w = out[v][next++].first;
                    if (index[w] < 0) {
                        index[w] = low[w] = counter++;
                        stack.push_back(w);
                        onstack[w] = true;
                        walk.push_back({w, 0});
                    } else if (onstack[w]) {
                        low[v] = std::min(low[v], index[w]);
                    }
                    continue;
                }
                if (low[v] == index[v]) {
                    int w;
                    do {
                        w = stack.back();
                        stack.pop_back();
                        onstack[w] = false;
                        part[w] = parts;
                    } while (w != v);
                    ++parts;
                }
                int done = v;
                walk.pop_back();
                if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            }
        }
        std::vector<int> size(parts, 0);
        for (int v = 0; v < n; ++v) ++size[part[v]];
        for (int v = 0; v < n; ++v)
            for (const auto& [w, e] : out[v]) {
                if (part[w] != part[v] || (w != v && size[part[v]] == 1)) continue;
                const Proc& p = *nodes[v];
                if (!module) {
                    this->out.percall.insert(p.name);
                    this->out.recursive.insert(p.name);
                    break;
                }
                diag.stmt = e->stmt;
                diag.stmtmark = -1;
                diag.error(e->pos, w == v ? "'" + p.spelled + "' calls itself: a module's procedures keep static variables and cannot recurse"
                                          : "'" + p.spelled + "' calls itself through '" + nodes[w]->spelled +
                                                "': a module's procedures keep static variables and cannot recurse");
                break;
            }
    }

    void memberstmt(Stmt& s) {
        Owner o;
        Kind kind = Kind::None;
        const MemberInfo* m = memberinfo(s.object, s.namepos, s.member, s.memberpos, o, kind);
        if (!m) return;
        if (kind != Kind::Timer && kind != Kind::None) unsafeuse(s.namepos, "objects other than TIMER");
        if (!m->args) {
            if (m->read == Ty::None) {
                diag.error(s.memberpos, o == Owner::App ? "app." + sp(s.memberpos, s.member) + " is set with '='"
                                                        : "." + sp(s.memberpos, s.member) + " is set with '='");
                return;
            }
            if (!s.args.empty()) {
                diag.error(s.memberpos, "." + sp(s.memberpos, s.member) + " is a property and takes no arguments" +
                                          (m->write != Ty::None ? "; set it with '='" : ""));
                return;
            }
            return;
        }
        memberargs(m, s.args, s.memberpos, s.member);
    }
};

Check::Check(const Outline& outline, Diagnostics& diag, bool module) : checker(new Checker(outline, diag, module)) {}

void Check::statement(Stmt& s) { checker->stmt(s); }

void Check::finish() { checker->finish(); }

const Checked& Check::result() const { return checker->out; }
