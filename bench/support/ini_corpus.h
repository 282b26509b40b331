// ini_corpus.h -- the generated text INI files the INI benchmarks read: value lines of every
// notation, with and without comments, and the ~20 MB file of 2,000 sections built from them.
#pragma once

#include <string>

namespace bench {

// `values` value lines of every notation in turn; `section` varies the numbers.
void AppendIniValues(std::string& text, int section, int values);

// 2,000 sections of 270 values: about 20 MB.
std::string BigIniFile();

} // namespace bench
