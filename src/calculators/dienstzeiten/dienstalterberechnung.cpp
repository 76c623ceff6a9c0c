#include "calculators/dienstzeiten/dienstalterberechnung.h"

namespace soldara {

namespace {

// Adds periods unit by unit and carries days over 29 into months and months over 11 into years.
Zeitraum zeitraumsumme(const Zeitraum* anfang, const Zeitraum* ende) {
  int32_t tage = 0, monate = 0, jahre = 0;
  for (const Zeitraum* z = anfang; z != ende; ++z) {
    tage += z->tage;
    monate += z->monate;
    jahre += z->jahre;
  }
  monate += tage / 30;
  tage %= 30;
  jahre += monate / 12;
  monate %= 12;
  return {int16_t(jahre), int16_t(monate), int16_t(tage)};
}

// Rows 5 to 7 of a frame from rows 0 to 4; the result is the frame's postponement in quarter days,
// exact: § 28 Abs. 2 BBesG (version up to 30 June 2009) postpones by a quarter and a half of the
// exceeding time and only then cuts the postponement to full months, so no fraction of a day may be
// rounded up on the way (3 months 29 days give a quarter of 29.75 days: no month). Row 7 shows the
// whole days of the frame's share.
int32_t rahmenauswerten(Bdarahmen& rahmen, bool viertel) {
  auto& z = rahmen.zeilen;
  z[5] = zeitraumsumme(&z[1], &z[5]);
  // Creditable periods never move the date before the regular one: a remainder below 0 counts 0.
  int32_t rest = std::max(0, zeitraumtage(z[0]) - zeitraumtage(z[5]));
  z[6] = zeitraumaustagen(rest);
  const int32_t vierteltage = viertel ? rest : 2 * rest;
  z[7] = zeitraumaustagen(vierteltage / 4);
  return vierteltage;
}

void zeilenberechnen(Bdarahmen& rahmen, const std::array<Anrechnungszeit, 4>& zeiten) {
  for (size_t r = 0; r < 4; ++r) {
    const auto& zeit = zeiten[r];
    rahmen.zeilen[r + 1] = zeit.von.empty() || zeit.bis.empty() ? Zeitraum{} : datumsdifferenz(zeit.von, zeit.bis);
  }
}

bool negativ(Zeitraum z) { return z.jahre < 0 || z.monate < 0 || z.tage < 0; }

// Option 0: the time after the 31st birthday, up to four years in the quarter frame, the rest in
// the half frame.
void zweirahmen(const Bdaeingabe& e, Bdaergebnis& r) {
  std::string geb31 = geburtstagimjahr(e.geburtstag, 31);
  std::string geb35 = geburtstagimjahr(e.geburtstag, 35);
  std::string vorernennung = datumverschieben(e.ernennung, -1);
  Zeitraum ueber{};
  if (kalendertage(geb31, e.ernennung) >= 1) ueber = datumsdifferenz(geb31, vorernennung);
  r.ueberschreitung = ueber;
  if (!negativ(ueber)) {
    r.rahmen1.sichtbar = true;
    r.rahmen1.zeilen[0] = ueber.jahre < 4 ? ueber : Zeitraum{4, 0, 0};
  }
  if (ueber == Zeitraum{}) r.rahmen1.sichtbar = false;
  if (ueber.jahre >= 4) {
    r.rahmen2.sichtbar = true;
    r.rahmen2.zeilen[0] = {int16_t(ueber.jahre - 4), ueber.monate, ueber.tage};
  }
  r.rahmen1von = geb31;
  r.rahmen1bis = kalendertage(vorernennung, geb35) > 0 ? vorernennung : datumverschieben(geb35, -1);
  r.rahmen2von = geb35;
  r.rahmen2bis = vorernennung;
}

// Options 1 to 4: the time after the 35th (professors: 40th) birthday, all in the half frame.
void einrahmen(const Bdaeingabe& e, Bdaergebnis& r) {
  std::string grenze = geburtstagimjahr(e.geburtstag, e.eingangsamt == Eingangsamt::professor ? 40 : 35);
  Zeitraum ueber = datumsdifferenz(grenze, e.ernennung);
  // The appointment day itself does not count.
  if (ueber.tage > 0) --ueber.tage;
  if (negativ(ueber)) {
    r.ueberschreitung = {};
    r.rahmen2.sichtbar = e.eingangsamt != Eingangsamt::professor;
  } else {
    r.ueberschreitung = ueber;
    r.rahmen2.sichtbar = true;
    r.rahmen2.zeilen[0] = ueber;
  }
  r.rahmen2von = grenze;
  r.rahmen2bis = datumverschieben(e.ernennung, -1);
}

}  // namespace

Bdaergebnis dienstalterberechnen(const Bdaeingabe& e) {
  Bdaergebnis r;
  auto geburt = kalenderdatumlesen(e.geburtstag);
  if (!geburt) return r;
  r.vollendung21 = datumverschieben(geburtstagimjahr(e.geburtstag, 21), -1);
  r.regulaer = "01." + r.vollendung21.substr(3);
  if (!kalenderdatumlesen(e.ernennung)) return r;

  switch (e.eingangsamt) {
    case Eingangsamt::a1bisa12: zweirahmen(e, r); break;
    case Eingangsamt::a13odera14:
    case Eingangsamt::c1oderc2:
    case Eingangsamt::professor:
    case Eingangsamt::richter: einrahmen(e, r); break;
    case Eingangsamt::keins: break;  // no grade chosen: no exceeding time
  }
  // Periods count in their frame whether it shows or not.
  zeilenberechnen(r.rahmen1, e.rahmen1);
  zeilenberechnen(r.rahmen2, e.rahmen2);
  const int32_t viertel = rahmenauswerten(r.rahmen1, true) + rahmenauswerten(r.rahmen2, false);
  r.verschiebung = zeitraumaustagen(viertel / 4);

  // The days of the postponement are dropped: the date starts on the first of a month.
  Kalenderdatum beginn = *kalenderdatumlesen(r.regulaer);
  beginn.monat += r.verschiebung.monate;
  beginn.jahr += r.verschiebung.jahre;
  if (beginn.monat > 12) {
    beginn.jahr += beginn.monat / 12;
    beginn.monat %= 12;
  }
  r.beginn = kalenderdatumschreiben(beginn);
  return r;
}

}  // namespace soldara
