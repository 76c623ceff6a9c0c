// Random, cut and over-long input for every record decoder and every reader of text: nothing may
// crash or read outside its input (the sanitizers of the test build watch), each reader gives a
// value or a clear error. Seeded, so a failure repeats; each loop stops after a bounded time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>

#include "calc/parameterdateien.h"
#include "common/benutzersatz.h"
#include "common/betrag.h"
#include "common/einstellungssatz.h"
#include "common/festkomma.h"
#include "common/jahresvorgaben.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/svstatussatz.h"
#include "common/tarifsatz.h"
#include "common/textsatz.h"
#include "platform/bilder.h"
#include "platform/zahlformat.h"
#include "speicherfixture.h"
#include "storage/benutzerregister.h"
#include "storage/ersetzungsjournal.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "calc/monatsberechnung.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::byte>;

// Runs `schritt` until `runden` rounds or the time is up (4 seconds; SOLDARA_ZUFALLSEKUNDEN and
// SOLDARA_ZUFALLSRUNDEN give a longer search by hand).
void wiederholen(uint64_t saat, int runden, const std::function<void(std::mt19937_64&, int)>& schritt) {
    const char* sekunden = std::getenv("SOLDARA_ZUFALLSEKUNDEN");
    const char* mehrrunden = std::getenv("SOLDARA_ZUFALLSRUNDEN");
    if (mehrrunden) runden *= std::max(1, std::atoi(mehrrunden));
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden ? std::atoi(sekunden) : 4);
    std::mt19937_64 zufall(saat);
    for (int runde = 0; runde < runden && std::chrono::steady_clock::now() < ende; ++runde) {
        SCOPED_TRACE("Saat " + std::to_string(saat) + ", Runde " + std::to_string(runde));
        schritt(zufall, runde);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

size_t zahl(std::mt19937_64& z, size_t bis) { return std::uniform_int_distribution<size_t>(0, bis)(z); }

// Bytes of several kinds: uniform noise, zeros, 0xFF, blanks and printable text with runs.
Bytes zufallsbytes(std::mt19937_64& z, size_t n) {
    Bytes b(n);
    const size_t art = zahl(z, 4);
    for (auto& x : b) {
        unsigned wert = static_cast<unsigned>(z() & 0xFF);
        if (art == 1) wert = 0;
        else if (art == 2) wert = 0xFF;
        else if (art == 3) wert = zahl(z, 3) == 0 ? ' ' : static_cast<unsigned>(0x20 + zahl(z, 0x5E));
        else if (art == 4 && zahl(z, 1) == 0) wert = 0;
        x = std::byte(static_cast<unsigned char>(wert));
    }
    return b;
}

// Text as users, other programs and damaged files give it: ASCII, umlauts, characters beyond the
// code page, cut UTF-8 sequences, stray bytes, "$", NUL, digits, points and commas.
std::string zufallstext(std::mt19937_64& z, size_t n) {
    static const std::string_view stuecke[] = {"a", "Z", "ä", "ß", "€", "✓", "😀", "\xC3", "\xE2\x82", "\xFF", "\x80",
                                               "$", std::string_view("\0", 1), " ", "0", "7", "9", ".", ",", "-",
                                               "+", "*", "?", "/", "\\", "..", "\r", "\n", "#"};
    std::string s;
    while (s.size() < n) s += stuecke[zahl(z, std::size(stuecke) - 1)];
    return s;
}

std::string alsstring(const Bytes& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// A record of N bytes decoded and encoded again gives back every byte: a stored record survives a
// load and a save, whatever it holds.
template <size_t N, typename Satz>
void satzpruefen(uint64_t saat, Satz (*dekodieren)(std::span<const std::byte, N>),
                 std::array<std::byte, N> (*kodieren)(const Satz&)) {
    wiederholen(saat, 400, [&](std::mt19937_64& z, int) {
        Bytes roh = zufallsbytes(z, N);
        const Satz satz = dekodieren(std::span<const std::byte, N>(roh.data(), N));
        const auto zurueck = kodieren(satz);
        ASSERT_TRUE(std::equal(zurueck.begin(), zurueck.end(), roh.begin()));
    });
}

TEST(Zufallseingaben, SatzdecoderGebenJedesByteZurueck) {
    satzpruefen<monatssatzlaenge, Monatssatz>(1, monatssatzdekodieren, monatssatzkodieren);
    satzpruefen<stammsatzlaenge, Stammsatz>(2, stammsatzdekodieren, stammsatzkodieren);
    satzpruefen<einstellungssatzlaenge, Einstellungssatz>(3, einstellungssatzdekodieren, einstellungssatzkodieren);
    satzpruefen<jahresvorgabenlaenge, Jahresvorgaben>(4, jahresvorgabendekodieren, jahresvorgabenkodieren);
    satzpruefen<benutzersatzlaenge, Benutzersatz>(5, benutzersatzdekodieren, benutzersatzkodieren);
    satzpruefen<tarifsatzlaenge, Tarifsatz>(6, tarifsatzdekodieren, tarifsatzkodieren);
    satzpruefen<svstatussatzlaenge, Svstatussatz>(7, svstatussatzdekodieren, svstatussatzkodieren);
}

// The parameter records are decoded from spans of any length: a cut or over-long one is refused
// with a layout error, one of the right length decodes and encodes back to its bytes.
template <typename Satz, size_t N>
void parametersatzpruefen(uint64_t saat, Satz (*dekodieren)(std::span<const std::byte>),
                          std::array<std::byte, N> (*kodieren)(const Satz&)) {
    wiederholen(saat, 300, [&](std::mt19937_64& z, int runde) {
        const size_t laenge = runde % 3 == 0 ? N : zahl(z, 2 * N + 8);
        Bytes roh = zufallsbytes(z, laenge);
        if (laenge != N) {
            EXPECT_THROW(dekodieren(roh), Satzlayoutfehler) << laenge;
            return;
        }
        const auto zurueck = kodieren(dekodieren(roh));
        ASSERT_TRUE(std::equal(zurueck.begin(), zurueck.end(), roh.begin()));
    });
}

TEST(Zufallseingaben, ParametersaetzeJederLaenge) {
    parametersatzpruefen(11, sonderzahlungssatzdekodieren, sonderzahlungssatzkodieren);
    parametersatzpruefen(12, jahressonderzahlungssatzdekodieren, jahressonderzahlungssatzkodieren);
    parametersatzpruefen(13, atvkassensatzdekodieren, atvkassensatzkodieren);
    parametersatzpruefen(14, kirchensteuervorgabensatzdekodieren, kirchensteuervorgabensatzkodieren);
    wiederholen(15, 300, [](std::mt19937_64& z, int) {
        Bytes roh = zufallsbytes(z, zahl(z, 2 * svstatussatzlaenge));
        const bool jenseits = zahl(z, 1) == 1;
        const auto satz = svstatussatzauswerten(roh, jenseits);
        const bool nullen = std::all_of(roh.begin(), roh.end(), [](std::byte b) { return b == std::byte{0}; });
        if (jenseits || nullen) {
            EXPECT_FALSE(satz.has_value());
        }
    });
}

TEST(Zufallseingaben, FeldleserBleibenImSatz) {
    wiederholen(21, 2000, [](std::mt19937_64& z, int) {
        Bytes roh = zufallsbytes(z, zahl(z, 40));
        Satzleser leser(roh);
        // Fields of random kinds and widths until the record is used up: the one that would pass
        // its end is refused.
        try {
            for (;;) {
                switch (zahl(z, 5)) {
                    case 0: leser.i16(); break;
                    case 1: leser.i32(); break;
                    case 2: leser.f32(); break;
                    case 3: leser.festkomma(); break;
                    case 4: leser.text(zahl(z, 12)); break;
                    default: leser.ueberspringen(zahl(z, 6)); break;
                }
                ASSERT_LE(leser.position(), roh.size());
            }
        } catch (const Satzlayoutfehler&) {
            EXPECT_LE(leser.position(), roh.size());
        }
    });
    // A text field of any width takes any text: cut to the width by characters, padded with blanks.
    wiederholen(22, 2000, [](std::mt19937_64& z, int) {
        const std::string text = zufallstext(z, zahl(z, 60));
        const size_t breite = zahl(z, 40);
        Bytes puffer(breite);
        Satzschreiber schreiber(puffer);
        schreiber.text(text, breite);
        schreiber.fertig();
        Satzleser leser(puffer);
        const std::string zurueck = leser.text(breite);
        EXPECT_EQ(zeichenanzahl(zurueck), breite);
    });
}

TEST(Zufallseingaben, TextumwandlungUndZeichen) {
    wiederholen(31, 3000, [](std::mt19937_64& z, int runde) {
        const std::string text = runde % 2 == 0 ? zufallstext(z, zahl(z, 80)) : alsstring(zufallsbytes(z, zahl(z, 80)));
        // Every byte string read from disk survives the way into memory and back.
        EXPECT_EQ(nachwindows1252(auswindows1252(text)), text);
        const std::string kodiert = nachwindows1252(text);
        EXPECT_LE(kodiert.size(), text.size());
        EXPECT_TRUE(windows1252darstellbar(auswindows1252(kodiert)));
        // Characters are counted, cut and walked alike, on valid and on broken UTF-8.
        const size_t zeichen = zeichenanzahl(text);
        size_t i = 0, gezaehlt = 0;
        while (i < text.size()) {
            const size_t vorher = i;
            utf8lesen(text, i);
            ASSERT_GT(i, vorher);
            ASSERT_LE(i, text.size());
            ++gezaehlt;
        }
        EXPECT_EQ(gezaehlt, zeichen);
        const size_t n = zahl(z, zeichen + 3);
        const std::string anfang = zeichenanfang(text, n);
        EXPECT_EQ(text.compare(0, anfang.size(), anfang), 0);
        EXPECT_EQ(zeichenanzahl(anfang), std::min(n, zeichen));
        const std::string getrimmt = trimmen(text);
        if (!getrimmt.empty()) {
            EXPECT_NE(getrimmt.front(), ' ');
            EXPECT_NE(getrimmt.back(), '\0');
        }
        EXPECT_EQ(zeilenverbinden(zeilenzerlegen(text)), text);
    });
}

TEST(Zufallseingaben, ZahlenUndDatenAusEingabefeldern) {
    wiederholen(41, 3000, [](std::mt19937_64& z, int runde) {
        std::string text = zufallstext(z, zahl(z, runde % 10 == 0 ? 600 : 30));
        if (runde % 7 == 0) text = std::string(zahl(z, 500), '9') + "," + std::string(zahl(z, 500), '9');
        // A number read from a field is finite: the callers turn it into cents and integers.
        const double wert = zahllesen(text);
        EXPECT_TRUE(std::isfinite(wert)) << text;
        for (const char* muster : {"###,##0.00", "0.000", "0", "", "#.##"}) {
            const std::string gezeigt = zahlformatieren(wert, muster);
            EXPECT_LE(gezeigt.size(), 420u);
            EXPECT_EQ(gezeigt.find_first_not_of("-0123456789.,"), std::string::npos) << muster << " " << wert;
        }
        const std::string datum = text.substr(0, 10);
        if (datumgueltig(datum)) {
            EXPECT_EQ(datum.size(), 10u);
        }
        EXPECT_TRUE(musterpasst(text, "*"));
        musterpasst(text, zufallstext(z, zahl(z, 12)));
        const int64_t cent = static_cast<int64_t>(z());
        const Betragtext b = betragtextbilden(runde == 0 ? std::numeric_limits<int64_t>::min() : cent);
        EXPECT_EQ(b.text.find_first_not_of("0123456789.,"), std::string::npos) << b.text;
    });
    // Values at the ends of the range show as digits, never as "inf" or "nan".
    for (double wert : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e300, -1e-300})
        for (const char* muster : {"###,##0.00", "0.000", "0", ""}) {
            const std::string gezeigt = zahlformatieren(wert, muster);
            EXPECT_EQ(gezeigt.find_first_not_of("-0123456789.,"), std::string::npos) << muster << " " << gezeigt;
        }
}

TEST(Zufallseingaben, BilderAusDemBilderordner) {
    // Mutations of a good picture and random text: a picture or nothing, never more pixels than
    // its header allows.
    const std::string gut = "/* XPM */ static char* b[] = {\"3 2 2 1\", \"a c #FF0000\", \". c None\", \"a.a\", \".a.\"};";
    const auto gutezeilen = xpmzeilen(gut);
    ASSERT_TRUE(xpmdekodieren(std::vector<std::string_view>(gutezeilen.begin(), gutezeilen.end())).has_value());
    wiederholen(91, 3000, [&](std::mt19937_64& z, int runde) {
        std::string text = gut;
        if (runde % 3 == 0) {
            text = zufallstext(z, zahl(z, 200));
        } else {
            for (size_t n = zahl(z, 4); n > 0; --n) {
                const size_t stelle = zahl(z, text.size() - 1);
                if (zahl(z, 1) == 0) text[stelle] = static_cast<char>(z());
                else text.insert(stelle, zufallstext(z, zahl(z, 8)));
            }
        }
        const auto zeilen = xpmzeilen(text);
        const std::vector<std::string_view> sichten(zeilen.begin(), zeilen.end());
        if (auto bild = xpmdekodieren(sichten)) {
            EXPECT_EQ(bild->pixel.size(), static_cast<size_t>(bild->breite) * static_cast<size_t>(bild->hoehe));
        }
    });
}

// --- Files of a user folder ----------------------------------------------------------------------

class Zufallsdateien : public test::Speichertest {};

TEST_F(Zufallsdateien, SatzdateiBeliebigerLaenge) {
    wiederholen(51, 200, [&](std::mt19937_64& z, int) {
        const size_t satzlaenge = 1 + zahl(z, 40);
        const Bytes inhalt = zufallsbytes(z, zahl(z, 300));
        test::dateischreiben(datei("probe.dat"), alsstring(inhalt));
        // A file that is not whole records is refused with a message naming it.
        if (inhalt.size() % satzlaenge != 0) {
            try {
                Satzdatei d(datei("probe.dat"), satzlaenge);
                ADD_FAILURE() << "geöffnet";
            } catch (const Dateifehler& f) {
                EXPECT_NE(std::string(f.what()).find("probe.dat"), std::string::npos);
            }
            return;
        }
        Satzdatei d(datei("probe.dat"), satzlaenge);
        EXPECT_EQ(d.satzanzahl(), inhalt.size() / satzlaenge);
        for (size_t nummer = 1; nummer <= d.satzanzahl() + 2; ++nummer) {
            const auto satz = d.lesen(nummer);
            ASSERT_EQ(satz.size(), satzlaenge);
            if (nummer > d.satzanzahl())
                EXPECT_TRUE(std::all_of(satz.begin(), satz.end(), [](std::byte b) { return b == std::byte{0}; }));
            else
                EXPECT_TRUE(std::equal(satz.begin(), satz.end(), inhalt.begin() + static_cast<ptrdiff_t>((nummer - 1) * satzlaenge)));
        }
    });
}

TEST_F(Zufallsdateien, JournalNenntNurDateienDesOrdners) {
    // A file beside the user folder and its would-be new version: no journal may swap them.
    const fs::path draussen = ordner.pfad() / "opfer";
    test::dateischreiben(draussen, "alt");
    test::dateischreiben(fs::path(draussen.string() + neufassungsendung), "fremd");
    const std::string namen[] = {"../opfer", draussen.string(), "./../opfer", "..", ".", "G2011I.1/../../opfer"};
    wiederholen(61, 200, [&](std::mt19937_64& z, int runde) {
        std::string journal = runde < static_cast<int>(std::size(namen)) ? namen[runde] + "\n" : zufallstext(z, zahl(z, 200));
        test::dateischreiben(datei(journalname), journal);
        test::dateischreiben(datei("G2011I.1"), "eigen");
        test::dateischreiben(fs::path(draussen.string() + neufassungsendung), "fremd");
        // Lines that are not the journal's own are named, never carried out.
        antworten().zuruecksetzen();
        antworten().fehlerhook = nullptr;
        journalabschliessen(benutzerpfad());
        if (runde < static_cast<int>(std::size(namen))) {
            ASSERT_EQ(meldungen().size(), 1u) << journal;
            EXPECT_EQ(meldungen()[0].titel, "Unterbrochener Vorgang");
        }
        antworten().zuruecksetzen();
        antworten().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), "eigen") << journal;
        EXPECT_EQ(test::dateiinhalt(draussen), "alt") << journal;
        EXPECT_TRUE(fs::exists(fs::path(draussen.string() + neufassungsendung)));
        EXPECT_FALSE(fs::exists(datei(journalname)));
        EXPECT_TRUE(fs::is_directory(benutzerpfad()));
    });
}

TEST_F(Zufallsdateien, ParameterdateienUndRegisterMitZufallsinhalt) {
    registeranlegen();
    const char* namen[] = {"soldara11.vee", "sonderzahlung.vee", "Jasoza.vee", "atv.vee", "kipausch.vee"};
    wiederholen(71, 12, [&](std::mt19937_64& z, int) {
        alledateienschliessen();
        parameterdateienschliessen();
        jahresvorgabendatei.schliessen();
        for (const char* name : namen) test::dateischreiben(datei(name), alsstring(zufallsbytes(z, zahl(z, 40000))));
        const size_t registerlaenge = zahl(z, 3) == 0 ? zahl(z, 120 * benutzersatzlaenge + 50) : zahl(z, 130) * benutzersatzlaenge;
        test::dateischreiben(registerpfad(), alsstring(zufallsbytes(z, registerlaenge)));
        // Whatever the files hold, they open, are completed and load; damage is reported.
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        rechendienste.hinweiszeigen = [](const std::string& text, const std::string& titel) { meldungzeigen(text, titel); };
        for (int i = 0; i < 5; ++i) antworten().antworten(Antwort::ok);
        parameterdateienoeffnen();
        jahresvorgabenladen();
        rechendienste.hinweiszeigen = nullptr;
        for (const auto& m : meldungen()) EXPECT_EQ(m.titel, "Datei repariert");
        // A registry of broken length is refused naming it; one of whole records reads, whatever
        // its fields hold.
        if (registerlaenge % benutzersatzlaenge != 0) {
            EXPECT_THROW(registersatzlesen(1), Dateifehler);
        } else {
            for (int nummer : {1, 2, 57, 101, 102, 111, 120}) {
                datenpfadlesen(nummer);
                bereichspasswortpruefen(nummer, zufallstext(z, zahl(z, 40)));
            }
            tabellenschutzlesen();
            EXPECT_TRUE(tabellenschutz == 0 || tabellenschutz == -1);
            fenstertitel();
        }
        dialogskript().zuruecksetzen();
    });
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    parameterdateienschliessen();
    jahresvorgabendatei.schliessen();
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// Month and master records of any content, as a damaged or foreign file gives them, are loaded
// and computed by the running program: the loader's range repairs must leave nothing that makes
// the calculation index outside its tables. Month amounts stay within what the sheet takes.
class Zufallsfaelle : public test::Speichertest {
protected:
    void TearDown() override {
        formularezuruecksetzen();
        Speichertest::TearDown();
    }
};

TEST_F(Zufallsfaelle, MonatUndStammsatzBeliebigenInhalts) {
    formularezuruecksetzen();
    fs::remove_all(benutzerpfad());
    benutzerordner.clear();
    datenpfad.clear();
    // The steps the program's entry point registers, and pay tables of random amounts.
    jahresvorgabendiensteanmelden();
    steuerschrittregistrieren();
    svschritteregistrieren();
    std::mt19937_64 tabellenzufall(80);
    fs::create_directories(ordner.pfad() / "Tarife");
    for (int m = 1; m <= 12; ++m) {
        Satzdatei tabelle(ordner.pfad() / "Tarife" / ("2011" + std::to_string(m) + ".ttt"), tarifsatzlaenge);
        for (size_t nummer = 1; nummer <= 12 * tarifgebietsaetze; ++nummer) {
            Tarifsatz satz;
            for (int32_t& betrag : satz.betraege)
                betrag = static_cast<int32_t>(tabellenzufall() % (2 * tarifbetraghoechstwert - 1)) - tarifbetraghoechstwert + 1;
            tabelle.schreiben(nummer, tarifsatzkodieren(satz));
        }
    }
    // One table with an amount no pay table holds: reported, and read as 0.
    Satzdatei(ordner.pfad() / "Tarife" / "20113.ttt", tarifsatzlaenge)
        .schreiben(7, tarifsatzkodieren(Tarifsatz{{2'000'000'000, -2'000'000'000}}));
    dialogskript().fehlerhook = nullptr;
    for (int i = 0; i < 8; ++i) antworten().antworten(Antwort::ok, "20113.ttt");
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    ASSERT_FALSE(meldungen().empty());
    EXPECT_EQ(meldungen().front().titel, "Tariftabelle beschädigt");
    EXPECT_NE(meldungen().front().text.find("Satz 7"), std::string::npos);
    EXPECT_EQ(tarifsatzlesen(2, 7), Tarifsatz{});

    wiederholen(81, 150, [&](std::mt19937_64& z, int runde) {
        const int monat = 1 + static_cast<int>(zahl(z, 11));
        Bytes monatsroh = zufallsbytes(z, monatssatzlaenge);
        Bytes stammroh = zufallsbytes(z, stammsatzlaenge);
        // Half the rounds keep a plausible record and disturb single fields only.
        if (runde % 2 == 0) {
            const auto vorlage = monatssatzkodieren(Monatssatz{});
            std::copy(vorlage.begin(), vorlage.end(), monatsroh.begin());
            for (int i = 0; i < 6; ++i) monatsroh[zahl(z, monatssatzlaenge - 1)] = std::byte(static_cast<unsigned char>(z()));
        }
        // Amounts as the sheet takes them (up to a million euros a line); everything else, options,
        // markers, dates and switches, as random as the bytes come.
        Monatssatz monatssatzroh = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(monatsroh.data(), monatssatzlaenge));
        auto eingrenzen = [](auto& feld) {
            for (auto& wert : feld) wert %= 100'000'000;
        };
        eingrenzen(monatssatzroh.zeilen);
        eingrenzen(monatssatzroh.teilzeitbetraege);
        eingrenzen(monatssatzroh.monatsbetraege);
        eingrenzen(monatssatzroh.arbeitgeberblock);
        // Hours and days (up to 200, scaled by 100000) and the pay-table factor (up to 200 %), as
        // the sheet's fields clamp them.
        for (size_t z = 0; z <= 3; ++z) monatssatzroh.zeilen[z] %= 20'000'001;
        monatssatzroh.zeilen[51] %= 20'001;
        monatsdateien[static_cast<size_t>(monat - 1)].schreiben(1, monatssatzkodieren(monatssatzroh));
        jahresdatei.schreiben(1, stammroh);
        monatsnummer = monat;
        fallnummer = 1;
        dialogskript().zuruecksetzen();
        for (int i = 0; i < 8; ++i) antworten().antworten(Antwort::ok);
        fallmonatladen();
        aenderungscode = 0;
        monatberechnen();
    });
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
}

}  // namespace
}  // namespace soldara
