// bench_tools.cpp -- the console tools on the data they are meant for.
//   loomkit-strings check of five synthetic 6,000-entry tables, in-process and as a whole run of
//     the program, against the library's own loading of the same five tables
//   loomkit-ini convert of the ~20 MB INI file, text to binary and back, in-process against the
//     engine's own Load + SaveAs, and as a run of the program against a run of a program that
//     does nothing but that Load + SaveAs (this benchmark started again with --engine-convert)
#include "bench_files.h"
#include "bench_timer.h"
#include "ini_corpus.h"

#include "ini/commands.h"
#include "strings/commands.h"

#include <loomkit/ini.h>
#include <loomkit/language.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class TableLoader : public CLanguage {
public:
    TableLoader() : CLanguage(L"bench") {}
    using CLanguage::LoadLangFinal;
};

constexpr int kEntries = 6000;

struct Language {
    const wchar_t* name;
    const wchar_t* header;
    const wchar_t* word;    // stands for the translation of "Item"
};
const Language kLanguages[] = {
    {L"english", L"[english]", L"Item"}, {L"french", L"[french]", L"Article"}, {L"german", L"[deutsch]", L"Eintrag"},
    {L"portuguese", L"[Portuguese]", L"Item"}, {L"spanish", L"[Spanish]", L"Elemento"},
};

// Shaped like the shipped tables: ids with gaps, dividers, placeholders, escapes, mnemonics. A
// translation leaves every 7th id out and gets every 50th placeholder wrong.
std::wstring SyntheticTable(const Language& language, bool english)
{
    std::wstring text = L"\xFEFF" + std::wstring(language.header) + L"\r\n";
    for (int i = 0, id = 1; i < kEntries; ++i, id += 1 + i % 3) {
        if (i % 500 == 0)
            text += L"---(Group " + std::to_wstring(i / 500) + L")---\r\n";
        if (!english && i % 7 == 3)
            continue;
        const wchar_t* placeholder = !english && i % 50 == 0 ? L"%s" : L"%d";
        text += std::to_wstring(id) + L"=&" + language.word + L" " + placeholder + L" of the design\\n(" +
                std::to_wstring(i) + L") %.1f mm\r\n";
    }
    return text;
}

void WriteTable(const std::wstring& path, const std::wstring& text)
{
    bench::WriteBytes(path, std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)));
}

// A whole run of a tool as a user starts it, output sent to NUL; answers seconds.
double TimeProgram(const std::wstring& commandLine)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION process = {};
    std::wstring line = commandLine;
    double start = bench::Now();
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    double took = bench::Now() - start;
    CloseHandle(nul);
    return took;
}

std::wstring OwnPath()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length);
}

// The tools sit in build/tools, beside build/bench.
std::wstring ToolPath(const wchar_t* tool)
{
    std::wstring own = OwnPath();
    return L"\"" + own.substr(0, own.rfind(L'\\')) + L"\\..\\tools\\" + tool + L".exe\"";
}

// The ceiling of a whole run: a program that only loads and saves, as a host would.
int EngineConvert(const char* input, const char* output, const char* format)
{
    std::wstring in(input, input + strlen(input)), out(output, output + strlen(output));
    CINIFile tree;
    return tree.Load(in.c_str()) && tree.SaveAs(out.c_str(), format[0] == '1') ? 0 : 1;
}

void BenchStrings(int rounds)
{
    std::vector<std::wstring> paths;
    long long bytes = 0;
    for (const Language& language : kLanguages) {
        paths.push_back(bench::TempPath((std::wstring(L"loomkit_bench_") + language.name + L".txt").c_str()));
        WriteTable(paths.back(), SyntheticTable(language, paths.size() == 1));
        bytes += bench::FileSize(paths.back());
    }
    strings_tool::TableSelection selection;
    selection.englishFile = paths[0];
    selection.files = paths;
    int errors = 0, missing = 0;
    TableLoader loader;
    double check = 1e300, load = 1e300, program = 1e300;
    std::wstring commandLine = ToolPath(L"loomkit-strings") + L" check --english " + paths[0];
    for (const std::wstring& path : paths)
        commandLine += L" " + path;
    for (int i = 0; i < rounds; ++i) {
        check = std::min(check, bench::BestOf(1, [&] {
            strings_tool::ParsedTable english;
            strings_tool::RunReport run = strings_tool::CheckTables(selection, english);
            errors = run.Errors();
            missing = static_cast<int>(run.tables.back().missing.size());
        }));
        load = std::min(load, bench::BestOf(1, [&] {
            for (const std::wstring& path : paths) {
                CStringArray table;
                loader.LoadLangFinal(path.c_str(), table);
            }
        }));
        program = std::min(program, TimeProgram(commandLine));
    }
    printf("loomkit-strings check: 5 tables of %d entries (%.1f MB), %d errors found, %d ids missing per translation\n",
           kEntries, static_cast<double>(bytes) / (1024.0 * 1024.0), errors, missing);
    printf("  in-process check: %.1f ms; the library's own load of the five tables: %.1f ms; ratio %.1f\n", check * 1e3,
           load * 1e3, check / load);
    printf("  the whole program, started and finished: %.0f ms (goal: well under 1 s)\n", program * 1e3);
    for (const std::wstring& path : paths)
        DeleteFileW(path.c_str());
}

struct Conversion {
    const wchar_t* label;
    std::wstring input;
    std::wstring output;
    int format;     // what the output's name selects
};

void BenchIni(int rounds)
{
    std::wstring text = bench::TempPath(L"loomkit_bench_tools.ini"), binary = bench::TempPath(L"loomkit_bench_tools.inb");
    bench::WriteBytes(text, bench::BigIniFile());
    {
        bench::QuietStream quiet(2);
        CINIFile tree;
        tree.Load(text.c_str());
        tree.SaveAs(binary.c_str(), 1);
    }
    const Conversion conversions[] = {
        {L"text to binary", text, bench::TempPath(L"loomkit_bench_tools_out.inb"), 1},
        {L"binary to text", binary, bench::TempPath(L"loomkit_bench_tools_out.ini"), 0},
    };
    for (const Conversion& conversion : conversions) {
        double engine = 1e300, tool = 1e300, program = 1e300, engineProgram = 1e300;
        std::wstring commandLine = ToolPath(L"loomkit-ini") + L" convert " + conversion.input + L" " + conversion.output;
        std::wstring engineLine = L"\"" + OwnPath() + L"\" --engine-convert " + conversion.input + L" " + conversion.output +
                                  (conversion.format ? L" 1" : L" 0");
        int status = 0;
        for (int i = 0; i < rounds; ++i) {
            bench::QuietStream quietOut(1), quietErr(2);
            // Taking turns in changing order, so that neither side always meets the other's output.
            auto timeEngine = [&] {
                engine = std::min(engine, bench::BestOf(1, [&] {
                    CINIFile tree;
                    tree.Load(conversion.input.c_str());
                    tree.SaveAs(conversion.output.c_str(), conversion.format);
                }));
                engineProgram = std::min(engineProgram, TimeProgram(engineLine));
            };
            auto timeTool = [&] {
                tool = std::min(tool, bench::BestOf(1, [&] { status = ini_tool::ConvertCommand(conversion.input, conversion.output); }));
                program = std::min(program, TimeProgram(commandLine));
            };
            if (i % 2) {
                timeEngine();
                timeTool();
            } else {
                timeTool();
                timeEngine();
            }
        }
        double mb = static_cast<double>(bench::FileSize(conversion.input)) / (1024.0 * 1024.0);
        printf("loomkit-ini convert, %ls (%.1f MB in, status %d):\n", conversion.label, mb, status);
        printf("  engine Load + SaveAs: %.1f ms; the tool's convert in-process: %.1f ms; ratio %.3f (goal <= 1.10)\n",
               engine * 1e3, tool * 1e3, tool / engine);
        printf("  whole runs: the tool %.1f ms, a program doing only Load + SaveAs %.1f ms; ratio %.3f (goal <= 1.10)\n",
               program * 1e3, engineProgram * 1e3, program / engineProgram);
        DeleteFileW(conversion.output.c_str());
    }
    DeleteFileW(text.c_str());
    DeleteFileW(binary.c_str());
}

} // namespace

// Paths of the benchmark's own temporary files: plain ASCII.
int main(int argc, char** argv)
{
    if (argc == 5 && strcmp(argv[1], "--engine-convert") == 0)
        return EngineConvert(argv[2], argv[3], argv[4]);
    BenchStrings(9);
    BenchIni(15);
    return 0;
}
