/*
 * Measures periods of service in 30-day months and, separately, counts and shifts real calendar
 * days. datumsdifferenz cuts its fields straight from the text and settles the month ends itself,
 * while the calendar functions go through kalenderdatumlesen and give 0 or an empty text when it
 * finds no date. Nothing is kept between calls.
 */
#include "calculators/zeitraum.h"

#include <chrono>

#include "common/betrag.h"

namespace soldara {

namespace {

// A short text or a character that is no digit gives 0, the same as a written 00, so a caller that
// needs a real date must reject 0 itself.
int ziffernlesen(std::string_view text, size_t anfang, size_t laenge) {
  if (text.size() < anfang + laenge) return 0;
  int wert = 0;
  for (size_t i = anfang; i < anfang + laenge; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    wert = wert * 10 + (c - '0');
  }
  return wert;
}


bool langermonat(int monat) {
  switch (monat) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return true;
    default: return false;
  }
}

// Needs a date that exists; the callers pass only what kalenderdatumlesen accepted.
std::chrono::sys_days kalendertag(const Kalenderdatum& d) {
  return std::chrono::sys_days{std::chrono::year{d.jahr} / std::chrono::month{unsigned(d.monat)} /
                               std::chrono::day{unsigned(d.tag)}};
}

}  // namespace

int32_t zeitraumtage(Zeitraum z) { return 360 * z.jahre + 30 * z.monate + z.tage; }

Zeitraum zeitraumaustagen(int32_t tage) {
  int32_t jahre = tage / 360;
  int32_t rest = tage % 360;
  // Division cuts toward zero, so a negative remainder borrows a year: -1 becomes 359 days of year
  // -1, that is -1 years, 11 months and 29 days.
  if (rest < 0) {
    rest += 360;
    --jahre;
  }
  return {int16_t(jahre), int16_t(rest / 30), int16_t(rest % 30)};
}

Zeitraum datumsdifferenz(std::string_view vondatum, std::string_view bisdatum) {
  int vontag = ziffernlesen(vondatum, 0, 2), vonmonat = ziffernlesen(vondatum, 3, 2);
  int vonjahr = ziffernlesen(vondatum, 6, 4);
  int bistag = ziffernlesen(bisdatum, 0, 2), bismonat = ziffernlesen(bisdatum, 3, 2);
  int bisjahr = ziffernlesen(bisdatum, 6, 4);

  // The last day of February stands for the missing days up to the 30th: the start moves to the
  // 30th and the extra days are added back to the count.
  int februarzuschlag = 0;
  int monate = bismonat - vonmonat;
  int jahre = bisjahr - vonjahr;
  auto monatzurueck = [&] {
    if (monate == 0) {
      monate = 11;
      --jahre;
    } else {
      --monate;
    }
  };
  if (monate < 0) {
    monate += 12;
    --jahre;
  }
  if (langermonat(vonmonat)) {
    if (vontag == 31) {
      // 31.01. to 15.03. counts from 01.02.: two months become one, and 15 days remain.
      vontag = 1;
      monatzurueck();
    }
  } else if (vonmonat == 2) {
    if (schaltjahr(vonjahr) && vontag == 29) {
      vontag = 30;
      februarzuschlag = 1;
    } else if (!schaltjahr(vonjahr) && vontag == 28) {
      vontag = 30;
      // 28.02.2011 to 31.03.2011 gives 1 month and 1 + 2 = 3 days.
      februarzuschlag = 2;
    }
  }
  if (langermonat(bismonat)) {
    if (bistag == 31) bistag = 30;
  } else if (bismonat == 2) {
    if ((schaltjahr(bisjahr) && bistag == 29) || (!schaltjahr(bisjahr) && bistag == 28)) bistag = 30;
  }
  int tage;
  if (bistag > vontag) {
    tage = bistag - vontag + 1 + februarzuschlag;
  } else if (bistag == vontag) {
    tage = 1 + februarzuschlag;
  } else {
    // Borrows a month of 30 days and counts both ends: 15.01. to 10.02. gives 10 - 15 + 31 = 26
    // days and no month.
    tage = bistag - vontag + 31 + februarzuschlag;
    monatzurueck();
  }
  // One carry is enough, since real dates reach at most 32 days here. From 01.01. to 31.12. of one
  // year, 11 months and 30 days become exactly one year.
  if (tage >= 30) {
    tage -= 30;
    if (++monate == 12) {
      monate = 0;
      ++jahre;
    }
  }
  return {int16_t(jahre), int16_t(monate), int16_t(tage)};
}

std::optional<Kalenderdatum> kalenderdatumlesen(std::string_view datum) {
  if (datum.size() < 10 || datum[2] != '.' || datum[5] != '.') return std::nullopt;
  Kalenderdatum d{ziffernlesen(datum, 0, 2), ziffernlesen(datum, 3, 2), ziffernlesen(datum, 6, 4)};
  if (d.jahr == 0 || d.monat < 1 || d.monat > 12 || d.tag < 1) return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{d.jahr} / std::chrono::month{unsigned(d.monat)} /
                                  std::chrono::day{unsigned(d.tag)}};
  if (!ymd.ok()) return std::nullopt;
  return d;
}

std::string kalenderdatumschreiben(Kalenderdatum d) {
  std::string text = "00.00.0000";
  text[0] = char('0' + d.tag / 10);
  text[1] = char('0' + d.tag % 10);
  text[3] = char('0' + d.monat / 10);
  text[4] = char('0' + d.monat % 10);
  for (int i = 9, jahr = d.jahr; i >= 6; --i, jahr /= 10) text[size_t(i)] = char('0' + jahr % 10);
  return text;
}

int32_t kalendertage(std::string_view von, std::string_view bis) {
  auto a = kalenderdatumlesen(von), b = kalenderdatumlesen(bis);
  if (!a || !b) return 0;
  // The start day is not counted here: 01.01. to 02.01. gives 1, where datumsdifferenz gives 2
  // days.
  return int32_t((kalendertag(*b) - kalendertag(*a)).count());
}

std::string datumverschieben(std::string_view datum, int32_t tage) {
  auto d = kalenderdatumlesen(datum);
  if (!d) return {};
  std::chrono::year_month_day ymd{kalendertag(*d) + std::chrono::days{tage}};
  return kalenderdatumschreiben({int(unsigned(ymd.day())), int(unsigned(ymd.month())), int(ymd.year())});
}

std::string geburtstagimjahr(std::string_view geburtstag, int lebensjahre) {
  auto d = kalenderdatumlesen(geburtstag);
  if (!d) return {};
  d->jahr += lebensjahre;
  // kalenderdatumschreiben does not check its date, so 29.02. has to move before it is written.
  if (d->monat == 2 && d->tag == 29 && !schaltjahr(d->jahr)) {
    d->monat = 3;
    d->tag = 1;
  }
  return kalenderdatumschreiben(*d);
}

}  // namespace soldara
