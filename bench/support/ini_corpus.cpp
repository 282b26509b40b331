// ini_corpus.cpp -- generating the INI benchmarks' text files.
#include "ini_corpus.h"

#include <cstdio>

namespace bench {

// Builds INI text in memory: BigIniFile writes each section's header and has AppendIniValues add
// its lines, whose numbers follow from section and index alone, so every run gives the same text.
void AppendIniValues(std::string& text, int section, int values)
{
    char line[256];
    for (int i = 0; i < values; ++i) {
        // Sections start 131 apart, so longer ones share numbers: section 0 at i = 131 and section
        // 1 at i = 0 both give 131.
        int n = section * 131 + i;
        switch (i % 8) {
        case 0: snprintf(line, sizeof line, "Count%04d = %d, %d, %d ; stitches per block\n", i, n % 5000, -n % 777, n % 13); break;
        case 1: snprintf(line, sizeof line, "Mask%04d = $%x, $-%x, $7fffffff\n", i, n & 0xFFFF, n % 255 + 1); break;
        // A doubled percent sign prints one: section 0 at i = 2 gives "Bits0002 = %1011, %0,
        // %01110000".
        case 2: snprintf(line, sizeof line, "Bits%04d = %%1011, %%0, %%%d1110000\n", i, n % 2); break;
        case 3: snprintf(line, sizeof line, "Ratio%04d = %d.5, -0.25, %d.125\n", i, n % 1000, n % 97); break;
        case 4: snprintf(line, sizeof line, "Letters%04d = 'a', '%c', 'z'\n", i, 'a' + n % 26); break;
        case 5: snprintf(line, sizeof line, "Title%04d = \"Design %d; large hoop, %d colours\" ; shown in lists\n", i, n, n % 40); break;
        case 6: snprintf(line, sizeof line, "Octal%04d = 0755, %d\n", i, n); break;
        // One step writes two lines here, a comment and a value; i = 15 names group 1.
        default: snprintf(line, sizeof line, "; values of group %d follow\nSpeed%04d = %d\n", i / 8, i, 400 + n % 800); break;
        }
        text += line;
    }
}

std::string BigIniFile()
{
    std::string text = "; generated settings file\r\n";
    for (int s = 0; s < 2000; ++s) {
        char head[64];
        snprintf(head, sizeof head, "\n[Section_%04d] ; block %d\n", s, s);
        text += head;
        AppendIniValues(text, s, 270);
    }
    return text;
}

} // namespace bench
