// The help button of a sheet line: the manual page by row, pay scheme, year and chosen options.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "web/linkprobe.h"
#include "web/zeilenhilfe.h"

namespace soldara {
namespace {

struct Fall {
    int zeile;
    int schema;
    int jahr;
    int land;
    int element;  // Fallkopf element set to `wert` (0: none)
    int wert;
    const char* code;
    const char* pfad;  // "" the no-page message
};

TEST(Zeilenhilfe, SeiteNachZeileSchemaJahrUndOption) {
    const Fall faelle[] = {
        {0, 12, 2011, 0, 0, 0, "111", "35"},
        {1, 0, 2011, 0, 0, 0, "111", "20170"},
        {1, 25, 2011, 0, 0, 0, "111", "123"},
        {1, 8, 2011, 0, 0, 0, "111", ""},
        {1, 37, 2011, 0, 0, 0, "111", "20170"},
        {5, 24, 2011, 0, 0, 0, "111", "20149"},
        {5, 27, 2011, 0, 0, 0, "111", ""},
        {5, 32, 2011, 0, 0, 0, "111", ""},
        {5, 33, 2011, 0, 0, 0, "111", "41"},
        // Row 7: civil servants the basic-pay page, employees by the year of the new agreements.
        {7, 3, 2011, 0, 0, 0, "110", "G/Grundgehalt/Index"},
        {7, 10, 2006, 0, 0, 0, "111", "120"},
        {7, 10, 2005, 0, 0, 0, "111", ""},
        {7, 10, 2008, 0, 0, 0, "110", "G/Grundentgelt/Index"},
        {8, 24, 2011, 0, 0, 0, "111", "131"},
        {8, 23, 2011, 0, 0, 0, "111", ""},
        {8, 30, 2011, 0, 0, 0, "111", "20360"},
        {9, 23, 2011, 0, 0, 0, "111", "20070"},
        {9, 26, 2011, 0, 0, 0, "111", ""},
        {14, 15, 2011, 0, 0, 0, "111", "125"},
        {21, 10, 2011, 0, 21, 3, "111", "108"},
        {21, 10, 2011, 0, 21, 4, "111", ""},
        {22, 10, 2011, 0, 22, 3, "110", "A/Altersteilzeit/Index"},
        {22, 10, 2011, 0, 22, 4, "111", "107"},
        {23, 10, 2011, 0, 23, 2, "111", "113"},
        // Row 25: Land 6 with the agreements 11 and 29 has a page of its own.
        {25, 11, 2011, 6, 0, 0, "111", "136"},
        {25, 12, 2011, 6, 0, 0, "111", "20531"},
        {25, 11, 2011, 5, 0, 0, "111", "20531"},
        {25, 4, 2011, 6, 0, 0, "111", "218764"},
        {35, 10, 2011, 0, 0, 0, "110", "S/Solidaritaetszuschlag"},
        {41, 10, 2011, 0, 25, 35, "111", "136"},
        {41, 10, 2011, 0, 25, 34, "110", "Z/Zusatzversicherung"},
        {42, 10, 2011, 0, 42, 6, "111", "111"},
        {44, 10, 2011, 0, 44, 45, "310", "Abfindungsrechner"},
        {43, 10, 2011, 0, 43, 45, "111", "20210"},
        {46, 10, 2011, 0, 0, 0, "111", "20310"},
        {48, 10, 2011, 0, 0, 0, "111", ""},
        {49, 10, 2011, 0, 0, 0, "111", "106"},
        {53, 10, 2011, 0, 0, 0, "111", ""},
    };
    for (const Fall& f : faelle) {
        std::array<int16_t, 56> kopf{};
        kopf[4] = static_cast<int16_t>(f.schema);
        kopf[2] = static_cast<int16_t>(f.land);
        if (f.element) kopf[static_cast<size_t>(f.element)] = static_cast<int16_t>(f.wert);
        const Linkwahl wahl = zeilenhilfewaehlen(f.zeile, kopf, f.jahr);
        EXPECT_EQ(wahl.linkcode, f.code) << "Zeile " << f.zeile << " Schema " << f.schema;
        EXPECT_EQ(wahl.pfad, f.pfad) << "Zeile " << f.zeile << " Schema " << f.schema << " Jahr " << f.jahr;
        EXPECT_EQ(wahl.satz, 0);
    }
}

// A row without a page says so, whatever page the help before it opened; the opener forgets
// nothing of the earlier call.
using Zeilenhilfeoeffnen = test::Linkprobe;

TEST_F(Zeilenhilfeoeffnen, KeineSeiteNachGeoeffneterSeite) {
    Fallkopf[4] = 10;
    zeilenhilfeoeffnen(1);
    ASSERT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(geoeffnet()[0], "https://www.handbuch.example.org/manual/123.htm");
    // A record a refused call left behind is not read in place of the chosen path.
    linknummer = 733;
    Fallkopf[4] = 8;
    skript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    zeilenhilfeoeffnen(1);
    EXPECT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(skript().offen(), 0u);
    Fallkopf[4] = 3;
    zeilenhilfeoeffnen(7);
    ASSERT_EQ(geoeffnet().size(), 2u);
    EXPECT_EQ(geoeffnet()[1], "https://www.handbuch.example.org/G/Grundgehalt/Index.htm");
}

}  // namespace
}  // namespace soldara
