// tarnquil: the command. Reads a source, runs the stages, and either
// reports, writes the translation, or builds the i386 program with the
// C++ compiler and the runtime and, with --run, starts it.
#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtimepaths.h"
#include "tarnquil.h"

namespace {

const char* const usage =
    "usage: tarnquil SOURCE.bas [MODULE.o...] [-o OUTPUT] [--module | --check | --emit-cpp]\n"
    "                [--run [ARGS...]]\n"
    "\n"
    "Builds the i386 Linux program of a BASIC source; OUTPUT is the source's\n"
    "name without .bas unless -o names it. Object modules named after the\n"
    "source are linked in.\n"
    "\n"
    "  -o OUTPUT        where to write the program (or the translation)\n"
    "  --module         make an object module of the source's procedures\n"
    "                   (OUTPUT defaults to SOURCE.o)\n"
    "  --check          report faults only; write nothing\n"
    "  --key-pause      PAUSE reads its key at once instead of polling for it\n"
    "  --heap SIZE      the largest heap the program may use, as in 64M or 1G\n"
    "                   (the default is 8M; $HEAP in the source asks the same)\n"
    "  --lang LEVEL     qb: the classic level, with the meanings of the classic\n"
    "                   BASICs; tarnquil: the dialect (the default). A source\n"
    "                   may ask for its level with $LANG as its first statement\n"
    "  --emit-cpp       write the C++ translation (OUTPUT defaults to SOURCE.cpp;\n"
    "                   '-o -' writes it to standard output)\n"
    "  --depfile FILE   with --emit-cpp: the files the translation depends on,\n"
    "                   as a make rule\n"
    "  --run [ARGS...]  build, then run the program with ARGS; the rest of the\n"
    "                   command line goes to the program\n"
    "  --help           this text\n"
    "  --version        the compiler's version\n"
    "\n"
    "Exit status: 0 done, 1 faults in the source, 2 usage or I/O problems.\n";

int failure(const std::string& message) {
    std::fprintf(stderr, "tarnquil: %s\n", message.c_str());
    return 2;
}

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

std::string dirname_of(const std::string& p) {
    size_t s = p.rfind('/');
    if (s == std::string::npos) return "";
    return p.substr(0, s + 1);
}

std::string basename_of(const std::string& p) {
    size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

std::string withoutbas(const std::string& p) {
    if (p.size() > 4) {
        std::string ext = p.substr(p.size() - 4);
        for (char& c : ext) c = (char)std::tolower((unsigned char)c);
        if (ext == ".bas") return p.substr(0, p.size() - 4);
    }
    return p + ".out";
}

// Where the runtime lies: installed beside the command, or in the build
// tree the command was made in.
struct Runtime {
    std::vector<std::string> includes;
    std::string library, start, script, dlstub;
};

bool findruntime(Runtime& rt) {
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = 0;
        std::string prefix = dirname_of(self) + "../";
        std::string lib = prefix + "lib/tarnquil/";
        if (exists(lib + "libtarnquil.a") && exists(lib + "program.ld")) {
            rt.includes = {prefix + "include/tarnquil", prefix + "include"};
            rt.library = lib + "libtarnquil.a";
            rt.start = lib + "start.o";
            rt.script = lib + "program.ld";
            rt.dlstub = lib + "libdl.so.2";
            return true;
        }
    }
    if (exists(TQ_TREE_LIBRARY) && exists(TQ_TREE_SCRIPT)) {
        rt.includes = {TQ_TREE_INCLUDE, TQ_TREE_GENERATED_INCLUDE};
        rt.library = TQ_TREE_LIBRARY;
        rt.start = TQ_TREE_START;
        rt.script = TQ_TREE_SCRIPT;
        rt.dlstub = TQ_TREE_DLSTUB;
        return true;
    }
    return false;
}

// Runs argv and waits: its exit status, 128 + signal, or -1 if it could
// not start (or ended in no known way). Output goes where ours goes unless
// quiet names a file.
int runwait(const std::vector<std::string>& args, const std::string& quiet = "") {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!quiet.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, quiet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool writefile(const std::string& path, const std::string& bytes) {
    if (path == "-") {
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(bytes.data(), (std::streamsize)bytes.size());
    f.close();
    return (bool)f;
}

std::string readall(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The temporary folder holds only what the build put there.
void removetree(const std::string& dir) {
    for (const char* f : {"program.cpp", "cxx.log"}) ::unlink((dir + "/" + f).c_str());
    ::rmdir(dir.c_str());
}

std::string depquote(const std::string& p) {
    std::string out;
    for (char c : p) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Why the command cannot write out, or "": out is a folder, a file that
// cannot be written, or one of the files it reads (under whatever name).
std::string badoutput(const std::string& out, const std::vector<std::string>& inputs) {
    struct stat st;
    if (::stat(out.c_str(), &st) == 0) {
        for (const std::string& in : inputs) {
            struct stat is;
            if (::stat(in.c_str(), &is) == 0 && is.st_dev == st.st_dev && is.st_ino == st.st_ino)
                return "cannot write " + out + ": it is " + in + ", which the command reads";
        }
        if (S_ISDIR(st.st_mode)) return "cannot write " + out + ": it is a directory";
        if (::access(out.c_str(), W_OK) != 0) return "cannot write " + out + ": " + std::strerror(errno);
    }
    std::string folder = dirname_of(out).empty() ? "." : dirname_of(out);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write " + out + ": " + std::strerror(errno);
    return "";
}

// ---------------------------------------------------------------- arguments

struct Options {
    std::string input, output, depfile;
    std::string lang;  // QB, TARNQUIL or "" as given by --lang
    bool checkonly = false, emitcpp = false, run = false, module = false, keypause = false;
    int64_t heap = 0;  // --heap: bytes
    std::vector<std::string> runargs, objects;
};

// The command line into o: -1 to go on, else the exit status.
int arguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (o.run) {
            o.runargs.push_back(a);
        } else if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("tarnquil %s\n", TQ_VERSION);
            return 0;
        } else if (a == "-o" || a == "--depfile") {
            if (i + 1 >= argc) return failure(a + " needs a file name");
            (a == "-o" ? o.output : o.depfile) = argv[++i];
        } else if (a == "--heap") {
            if (i + 1 >= argc) return failure("--heap needs a size, as in --heap 64M");
            std::string why;
            o.heap = heapsize(argv[++i], why);
            if (o.heap < 0) return failure(why);
        } else if (a == "--check") {
            o.checkonly = true;
        } else if (a == "--module") {
            o.module = true;
        } else if (a == "--lang") {
            if (i + 1 >= argc) return failure("--lang needs a level: qb or tarnquil");
            o.lang = capitals(argv[++i]);
            if (o.lang != "QB" && o.lang != "TARNQUIL") return failure("unknown level '" + std::string(argv[i]) + "': --lang takes qb or tarnquil");
        } else if (a == "--key-pause") {
            o.keypause = true;
        } else if (a == "--emit-cpp") {
            o.emitcpp = true;
        } else if (a == "--run") {
            o.run = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::fputs(usage, stderr);
            return failure("unknown option '" + a + "'");
        } else if (o.input.empty()) {
            o.input = a;
        } else if (a.size() > 2 && a.compare(a.size() - 2, 2, ".o") == 0) {
            o.objects.push_back(a);
        } else {
            std::fputs(usage, stderr);
            return failure("one source at a time: '" + a + "' is a second one");
        }
    }
    if (o.input.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    if ((o.checkonly && (o.emitcpp || o.run)) || (o.emitcpp && o.run)) return failure("--check, --emit-cpp and --run exclude each other");
    if (o.module && o.run) return failure("--module and --run exclude each other");
    if (o.module && !o.objects.empty())
        return failure("a module is made from one source alone: '" + o.objects[0] + "' is not linked into it");
    for (const std::string& f : o.objects)
        if (!exists(f)) return failure("cannot read " + f + ": " + std::strerror(ENOENT));
    if (!o.depfile.empty() && !o.emitcpp) return failure("--depfile goes with --emit-cpp");
    return -1;
}

// ---------------------------------------------------------------- translation

// The source read into src, and where the command writes refused before
// anything is written: -1 to go on, else the exit status.
int readsource(Options& o, Source& src) {
    const std::string& input = o.input;
    src.path = input;
    src.folder = dirname_of(input);
    {
        struct stat st;
        if (::stat(input.c_str(), &st) != 0) return failure("cannot read " + input + ": " + std::strerror(errno));
        if (S_ISDIR(st.st_mode)) return failure(input + " is a directory");
        // A pipe or a device (/dev/stdin even when it stands for a file)
        // gives no name to build one beside it.
        bool special = input.compare(0, 5, "/dev/") == 0 || input.compare(0, 6, "/proc/") == 0;
        if ((!S_ISREG(st.st_mode) || special) && o.output.empty() && !o.checkonly && !o.run)
            return failure(input + " is not a file to build beside: name the output with -o");
        std::ifstream f(input, std::ios::binary);
        if (!f) return failure("cannot read " + input + ": " + std::strerror(errno ? errno : EACCES));
        std::stringstream ss;
        ss << f.rdbuf();
        src.bytes = ss.str();
    }
    if (!o.checkonly) {
        if (o.output.empty() && !o.run) o.output = withoutbas(input) + (o.emitcpp ? ".cpp" : o.module ? ".o" : "");
        std::vector<std::string> inputs = o.objects;
        inputs.push_back(input);
        for (const std::string& out : {o.output, o.depfile}) {
            std::string why = out.empty() || out == "-" ? "" : badoutput(out, inputs);
            if (!why.empty()) return failure(why);
        }
    }
    // Line 1 starts after a byte-order mark, as the lexer reads it.
    src.linestart.push_back(src.bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
    for (size_t i = 0; i < src.bytes.size(); ++i)
        if (src.bytes[i] == '\n' && i + 1 < src.bytes.size()) src.linestart.push_back(i + 1);
    // The level: the metacommand wins over no option; an option that
    // disagrees with it is the user's to settle. Another word after $LANG
    // is the parser's to report.
    Pos at;
    std::string meta = langmeta(src, at);
    if (meta == "QB" || meta == "TARNQUIL") {
        if (!o.lang.empty() && o.lang != meta)
            return failure(input + ":" + std::to_string(at.line) + ": $LANG " + meta + " disagrees with --lang " +
                           (o.lang == "QB" ? "qb" : "tarnquil"));
        o.lang = meta;
    }
    src.classic = o.lang == "QB";
    if (src.classic) numberorder(src);
    return -1;
}

// What the stages leave for the steps after them.
struct Translation {
    Outline declared;
    std::vector<Resource> resources;
};

// The stages over the source: 0 when it is valid (the emitter then holds
// the translation), 1 after printing its faults. The declarations first;
// then each statement of the main body is read, checked, translated and
// let go before the next, so memory stays the size of one statement.
// Nothing is translated after a fault.
int translate(const Source& src, const Options& o, EmitOptions& opt, Translation& tr, Emit*& emitter) {
    Diagnostics diag;
    diag.src = &src;
    opt.sourcepath = o.input;
    opt.sourcesize = src.bytes.size();
    opt.module = o.module;
    opt.keypause = o.keypause;
    opt.heap = o.heap;
    opt.classic = src.classic;
    tr.declared = outline(src);
    opt.columns = !o.module && (src.classic || tr.declared.columns);
    Tokens& toks = *new Tokens(src, diag);
    Reader& reader = *new Reader(toks, src, diag, tr.declared);
    Check& checker = *new Check(tr.declared, diag, o.module);
    emitter = new Emit(checker.result(), tr.declared, opt);
    for (StmtP s; reader.next(s); s.reset()) {
        checker.statement(*s);
        if (!o.checkonly && !diag.any()) emitter->statement(*s);
    }
    checker.finish();
    tr.resources = reader.resources();
    if (!opt.heap) opt.heap = reader.heap();
    // A block of constant size the heap cannot hold fails at run time:
    // said as the program is built, with the way to a larger heap.
    const Checked& c = checker.result();
    const int64_t heap = opt.heap ? opt.heap : heapdefault;
    if (!diag.any() && !o.module && !o.checkonly && !o.emitcpp && c.largest > heap) {
        int64_t mib = 1;
        while (mib << 20 <= c.largest) mib *= 2;
        std::string size = std::to_string(mib) + "M";
        std::fprintf(stderr, "%s:%d:%d: note: %lld bytes do not fit in the heap of %lldM: %s\n", o.input.c_str(),
                     c.largestpos.line, c.largestpos.col, (long long)c.largest, (long long)(heap >> 20),
                     mib << 20 > heaplimit ? "no heap can hold them"
                                           : ("ask for a larger one with $HEAP, as in $HEAP " + size).c_str());
    }
    // A program's resources lead its image; a module has none to bring.
    diag.stmt = 0;
    if (o.module)
        for (const Resource& r : tr.resources) diag.error(r.pos, "a module carries no resources: $RESOURCE belongs in the program");
    if (diag.any()) {
        diag.print();
        return 1;
    }
    return 0;
}

// --emit-cpp: the translation, and with --depfile the files it depends on.
int writetranslation(Options& o, Emit& emitter, const Translation& tr) {
    if (o.output.empty()) o.output = withoutbas(o.input) + ".cpp";
    if (!writefile(o.output, emitter.finish(tr.resources))) return failure("cannot write " + o.output);
    if (!o.depfile.empty()) {
        std::string rule = depquote(o.output) + ": " + depquote(o.input);
        for (const Resource& r : tr.resources) rule += " " + depquote(r.file);
        if (!writefile(o.depfile, rule + "\n")) return failure("cannot write " + o.depfile);
    }
    return 0;
}

// ---------------------------------------------------------------- C++ compiler and linker

// A folder of our own for the translation and the C++ compiler's messages.
bool maketemp(std::string& tmpdir) {
    if (const char* t = std::getenv("TMPDIR")) {
        std::string custom = std::string(t) + "/tarnquil-XXXXXX";
        std::vector<char> buf(custom.begin(), custom.end());
        buf.push_back(0);
        if (::mkdtemp(buf.data())) tmpdir = buf.data();
    }
    if (tmpdir.empty()) {
        char tmpl[] = "/tmp/tarnquil-XXXXXX";
        if (!::mkdtemp(tmpl)) return false;
        tmpdir = tmpl;
    }
    return true;
}

// The C++ compiler's command for the translation cpp: compiled alone for a
// module, else compiled and linked with the runtime into o.output.
std::vector<std::string> cxxcommand(const Options& o, const Runtime& rt, const std::string& cpp, bool dynamic) {
    const char* cxx = std::getenv("CXX");
    std::vector<std::string> cmd = {cxx && *cxx ? cxx : "g++"};
    for (const char* f : {"-m32", "-std=gnu++17", TQ_FREESTANDING_CXXFLAGS, TQ_FREESTANDING_WARNINGS}) cmd.push_back(f);
    for (const std::string& inc : rt.includes) cmd.push_back("-I" + inc);
    cmd.push_back(cpp);
    if (o.module) {
        // A module is one .text and one .data, as an assembled one is.
        cmd.erase(std::find(cmd.begin(), cmd.end(), "-ffunction-sections"));
        cmd.erase(std::find(cmd.begin(), cmd.end(), "-fdata-sections"));
        cmd.push_back("-c");
    } else {
        cmd.push_back(rt.start);
        for (const std::string& f : o.objects) cmd.push_back(f);
        for (const char* f : {TQ_PROGRAM_LINKFLAGS}) cmd.push_back(f);
        if (dynamic) {
            // Linked against the loader's libdl.so.2 (a stub for the link),
            // which the kernel's interpreter supplies at run time.
            for (const char* f : {TQ_DYNAMIC_LINKFLAGS}) cmd.push_back(f);
        } else {
            cmd.push_back("-static");
        }
        // A module's object may carry no stack note; the stack stays unexecutable.
        if (!o.objects.empty()) cmd.push_back("-Wl,-z,noexecstack");
        cmd.push_back("-Wl,-T," + rt.script);
        cmd.push_back(rt.library);
        if (dynamic) cmd.push_back(rt.dlstub);
        cmd.push_back("-lgcc");
    }
    cmd.push_back("-o");
    cmd.push_back(o.output);
    return cmd;
}

// Why the C++ compiler refused, as the user can act on it.
int cxxfailure(const std::vector<std::string>& cmd, int status, const std::string& messages, const Options& o,
               const Runtime& rt, const std::vector<std::string>& externals) {
    if (status == 127 || status < 0) return failure("cannot run the C++ compiler '" + cmd[0] + "'");
    for (const std::string& x : externals)
        if (messages.find("undefined reference to `" + x + "'") != std::string::npos)
            return failure("'" + x + "' is in none of the object modules named");
    // A module's procedure may take a name the runtime or another module
    // already gives a symbol: the user's to rename, not a fault here.
    size_t twice = o.objects.empty() ? std::string::npos : messages.find("multiple definition of `");
    if (twice != std::string::npos) {
        size_t from = twice + 24, to = messages.find('\'', from);
        return failure("'" + messages.substr(from, to == std::string::npos ? 0 : to - from) +
                       "' is defined twice: by an object module named and by the runtime or another module");
    }
    std::fprintf(stderr, "%s", messages.c_str());
    return failure("building " + o.output + " failed" +
                   (exists(rt.library) ? ": the C++ compiler refused the translation (a fault of tarnquil)" : ""));
}

// The program (or the module's object) from the translation; with --run,
// started. The exit status of the command.
int build(Options& o, Emit& emitter, EmitOptions& opt, const Translation& tr) {
    // Procedures declared without LIB live in the object modules named;
    // one declared with LIB makes the program dynamically linked.
    std::vector<std::string> externals;
    bool dynamic = false;
    for (const auto& [name, p] : tr.declared.procs) {
        if (p.where == Proc::External) externals.push_back(p.spelled);
        dynamic = dynamic || p.where == Proc::Lib;
    }
    if (!o.module && o.objects.empty() && !externals.empty())
        return failure("'" + externals[0] + "' is declared without LIB: name the object module that holds it after the source");

    Runtime rt;
    if (!findruntime(rt)) return failure("cannot find the runtime (lib/tarnquil beside this command)");
    std::string tmpdir;
    if (!maketemp(tmpdir)) return failure(std::string("cannot make a temporary folder: ") + std::strerror(errno));
    if (o.output.empty() && o.module) o.output = withoutbas(o.input) + ".o";
    if (o.output.empty()) o.output = o.run ? tmpdir + "/" + basename_of(withoutbas(o.input)) : withoutbas(o.input);
    // A folder that cannot take the program is the user's to mend, not a
    // failure of the build.
    std::string folder = dirname_of(o.output).empty() ? "." : dirname_of(o.output);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        int e = errno;
        removetree(tmpdir);
        return failure("cannot write " + o.output + ": " + std::strerror(e));
    }
    if (!o.module) opt.signature = basename_of(o.output);
    std::string cpp = tmpdir + "/program.cpp";
    if (!writefile(cpp, emitter.finish(tr.resources))) {
        removetree(tmpdir);
        return failure("cannot write " + cpp);
    }
    std::vector<std::string> cmd = cxxcommand(o, rt, cpp, dynamic);
    std::string log = tmpdir + "/cxx.log";
    int status = runwait(cmd, log);
    if (status != 0) {
        std::string messages = readall(log);
        removetree(tmpdir);
        return cxxfailure(cmd, status, messages, o, rt, externals);
    }
    // The translation must compile without a word: anything the C++
    // compiler says is a fault of tarnquil, shown so that it gets reported.
    std::string said = readall(log);
    if (!said.empty()) std::fprintf(stderr, "tarnquil: the C++ compiler warned (a fault of tarnquil):\n%s", said.c_str());
    if (!o.run) {
        removetree(tmpdir);
        return 0;
    }
    std::vector<std::string> progargs = {o.output.find('/') == std::string::npos ? "./" + o.output : o.output};
    for (const std::string& a : o.runargs) progargs.push_back(a);
    status = runwait(progargs);
    // A program built for this run alone goes with the folder.
    if (o.output.compare(0, tmpdir.size() + 1, tmpdir + "/") == 0) ::unlink(o.output.c_str());
    removetree(tmpdir);
    if (status < 0) return failure("cannot run " + o.output);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    int status = arguments(argc, argv, o);
    if (status >= 0) return status;
    // The stages' records live until the process ends: nothing is freed
    // one by one on the way out.
    Source& src = *new Source;
    status = readsource(o, src);
    if (status >= 0) return status;
    EmitOptions opt;
    Translation& tr = *new Translation;
    Emit* emitter = nullptr;
    status = translate(src, o, opt, tr, emitter);
    if (status != 0 || o.checkonly) return status;
    if (o.emitcpp) return writetranslation(o, *emitter, tr);
    return build(o, *emitter, opt, tr);
}
