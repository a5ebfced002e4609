// The classic level's view of a whole source, before it is read: the
// $LANG metacommand that asks for a level, and the number order of a
// source written as the classic BASICs store programs.
#include <algorithm>
#include <map>

#include "tarnquil.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The end of the line that starts at s: at its '\n' or the end.
size_t lineend(const std::string& b, size_t s) {
    size_t e = b.find('\n', s);
    return e == std::string::npos ? b.size() : e;
}

}  // namespace

std::string langmeta(const Source& src, Pos& at) {
    const std::string& b = src.bytes;
    size_t s = b.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    // The first statement: past empty lines and comments.
    for (; s < b.size(); ++line) {
        size_t e = lineend(b, s), k = s;
        while (k < e && (blank(b[k]) || b[k] == '\r')) ++k;
        bool comment = k < e && (b[k] == '\'' || (e - k >= 3 && capitals(b.substr(k, 3)) == "REM" &&
                                                   (e - k == 3 || !(letter(b[k + 3]) || digit(b[k + 3])))));
        if (k < e && !comment) {
            if (e - k < 5 || capitals(b.substr(k, 5)) != "$LANG" || letter(b[k + 5]) || digit(b[k + 5])) return "";
            size_t w = k + 5;
            while (w < e && blank(b[w])) ++w;
            size_t x = w;
            while (x < e && (letter(b[x]) || digit(b[x]))) ++x;
            at = Pos{line, (int)(w - s) + 1};
            return capitals(b.substr(w, x - w));
        }
        s = e + 1;
    }
    return "";
}

bool numberorder(Source& src) {
    const std::string& b = src.bytes;
    size_t first = src.linestart.empty() ? 0 : src.linestart[0];
    struct Line {
        long number;
        int fileline;
        size_t s, e;  // its bytes, without the line end
    };
    std::vector<Line> lines;
    int fileline = 0;
    for (size_t s = first; s < b.size();) {
        ++fileline;
        size_t e = lineend(b, s), k = s;
        size_t next = e + 1;
        if (e > s && b[e - 1] == '\r') --e;
        while (k < e && blank(b[k])) ++k;
        if (k == e) {
            // An empty line ends a program only at the end of the file.
            s = next;
            continue;
        }
        if (!digit(b[k])) return false;
        long n = 0;
        for (; k < e && digit(b[k]) && n < 1000000000; ++k) n = n * 10 + (b[k] - '0');
        lines.push_back({n, fileline, s, e});
        s = next;
    }
    if (lines.empty()) return false;
    bool inorder = true;
    for (size_t i = 1; i < lines.size(); ++i) inorder = inorder && lines[i - 1].number < lines[i].number;
    if (inorder) return false;
    // The last of each number, in number order.
    std::map<long, const Line*> kept;
    for (const Line& l : lines) kept[l.number] = &l;
    std::string bytes;
    std::vector<int> lineof;
    src.linestart.clear();
    for (const auto& [n, l] : kept) {
        src.linestart.push_back(bytes.size());
        bytes.append(b, l->s, l->e - l->s);
        bytes += '\n';
        lineof.push_back(l->fileline);
    }
    src.bytes = bytes;
    src.lineof = lineof;
    return true;
}
