// Byte layout of the shared records: each field at its offset, and a round trip that keeps every byte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "common/benutzersatz.h"
#include "common/einstellungssatz.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "common/satzkodierung.h"
#include "common/svstatussatz.h"

namespace soldara {
namespace {

template <size_t N>
int32_t i32an(const std::array<std::byte, N>& p, size_t o) {
    int32_t w;
    std::memcpy(&w, p.data() + o, 4);
    return w;
}
template <size_t N>
int16_t i16an(const std::array<std::byte, N>& p, size_t o) {
    int16_t w;
    std::memcpy(&w, p.data() + o, 2);
    return w;
}
template <size_t N>
std::string textan(const std::array<std::byte, N>& p, size_t o, size_t n) {
    return std::string(reinterpret_cast<const char*>(p.data()) + o, n);
}

TEST(Monatssatz, FelderAnIhrenOffsets) {
    Monatssatz s;
    s.fallkopf[0] = -5;
    s.fallkopf[49] = 12;
    s.zeilen[33] = -11200;
    s.zeilen[55] = 7;
    s.teilzeitbetraege[12] = 1234;
    s.monatsbetraege[0] = 99;
    s.arbeitgeberblock[35] = 4711;
    s.leistungsmerker[1] = 1;
    s.datumsfeld = "01.04.2011";
    s.tageskuerzung = 1000;
    s.stufenverlauf = 5;
    s.pauschalsteuern = {100, 5, 8};
    s.kinderkennung = 12123456;
    s.soldatenmerker = -1;
    s.zvkanteilsteuerfrei = -1;
    auto p = monatssatzkodieren(s);
    EXPECT_EQ(i16an(p, 0), -5);
    EXPECT_EQ(i16an(p, 98), 12);
    EXPECT_EQ(i32an(p, 100 + 4 * 33), -11200);
    EXPECT_EQ(i32an(p, 100 + 4 * 55), 7);
    EXPECT_EQ(i32an(p, 324 + 4 * 12), 1234);
    EXPECT_EQ(i32an(p, 376), 99);
    EXPECT_EQ(i32an(p, 428 + 4 * 35), 4711);
    EXPECT_EQ(i16an(p, 790), 1);
    EXPECT_EQ(textan(p, 814, 10), "01.04.2011");
    EXPECT_EQ(i16an(p, 824), 1000);
    EXPECT_EQ(i16an(p, 826), 5);
    EXPECT_EQ(i32an(p, 828), 100);
    EXPECT_EQ(i32an(p, 836), 8);
    EXPECT_EQ(i32an(p, 840), 12123456);
    EXPECT_EQ(i16an(p, 844), -1);
    EXPECT_EQ(i16an(p, 846), -1);
    EXPECT_EQ(textan(p, 848, 16), std::string(16, ' '));

    auto zurueck = monatssatzkodieren(monatssatzdekodieren(p));
    EXPECT_EQ(zurueck, p);
}

TEST(Monatssatz, UngeschriebenerSatzBleibtBytegleich) {
    // A never-written record reads as zeros, text fields included, and must survive a round trip.
    std::array<std::byte, monatssatzlaenge> null{};
    EXPECT_EQ(monatssatzkodieren(monatssatzdekodieren(null)), null);
}

TEST(Stammsatz, FelderAnIhrenOffsets) {
    Stammsatz s;
    s.novembermarke = "|";
    s.kvgrenzrestvon(2, 2) = 12345;
    s.vorarbeitsentgelt[1] = 123456;
    s.frei758 = 123;
    s.rechtsmerker = "jjjjnnnnnnnn";
    s.beschriftungen[4] = "Dienstbezeichnung lt. Eingabe";
    s.besitzstandsbetrag() = 200001;
    s.altstufendatum = "01.03.2011";
    s.fallname = "Müller Anna";
    s.umlage2pflicht = -1;
    s.septemberbasis[5] = Festkomma::ausganzzahl(3);
    s.rentenbeginnjahr = 2005;
    s.satzwochenstunden = 40;
    s.stammsatzmerker = 22;
    auto p = stammsatzkodieren(s);
    EXPECT_EQ(textan(p, 187, 1), "|");
    EXPECT_EQ(i32an(p, 380 + 4 * (2 + 3 * 2)), 12345);
    EXPECT_EQ(i32an(p, 672), 123456);
    EXPECT_EQ(i16an(p, 758), 123);
    EXPECT_EQ(textan(p, 1003, 12), "jjjjnnnnnnnn");
    EXPECT_EQ(textan(p, 1155, 29), "Dienstbezeichnung lt. Eingabe");
    EXPECT_EQ(i32an(p, 1477), 200001);
    EXPECT_EQ(textan(p, 1493, 10), "01.03.2011");
    EXPECT_EQ(textan(p, 1535, 11), "M\xfcller Anna");  // Windows-1252 on disk
    EXPECT_EQ(i16an(p, 1677), -1);
    int64_t roh;
    std::memcpy(&roh, p.data() + 1712 + 8 * 5, 8);
    EXPECT_EQ(roh, 30000);
    EXPECT_EQ(i16an(p, 1760), 2005);
    EXPECT_EQ(i32an(p, 1816), 40);
    EXPECT_EQ(i16an(p, 1826), 22);
    EXPECT_EQ(stammsatzkodieren(stammsatzdekodieren(p)), p);
}

// Flips the first or the last byte of field number `ziel` in record order (each text of a list
// counting as a field of its own).
struct Feldaenderung {
    size_t ziel;
    bool letztes;
    size_t nummer = 0;
    bool getroffen = false;
    void treffen(void* feld, size_t n) {
        if (nummer++ != ziel || n == 0) return;
        static_cast<unsigned char*>(feld)[letztes ? n - 1 : 0] ^= 1;
        getroffen = true;
    }
    void text(size_t, std::string& t) { treffen(t.data(), t.size()); }
    template <size_t N>
    void text(size_t breite, std::array<std::string, N>& liste) {
        for (auto& t : liste) text(breite, t);
    }
    template <class T> void i16(T& w) { treffen(&w, sizeof w); }
    template <class T> void i32(T& w) { treffen(&w, sizeof w); }
    template <class T> void festkomma(T& w) { treffen(&w, sizeof w); }
};

// Every save compares the master record with the one on disk and keeps a copy of it: a change of
// any field, at either end of it, must count, and a copy must take every field, also into a record
// whose texts had other lengths. Texts at their field's width (plain ASCII) and texts of other
// lengths (umlauts decoded from high bytes) take different roads through both.
TEST(Stammsatz, VergleichUndKopieSehenJedesFeldBisZumRand) {
    std::mt19937 zufall(7);
    auto zufallssatz = [&](bool nurascii) {
        std::array<std::byte, stammsatzlaenge> roh;
        for (auto& b : roh) b = static_cast<std::byte>(zufall() % (nurascii ? 128 : 256));
        return stammsatzdekodieren(roh);
    };
    Stammsatz anderer = zufallssatz(false);
    anderer.fallname = "kurz";
    anderer.bemerkungjahr.clear();
    for (bool nurascii : {true, false}) {
        const Stammsatz grund = zufallssatz(nurascii);
        size_t felder = 0;
        for (size_t k = 0;; ++k) {
            bool getroffen = false;
            for (bool letztes : {false, true}) {
                Stammsatz geaendert(grund);
                Feldaenderung aenderung{k, letztes};
                Stammsatz::jedesfeld(aenderung, geaendert);
                if (!aenderung.getroffen) break;
                getroffen = true;
                EXPECT_FALSE(geaendert == grund) << "field " << k << (letztes ? " last byte" : " first byte");
                EXPECT_FALSE(grund == geaendert) << "field " << k;
                Stammsatz kopie(anderer);
                kopie = geaendert;
                EXPECT_TRUE(kopie == geaendert) << "field " << k;
                EXPECT_EQ(stammsatzkodieren(kopie), stammsatzkodieren(geaendert)) << "field " << k;
            }
            if (!getroffen) break;
            felder = k + 1;
        }
        EXPECT_GT(felder, 0u);
        Stammsatz selbst(grund);
        selbst = *&selbst;
        EXPECT_TRUE(selbst == grund);
    }
}

// A master record read counts as encoding back to its bytes only when all its texts are ASCII; a
// byte beyond ASCII anywhere in a text must make it count as not, one in a number must not matter.
// Whether a byte lies in a text is told by decoding only the texts onto the unchanged record.
TEST(Stammsatz, VerlustfreiSiehtJedesTextbyte) {
    std::mt19937 zufall(11);
    std::array<std::byte, stammsatzlaenge> roh;
    for (auto& b : roh) b = static_cast<std::byte>(zufall() % 128);
    ASSERT_TRUE(stammsatzverlustfrei(roh));
    const Stammsatz grund = stammsatzdekodieren(roh);
    EXPECT_EQ(stammsatzkodieren(grund), roh);
    size_t textbytes = 0;
    for (size_t p = 0; p < stammsatzlaenge; ++p) {
        auto geaendert = roh;
        geaendert[p] = std::byte{0xE4};
        Stammsatz nurtexte;
        stammsatzalsgelesen(nurtexte, grund, geaendert);
        const bool imtext = !(nurtexte == grund);
        textbytes += imtext ? 1 : 0;
        EXPECT_EQ(stammsatzverlustfrei(geaendert), !imtext) << "byte " << p;
    }
    EXPECT_GT(textbytes, 1000u);
}

TEST(Einstellungssatz, FelderAnIhrenOffsets) {
    Einstellungssatz s;
    s.briefkopf1 = "S T A D T";
    s.tresoraus = 1;
    s.jahr = 2009;
    s.fallzahlen[static_cast<size_t>(fallzahlindex(2009))] = 12;
    s.fallzahlen[static_cast<size_t>(fallzahlindex(2006))] = 3;
    s.geometrie[3] = 11160;
    s.startbenutzer = 7;
    auto p = einstellungssatzkodieren(s);
    EXPECT_EQ(textan(p, 81, 9), "S T A D T");
    EXPECT_EQ(i16an(p, 464), 1);
    EXPECT_EQ(i16an(p, 472), 2009);
    EXPECT_EQ(i16an(p, 484), 12);
    EXPECT_EQ(i16an(p, 498), 3);
    EXPECT_EQ(i16an(p, 506), 11160);
    EXPECT_EQ(i16an(p, 536), 7);
    EXPECT_EQ(einstellungssatzkodieren(einstellungssatzdekodieren(p)), p);
}

TEST(Benutzersatz, FelderAnIhrenOffsets) {
    Benutzersatz s{"Bürgermeister", "/daten/", "x"};
    auto p = benutzersatzkodieren(s);
    EXPECT_EQ(textan(p, 0, 13), "B\xfcrgermeister");
    EXPECT_EQ(textan(p, 35, 7), "/daten/");
    EXPECT_EQ(textan(p, 135, 2), "x ");
}

TEST(Svstatussatz, FelderAnIhrenOffsets) {
    Svstatussatz s;
    s.arbeitgeber = {"Arbeitgeber", "Arbeitgeber", "Arbeitgeber", "Arbeitgeber"};
    s.hauptentgelt = Festkomma::ausganzzahl(1000);
    s.monate = {12, 12};
    s.svcodes[1 + 4 * 1] = 7;  // column 2, row 38
    s.uebertragspalte = 5;
    s.reserve294 = {43, 7};
    s.fallname = "Personalfall 7";
    auto p = svstatussatzkodieren(s);
    EXPECT_EQ(textan(p, 105, 11), "Arbeitgeber");
    int64_t roh;
    std::memcpy(&roh, p.data() + 150, 8);
    EXPECT_EQ(roh, 10000000);
    EXPECT_EQ(i16an(p, 202), 12);
    EXPECT_EQ(i16an(p, 246), 7);
    EXPECT_EQ(i16an(p, 268), 5);
    EXPECT_EQ(i16an(p, 296), 7);
    EXPECT_EQ(textan(p, 572, 14), "Personalfall 7");
}

TEST(Svstatussatz, NurJenseitsDesEndesOderNullbytesGiltAlsLeer) {
    std::array<std::byte, svstatussatzlaenge> null{};
    EXPECT_FALSE(svstatussatzauswerten(null, false));
    EXPECT_FALSE(svstatussatzauswerten(null, true));
    // A saved record whose first employer name begins with an umlaut or digit is the user's data.
    Svstatussatz s;
    s.arbeitgeber[0] = "Ärztekammer";
    auto p = svstatussatzkodieren(s);
    auto gelesen = svstatussatzauswerten(p, false);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(trimmen(gelesen->arbeitgeber[0]), "Ärztekammer");
}

}  // namespace
}  // namespace soldara
