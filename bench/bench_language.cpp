// bench_language.cpp -- string-table parsing and GetStr lookups on a synthetic 6,000-entry table.
//   load ratio:   loading two tables (current and English) / two plain copies of the same bytes
//   lookup ratio: GetStr over every id / copying the returned CString as often
#include "bench_timer.h"

#include <loomkit/language.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class TableBench : public CLanguage {
public:
    TableBench() : CLanguage(L"bench") {}
    using CLanguage::LoadLangFinal;
    using CLanguage::m_CurrentTable;
    using CLanguage::m_EnglishTable;
};

constexpr int kEntries = 6000;

// A table shaped like the shipped English one: ids with gaps, placeholders, escapes, mnemonics.
std::wstring SyntheticTable()
{
    std::wstring text = L"\xFEFF[english]\r\n";
    for (int i = 0, id = 1; i < kEntries; ++i, id += 1 + i % 3) {
        if (i % 500 == 0)
            text += L"---(Group " + std::to_wstring(i / 500) + L")---\r\n";
        text += std::to_wstring(id) + L"=&Item number %d of the design\\n(" + std::to_wstring(i) + L") settings\r\n";
    }
    return text;
}

} // namespace

int main()
{
    std::wstring table = SyntheticTable();
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, path);
    wcscat(path, L"loomkit_bench_table.txt");
    FILE* file = _wfopen(path, L"wb");
    fwrite(table.data(), sizeof(wchar_t), table.size(), file);
    fclose(file);
    size_t bytes = table.size() * sizeof(wchar_t);

    TableBench language;
    const int rounds = 15;
    double load = bench::BestOf(rounds, [&] {
        language.LoadLangFinal(path, language.m_CurrentTable);
        language.LoadLangFinal(path, language.m_EnglishTable);
    });
    std::vector<char> copy(bytes);
    double plainCopy = bench::BestOf(rounds, [&] {
        for (int i = 0; i < 2; ++i) {
            memcpy(copy.data(), table.data(), bytes);
            asm volatile("" : : "r"(copy.data()) : "memory");
        }
    });

    // Defined ids (the usual lookup) and the gaps between them (placeholders).
    std::vector<int> defined, gaps;
    for (int id = 0; id < language.m_EnglishTable.GetSize(); ++id)
        (language.m_EnglishTable[id].IsEmpty() ? gaps : defined).push_back(id);
    size_t total = 0;
    auto timeLookups = [&](const std::vector<int>& ids) {
        return bench::BestOf(rounds, [&] {
            for (int id : ids)
                total += language.GetStr(id).GetLength();
        }) / static_cast<double>(ids.size());
    };
    double lookup = timeLookups(defined);
    double placeholder = timeLookups(gaps);
    CString sample = language.GetStr(1);
    double copy1 = bench::BestOf(rounds, [&] {
        for (size_t i = 0; i < defined.size(); ++i) {
            CString c = sample;
            total += c.GetLength();
        }
    }) / static_cast<double>(defined.size());
    DeleteFileW(path);

    printf("string table: %d entries, %zu bytes, highest id %d\n", kEntries, bytes,
           static_cast<int>(language.m_EnglishTable.GetSize()) - 1);
    printf("load both tables: %.3f ms; plain copy of the bytes twice: %.3f ms; ratio %.1f\n", load * 1e3,
           plainCopy * 1e3, load / plainCopy);
    printf("GetStr of a defined id: %.1f ns; of a gap (placeholder): %.1f ns; CString copy: %.1f ns; "
           "ratios %.2f and %.2f (checksum %zu)\n",
           lookup * 1e9, placeholder * 1e9, copy1 * 1e9, lookup / copy1, placeholder / copy1, total % 7);
    return 0;
}
