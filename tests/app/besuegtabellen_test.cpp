// The pay transfer on the pay tables the program ships: the June 2009 table holds no federal
// amounts (no source for it was found), so no transfer is computed from it; the July 2009 table
// holds the federal steps at the records the transfer reads, without transitional steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "calculators/ueberleitung/besoldungsueberleitung.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"

namespace soldara {
namespace {

TEST(Besuegtabellen, AusgelieferteTabellen) {
    const std::filesystem::path wurzel = SOLDARA_AUSLIEFERUNG;
    const std::string vorher = datenpfad;
    datenpfad = wurzel.string() + "/";
    const auto groesse = std::filesystem::file_size(wurzel / "Tarife" / "20096.ttt");
    for (int gruppe : {1, 9, 11, 20}) {
        const Bestabelle t = bestabellelesen(besschemaa, gruppe);
        EXPECT_EQ(t.fehler, "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für " + besgradtext(0, gruppe) + ".");
    }
    EXPECT_EQ(bestabellelesen(besschemar, 1).fehler, "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für R 2.");
    EXPECT_EQ(std::filesystem::file_size(wurzel / "Tarife" / "20096.ttt"), groesse);
    datenpfad = vorher;

    // A 9 m.D. at 1981 + 9 carries the grade's steps (Anlage IV from 1 July 2009), A 9 g.D. at
    // 1981 + 11 the same plus the raising amount of the upper service.
    Satzdatei juli(wurzel / "Tarife" / "20097.ttt", tarifsatzlaenge);
    std::array<std::byte, tarifsatzlaenge> roh{};
    juli.lesen(size_t(bestabellensatz(besschemaa, 9)), roh);
    const Tarifsatz a9 = tarifsatzdekodieren(roh);
    EXPECT_EQ(a9.betraege[0], 220600);
    EXPECT_EQ(a9.betraege[7], 287700);
    EXPECT_EQ(a9.betraege[8], 0);
    juli.lesen(size_t(bestabellensatz(besschemaa, 11)), roh);
    EXPECT_EQ(tarifsatzdekodieren(roh).betraege[0], 220600 + 776);
    // The July row alone, with a June row as a user would enter it: still no transitional steps.
    Tarifsatz juni;
    for (int i = 0; i < 12; ++i) juni.betraege[size_t(i)] = 200000 + 5000 * i;
    EXPECT_EQ(bestabellebilden(besschemaa, 9, juni, a9).fehler,
              "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 9.");
}

// The transfer names each place of the pay-group list by the grade the shipped list shows there
// (sheet row 5, records 3001 to 3021 of the text catalogue), and the pay tables hold that grade's
// row at the place: the top-up and the step rules of the BesÜG follow the grade.
TEST(Besuegtabellen, GradeDerGruppenlisteWieImKatalog) {
    std::ifstream katalog(std::filesystem::path(SOLDARA_DATEN) / "katalog.tsv");
    ASSERT_TRUE(katalog);
    std::map<int, std::string> texte;
    for (std::string zeile; std::getline(katalog, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        const size_t a = zeile.find('\t'), b = zeile.rfind('\t');
        if (a == std::string::npos || a == 0 || a == b ||
            zeile.find_first_not_of("0123456789") != a)
            continue;
        texte[std::stoi(zeile.substr(0, a))] = zeile.substr(b + 1);
    }
    for (int gruppe = 0; gruppe < besgruppenanzahl(besschemaa); ++gruppe) {
        const std::string text = texte[3001 + gruppe];
        const std::string grad = besgradtext(besschemaa, gruppe);
        const size_t stelle = text.find(grad);
        ASSERT_NE(stelle, std::string::npos) << gruppe << ": " << text;
        const size_t ende = stelle + grad.size();
        EXPECT_TRUE(ende == text.size() || text[ende] == ' ') << gruppe << ": " << text << " / " << grad;
    }
}

}  // namespace
}  // namespace soldara
