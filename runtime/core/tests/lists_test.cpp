// Strings used as lists: every operation on small lists, as one table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app.h"
#include "core/lists.h"
#include "core/strfuncs.h"

namespace {

using std::string;

string str(const char* p, int32_t n) { return string(p, (size_t)n); }
string str(Text t) { return str(t.ptr, t.len); }

Descriptor listof(const string& text) {
    Descriptor d{};
    bufassign(text.data(), &d, (int32_t)text.size());
    return d;
}

const string abc = "a\r\nb\r\nc\r\n";

struct Case {
    string row;
    string list;
    // The operation; returns its result as text (a number as digits).
    std::function<string(Descriptor*)> op;
    string result;
    string after;  // the list afterwards
};

string num(int32_t v) { return std::to_string(v); }

TEST(Lists, Operations) {
    const Case cases[] = {
        {"join 0..2", abc, [](Descriptor* d) { return str(listjoin(", ", 2, 2, 0, d->loc, d->len)); }, "a, b, c", abc},
        {"join first > last", abc, [](Descriptor* d) { return str(listjoin(", ", 2, 0, 2, d->loc, d->len)); }, "c", abc},
        {"join past the end", abc, [](Descriptor* d) { return str(listjoin(",", 1, 4, 2, d->loc, d->len)); }, "c,,", abc},
        {"join reads the tail", "a\r\nb", [](Descriptor* d) { return str(listjoin("+", 1, 1, 0, d->loc, d->len)); }, "a+b", "a\r\nb"},
        {"join below 0", abc, [](Descriptor* d) { return str(listjoin("+", 1, 0, -1, d->loc, d->len)); }, "a+a", abc},
        {"join below 0, no line end", "a", [](Descriptor* d) { return str(listjoin("+", 1, 0, -1, d->loc, d->len)); }, "+a", "a"},
        {"join empty list", "", [](Descriptor* d) { return str(listjoin("+", 1, 1, 0, d->loc, d->len)); }, "+", ""},

        {"delete 0", abc, [](Descriptor* d) { return num(listdelete(0, d, d->len)); }, "6", "b\r\nc\r\n"},
        {"delete last", abc, [](Descriptor* d) { return num(listdelete(2, d, d->len)); }, "6", "a\r\nb\r\n"},
        {"delete empty item", "a\r\n\r\nc\r\n", [](Descriptor* d) { return num(listdelete(1, d, d->len)); }, "6", "a\r\nc\r\n"},
        {"delete past the end", abc, [](Descriptor* d) { return num(listdelete(5, d, d->len)); }, "9", abc},
        {"delete before the start", abc, [](Descriptor* d) { return num(listdelete(-1, d, d->len)); }, "9", abc},
        {"delete the tail", "a\r\nb", [](Descriptor* d) { return num(listdelete(1, d, d->len)); }, "4", "a\r\nb"},
        {"delete from empty", "", [](Descriptor* d) { return num(listdelete(0, d, 0)); }, "0", ""},

        {"insert at 1", abc, [](Descriptor* d) { return str(listinsert("x", 1, d, d->len, 1)); }, "a\r\nx\r\nb\r\nc\r\n", "a\r\nx\r\nb\r\nc\r\n"},
        {"insert at 0", abc, [](Descriptor* d) { return str(listinsert("x", 1, d, d->len, 0)); }, "x\r\n" + abc, "x\r\n" + abc},
        {"insert at 9", abc, [](Descriptor* d) { return str(listinsert("x", 1, d, d->len, 9)); }, abc + "x\r\n", abc + "x\r\n"},
        {"insert into empty", "", [](Descriptor* d) { return str(listinsert("x", 1, d, 0, 3)); }, "x\r\n", "x\r\n"},
        {"insert before the tail", "a\r\nb", [](Descriptor* d) { return str(listinsert("x", 1, d, d->len, 9)); }, "a\r\nx\r\nb", "a\r\nx\r\nb"},
        {"insert empty item", abc, [](Descriptor* d) { return str(listinsert("", 0, d, d->len, 2)); }, "a\r\nb\r\n\r\nc\r\n", "a\r\nb\r\n\r\nc\r\n"},

        {"find b", abc, [](Descriptor* d) { return num(listfind(d, "b", 1)); }, "1", abc},
        {"find d", abc, [](Descriptor* d) { return num(listfind(d, "d", 1)); }, "-1", abc},
        {"find empty text", abc, [](Descriptor* d) { return num(listfind(d, "", 0)); }, "-1", abc},
        {"find part of an item", "a\r\nbb\r\n", [](Descriptor* d) { return num(listfind(d, "b", 1)); }, "-1", "a\r\nbb\r\n"},
        {"find after a partial match", "bb\r\nxb\r\nb\r\n", [](Descriptor* d) { return num(listfind(d, "b", 1)); }, "2", "bb\r\nxb\r\nb\r\n"},
        {"find the tail", "a\r\nb", [](Descriptor* d) { return num(listfind(d, "b", 1)); }, "-1", "a\r\nb"},
        {"find item 0", abc, [](Descriptor* d) { return num(listfind(d, "a", 1)); }, "0", abc},

        {"swap 0 and 2", abc, [](Descriptor* d) { listswap(d, 0, 2); return string(); }, "", "c\r\nb\r\na\r\n"},
        {"swap 2 and 0", abc, [](Descriptor* d) { listswap(d, 2, 0); return string(); }, "", "c\r\nb\r\na\r\n"},
        {"swap with itself", abc, [](Descriptor* d) { listswap(d, 1, 1); return string(); }, "", abc},
        {"swap past the end", abc, [](Descriptor* d) { listswap(d, 0, 5); return string(); }, "", "\r\nb\r\nc\r\na\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Descriptor d = listof(c.list);
        EXPECT_EQ(c.op(&d), c.result);
        EXPECT_EQ(str(d.loc, d.len), c.after);
        EXPECT_EQ(d.loc[d.len], 0) << "not NUL-terminated";
    }
}

TEST(Lists, AddAtTheCursorAndCount) {
    Descriptor d{};
    for (const char* item : {"a", "b", "c"}) listadd(&d, item, 1);
    EXPECT_EQ(str(d.loc, d.len), abc);
    EXPECT_EQ(d.pos, 9);
    EXPECT_EQ(TALLY(crlf, 2, d.loc, d.len), 3);
    // Items go where the cursor is, not necessarily at the end.
    d.pos = 3;
    listadd(&d, "x", 1);
    EXPECT_EQ(str(d.loc, d.len), "a\r\nx\r\nc\r\n");
}

TEST(Lists, DeleteLeavesCursorAtTheEnd) {
    Descriptor d = listof(abc);
    d.pos = 0;
    EXPECT_EQ(listdelete(1, &d, d.len), 6);
    EXPECT_EQ(d.pos, 6);
}

// A list that lies in a temporary survives a join of more than eight items.
TEST(Lists, JoinTakesNoTemporaries) {
    string ten;
    for (char c = '0'; c <= '9'; ++c) ten += string(1, c) + "\r\n";
    tempstr();
    bufassign(ten.data(), curtemp, (int32_t)ten.size());
    const Descriptor* slot = curtemp;
    const Text r = listjoin("", 0, 9, 0, slot->loc, slot->len);
    EXPECT_EQ(str(r), "0123456789");
    EXPECT_EQ(curtemp, slot);
    EXPECT_EQ(r.ptr, listresult.loc);
}

// Every swap of a longer list, against the same exchange done by hand.
TEST(Lists, SwapAnyPair) {
    const string items[] = {"one", "", "three", "four", "five5"};
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t j = 0; j < 5; ++j) {
            string want, list;
            for (int32_t k = 0; k < 5; ++k) {
                list += items[k] + "\r\n";
                want += items[k == i ? j : k == j ? i : k] + "\r\n";
            }
            Descriptor d = listof(list);
            listswap(&d, i, j);
            EXPECT_EQ(str(d.loc, d.len), want) << "swap " << i << " " << j;
        }
    }
}

}  // namespace
