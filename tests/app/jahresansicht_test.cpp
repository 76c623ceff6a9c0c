// The year overview in the assembled program: the view of monthly pay and employer cost read from
// the month records the program stored, browsing the cases, the month click onto the main window,
// and that none of it changes a file or the main window's case.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/kvcode.h"
#include "calc/sozialversicherung.h"
#include "common/auswahllisten.h"
#include "common/stammsatz.h"
#include "mainwindow/befehlsstand.h"
#include "mainwindow/tastenmaschine.h"
#include "mainwindow/zeileniconverteiler.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/monatsgehaelter.h"
#include "platform/fenster.h"
#include "calc/monatsberechnung.h"
#include "calc/rechenstand.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "programmfixture.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

class Jahresansicht : public test::Programmtest {
protected:
    // Three cases that differ from month to month: pay scheme 10 with a step rise in July, a
    // half-time case from April, one with the levies U1 to U3 and a cost centre.
    void faelleanlegen() {
        for (int fall = 1; fall <= 3; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(2 + fall);
                Fallkopf[7] = static_cast<int16_t>(monat >= 7 ? 4 : 3);
                Fallkopf[33] = 35;
                Fallkopf[46] = 0;
                kvcodesetzen();
                if (fall == 2 && monat >= 4) Eingabespalte[1] = 1925000;
                if (fall == 3) {
                    Fallkopf[27] = 2;
                    stammsatz.umlage1pflicht = -1;
                    stammsatz.umlage2pflicht = -1;
                    stammsatz.umlage3pflicht = -1;
                }
            });
        }
        fallwaehlen(4);  // the blank spare behind the last case
        fallwaehlen(1);
        monatzeigen(5);
    }

    Formular& f3() { return formular("Form3"); }
    Gitter& gitter() { return f3().steuer("MSFlexGrid1").gitter(); }
    void oeffnen(int icon) {
        befehlscode = icon;
        zeileniconauswerten();
    }

    // What the main window works on: nothing of it may change by looking at another case.
    struct Arbeitsstand {
        int fall, monat;
        std::array<int16_t, 56> kopf;
        Spalte rechen, eingaben;
        Stammsatz stamm;
        bool operator==(const Arbeitsstand&) const = default;
    };
    static Arbeitsstand arbeitsstand() {
        return {fallnummer, monatsnummer, Fallkopf, Rechenspalte, Eingabespalte, stammsatz};
    }
};

// The figures of one month as the stored record holds them, listed here field by field.
std::array<int64_t, 20> erwartet(const Monatssatz& s, const Stammsatz& st) {
    auto z = [&](int n) -> int64_t { return s.zeilen[static_cast<size_t>(n)]; };
    auto b = [&](int k) -> int64_t { return s.arbeitgeberblock[static_cast<size_t>(k)]; };
    std::array<int64_t, 20> w{};
    w[1] = b(7) + b(8) + b(9) + b(10) + b(11);
    w[2] = b(12) + b(13) + b(14) + b(15);
    w[3] = b(16) + b(17) + b(18) + b(19);
    w[4] = z(22);
    w[5] = z(33) + z(35) + z(36);
    w[6] = z(37) + z(38) + z(39) + z(40) + z(41) + b(26) + b(27);
    w[7] = z(34);
    w[8] = z(42) + z(43) + z(44);
    w[9] = w[4] + w[5] + w[6] + w[7] + w[8];
    w[10] = (s.fallkopf[23] < 10 ? z(24) : 0) + (s.fallkopf[46] < 10 ? z(47) : 0);
    w[11] = z(22);
    w[12] = b(0) + b(1) + b(2) + b(3);
    w[13] = z(31) + z(5) + b(25);
    w[14] = b(4) + b(5) + b(6) + b(23) + z(32) + z(6);
    w[15] = w[11] + w[12] + w[13] + w[14];
    w[18] = b(29) + b(30) + (st.umlage3pflicht == -1 ? insolvenzgeldumlageberechnen(s.arbeitgeberblock[34]) : 0);
    w[19] = w[15] + w[18];
    return w;
}

TEST_F(Jahresansicht, JedeZelleDerMonatsgehaelterAusDenGespeichertenFeldern) {
    faelleanlegen();
    for (int fall = 1; fall <= 3; ++fall) {
        fallwaehlen(fall);
        monatzeigen(2);
        oeffnen(47);
        ASSERT_TRUE(f3().sichtbar());
        EXPECT_EQ(f3().steuer("HScroll1").wert(), fall);
        Stammsatz st;
        {
            std::array<std::byte, stammsatzlaenge> roh{};
            jahresdatei.lesen(static_cast<size_t>(fall), roh);
            st = stammsatzdekodieren(roh);
        }
        std::array<int64_t, 20> jahr{};
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz s = monatssatzvon(fall, m);
            const auto w = erwartet(s, st);
            for (int c = 1; c <= 10; ++c) {
                EXPECT_EQ(gitter().textmatrix(m + 4, c), eurotext(w[static_cast<size_t>(c)])) << fall << "/" << m << "/" << c;
                jahr[static_cast<size_t>(c)] += w[static_cast<size_t>(c)];
            }
            for (int c = 1; c <= 9; ++c) {
                if (c == 6 || c == 7) continue;  // no top-up and no employer-borne amounts in these cases
                EXPECT_EQ(gitter().textmatrix(m + 25, c), eurotext(w[static_cast<size_t>(c + 10)])) << fall << "/" << m << "/AG" << c;
                jahr[static_cast<size_t>(c + 10)] += w[static_cast<size_t>(c + 10)];
            }
            EXPECT_EQ(gitter().textmatrix(m + 25, 10), trimmen(kostenstellennamen[static_cast<size_t>(s.fallkopf[26])]));
            if (fall == 1) {
                EXPECT_EQ(gitter().textmatrix(m + 25, 10), "Keine Kostenstelle");
            }
            // The net pay is the payout of the month.
            EXPECT_EQ(w[9], s.zeilen[45]) << fall << "/" << m;
        }
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(gitter().textmatrix(18, c), eurotext(jahr[static_cast<size_t>(c)])) << c;
        for (int c : {1, 2, 3, 4, 5, 8, 9}) EXPECT_EQ(gitter().textmatrix(39, c), eurotext(jahr[static_cast<size_t>(c + 10)])) << c;
        std::string umlagen;
        if (st.umlage1pflicht == -1) umlagen += "U1 ";
        if (st.umlage2pflicht == -1) umlagen += "U2 ";
        if (st.umlage3pflicht == -1) umlagen += "U3 ";
        EXPECT_EQ(gitter().textmatrix(23, 8), umlagen);
        if (fall == 3) {
            EXPECT_EQ(umlagen, "U1 U2 U3 ");
        }
        EXPECT_EQ(gitter().textmatrix(18, 0), "2011");
        EXPECT_EQ(gitter().textmatrix(5, 0), "Jan");
        f3().steuer("SSCommand1").klicken();
        EXPECT_FALSE(formulargeladen("Form3"));
    }
}

TEST_F(Jahresansicht, BlaetternUeberAlleFaelleUndSchliessenAendertNichts) {
    faelleanlegen();
    const int zeilenanzahl = fallanzahl;
    ASSERT_EQ(zeilenanzahl, 4);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    const Arbeitsstand stand = arbeitsstand();

    oeffnen(47);
    Steuerelement& lauf = f3().steuer("HScroll1");
    ASSERT_EQ(lauf.wert(), 1);
    // Right past the last case gives the first, left of the first the last; the spare never shows.
    for (int schritt = 0; schritt < 4; ++schritt) lauf.wertsetzen(lauf.wert() + 1);
    EXPECT_EQ(lauf.wert(), 2);  // 1 -> 2 -> 3 -> 1 -> 2
    EXPECT_EQ(uebersichtsfall, 2);
    lauf.wertsetzen(1);
    lauf.wertsetzen(0);
    EXPECT_EQ(lauf.wert(), 3);
    EXPECT_EQ(uebersichtsfall, 3);
    EXPECT_EQ(gitter().textmatrix(26, 10), trimmen(kostenstellennamen[2]));
    EXPECT_EQ(kostenstellentext(121), "");
    EXPECT_EQ(kostenstellentext(-1), "");
    EXPECT_NE(f3().beschriftung().find(" (Monate einzeln) in EURO"), std::string::npos);
    // The main window still works on its own case: nothing of the shown one reached it.
    EXPECT_EQ(arbeitsstand(), stand);
    f3().steuer("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
    EXPECT_EQ(arbeitsstand(), stand);

    // A later entry on the main window saves its own case, and only that.
    const std::string fall3 = monatsbytes(3, 5);
    Eingabespalte[1] = 1925000;
    aenderungscode = 0;
    monatberechnen();
    EXPECT_EQ(monatsbytes(3, 5), fall3);
    EXPECT_NE(monatssatzvon(1, 5).zeilen[1], 0);
    EXPECT_EQ(monatssatzvon(1, 5).zeilen[1], 1925000);
}

TEST_F(Jahresansicht, AkkumuliertSummiertAbJanuarUndZweimalUmschaltenKehrtZurueck) {
    faelleanlegen();
    oeffnen(47);
    std::array<std::array<std::string, 11>, 19> einzeln{};
    for (int z = 0; z <= 18; ++z)
        for (int c = 0; c <= 10; ++c) einzeln[static_cast<size_t>(z)][static_cast<size_t>(c)] = gitter().textmatrix(z, c);
    Steuerelement& modus = f3().steuer("SSCommand4");
    EXPECT_EQ(modus.beschriftung(), "akkumuliert");
    modus.klicken();
    EXPECT_EQ(modus.beschriftung(), "Monate einzeln");
    EXPECT_NE(f3().beschriftung().find(" (akkumuliert) in EURO"), std::string::npos);
    for (int m = 1; m <= 12; ++m) {
        int64_t brutto = 0;
        for (int k = 1; k <= m; ++k) brutto += monatssatzvon(1, k).zeilen[22];
        EXPECT_EQ(gitter().textmatrix(m + 4, 4), eurotext(brutto)) << m;
        EXPECT_EQ(gitter().textmatrix(m + 25, 1), eurotext(brutto)) << m;
    }
    // December accumulated is the year, and the year line is the same in both modes.
    EXPECT_EQ(gitter().textmatrix(16, 9), gitter().textmatrix(18, 9));
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(gitter().textmatrix(18, c), einzeln[18][static_cast<size_t>(c)]);
    modus.klicken();
    for (int z = 0; z <= 18; ++z)
        for (int c = 0; c <= 10; ++c)
            EXPECT_EQ(gitter().textmatrix(z, c), einzeln[static_cast<size_t>(z)][static_cast<size_t>(c)]) << z << "/" << c;
}

TEST_F(Jahresansicht, MonatsklickZeigtDenFallUndMonatImHauptfenster) {
    faelleanlegen();
    struct Klick {
        int zeile;
        bool oeffnet;
        int monat;
    };
    constexpr Klick klicks[] = {{4, false, 0}, {20, false, 0}, {26, true, 1}, {7, true, 3}, {37, true, 12}};
    for (const Klick& k : klicks) {
        fallwaehlen(1);
        monatzeigen(5);
        oeffnen(47);
        f3().steuer("HScroll1").wertsetzen(2);
        gitter().zellewaehlen(k.zeile, 3);
        f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
        EXPECT_EQ(formulargeladen("Form3"), !k.oeffnet) << k.zeile;
        if (k.oeffnet) {
            EXPECT_EQ(fallnummer, 2) << k.zeile;
            EXPECT_EQ(monatsnummer, k.monat) << k.zeile;
            EXPECT_EQ(Fallkopf[20], k.monat - 1);
            EXPECT_EQ(static_cast<int>(form1().steuer("tdbnumber1").wert()), 2);
            // The month on screen is case 2's as stored.
            EXPECT_EQ(Rechenspalte[22], monatssatzvon(2, k.monat).zeilen[22]);
        } else {
            EXPECT_EQ(fallnummer, 1);
            EXPECT_EQ(monatsnummer, 5);
            f3().entladen();
        }
    }
}

TEST_F(Jahresansicht, EscapeSchliesstUndSetztDieTastenzurueck) {
    faelleanlegen();
    oeffnen(47);
    ASSERT_TRUE(formulargeladen("Form3"));
    f3().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(fensterkennung, 0);
    EXPECT_EQ(form1().steuer("Tastenstand").beschriftung(), "");
}

TEST_F(Jahresansicht, NochNichtGebauteAnsichtenEntschuldigenSich) {
    faelleanlegen();
    for (int icon : {46, 48, 49}) {
        dialogskript().antworten(Antwort::ok, "noch nicht gefahrlos");
        oeffnen(icon);
        EXPECT_FALSE(formulargeladen("Form3")) << icon;
    }
}

// Kinds of the benefits in kind and the special-rule codes, the top-up option, the levies: a
// month built by hand where the program's own cases do not reach.
TEST(Monatsgehaeltertabelle, SachbezuegeUmlagenUndAufstockung) {
    Uebersichtsdaten d;
    d.fall = 1;
    d.stamm.sonderregelcodes = {"000001", "000001", "000001", "000000", "00000 "};
    d.stamm.umlage3pflicht = -1;
    const Festkomma satz = insolvenzumlagesatz;
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    struct Fall {
        int art24, art47, option34;
        int64_t sach, ag6, ag7, ag8;  // pay column 10, employer columns 6 to 8 (levy 12,35 in column 8)
    };
    constexpr Fall faelle[] = {
        {3, 14, 1, 10000, 0, 10000 + 3000, 1235},       // kind 3, code "1": in kind and employer-borne
        {11, 12, 8, 0, 5000, 3000, 1235 + 10000 + 20000},  // kind 11 and 12 (code "1"): levies, not in kind
        {14, 15, 11, 0, 0, 3000, 1235},                  // 14 and 15: neither; option 11 is child benefit
        {12, 2, 10, 20000, 5000, 20000 + 3000, 1235 + 10000},
    };
    for (const Fall& f : faelle) {
        Monatssatz& m = d.monate[0];
        m = {};
        m.fallkopf[23] = static_cast<int16_t>(f.art24);
        m.fallkopf[46] = static_cast<int16_t>(f.art47);
        m.fallkopf[33] = static_cast<int16_t>(f.option34);
        m.zeilen[24] = 10000;
        m.zeilen[47] = 20000;
        m.zeilen[34] = 5000;
        m.zeilen[42] = 3000;  // code "1": employer-borne
        m.zeilen[43] = 700;   // code "0": not
        m.arbeitgeberblock[34] = 301219;
        const Monatsgehaeltertabelle t = monatsgehaeltertabellefuellen(d, false);
        EXPECT_EQ(t.wert(1, 10), f.sach) << f.art24 << "/" << f.art47;
        EXPECT_EQ(t.wert(1, 7), 5000);
        EXPECT_EQ(t.wert(1, 16), f.ag6) << f.option34;
        EXPECT_EQ(t.wert(1, 17), f.ag7) << f.art24 << "/" << f.art47;
        EXPECT_EQ(t.wert(1, 18), f.ag8) << f.art24 << "/" << f.art47;
        EXPECT_EQ(t.wert(1, 19), t.wert(1, 15) + f.ag6 + f.ag7 + f.ag8);
        EXPECT_EQ(t.wert(13, 18), f.ag8);
    }
    d.stamm.umlage3pflicht = 0;
    EXPECT_EQ(insolvenzumlagedesmonats(d, 1), 0);
    insolvenzumlagesatz = satz;
}

TEST(Monatsgehaeltertabelle, Klickzellen) {
    struct Fall {
        int ansicht, zeile, spalte, index;
    };
    constexpr Fall faelle[] = {{39, 4, 3, -1}, {39, 20, 1, -1}, {39, 26, 5, 0}, {39, 16, 0, 11}, {39, 39, 2, -1},
                               {40, 3, 13, 12}, {41, 9, 1, 0}, {42, 4, 2, 0}, {42, 4, 14, 12}, {45, 6, 3, -1}};
    for (const Fall& f : faelle) EXPECT_EQ(monatsindexausklick(f.ansicht, f.zeile, f.spalte), f.index) << f.ansicht << "/" << f.zeile;
}

}  // namespace
}  // namespace soldara
