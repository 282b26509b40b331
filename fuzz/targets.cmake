# The fuzz targets, one source fuzz/<name>.cpp and one dictionary fuzz/dicts/<name>.dict each;
# shared by the native build and the fuzz tests.
set(LOOMKIT_FUZZ_TARGETS ini_text ini_binary string_table zip)
