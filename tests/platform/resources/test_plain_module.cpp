// A module that loads but carries no string table.
extern "C" __attribute__((visibility("default"))) int OrvoPlainModuleAnswer() { return 42; }
