#include "calculators/dienstzeiten/dienstalterberechnung.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

Bdaeingabe eingabe(const char* ernennung, Eingangsamt amt, const char* geburtstag = "15.03.1960") {
  Bdaeingabe e;
  e.geburtstag = geburtstag;
  e.ernennung = ernennung;
  e.eingangsamt = amt;
  return e;
}

TEST(Dienstalterberechnung, Geburtstagsschritt) {
  Bdaergebnis r = dienstalterberechnen(eingabe("", Eingangsamt::a1bisa12));
  EXPECT_EQ(r.vollendung21, "14.03.1981");
  EXPECT_EQ(r.regulaer, "01.03.1981");
  EXPECT_EQ(r.beginn, "");  // no appointment, no result
  r = dienstalterberechnen(eingabe("", Eingangsamt::a1bisa12, "01.03.1960"));
  EXPECT_EQ(r.vollendung21, "28.02.1981");
  EXPECT_EQ(r.regulaer, "01.02.1981");
  // Born on 29 February: in a common year the birthday falls on 1 March.
  r = dienstalterberechnen(eingabe("01.10.1993", Eingangsamt::a1bisa12, "29.02.1960"));
  EXPECT_EQ(r.vollendung21, "28.02.1981");
  EXPECT_EQ(r.regulaer, "01.02.1981");
  EXPECT_EQ(r.rahmen1von, "01.03.1991");
  // An empty birthday empties every derived field.
  r = dienstalterberechnen(eingabe("01.10.1993", Eingangsamt::a1bisa12, ""));
  EXPECT_EQ(r.regulaer, "");
  EXPECT_EQ(r.beginn, "");
  EXPECT_EQ(r.verschiebung, Zeitraum{});
}

TEST(Dienstalterberechnung, ViertelrahmenBisZum35Geburtstag) {
  Bdaergebnis r = dienstalterberechnen(eingabe("01.10.1993", Eingangsamt::a1bisa12));
  EXPECT_EQ(r.ueberschreitung, (Zeitraum{2, 6, 16}));
  EXPECT_TRUE(r.rahmen1.sichtbar);
  EXPECT_FALSE(r.rahmen2.sichtbar);
  EXPECT_EQ(r.rahmen1.zeilen[0], (Zeitraum{2, 6, 16}));
  EXPECT_EQ(r.rahmen2.zeilen[0], Zeitraum{});
  EXPECT_EQ(r.rahmen1von, "15.03.1991");
  EXPECT_EQ(r.rahmen1bis, "30.09.1993");
  EXPECT_EQ(r.rahmen2von, "15.03.1995");
  EXPECT_EQ(r.rahmen2bis, "30.09.1993");
  EXPECT_EQ(r.rahmen1.zeilen[7], (Zeitraum{0, 7, 19}));
  EXPECT_EQ(r.verschiebung, (Zeitraum{0, 7, 19}));
  EXPECT_EQ(r.beginn, "01.10.1981");

  // A creditable period shortens the quarter frame.
  Bdaeingabe e = eingabe("01.10.1993", Eingangsamt::a1bisa12);
  e.rahmen1[0] = {"01.04.1991", "30.09.1991"};
  r = dienstalterberechnen(e);
  EXPECT_EQ(r.rahmen1.zeilen[1], (Zeitraum{0, 6, 0}));
  EXPECT_EQ(r.rahmen1.zeilen[6], (Zeitraum{2, 0, 16}));
  EXPECT_EQ(r.rahmen1.zeilen[7], (Zeitraum{0, 6, 4}));
  EXPECT_EQ(r.beginn, "01.09.1981");

  // Periods beyond the frame's share never move the date before the regular one.
  e.rahmen1[1] = {"01.01.1980", "31.12.1989"};
  r = dienstalterberechnen(e);
  EXPECT_EQ(r.rahmen1.zeilen[6], Zeitraum{});
  EXPECT_EQ(r.beginn, "01.03.1981");

  // A row with one date missing counts nothing.
  e = eingabe("01.10.1993", Eingangsamt::a1bisa12);
  e.rahmen1[0] = {"", "30.09.1991"};
  EXPECT_EQ(dienstalterberechnen(e).beginn, "01.10.1981");
}

struct Fall {
  const char* ernennung;
  Eingangsamt amt;
  Zeitraum ueberschreitung;
  bool rahmen1, rahmen2;
  Zeitraum verschiebung;
  const char* beginn;
};

TEST(Dienstalterberechnung, EingangsaemterUndAltersgrenzen) {
  using E = Eingangsamt;
  const Fall faelle[] = {
      // both frames: 4 years in the quarter, the rest in the half
      {"01.10.1997", E::a1bisa12, {6, 6, 16}, true, true, {2, 3, 8}, "01.06.1983"},
      // appointed on the 35th birthday: four full years, the half frame shows with nothing
      {"15.03.1995", E::a1bisa12, {4, 0, 0}, true, true, {1, 0, 0}, "01.03.1982"},
      // on the 31st birthday or before: nothing exceeds
      {"15.03.1991", E::a1bisa12, {0, 0, 0}, false, false, {0, 0, 0}, "01.03.1981"},
      {"01.10.1985", E::a1bisa12, {0, 0, 0}, false, false, {0, 0, 0}, "01.03.1981"},
      {"01.10.1997", E::a13odera14, {2, 6, 16}, false, true, {1, 3, 8}, "01.06.1982"},
      {"01.10.1997", E::richter, {2, 6, 16}, false, true, {1, 3, 8}, "01.06.1982"},
      {"01.10.1994", E::a13odera14, {0, 0, 0}, false, true, {0, 0, 0}, "01.03.1981"},
      {"14.03.1995", E::c1oderc2, {0, 0, 0}, false, true, {0, 0, 0}, "01.03.1981"},
      {"15.03.1995", E::a13odera14, {0, 0, 0}, false, true, {0, 0, 0}, "01.03.1981"},
      {"01.10.1999", E::professor, {0, 0, 0}, false, false, {0, 0, 0}, "01.03.1981"},
      {"01.10.1993", E::keins, {0, 0, 0}, false, false, {0, 0, 0}, "01.03.1981"},
  };
  for (const auto& f : faelle) {
    Bdaergebnis r = dienstalterberechnen(eingabe(f.ernennung, f.amt));
    SCOPED_TRACE(std::string(f.ernennung) + " option " + std::to_string(int(f.amt)));
    EXPECT_EQ(r.ueberschreitung, f.ueberschreitung);
    EXPECT_EQ(r.rahmen1.sichtbar, f.rahmen1);
    EXPECT_EQ(r.rahmen2.sichtbar, f.rahmen2);
    EXPECT_EQ(r.verschiebung, f.verschiebung);
    EXPECT_EQ(r.beginn, f.beginn);
  }
  Bdaergebnis r = dienstalterberechnen(eingabe("01.10.1997", E::a1bisa12));
  EXPECT_EQ(r.rahmen1.zeilen[7], (Zeitraum{1, 0, 0}));
  EXPECT_EQ(r.rahmen2.zeilen[0], (Zeitraum{2, 6, 16}));
  EXPECT_EQ(r.rahmen2.zeilen[7], (Zeitraum{1, 3, 8}));
  EXPECT_EQ(r.rahmen1bis, "14.03.1995");
  EXPECT_EQ(r.rahmen2bis, "30.09.1997");
}

// § 28 Abs. 2 BBesG (version up to 30 June 2009): the quarter and the half of the exceeding time
// exactly, the postponement then cut to full months. Born 15.03.1960, the 31st year is completed on
// 14.03.1991; appointed on 13.07.1991 the exceeding time is 3 months 28 days, its quarter 29.5
// days: no month. Rounding the quarter to whole days first moved the date a month too late.
TEST(Dienstalterberechnung, ViertelGenauDannGanzeMonate) {
  struct Fall { const char* ernennung; const char* beginn; };
  constexpr Fall faelle[] = {
      {"13.07.1991", "01.03.1981"},  // 3 months 28 days: a quarter of 29.5 days
      {"14.07.1991", "01.03.1981"},  // 3 months 29 days: 29.75 days
      {"15.07.1991", "01.04.1981"},  // 4 months: 30 days, a month
  };
  for (const Fall& f : faelle) EXPECT_EQ(dienstalterberechnen(eingabe(f.ernennung, Eingangsamt::a1bisa12)).beginn, f.beginn) << f.ernennung;
}

// Remainders built from creditable periods against a known frame share.
TEST(Dienstalterberechnung, ViertelUndHalbeAbgerundetUndMonatsuebertrag) {
  // Quarter frame share 2 years 6 months 16 days (916 days): credit all but 10, 14 and 6 days;
  // row 7 shows the whole days of the quarter.
  struct Rest { const char* bis; int16_t viertel; };
  // 15.03.1991 to the end date credited leaves the days after it.
  const Rest viertel[] = {{"20.09.1993", 2}, {"16.09.1993", 3}, {"24.09.1993", 1}};
  for (auto f : viertel) {
    Bdaeingabe e = eingabe("01.10.1993", Eingangsamt::a1bisa12);
    e.rahmen1[0] = {"15.03.1991", f.bis};
    Bdaergebnis r = dienstalterberechnen(e);
    EXPECT_EQ(r.rahmen1.zeilen[7], (Zeitraum{0, 0, f.viertel})) << f.bis << " rest " << zeitraumtage(r.rahmen1.zeilen[6]);
  }
  // Half frame (option 1, share 2 years 6 months 16 days): 17 days left give 8.
  Bdaeingabe e = eingabe("01.10.1997", Eingangsamt::a13odera14);
  e.rahmen2[0] = {"15.03.1995", "13.09.1997"};
  Bdaergebnis r = dienstalterberechnen(e);
  EXPECT_EQ(zeitraumtage(r.rahmen2.zeilen[6]), 17);
  EXPECT_EQ(r.rahmen2.zeilen[7], (Zeitraum{0, 0, 8}));

  // Month carry from a November start: five months give April, one gives December.
  r = dienstalterberechnen(eingabe("15.07.1993", Eingangsamt::a1bisa12, "15.11.1960"));  // 20 months over
  EXPECT_EQ(r.verschiebung, (Zeitraum{0, 5, 0}));
  EXPECT_EQ(r.beginn, "01.04.1982");
  r = dienstalterberechnen(eingabe("15.03.1992", Eingangsamt::a1bisa12, "15.11.1960"));  // 4 months over
  EXPECT_EQ(r.verschiebung, (Zeitraum{0, 1, 0}));
  EXPECT_EQ(r.beginn, "01.12.1981");
}

}  // namespace
}  // namespace soldara
