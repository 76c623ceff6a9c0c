// Builds the shipped pay tables, their comments and the text catalogues from the checked-in
// sources into the program folder: tabellenerzeuger <source folder> <catalogue TSV> <target folder>.

#include <cstdio>
#include <exception>

#include "tables/tabellenerzeugung.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: tabellenerzeuger <Quellordner> <Katalog.tsv> <Zielordner>\n");
        return 2;
    }
    try {
        soldara::auslieferungerzeugen(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
