// Lexer: a source's bytes into tokens. Words are matched in capitals; lines
// end in CR LF or LF; " _" at a line's end joins the next line; "'" and REM
// start comments; "" inside a literal is one quote.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tarnquil.h"

namespace {

bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isdigit_(char c) { return c >= '0' && c <= '9'; }
bool ishex(char c) { return isdigit_(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

struct Lexer {
    const Source& src;
    Diagnostics& diag;
    const std::string& b;
    size_t i = 0;
    int line = 1;
    size_t linestart = 0;
    // The tokens made and not yet forgotten: the parser reads a few behind
    // and ahead of where it stands, never more.
    Token* ring;
    size_t& count;
    bool ended = false;

    Lexer(const Source& s, Diagnostics& d, Tokens& to) : src(s), diag(d), b(s.bytes), ring(to.ring), count(to.count) {
        // Some editors open a file with the byte-order mark of UTF-8.
        if (b.compare(0, 3, "\xEF\xBB\xBF") == 0) i = linestart = 3;
    }

    // The next slot of the ring, emptied; its strings keep their buffers,
    // so making a token allocates nothing once the ring has gone round.
    Token& fresh(Tok k, Pos p) {
        Token& t = ring[count++ % Tokens::window];
        t.kind = k;
        t.pos = p;
        t.text.clear();
        t.upper.clear();
        t.isint = false;
        t.ival = 0;
        t.fval = 0;
        t.dot = false;
        t.raw = false;
        t.numkind = Kind::None;
        return t;
    }
    Token& back() { return ring[(count - 1) % Tokens::window]; }
    void push(Tok k, const char* text, size_t n, Pos p) { fresh(k, p).text.assign(text, n); }

    Pos here(size_t at) const { return {line, (int)(at - linestart) + 1}; }
    char peek(size_t k = 0) const { return i + k < b.size() ? b[i + k] : '\0'; }
    bool ateol(size_t at) const {
        return at >= b.size() || b[at] == '\n' || (b[at] == '\r' && at + 1 < b.size() && b[at + 1] == '\n');
    }

    void newline() {
        // i is at '\n' or the '\r' of "\r\n".
        if (b[i] == '\r') ++i;
        ++i;
        ++line;
        linestart = i;
    }

    // A statement starts here: REM is a comment only in that place.
    bool stmtstart() {
        if (count == 0) return true;
        const Token& t = back();
        // After a line's number.
        if (t.kind == Tok::Number && (count == 1 || ring[(count - 2) % Tokens::window].kind == Tok::Eol)) return true;
        return t.kind == Tok::Eol || (t.kind == Tok::Op && t.text == ":") ||
               (t.kind == Tok::Word && (t.upper == "THEN" || t.upper == "ELSE"));
    }

    void skipline() {
        while (!ateol(i)) ++i;
    }

    // Reads one lexeme (or the end), making at least one token unless the
    // bytes were blanks or comments. The error of a line is the lexer's
    // only one: the parser reports the rest, and a bad byte would
    // otherwise cascade.
    void step() {
        if (indata) {
            dataitem();
            return;
        }
        if (i >= b.size()) {
            push(Tok::Eol, "", 0, here(i));
            push(Tok::End, "", 0, here(i));
            ended = true;
            return;
        }
        {
            char c = b[i];
            if (c == '\n' || (c == '\r' && ateol(i))) {
                push(Tok::Eol, "", 0, here(i));
                newline();
                return;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++i;
                return;
            }
            if (c == '_' && (i == 0 || b[i - 1] == ' ' || b[i - 1] == '\t')) {
                size_t k = i + 1;
                while (k < b.size() && (b[k] == ' ' || b[k] == '\t')) ++k;
                if (ateol(k)) {
                    i = k;
                    if (i < b.size()) newline();
                    return;
                }
            }
            if (c == '\'') {
                skipline();
                return;
            }
            Pos p = here(i);
            if (c == '"') {
                literal(p);
                return;
            }
            if (isletter(c) || (c == '$' && isletter(peek(1)))) {
                word(p);
                return;
            }
            if (isdigit_(c) || (c == '.' && isdigit_(peek(1)))) {
                number(p);
                return;
            }
            if (c == '&') {
                if (((peek(1) | 0x20) == 'h' && ishex(peek(2))) || ((peek(1) | 0x20) == 'o' && peek(2) >= '0' && peek(2) <= '7')) {
                    hexnumber(p);
                    return;
                }
                bad(p, "'&' is not an operator: join texts with '+'");
                return;
            }
            // A field of an array's element: a(i).name.
            if (c == '.' && isletter(peek(1)) && count && back().kind == Tok::Op && back().text == ")") {
                push(Tok::Op, ".", 1, p);
                ++i;
                return;
            }
            if ((c == '<' && (peek(1) == '>' || peek(1) == '=')) || (c == '>' && peek(1) == '=')) {
                push(Tok::Op, &b[i], 2, p);
                i += 2;
                return;
            }
            // '#' stands before a file number (PRINT #1, ...).
            if (c != 0 && std::strchr("+-*/\\^=<>(),;:#", c)) {
                push(Tok::Op, &b[i], 1, p);
                ++i;
                return;
            }
            if (c == '.') {
                bad(p, "unexpected '.'");
                return;
            }
            std::string shown = (unsigned char)c < 32 || (unsigned char)c > 126 ? "byte " + std::to_string((unsigned char)c) : std::string("'") + c + "'";
            bad(p, "unexpected " + shown);
        }
    }

    // Reports a bad byte and drops the rest of the line.
    void bad(Pos p, const std::string& message) {
        diag.error(p, message);
        skipline();
        // A token that is never valid: the parser drops the statement
        // without a second message.
        push(Tok::Error, "", 0, p);
    }

    void literal(Pos p) {
        ++i;
        Token& t = fresh(Tok::String, p);
        for (;;) {
            if (ateol(i)) {
                diag.error(p, "unterminated string literal");
                t.kind = Tok::Error;
                t.text.clear();
                return;
            }
            if (b[i] == '"') {
                if (peek(1) == '"') {
                    t.text += '"';
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            t.text += b[i++];
        }
    }

    void word(Pos p) {
        size_t s = i++;
        while (i < b.size() && (isletter(b[i]) || isdigit_(b[i]) || b[i] == '_')) ++i;
        // A type suffix belongs to a name, never to a statement's word
        // ("PRINT#1").
        if (peek() == '$') ++i;
        else if ((peek() == '%' || peek() == '&' || peek() == '!' || peek() == '#') && !findword(capitals(b.substr(s, i - s)))) ++i;
        size_t n = i - s;
        bool first = stmtstart();
        // The classic BASICs read a statement that starts with the letters
        // REM as a remark, whatever follows them (REMARKABLE, REM1).
        if ((n == 3 || (src.classic && n > 3)) && (b[s] | 0x20) == 'r' && (b[s + 1] | 0x20) == 'e' &&
            (b[s + 2] | 0x20) == 'm' && first) {
            skipline();
            return;
        }
        Token& t = fresh(Tok::Word, p);
        t.text.assign(b, s, n);
        t.upper = capitals(t.text);
        if (peek() == '.' && isletter(peek(1))) {
            t.dot = true;
            push(Tok::Op, ".", 1, here(i));
            ++i;
        }
        if (first && !t.dot && is(t.upper, "DATA")) indata = true;
    }

    // One DATA item at a time, the parser reading only a few tokens
    // behind: each a String token (raw set for an unquoted one, trimmed),
    // with a "," token after all but the last.
    bool indata = false;
    void dataitem() {
        while (peek() == ' ' || peek() == '\t') ++i;
        Pos p = here(i);
        if (peek() == '"') {
            ++i;
            Token& t = fresh(Tok::String, p);
            while (!ateol(i) && b[i] != '"') t.text += b[i++];
            if (peek() == '"') ++i;
            while (peek() == ' ' || peek() == '\t') ++i;
        } else {
            size_t s = i;
            while (!ateol(i) && b[i] != ',' && b[i] != ':') ++i;
            size_t e = i;
            while (e > s && (b[e - 1] == ' ' || b[e - 1] == '\t' || b[e - 1] == '\r')) --e;
            Token& t = fresh(Tok::String, p);
            t.text.assign(b, s, e - s);
            t.raw = true;
        }
        indata = peek() == ',';
        if (indata) {
            push(Tok::Op, ",", 1, here(i));
            ++i;
        }
    }

    // A number: digits with an optional point (".5" and "5." too), an
    // exponent E (or D, a DOUBLE's) and a type suffix % & ! #. A literal
    // with a fraction or an exponent keeps a text C++ reads as the same
    // DOUBLE ("1.e3"); one with '!' is the SINGLE nearest ("1.5f").
    void number(Pos p) {
        size_t s = i;
        while (isdigit_(peek())) ++i;
        if (count && back().kind == Tok::Word && back().upper == "$HEAP") {
            // A size: digits and the letters of a unit, as in 64M, read
            // whole for the parser to judge.
            while (isletter(peek())) ++i;
            fresh(Tok::Number, p).text.assign(b, s, i - s);
            return;
        }
        bool point = false;
        if (peek() == '.' && (isdigit_(peek(1)) || i > s)) {
            point = true;
            ++i;
            while (isdigit_(peek())) ++i;
        }
        size_t mantissa = i;
        size_t exp = 0;  // where the exponent's digits start, or 0
        if ((peek() | 0x20) == 'e' || (peek() | 0x20) == 'd') {
            size_t k = i + 1;
            if (k < b.size() && (b[k] == '+' || b[k] == '-')) ++k;
            if (k < b.size() && isdigit_(b[k])) {
                exp = k;
                i = k;
                while (isdigit_(peek())) ++i;
            }
        }
        char suffix = 0;
        if (peek() == '%' || peek() == '&' || peek() == '!' || peek() == '#') suffix = b[i++];
        Token& t = fresh(Tok::Number, p);
        if (!point && !exp && (suffix == 0 || suffix == '%' || suffix == '&')) {
            t.text.assign(b, s, mantissa - s);
            if (mantissa - s <= 9) {
                // Nine digits always fit: no need of the C library's reading.
                int32_t v = 0;
                for (size_t k = s; k < mantissa; ++k) v = v * 10 + (b[k] - '0');
                t.isint = true;
                t.ival = v;
                t.fval = v;
                namefollows();
                return;
            }
            t.fval = std::strtold(t.text.c_str(), nullptr);
            if (!std::isfinite(t.fval)) {
                --count;
                bad(p, "number too large");
                return;
            }
            if (t.text.size() <= 10 && t.fval <= 2147483647.0L) {
                t.isint = true;
                t.ival = (int32_t)t.fval;
            } else if (suffix) {
                --count;
                bad(p, "an INTEGER or LONG literal is at most 2147483647");
                return;
            }
            namefollows();
            return;
        }
        // The mantissa with a point, then the exponent as C++ writes it.
        t.text.assign(b, s, mantissa - s);
        if (!point) t.text += '.';
        if (t.text[0] == '.') t.text.insert(0, "0");
        if (exp) {
            t.text += 'e';
            if (b[exp - 1] == '-') t.text += '-';
            t.text.append(b, exp, i - (suffix != 0) - exp);
        }
        t.fval = std::strtold(t.text.c_str(), nullptr);
        if (!std::isfinite(t.fval) || (suffix == '!' && std::fabs(t.fval) > 3.4028234663852886e38L)) {
            --count;
            bad(p, "number too large");
            return;
        }
        if (suffix == '!') {
            t.fval = (float)t.fval;
            t.text += 'f';
            t.numkind = Kind::Sng;
        } else if (suffix == '#' || (exp && (b[mantissa] | 0x20) == 'd')) {
            t.numkind = Kind::Dbl;
        }
        namefollows();
    }

    // "2x": a name cannot start with a digit; but a reserved word may
    // follow a number without a blank, as in "IF a=1THEN 20".
    void namefollows() {
        if (!(isletter(peek()) || peek() == '$')) return;
        size_t k = i;
        while (k < b.size() && isletter(b[k])) ++k;
        if (isreserved(capitals(b.substr(i, k - i)))) return;
        bad(here(i), "a name cannot start with a digit");
    }

    // &H hexadecimal, &O octal: a 32-bit pattern, with an optional '&'
    // (LONG) or '%' after it.
    void hexnumber(Pos p) {
        size_t s = i;
        bool octal = (peek(1) | 0x20) == 'o';
        i += 2;
        uint64_t v = 0;
        int n = 0;
        while (octal ? (peek() >= '0' && peek() <= '7') : ishex(peek())) {
            char c = peek();
            int d = isdigit_(c) ? c - '0' : (c | 0x20) - 'a' + 10;
            v = v * (octal ? 8 : 16) + (uint64_t)d;
            ++n;
            ++i;
        }
        const char* toolong = octal ? "an octal number is at most &O37777777777" : "a hexadecimal number has at most 8 digits";
        if (octal ? v > 0xFFFFFFFFu || n > 11 : n > 8) {
            bad(p, toolong);
            return;
        }
        size_t end = i;
        if (peek() == '&' || peek() == '%') ++i;
        Token& t = fresh(Tok::Number, p);
        t.text.assign(b, s, end - s);
        t.isint = true;
        t.ival = (int32_t)(uint32_t)v;
        t.fval = t.ival;
        if (isletter(peek()) || isdigit_(peek())) bad(here(i), toolong);
    }
};

Tokens::Tokens(const Source& src, Diagnostics& diag, Pos from) : lexer(new Lexer(src, diag, *this)) {
    if (from.line > 0 && (size_t)from.line <= src.linestart.size()) {
        lexer->linestart = src.linestart[from.line - 1];
        lexer->line = from.line;
        lexer->i = lexer->linestart + from.col - 1;
    }
}

Tokens::~Tokens() { delete lexer; }

const Token& Tokens::more(size_t j) {
    Lexer& lx = *lexer;
    if (j < count) internalerror(lx.src.path, ring[(count - 1) % window].pos, "a token read further back than the lexer keeps");
    size_t from = count;
    while (count <= j && !lx.ended) lx.step();
    for (size_t k = from; k < count; ++k) {
        const Token& n = ring[k % window];
        const Token* before = k > 0 ? &ring[(k - 1) % window] : nullptr;
        if (n.kind == Tok::Word && !n.dot && is(n.upper, "ERL") && !(before && before->kind == Tok::Op && is(before->text, ".")))
            erl = true;
        else if (n.kind == Tok::Op && is(n.text, "(") && before && before->kind == Tok::Word &&
                 (is(before->upper, "TAB") || is(before->upper, "SPC")))
            columns = true;
    }
    if (j >= count) j = count - 1;  // the End token, for ever
    return ring[j % window];
}
