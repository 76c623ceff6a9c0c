// A folder of fifty cases under crashes and failing disks. After a crash at any file call and the
// next start, and after any failing write, rename or flush, the case files hold the old or the new
// state as a whole: no case half changed, lost or doubled. Damaged files found at start-up or at a
// year switch are named, and nothing else is touched.
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <optional>
#include <random>

#include "platform/fenster.h"
#include "speicherfixture.h"
#include "storage/benutzerregister.h"
#include "storage/ersetzungsjournal.h"
#include "storage/ordnerstempel.h"
#include "storage/fallbestand.h"
#include "storage/jahresabschluss.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"
#include "storage/satzjournal.h"
#include "storage/satzjournalgrund.h"
#include "storage/tresor.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Relative path to content: the state of the case files a check compares.
using Stand = std::map<std::string, std::string>;

constexpr int faelle = 50;  // and the spare behind them
constexpr int saetze = faelle + 1;

// Companion files with their record length and number of records: some shorter than the cases,
// some longer (the year-less ones serve every year).
struct Begleiter {
    const char* name;
    size_t laenge;
    int anzahl;
};
constexpr Begleiter begleiter[] = {{"bda.", 730, 30},         {"jda.", 1292, saetze},   {"ZuschlägeA.", 1010, saetze},
                                   {"ZuschlägeB.", 1010, 20}, {"Urlaub.", 889, saetze}, {"SV.", 624, 60}};
constexpr Begleiter ohnejahr[] = {{"SundE.ttt", 75, 70}, {"EDZ.ttt", 819, 60}, {"BesÜG.ttt", 95, saetze}};

// The companion files whose records hold a window's dates and texts, checked at the start.
bool eingabendatei(const std::string& name) { return name.starts_with("SV.") || name.starts_with("bda."); }

// The whole file in one read (a character-wise read is slow under the sanitizers).
std::string schnelllesen(const fs::path& pfad) {
    std::string inhalt(fs::file_size(pfad), '\0');
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return "?";
    size_t gelesen = std::fread(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
    inhalt.resize(gelesen);
    return inhalt;
}

// Calls on objects only an operation's preparation sees: new and working versions, the old files'
// second names, temporary files, a backup generation still being copied, the safety copy. A
// crash or a failure there leaves what the start discards, so a sample of them suffices; every
// other changing call is tried.
bool vorbereitend(const fs::path& pfad) {
    const std::string p = pfad.generic_string();
    return p.ends_with(neufassungsendung) || p.ends_with(altfassungsendung) || p.find(".neu.") != std::string::npos ||
           p.find("/Backup.neu") != std::string::npos || p.find(std::string("/") + sicherheitskopie) != std::string::npos;
}

// Which calls are tried. Calls come in phases (the new version of every file, a second name for
// every old file, every rename into place ...) whose states differ only in how far the phase got.
// Calls are grouped by kind and by object (real files; preparing objects; record writes into new
// and working versions); a new phase begins where the group of calls on real files changes. In
// each phase the first five calls of a group are tried (the first is the state the phase before
// left complete) and then every tenth, of record writes into new and working versions every
// `arbeit`-th (a recalculation writes each month of each case).
class Stichprobe {
public:
    explicit Stichprobe(int arbeit) : arbeitsstichprobe_(arbeit) {}
    bool nehmen(Dateiaufruf art, const fs::path& pfad) {
        const bool vorbereitung = vorbereitend(pfad);
        const bool arbeit = art == Dateiaufruf::schreiben && pfad.generic_string().ends_with(neufassungsendung);
        const int gruppe = static_cast<int>(art) * 4 + (vorbereitung ? 1 : 0) + (arbeit ? 2 : 0);
        if (!vorbereitung && gruppe != phase_) {
            phase_ = gruppe;
            imphase_.clear();
        }
        const int n = imphase_[gruppe]++;
        return n < 5 || n % (arbeit ? arbeitsstichprobe_ : 10) == 0;
    }

private:
    int arbeitsstichprobe_;
    int phase_ = -1;
    std::map<int, int> imphase_;
};

// A crash right after opening an existing file leaves the state before it.
bool aendert(Dateiaufruf art, const fs::path& pfad) {
    std::error_code ec;
    return test::aendernderaufruf(art) && !(art == Dateiaufruf::oeffnen && fs::exists(pfad, ec));
}

// What an operation's check counted: the fault points tried and the file calls of one run.
struct Bilanz {
    int stellen = 0;
    int aufrufe = 0;
    int nachdemtausch = 0;  // failures after the swap (the settings saved behind it): new state, with a message
};

void bilanzmelden(const std::string& was, const std::string& vorgang, const Bilanz& b) {
    std::printf("[ Fehlerstellen ] %s %s: %d Stellen von %d Dateiaufrufen%s\n", was.c_str(), vorgang.c_str(), b.stellen,
                b.aufrufe, b.nachdemtausch ? (", " + std::to_string(b.nachdemtausch) + " nach dem Tausch").c_str() : "");
}

class Ausfall : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        // Thousands of folder copies: in memory where the machine offers it.
        std::error_code ec;
        if (fs::is_directory("/dev/shm", ec)) {
            std::string muster = "/dev/shm/soldara-ausfall-XXXXXX";
            if (::mkdtemp(muster.data())) {
                schnell = muster;
                datenpfad = programmpfad = schnell.string() + "/";
                fs::create_directories(benutzerpfad());
            }
        }
        speicherdiensteverbinden();
        aufbauen();
    }
    void TearDown() override {
        stoerung.aus();
        benutzerordner = "User001";
        formularezuruecksetzen();
        Speichertest::TearDown();
        if (!schnell.empty()) fs::remove_all(schnell);
    }
    fs::path schnell;

    // --- The folder -----------------------------------------------------------------------------

    static std::string name(int fall) {
        // Scrambled, so that sorting moves nearly every case.
        return std::string(1, static_cast<char>('A' + (fall * 7) % 26)) + static_cast<char>('a' + (fall * 11) % 26) +
               " Fall " + std::to_string(fall);
    }

    void aufbauen() {
        ordneroeffnen(2011);
        alledateienschliessen();
        auto grundmonat = Satzdatei(datei("G2011I.1"), monatssatzlaenge).lesen(1);
        auto grundjahr = Satzdatei(datei("G2011I.13"), stammsatzlaenge).lesen(1);
        for (int jahr : {2010, 2011}) {
            for (int ebene = 0; ebene <= 2; ++ebene) {
                for (int m = 1; m <= 12; ++m) {
                    std::string inhalt;
                    for (int fall = 1; fall <= saetze; ++fall) {
                        auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(grundmonat.data(), monatssatzlaenge));
                        char merkmal[32];
                        std::snprintf(merkmal, sizeof merkmal, "F%02d E%d M%02d %d", fall, ebene, m, jahr % 100);
                        s.reserve = merkmal;
                        s.zeilen[7] = fall * 1000 + ebene * 100 + m;
                        auto roh = monatssatzkodieren(s);
                        inhalt.append(reinterpret_cast<const char*>(roh.data()), roh.size());
                    }
                    test::dateischreiben(datei(falldateiname(jahr, ebene, m)), inhalt);
                }
                std::string inhalt;
                for (int fall = 1; fall <= saetze; ++fall) {
                    auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(grundjahr.data(), stammsatzlaenge));
                    st.fallname = fall == saetze ? leerfallname(fall) : name(fall);
                    st.personalnummer = std::to_string(2000000 + fall * 10 + ebene);
                    st.geburtsdatum = "01.02.1970";
                    st.bemerkungjahr = "Jahr " + std::to_string(jahr) + " Ebene " + std::to_string(ebene);
                    auto roh = stammsatzkodieren(st);
                    inhalt.append(reinterpret_cast<const char*>(roh.data()), roh.size());
                }
                test::dateischreiben(datei(falldateiname(jahr, ebene, 13)), inhalt);
            }
            for (const Begleiter& b : begleiter) begleiterschreiben(b.name + jahresendung(jahr), b.laenge, b.anzahl);
        }
        for (const Begleiter& b : ohnejahr) begleiterschreiben(b.name, b.laenge, b.anzahl);
        zustandladen();
        einstellungenspeichern();
    }

    void begleiterschreiben(const std::string& dateiname, size_t laenge, int anzahl) {
        // The status and seniority windows store dates and texts, which their files are checked
        // for: digits there, any byte elsewhere.
        const bool eingaben = eingabendatei(dateiname);
        std::string inhalt;
        for (int fall = 1; fall <= anzahl; ++fall)
            for (size_t i = 0; i < laenge; ++i) {
                const size_t wert = fall * 31 + dateiname.size() + i % 7;
                inhalt.push_back(static_cast<char>(eingaben ? '0' + wert % 10 : wert % 251 + 1));
            }
        test::dateischreiben(datei(dateiname), inhalt);
    }

    // The month and year files of a level with `anzahl` cases, the fifty repeated, and the spare.
    void ebenevervielfachen(int jahr, int ebene, int anzahl) {
        alledateienschliessen();
        for (int m = 1; m <= 13; ++m) {
            const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            const fs::path pfad = datei(falldateiname(jahr, ebene, m));
            const std::string alt = schnelllesen(pfad);
            std::string neu;
            for (int fall = 1; fall <= anzahl; ++fall) neu += alt.substr(static_cast<size_t>((fall - 1) % faelle) * laenge, laenge);
            neu += alt.substr(static_cast<size_t>(faelle) * laenge, laenge);
            test::dateischreiben(pfad, neu);
        }
    }

    // The working state of a start in 2011, level INFO, case 1.
    void zustandladen() {
        alledateienschliessen();
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        monatsnummer = 1;
        fallnummer = 1;
        fallnummereingabe = 1;
        befehlscode = 0;
        folgemonate = false;
        arbeitsdateienoeffnen();
        jahresvorgabenladen();
        vorlagefallladen();
        fallanzahl = fallanzahlermitteln();
        fallnamenladen();
        fallmonatladen();
    }

    // The files of the folder, the generations' with `generationen`; not the settings and the
    // yearly parameters, which operations write beside the cases, nor the folder's lock file or the
    // safety copy.
    Stand standlesen(bool generationen) const {
        Stand s;
        fs::path wurzel = benutzerpfad();
        for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
            fs::path relativ = fs::relative(it->path(), wurzel);
            std::string r = relativ.generic_string();
            if (it->is_directory()) {
                if (r == sicherheitskopie || (!generationen && r.rfind("Backup", 0) == 0)) it.disable_recursion_pending();
                else s[r + "/"] = "";
                continue;
            }
            std::string n = relativ.filename().string();
            bool oben = !relativ.has_parent_path();
            // The folder's stamp is bookkeeping beside the cases: the start gives a folder without one a stamp.
            if (oben && (n == "soldara11.dim" || n == sperrdateiname || n == ordnerstempelname || n.ends_with(".vee"))) continue;
            // A wiped record journal, kept for the next click to write over, holds nothing.
            if (oben && n == satzjournalname && satzjournale::journalentwertet(it->path())) continue;
            s[r] = schnelllesen(it->path());
        }
        return s;
    }

    static std::string unterschied(const Stand& ist, const Stand& soll) {
        std::string text;
        for (const auto& [n, inhalt] : ist)
            if (!soll.count(n)) text += " +" + n;
            else if (soll.at(n) != inhalt) text += " ~" + n;
        for (const auto& [n, inhalt] : soll)
            if (!ist.count(n)) text += " -" + n;
        return text.substr(0, 400);
    }

    fs::path ablage(const std::string& name) const { return fs::path(datenpfad) / name; }

    void ordnerkopieren(const fs::path& von, const fs::path& nach) {
        fs::remove_all(nach);
        fs::copy(von, nach, fs::copy_options::recursive);
    }

    // --- Crashes --------------------------------------------------------------------------------

    // Runs `vorgang` once and copies the folder before the calls that change the disk (all of them
    // but a sample of the preparing ones): each copy is what a crash after the calls before it
    // leaves. Each copy then goes through the start's recovery and must hold the old or the new
    // state, whole.
    Bilanz absturzpruefen(const std::string& vorgangsname, const std::function<void()>& vorgang, bool generationen,
                          int arbeitsstichprobe) {
        const Stand vorher = standlesen(generationen);
        const fs::path abbrueche = ablage("Abbrueche");
        fs::create_directories(abbrueche);
        int stellen = 0;
        Stichprobe stichprobe(arbeitsstichprobe);
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            if (!aendert(art, pfad) || !stichprobe.nehmen(art, pfad)) return;
            // The generations only where the operation works on them.
            fs::copy(benutzerpfad(), abbrueche / std::to_string(stellen++),
                     generationen ? fs::copy_options::recursive : fs::copy_options::none);
        };
        stoerung.aufrufe = 0;
        stoerung.zaehlen();
        dialogskript().fehlerhook = nullptr;
        vorgang();
        stoerung.aus();
        // And right after the last call: an operation whose last call is its commit (the removal
        // of a journal of old bytes) leaves the new state only there.
        fs::copy(benutzerpfad(), abbrueche / std::to_string(stellen++), generationen ? fs::copy_options::recursive : fs::copy_options::none);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        const Stand nachher = standlesen(generationen);
        EXPECT_NE(vorher, nachher) << vorgangsname << " hat nichts verändert";
        alledateienschliessen();
        const std::string bisher = benutzerordner;
        int alt = 0, neu = 0;
        for (int i = 0; i < stellen; ++i) {
            benutzerordner = (fs::path("Abbrueche") / std::to_string(i)).string();
            // The next start: the journal's swap and the backup rotation are finished or undone.
            journalabschliessen(benutzerpfad());
            tresorabschliessen(benutzerpfad());
            Stand s = standlesen(generationen);
            if (s == vorher) ++alt;
            else if (s == nachher) ++neu;
            else ADD_FAILURE() << vorgangsname << ": Absturz an Stelle " << i << " hinterlässt eine Mischung: "
                               << unterschied(s, vorher) << " | gegen neu:" << unterschied(s, nachher);
            fs::remove_all(benutzerpfad());
        }
        benutzerordner = bisher;
        EXPECT_GT(alt, 0) << vorgangsname;
        EXPECT_GT(neu, 0) << vorgangsname;
        Bilanz b{stellen, stoerung.aufrufe, 0};
        bilanzmelden("Absturz", vorgangsname, b);
        return b;
    }

    // --- Failing calls --------------------------------------------------------------------------

    // Runs `vorgang` once to count the calls of the kinds `passt` accepts, then once per call (a
    // sample of the preparing ones) on a fresh copy of the folder with that call failing. Each run must show a "Dateifehler" box, report no success, leave the old
    // state, and hold the case list as the disk has it.
    Bilanz fehlerpruefen(const std::string& vorgangsname, const std::function<bool()>& vorgang,
                         const std::function<bool(Dateiaufruf)>& passt, bool generationen, int arbeitsstichprobe) {
        const fs::path vorlage = ablage("Vorlage");
        alledateienschliessen();
        ordnerkopieren(benutzerpfad(), vorlage);
        zustandladen();
        const Stand vorher = standlesen(generationen);
        std::vector<bool> versuchen;
        Stichprobe stichprobe(arbeitsstichprobe);
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            if (passt(art)) versuchen.push_back(stichprobe.nehmen(art, pfad));
        };
        stoerung.aufrufe = 0;
        stoerung.zaehlen();
        dialogskript().fehlerhook = nullptr;
        EXPECT_TRUE(vorgang()) << vorgangsname;
        stoerung.aus();
        const int aufrufe = stoerung.aufrufe;
        const Stand nachher = standlesen(generationen);
        Bilanz b{0, aufrufe, 0};
        for (size_t k = 1; k <= versuchen.size(); ++k) {
            if (!versuchen[k - 1]) continue;
            ++b.stellen;
            alledateienschliessen();
            ordnerkopieren(vorlage, benutzerpfad());
            zustandladen();
            dialogskript().zuruecksetzen();
            stoerung.fehlerbei(passt, static_cast<int>(k));
            bool erfolg = vorgang();
            stoerung.aus();
            bool gemeldet = false, abgeschlossen = false, wahr = false;
            for (const auto& m : meldungen()) {
                gemeldet = gemeldet || m.titel == "Dateifehler";
                abgeschlossen = abgeschlossen || m.titel == "Vorgang abgeschlossen";
                // The user reads what failed, on which file: not a guess nor a general word.
                wahr = wahr || m.text.find(stoerung.fehlertext) != std::string::npos;
            }
            Stand s = standlesen(generationen);
            // What a failed tidying leaves (the journal, second names of old files, a backup being
            // rotated) the next start removes: the state it sees is the one that counts.
            const bool journalblieb = s.contains(journalname);
            Stand naechsterstart = s;
            if (s != vorher && s != nachher) {
                alledateienschliessen();
                journalabschliessen(benutzerpfad());
                tresorabschliessen(benutzerpfad());
                naechsterstart = standlesen(generationen);
            }
            if (naechsterstart == nachher && s != vorher) {
                // A step after the swap failed: the operation is done, and the user must not be
                // told otherwise, or he repeats it.
                ++b.nachdemtausch;
                EXPECT_TRUE(erfolg && !gemeldet)
                    << vorgangsname << ": Fehler bei Aufruf " << k << " (" << stoerung.fehlerpfad << ") nach dem Tausch als Fehlschlag gemeldet";
                EXPECT_TRUE(abgeschlossen || !journalblieb) << vorgangsname << ": Journal blieb ohne Meldung";
            } else {
                EXPECT_TRUE(gemeldet) << vorgangsname << ": Fehler bei Aufruf " << k << " (" << stoerung.fehlerpfad << ") ohne Meldung";
                EXPECT_TRUE(!gemeldet || wahr) << vorgangsname << ": Fehler bei Aufruf " << k << " nicht beim Namen genannt: " << stoerung.fehlertext;
                EXPECT_FALSE(erfolg) << vorgangsname << ": Fehler bei Aufruf " << k << " (" << stoerung.fehlerpfad << ") als Erfolg gemeldet";
                EXPECT_TRUE(s == vorher) << vorgangsname << ": Fehler bei Aufruf " << k << " (" << stoerung.fehlerpfad << "):" << unterschied(s, vorher);
            }
            // The case list in memory is the one on disk.
            if (monatsdateien[0].offen()) {
                EXPECT_EQ(fallanzahl, std::max(1, laengstemonatsdatei())) << vorgangsname << " " << k;
            }
        }
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        alledateienschliessen();
        ordnerkopieren(vorlage, benutzerpfad());
        zustandladen();
        bilanzmelden("Fehler", vorgangsname, b);
        return b;
    }

    // fehlerpruefen with each kind of call that changes the disk failing in turn.
    void jedenfehlerpruefen(const std::string& vorgangsname, const std::function<bool()>& vorgang, bool generationen,
                            int arbeitsstichprobe) {
        auto schreiben = [](Dateiaufruf a) { return a == Dateiaufruf::schreiben || a == Dateiaufruf::kopieren; };
        fehlerpruefen(vorgangsname + " (Schreiben)", vorgang, schreiben, generationen, arbeitsstichprobe);
        // Opening (and so creating) a file, making a folder and flushing a folder's entries fail as
        // well: a folder flush that fails before the journal is down must stop the swap.
        struct Art {
            const char* name;
            Dateiaufruf art;
        };
        for (const Art a : {Art{"Umbenennen", Dateiaufruf::umbenennen}, Art{"Sichern", Dateiaufruf::sichern},
                            Art{"Löschen", Dateiaufruf::loeschen}, Art{"Öffnen", Dateiaufruf::oeffnen},
                            Art{"Ordner anlegen", Dateiaufruf::ordneranlegen}, Art{"Ordner sichern", Dateiaufruf::ordnersichern}})
            fehlerpruefen(vorgangsname + " (" + a.name + ")", vorgang, [&](Dateiaufruf x) { return x == a.art; }, generationen,
                          arbeitsstichprobe);
    }

    test::Dateistoerung stoerung;
};

// A "Dateifehler" box tells whether a void operation failed.
bool ohnefehlermeldung(const std::function<void()>& vorgang) {
    size_t vorher = dialogskript().protokoll().size();
    vorgang();
    const auto& p = dialogskript().protokoll();
    for (size_t i = vorher; i < p.size(); ++i)
        if (p[i].titel == "Dateifehler") return false;
    return true;
}

struct Vorgang {
    const char* name;
    bool generationen;
    int arbeitsstichprobe;  // every how many-th record write into working versions is tried
    std::function<void(Ausfall&)> vorbereiten;
    std::function<bool()> ausfuehren;
};

void generationenanlegen() {
    for (int i = 0; i < 3; ++i) {
        test::dateischreiben(benutzerpfad() / "Urlaub.011", std::string(889 * 3, static_cast<char>('a' + i)));
        tresoraktivieren();
    }
}

const std::vector<Vorgang>& vorgaenge() {
    static const std::vector<Vorgang> liste = {
        {"Sortieren", false, 10, nullptr, [] { return ohnefehlermeldung(faellesortieren); }},
        {"Löschen", false, 10, nullptr, [] { return ohnefehlermeldung([] { fallloeschen(7); }); }},
        {"Verschieben", false, 10, nullptr, [] { return ohnefehlermeldung([] { fallnachobenverschieben(10); }); }},
        {"Anlegen", false, 100, nullptr,
         [] {
             return ohnefehlermeldung([] {
                 fallnummereingabe = saetze + 1;
                 fallwechseln();
             });
         }},
        {"Kopieren", false, 10, nullptr,
         [] {
             fallnummer = 5;
             dialogskript().antworten(Antwort::ja, "bereits Daten");
             return ohnefehlermeldung(infonachplankopieren);
         }},
        {"Sichern", true, 10, [](Ausfall&) { generationenanlegen(); }, [] { return ohnefehlermeldung(tresoraktivieren); }},
        {"Zurückladen", false, 10,
         [](Ausfall&) {
             generationenanlegen();
             test::dateischreiben(benutzerpfad() / "SV.012", std::string(624, 's'));  // begun after the backup
         },
         [] { return sicherungzurueckladen(2); }},
        {"Jahresübertrag", false, 100, nullptr,
         [] {
             befehlscode = 1;
             dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
             return jahrfortschreiben(2010);
         }},
        {"Neuberechnen", false, 100, nullptr,
         [] {
             dialogskript().antworten(Antwort::ok, "Neuberechnen");
             return ohnefehlermeldung(allefaelleneuberechnen);
         }},
    };
    return liste;
}

class Absturz : public Ausfall, public ::testing::WithParamInterface<size_t> {};

TEST_P(Absturz, JederFallAltOderNeu) {
    const Vorgang& v = vorgaenge()[GetParam()];
    if (v.vorbereiten) v.vorbereiten(*this);
    zustandladen();
    absturzpruefen(v.name, [&] { v.ausfuehren(); }, v.generationen, v.arbeitsstichprobe);
}

class Fehlschlag : public Ausfall, public ::testing::WithParamInterface<size_t> {};

TEST_P(Fehlschlag, MeldungUndAlterStand) {
    const Vorgang& v = vorgaenge()[GetParam()];
    if (v.vorbereiten) v.vorbereiten(*this);
    zustandladen();
    jedenfehlerpruefen(v.name, v.ausfuehren, v.generationen, v.arbeitsstichprobe);
}

TEST_P(Fehlschlag, SchreibgeschuetzterOrdner) {
    const Vorgang& v = vorgaenge()[GetParam()];
    if (v.vorbereiten) v.vorbereiten(*this);
    zustandladen();
    const Stand vorher = standlesen(v.generationen);
    dialogskript().fehlerhook = nullptr;
    stoerung.schreibgeschuetzt();
    EXPECT_FALSE(v.ausfuehren()) << v.name;
    stoerung.aus();
    bool gemeldet = false;
    for (const auto& m : meldungen()) gemeldet = gemeldet || (m.titel == "Dateifehler" && m.text.find("Schreibgeschützt") != std::string::npos);
    EXPECT_TRUE(gemeldet) << v.name;
    EXPECT_EQ(standlesen(v.generationen), vorher) << v.name;
    dialogskript().zuruecksetzen();
}

std::string vorgangsname(const ::testing::TestParamInfo<size_t>& info) {
    const char* namen[] = {"Sortieren", "Loeschen", "Verschieben", "Anlegen", "Kopieren", "Sichern", "Zurueckladen", "Jahresuebertrag", "Neuberechnen"};
    return namen[info.param];
}

INSTANTIATE_TEST_SUITE_P(Vorgaenge, Absturz, ::testing::Range<size_t>(0, 9), vorgangsname);
INSTANTIATE_TEST_SUITE_P(Vorgaenge, Fehlschlag, ::testing::Range<size_t>(0, 9), vorgangsname);

// Recalculating a level of more cases than one block holds: each working file is written once,
// front to back, a block of cases at a time (not copied and then written record by record), and a
// crash at any of those writes or at any later changing call leaves, after the next start, the
// old or the new state byte for byte.
TEST_F(Ausfall, NeuberechnenInBloeckenAltOderNeu) {
    constexpr int mehrfaelle = 600;  // two full blocks of 256 cases and a part, the spare in it
    ebenevervielfachen(2011, 0, mehrfaelle);
    zustandladen();
    ASSERT_EQ(fallanzahl, mehrfaelle + 1);
    auto neuberechnen = [] {
        dialogskript().antworten(Antwort::ok, "Neuberechnen");
        EXPECT_TRUE(ohnefehlermeldung(allefaelleneuberechnen));
    };
    const Bilanz b = absturzpruefen("Neuberechnen in Blöcken", neuberechnen, false, 1);
    EXPECT_GT(b.stellen, 13);

    // Once more on the recalculated files: the writes into each working version are its length,
    // set first, and its three blocks.
    std::map<std::string, int> schreibvorgaenge;
    bool kopiert = false;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.generic_string().ends_with(neufassungsendung))
            ++schreibvorgaenge[pfad.filename().string()];
        kopiert = kopiert || art == Dateiaufruf::kopieren;
    };
    stoerung.zaehlen();
    neuberechnen();
    stoerung.aus();
    EXPECT_FALSE(kopiert);
    EXPECT_EQ(schreibvorgaenge.size(), 13u);
    for (const auto& [name, anzahl] : schreibvorgaenge) EXPECT_LE(anzahl, 4) << name;
}

// A recalculation that changes a few records of a few files writes those files anew and no other.
// A crash at any call, and any call failing, leaves every file old or new, and all of them
// together: the folder before or after, never a file of each.
TEST_F(Ausfall, NeuberechnenEinzelnerGeaenderterSaetzeAltOderNeu) {
    static constexpr int mehrfaelle = 300;  // more than one block of 256 cases
    ebenevervielfachen(2011, 0, mehrfaelle);
    zustandladen();
    auto neuberechnen = [] {
        dialogskript().antworten(Antwort::ok, "Neuberechnen");
        return ohnefehlermeldung(allefaelleneuberechnen);
    };
    ASSERT_TRUE(neuberechnen());
    // A computed amount falsified behind the program's back, in a case of April's second block and
    // in September's last case: the recalculation computes it anew, and changes nothing else.
    auto verfaelschen = [this] {
        alledateienschliessen();
        for (auto [monat, fall] : {std::pair{4, 280}, {9, mehrfaelle}}) {
            Satzdatei monatsdatei(datei(falldateiname(2011, 0, monat)), monatssatzlaenge);
            auto roh = monatsdatei.lesen(static_cast<size_t>(fall));
            auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), monatssatzlaenge));
            s.zeilen[33] += 100;  // the wage tax
            monatsdatei.schreiben(static_cast<size_t>(fall), monatssatzkodieren(s));
        }
    };
    verfaelschen();
    zustandladen();
    const Stand vorher = standlesen(false);
    absturzpruefen("Neuberechnen einzelner Sätze", [&] { EXPECT_TRUE(neuberechnen()); }, false, 1);
    EXPECT_EQ(unterschied(standlesen(false), vorher), " ~G2011I.4 ~G2011I.9");
    verfaelschen();
    zustandladen();
    jedenfehlerpruefen("Neuberechnen einzelner Sätze", neuberechnen, false, 1);

    // Once more, whole: only the two files are replaced (a new inode), the others not even written.
    auto kennungen = [this] {
        std::map<std::string, std::pair<ino_t, int64_t>> k;
        for (int m = 1; m <= 13; ++m) {
            struct stat st {};
            ::stat(datei(falldateiname(2011, 0, m)).c_str(), &st);
            k[falldateiname(2011, 0, m)] = {st.st_ino, int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
        }
        return k;
    };
    const auto vorherkennungen = kennungen();
    ASSERT_TRUE(neuberechnen());
    const auto nachherkennungen = kennungen();
    std::vector<std::string> ersetzt;
    for (const auto& [name, kennung] : nachherkennungen)
        if (kennung != vorherkennungen.at(name)) ersetzt.push_back(name);
    EXPECT_EQ(ersetzt, (std::vector<std::string>{"G2011I.4", "G2011I.9"}));
}

// The year roll-over of more cases than one block holds, on all three levels: each new year's file
// is written a block of cases at a time, January and the year file too, whose records are carried
// before the cases are computed; a crash at any sampled changing call leaves, after the next start,
// the old or the new state byte for byte.
TEST_F(Ausfall, JahresuebertragInBloeckenAltOderNeu) {
    constexpr int mehrfaelle = 150;  // two full blocks of 64 cases and a part, the spare in it
    for (int ebene = 0; ebene <= 2; ++ebene) ebenevervielfachen(2010, ebene, mehrfaelle);
    zustandladen();
    auto uebertragen = [] {
        befehlscode = 1;
        dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
        EXPECT_TRUE(jahrfortschreiben(2010));
    };
    const Bilanz b = absturzpruefen("Jahresübertrag in Blöcken", uebertragen, false, 1);
    EXPECT_GT(b.stellen, 39);

    // Once more onto the carried year: the writes into each working version are its length and
    // its blocks, not one per carried or computed case.
    std::map<std::string, int> schreibvorgaenge;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.generic_string().ends_with(neufassungsendung))
            ++schreibvorgaenge[pfad.filename().string()];
    };
    stoerung.zaehlen();
    uebertragen();
    stoerung.aus();
    EXPECT_EQ(schreibvorgaenge.size(), 39u);
    for (const auto& [name, anzahl] : schreibvorgaenge) EXPECT_LE(anzahl, 5) << name;
}

// The roll-over offers to recalculate every case of the new year. A failure at any call of that
// recalculation leaves the roll-over complete: the answer is true, no box says "Dateifehler", and
// the next start finds the rolled-over year, recalculated or not, never a mixture; where the
// recalculation is not complete, a box names the failed call and says what is done.
TEST_F(Ausfall, NeuberechnenNachJahresuebertragSagtWasFertigIst) {
    const fs::path vorlage = ablage("Vorlage");
    alledateienschliessen();
    ordnerkopieren(benutzerpfad(), vorlage);
    dialogskript().fehlerhook = nullptr;
    auto neustand = [&] {
        alledateienschliessen();
        ordnerkopieren(vorlage, benutzerpfad());
        zustandladen();
        dialogskript().zuruecksetzen();
    };
    auto uebertragen = [](Antwort neuberechnen) {
        befehlscode = 1;
        dialogskript().antworten(neuberechnen, "Neuberechnen");
        return jahrfortschreiben(2010);
    };
    auto lauf = [&](Antwort neuberechnen) {
        neustand();
        stoerung.aufrufe = 0;
        stoerung.beiaufruf = nullptr;
        stoerung.zaehlen();
        EXPECT_TRUE(uebertragen(neuberechnen));
        stoerung.aus();
        return std::pair(stoerung.aufrufe, standlesen(false));
    };
    const auto nuruebertrag = lauf(Antwort::abbrechen);
    const int uebertragsaufrufe = nuruebertrag.first;
    const Stand& uebertragen_ = nuruebertrag.second;
    // The calls behind the roll-over's are the recalculation's; a sample of them is tried.
    std::vector<int> proben;
    Stichprobe stichprobe(100);
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        if (stoerung.aufrufe > uebertragsaufrufe && stichprobe.nehmen(art, pfad)) proben.push_back(stoerung.aufrufe);
    };
    neustand();
    stoerung.aufrufe = 0;
    stoerung.zaehlen();
    ASSERT_TRUE(uebertragen(Antwort::ok));
    stoerung.aus();
    const Stand neuberechnet = standlesen(false);
    int stellen = 0;
    for (const int k : proben) {
        ++stellen;
        neustand();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        const bool erfolg = uebertragen(Antwort::ok);
        stoerung.aus();
        bool dateifehler = false, abgeschlossen = false;
        for (const auto& m : meldungen()) {
            dateifehler = dateifehler || m.titel == "Dateifehler";
            abgeschlossen = abgeschlossen || (m.text.find("abgeschlossen") != std::string::npos &&
                                              m.text.find(stoerung.fehlertext) != std::string::npos);
        }
        EXPECT_TRUE(erfolg) << "Aufruf " << k << " (" << stoerung.fehlerpfad << ")";
        EXPECT_FALSE(dateifehler) << "Aufruf " << k << " (" << stoerung.fehlerpfad << ") als Fehlschlag gemeldet";
        alledateienschliessen();
        journalabschliessen(benutzerpfad());
        const Stand s = standlesen(false);
        EXPECT_TRUE(s == uebertragen_ || s == neuberechnet)
            << "Aufruf " << k << " (" << stoerung.fehlerpfad << "):" << unterschied(s, neuberechnet);
        // Silence only where nothing is missing (a second name of an old file left for the next
        // start to remove).
        EXPECT_TRUE(abgeschlossen || s == neuberechnet)
            << "Aufruf " << k << " (" << stoerung.fehlerpfad << ") ohne Meldung, was fertig ist";
    }
    EXPECT_GT(stellen, 10);
    std::printf("[ Fehlerstellen ] Neuberechnen nach dem Jahresübertrag: %d Stellen\n", stellen);
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    alledateienschliessen();
    ordnerkopieren(vorlage, benutzerpfad());
}

}  // namespace
}  // namespace soldara

// --- Damaged files at start-up and at a year switch ---------------------------------------------

namespace soldara {
namespace {

struct Beschaedigung {
    const char* art;
    // Only month and year files can tell: companion records may hold anything, and a companion
    // file is made when it is first used.
    bool nurfallsaetze;
    // The damaged content; nothing for a file that is gone.
    std::function<std::optional<std::string>(const std::string&, size_t satzlaenge)> anrichten;
};

const Beschaedigung beschaedigungen[] = {
    {"gekürzt", false, [](const std::string& alt, size_t) { return alt.substr(0, alt.size() - 100); }},
    {"überlang", false, [](const std::string& alt, size_t laenge) { return alt + std::string(laenge / 2, 'x'); }},
    {"genullt", true, [](const std::string& alt, size_t) { return std::string(alt.size(), '\0'); }},
    {"zufällig", true,
     [](const std::string& alt, size_t) {
         std::mt19937 zufall(4711);
         std::string neu(alt.size(), '\0');
         for (char& c : neu) c = static_cast<char>(zufall());
         return neu;
     }},
    {"leer", true, [](const std::string&, size_t) { return std::string(); }},
    {"fehlt", true, [](const std::string&, size_t) { return std::optional<std::string>(); }},
    {"fremd", false,
     [](const std::string&, size_t) {
         std::string text;
         while (text.size() < 1000) text += "Dies ist eine Notiz und keine Falldatei. ";
         return text.substr(0, 1000);
     }},
};

class Beschaedigt : public Ausfall {
protected:
    // For each per-case file of `jahr` and each damage: a fresh copy of the folder with that file
    // damaged, then `betreten`. A message must name the file, and no file may change.
    int pruefen(int jahr, const std::function<void()>& betreten) {
        const fs::path vorlage = ablage("Vorlage");
        alledateienschliessen();
        ordnerkopieren(benutzerpfad(), vorlage);
        int versuche = 0;
        for (const Falldatei& d : falldateiensatz(jahr)) {
            for (const Beschaedigung& b : beschaedigungen) {
                // An empty or random status or seniority file is told too: no window writes one.
                const std::string art = b.art;
                const bool eingabenschaden = eingabendatei(d.pfad.filename().string()) && (art == "leer" || art == "zufällig");
                if (b.nurfallsaetze && !d.monatoderjahr && !eingabenschaden) continue;
                ++versuche;
                alledateienschliessen();
                ordnerkopieren(vorlage, benutzerpfad());
                zustandladen();
                alledateienschliessen();
                if (const auto neu = b.anrichten(schnelllesen(d.pfad), d.satzlaenge))
                    test::dateischreiben(d.pfad, *neu);
                else
                    fs::remove(d.pfad);
                const Stand vorher = standlesen(false);
                dialogskript().zuruecksetzen();
                dialogskript().fehlerhook = nullptr;
                betreten();
                bool genannt = false;
                for (const auto& m : meldungen()) genannt = genannt || m.text.find(d.pfad.filename().string()) != std::string::npos;
                std::string gezeigt;
                for (const auto& m : meldungen()) gezeigt += " | " + m.titel + ": " + m.text.substr(0, 120);
                EXPECT_TRUE(genannt) << d.pfad.filename() << " " << b.art << gezeigt;
                EXPECT_EQ(standlesen(false), vorher) << d.pfad.filename() << " " << b.art << unterschied(standlesen(false), vorher);
            }
        }
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        alledateienschliessen();
        ordnerkopieren(vorlage, benutzerpfad());
        return versuche;
    }
};

TEST_F(Beschaedigt, BeimStartGenanntUndUnveraendert) {
    startfensteranmelden();
    registeranlegen();
    int versuche = pruefen(2011, [] { programmstarten(); });
    std::printf("[ Fehlerstellen ] beschädigte Dateien beim Start: %d\n", versuche);
}

TEST_F(Beschaedigt, BeimJahreswechselGenanntUndUnveraendert) {
    int versuche = pruefen(2010, [this] {
        zustandladen();
        dateivorgang([] { jahrwaehlen(2010); });
    });
    std::printf("[ Fehlerstellen ] beschädigte Dateien beim Jahreswechsel: %d\n", versuche);
}

}  // namespace
}  // namespace soldara
