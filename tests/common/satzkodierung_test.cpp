#include "common/satzkodierung.h"

#include "common/monatssatz.h"
#include "common/stammsatz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <random>

#include "common/satzfelder.h"

namespace soldara {
namespace {

std::string alsbytes(std::span<const std::byte> b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

TEST(Satzkodierung, ZahlenKleinEndian) {
    std::array<std::byte, 28> satz{};
    Satzschreiber s(satz);
    s.i16(-2);
    s.i32(0x01020304);
    s.f32(1.5f);
    s.festkomma(Festkomma::ausroh(-1));
    s.f64(0.25);
    s.leer(2);
    s.fertig();
    EXPECT_EQ(alsbytes(std::span(satz).first(6)), std::string("\xFE\xFF\x04\x03\x02\x01", 6));
    EXPECT_EQ(alsbytes(std::span(satz).subspan(6, 4)), std::string("\x00\x00\xC0\x3F", 4));
    EXPECT_EQ(alsbytes(std::span(satz).subspan(10, 8)), std::string(8, '\xFF'));

    Satzleser l(satz);
    EXPECT_EQ(l.i16(), -2);
    EXPECT_EQ(l.i32(), 0x01020304);
    EXPECT_EQ(l.f32(), 1.5f);
    EXPECT_EQ(l.festkomma().roh(), -1);
    EXPECT_EQ(l.f64(), 0.25);
    l.ueberspringen(2);
    l.fertig();
}

TEST(Satzkodierung, TextfelderInWindows1252) {
    struct Fall { const char* utf8; size_t breite; const char* gespeichert; const char* gelesen; };
    const Fall faelle[] = {
        {"Gehaltsabrechnung", 20, "Gehaltsabrechnung   ", "Gehaltsabrechnung   "},
        {"Zuschläge", 10, "Zuschl\xE4ge ", "Zuschläge "},
        {"Straße §3 €", 11, "Stra\xDF" "e \xA7" "3 \x80", "Straße §3 €"},
        {"ÄÖÜäöüß", 4, "\xC4\xD6\xDC\xE4", "ÄÖÜä"},  // cut by characters, not by UTF-8 bytes
        {"Ölförderung", 3, "\xD6lf", "Ölf"},
        {"", 3, "   ", "   "},
        {"日本", 2, "??", "??"},                     // outside the code page
    };
    for (const auto& f : faelle) {
        std::vector<std::byte> satz(f.breite);
        Satzschreiber s(satz);
        s.text(f.utf8, f.breite);
        s.fertig();
        EXPECT_EQ(alsbytes(satz), std::string(f.gespeichert, f.breite)) << f.utf8;
        Satzleser l(satz);
        EXPECT_EQ(l.text(f.breite), f.gelesen) << f.utf8;
    }
}

TEST(Satzkodierung, JedesByteUeberlebtDenRundweg) {
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(nachwindows1252(auswindows1252(alle)), alle);
    EXPECT_EQ(zeichenanzahl(auswindows1252(alle)), 255u);
    EXPECT_EQ(zeichenanfang("€uro", 1), "€");
    EXPECT_EQ(trimmen(std::string("  Text \0\0", 9)), "Text");
}

TEST(Satzkodierung, LayoutfehlerWerdenGemeldet) {
    std::array<std::byte, 6> satz{};
    Satzschreiber s(satz);
    s.i32(1);
    EXPECT_THROW(s.fertig(), Satzlayoutfehler);
    EXPECT_THROW(s.i32(2), Satzlayoutfehler);
    Satzleser l(satz);
    l.i32();
    EXPECT_THROW(l.i32(), Satzlayoutfehler);
}

// Storage keeps a record it has just written as the next reader's copy, decoded into the copy it
// held (a month record) or with only the texts taken from the bytes (the master record): for every
// kind of text (empty, short, full, too long, umlauts, characters the code page lacks, NULs) that
// copy must equal what decoding the written bytes gives, whatever the copy held before.
TEST(Satzkodierung, GeschriebenerSatzGleichtDemWiederGelesenen) {
    const std::string texte[] = {"", "1.4.2011", "01.04.2011", "01.04.2011 und mehr", "Müller", "Ωmega",
                                 std::string("a\0b", 3), "Zulage lt. Eingabe"};
    Monatssatz altermonat;
    altermonat.datumsfeld = "Rest";
    altermonat.zeilen[7] = 99;
    Stammsatz alterstamm;
    alterstamm.fallname = "Rest eines anderen Falls";
    alterstamm.kvgrenzrest[4] = 7;
    for (const std::string& text : texte) {
        Monatssatz m;
        m.datumsfeld = text;
        m.reserve = text + text;
        m.zeilen[7] = 312345;
        m.fallkopf[4] = -3;
        m.arbeitgeberblock[50] = std::numeric_limits<int32_t>::min();
        const auto mroh = monatssatzkodieren(m);
        Monatssatz mkopie = altermonat;
        monatssatzdekodieren(mroh, mkopie);
        const Monatssatz mgelesen = monatssatzdekodieren(mroh);
        EXPECT_EQ(mkopie.datumsfeld, mgelesen.datumsfeld) << text;
        EXPECT_EQ(mkopie.reserve, mgelesen.reserve) << text;
        EXPECT_EQ(alsbytes(monatssatzkodieren(mkopie)), alsbytes(mroh)) << text;
        EXPECT_EQ(mkopie.zeilen, mgelesen.zeilen) << text;
        EXPECT_EQ(mkopie.fallkopf, mgelesen.fallkopf) << text;
        EXPECT_EQ(mkopie.arbeitgeberblock, mgelesen.arbeitgeberblock) << text;

        Stammsatz st;
        st.fallname = text;
        st.beschriftungen[4] = text;
        st.sonderregelcodes[1] = text;
        st.anrede = text;
        st.septemberbasis[2] = Festkomma::ausroh(-123456789);
        st.rvgrenzrest[35] = 4711;
        const auto sroh = stammsatzkodieren(st);
        Stammsatz skopie = alterstamm;
        stammsatzalsgelesen(skopie, st, sroh);
        EXPECT_TRUE(skopie == stammsatzdekodieren(sroh)) << text;
    }
}

// The month record is coded block-wise for speed; it must give the bytes and fields the
// field-by-field codec gives, for any stored bytes (high bytes in the texts, extreme numbers),
// also when decoded into a record that held another month.
TEST(Satzkodierung, MonatssatzBlockweiseWieFeldweise) {
    std::mt19937 zufall(29);
    Monatssatz vorher;
    vorher.datumsfeld = "Ein längerer Text als das Feld";
    vorher.reserve = "x";
    vorher.zeilen.fill(-1);
    for (int runde = 0; runde < 50; ++runde) {
        std::array<std::byte, monatssatzlaenge> roh;
        for (auto& b : roh) b = static_cast<std::byte>(zufall() % 256);
        if (runde % 2 == 0)  // ASCII texts, with NULs now and then
            for (size_t i = 814; i < 864; ++i)
                if (i < 824 || i >= 848) roh[i] = static_cast<std::byte>(zufall() % 128);
        const auto feldweise = satzdekodieren<monatssatzlaenge, Monatssatz>(roh);
        Monatssatz blockweise = vorher;
        monatssatzdekodieren(roh, blockweise);
        EXPECT_EQ(alsbytes(satzkodieren<monatssatzlaenge>(blockweise)), alsbytes(satzkodieren<monatssatzlaenge>(feldweise)));
        EXPECT_EQ(blockweise.datumsfeld, feldweise.datumsfeld);
        EXPECT_EQ(blockweise.reserve, feldweise.reserve);
        EXPECT_EQ(blockweise.zvkanteilsteuerfrei, feldweise.zvkanteilsteuerfrei);
        EXPECT_EQ(blockweise.arbeitgeberblock, feldweise.arbeitgeberblock);
        EXPECT_EQ(blockweise.leistungsmerker, feldweise.leistungsmerker);
        EXPECT_EQ(alsbytes(monatssatzkodieren(feldweise)), alsbytes(satzkodieren<monatssatzlaenge>(feldweise)));
        vorher = blockweise;
    }
    Monatssatz texte;
    texte.datumsfeld = "Größe € über zehn Zeichen";
    texte.reserve = "日本";
    texte.kinderkennung = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(alsbytes(monatssatzkodieren(texte)), alsbytes(satzkodieren<monatssatzlaenge>(texte)));
}

// The master record is coded a word at a time where its texts are plain at their full width: it
// must give the fields and bytes the field-by-field codec gives for any stored bytes and any text,
// also decoded into a record whose texts had other lengths, and call itself lossless only where
// decoding its bytes gives the record back.
TEST(Satzkodierung, StammsatzWortweiseWieFeldweise) {
    std::mt19937 zufall(31);
    Stammsatz vorher;
    vorher.fallname = "Ein Name, länger als die fünfunddreißig Zeichen des Felds";
    vorher.kvgrenzrest.fill(-1);
    for (int runde = 0; runde < 40; ++runde) {
        // Even rounds plain ASCII throughout (NULs now and then), odd ones any byte.
        const bool ascii = runde % 2 == 0;
        std::array<std::byte, stammsatzlaenge> roh;
        for (auto& b : roh) b = static_cast<std::byte>(zufall() % (ascii ? 128 : 256));
        const auto feldweise = satzdekodieren<stammsatzlaenge, Stammsatz>(roh);
        Stammsatz wortweise = vorher;
        stammsatzdekodieren(roh, wortweise);
        EXPECT_TRUE(wortweise == feldweise) << runde;
        std::array<std::byte, stammsatzlaenge> kodiert;
        EXPECT_EQ(stammsatzkodieren(wortweise, kodiert), ascii) << runde;
        EXPECT_EQ(alsbytes(kodiert), alsbytes(satzkodieren<stammsatzlaenge>(feldweise))) << runde;
        EXPECT_EQ(stammsatzwiekodiert(wortweise, roh), ascii) << runde;
        vorher = wortweise;
    }

    std::array<std::byte, stammsatzlaenge> asciiroh;
    for (auto& b : asciiroh) b = static_cast<std::byte>(' ' + zufall() % 95);
    const Stammsatz grund = stammsatzdekodieren(asciiroh);
    const std::string texte[] = {"", "1.4.2011", "01.04.2011", "01.04.2011 und mehr", "Müller", "Ωmega",
                                 std::string("a\0b", 3), std::string(35, 'x'), std::string(34, 'x') + "ä",
                                 std::string(35, 'x') + "ä", std::string("\xff\xfe", 2)};
    for (const std::string& text : texte) {
        Stammsatz st = grund;
        st.fallname = text;                 // 35 wide
        st.bemerkungen[2] = text + text;    // 48 wide
        st.sonderregelcodes[4] = text;      // 6 wide
        st.anrede = text;                   // 1 wide
        std::array<std::byte, stammsatzlaenge> kodiert;
        const bool verlustfrei = stammsatzkodieren(st, kodiert);
        EXPECT_EQ(alsbytes(kodiert), alsbytes(satzkodieren<stammsatzlaenge>(st))) << text;
        EXPECT_FALSE(verlustfrei) << text;  // no text has all four widths
        Stammsatz breit = grund;
        breit.fallname = text;
        const bool passt = text.size() == 35 && nurascii(text);
        EXPECT_EQ(stammsatzkodieren(breit, kodiert), passt) << text;
        EXPECT_EQ(alsbytes(kodiert), alsbytes(satzkodieren<stammsatzlaenge>(breit))) << text;
        EXPECT_EQ(stammsatzwiekodiert(breit, kodiert), passt) << text;
        if (passt) {
            EXPECT_TRUE(stammsatzdekodieren(kodiert) == breit) << text;
        }
    }
}

// A save leaves the master record unwritten when its fields hold the bytes on disk: a change of
// any byte of the record, in a text or in a number, must count, and so must a text of another
// width.
TEST(Satzkodierung, StammsatzWieKodiertSiehtJedesByte) {
    std::mt19937 zufall(37);
    std::array<std::byte, stammsatzlaenge> roh;
    for (auto& b : roh) b = static_cast<std::byte>(zufall() % 128);
    const Stammsatz satz = stammsatzdekodieren(roh);
    ASSERT_TRUE(stammsatzwiekodiert(satz, roh));
    for (size_t p = 0; p < stammsatzlaenge; ++p) {
        for (std::byte bit : {std::byte{0x01}, std::byte{0x40}}) {
            auto anders = roh;
            anders[p] ^= bit;
            EXPECT_FALSE(stammsatzwiekodiert(satz, anders)) << "byte " << p;
        }
    }
    Stammsatz kuerzer = satz;
    kuerzer.geburtsdatum.pop_back();
    EXPECT_FALSE(stammsatzwiekodiert(kuerzer, roh));
    Stammsatz laenger = satz;
    laenger.frei1845 += ' ';
    EXPECT_FALSE(stammsatzwiekodiert(laenger, roh));
}

}  // namespace
}  // namespace soldara
