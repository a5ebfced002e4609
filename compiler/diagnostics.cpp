// Diagnostics: "file:line:col: error: message", the source line and a
// caret under the column, in source order.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tarnquil.h"

// Gives line (1-based, an index into linestart) without its '\n' or a '\r' before it; a number
// outside the table gives an empty string.
std::string Source::linetext(int line) const {
    if (line < 1 || (size_t)line > linestart.size()) return "";
    size_t s = linestart[line - 1];
    const void* nl = s < bytes.size() ? std::memchr(bytes.data() + s, '\n', bytes.size() - s) : nullptr;
    size_t e = nl ? (size_t)((const char*)nl - bytes.data()) : bytes.size();
    if (e > s && bytes[e - 1] == '\r') --e;
    return bytes.substr(s, e - s);
}

// Keeps the first error of each run with the same nonzero stmt and drops the rest. With stmt 0
// every error is kept.
void Diagnostics::error(Pos p, const std::string& message) {
    if (stmt != 0 && stmt == stmtmark) return;
    stmtmark = stmt;
    items.push_back({p, message, stmt});
}

// Replaces what statement n reported from index from on with one message, unless n already has an
// item before from, which then stands alone. Returns whether the message was added.
bool Diagnostics::settle(int n, size_t from, Pos p, const std::string& message) {
    bool before = false;
    size_t kept = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].stmt == n) {
            if (k < from) before = true;
            else continue;
        }
        // Compacts in place: kept never passes k, so no unread item is overwritten.
        items[kept++] = items[k];
    }
    items.resize(kept);
    if (!before) items.push_back({p, message, n});
    return !before;
}

int Diagnostics::print() const {
    std::vector<Item> sorted = items;
    // Stable, so errors at the same position keep the order they were reported in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) {
        return a.pos.line != b.pos.line ? a.pos.line < b.pos.line : a.pos.col < b.pos.col;
    });
    int n = 0;
    for (const Item& d : sorted) {
        if (n == limit) {
            std::fprintf(stderr, "%s: stopped after %d errors\n", src->path.c_str(), limit);
            break;
        }
        // A source taken in number order is reported by the lines of its file.
        int shownline = d.pos.line >= 1 && (size_t)d.pos.line <= src->lineof.size() ? src->lineof[d.pos.line - 1] : d.pos.line;
        std::fprintf(stderr, "%s:%d:%d: error: %s\n", src->path.c_str(), shownline, d.pos.col, d.message.c_str());
        std::string text = src->linetext(d.pos.line);
        size_t at = d.pos.col > 1 ? (size_t)d.pos.col - 1 : 0;
        // A long line is shown as a window of it around the caret, "..."
        // where it is cut.
        const size_t width = 80;
        std::string before, after;
        if (text.size() > width) {
            // Centres the caret but stops at the line's end: with 200 bytes, at 100 gives from 60
            // and at 190 gives 120, not 150.
            size_t from = std::min(at > width / 2 ? at - width / 2 : 0, text.size() - width);
            if (from > 0) before = "...";
            if (from + width < text.size()) after = "...";
            text = text.substr(from, width);
            at -= std::min(at, from);
        }
        std::string caret(before.size(), ' ');
        // Tabs are copied so the caret line advances as the text does; a column past the text puts
        // the caret just after it.
        for (size_t i = 0; i < at && i < text.size(); ++i) caret += text[i] == '\t' ? '\t' : ' ';
        // Control bytes would move the terminal's cursor: show them as '?'.
        for (char& c : text)
            if ((unsigned char)c < 32 && c != '\t') c = '?';
        std::fprintf(stderr, "%s%s%s\n%s^\n", before.c_str(), text.c_str(), after.c_str(), caret.c_str());
        ++n;
    }
    return n;
}

// Does not return: status 3 stays apart from the 0, 1 and 2 of the usage text.
void internalerror(const std::string& path, Pos p, const std::string& what) {
    std::fprintf(stderr, "%s:%d:%d: internal error: %s (a fault of tarnquil)\n", path.c_str(), p.line, p.col, what.c_str());
    std::exit(3);
}
