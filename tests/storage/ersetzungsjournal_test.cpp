// The swap of a set of files through the journal: the order in which its steps reach the disk,
// and what a start does with a journal it finds.
#include <algorithm>
#include <cstdio>

#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Journal : public test::Speichertest {
protected:
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        ersetzungsunterbrechung = nullptr;
        Speichertest::TearDown();
    }
    static std::vector<std::byte> bytes(const std::string& text) {
        std::vector<std::byte> b(text.size());
        std::transform(text.begin(), text.end(), b.begin(), [](char c) { return std::byte(static_cast<unsigned char>(c)); });
        return b;
    }
};

// A crash loses what the disk has not written: every working version and the folder entries that
// name them must be on the disk before the journal that makes them valid, and the journal before
// the first rename that relies on it.
TEST_F(Journal, JedeFassungUndIhrOrdnerVorDemJournalGesichert) {
    test::dateischreiben(datei("G2011I.1"), std::string(monatssatzlaenge, 'a'));
    test::dateischreiben(datei("G2011I.2"), std::string(monatssatzlaenge, 'b'));
    const fs::path ausgepackt = ordner.pfad() / "ausgepackt";
    struct Aufruf {
        Dateiaufruf art;
        std::string pfad;
    };
    std::vector<Aufruf> aufrufe;
    size_t tauschab = 0;  // the first call of the swap itself
    {
        Ersetzungsjournal journal(benutzerpfad());
        // From the first new version on: one written whole is forced as soon as it is written.
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            aufrufe.push_back({art, pfad.lexically_normal().string()});
            return true;
        };
        journal.arbeitsfassung(datei("G2011I.1"));
        journal.arbeitsfassung(datei("G2011I.3"));  // missing so far: made by the operation
        journal.inhaltvorbereiten(datei("G2011I.2"), bytes(std::string(monatssatzlaenge, 'c')));
        // A file unpacked for the swap alone moves in rather than being copied.
        fs::create_directories(ausgepackt);
        test::dateischreiben(ausgepackt / "G2011I.4", std::string(monatssatzlaenge, 'v'));
        journal.verschiebenvorbereiten(datei("G2011I.4"), ausgepackt / "G2011I.4");
        for (const char* name : {"G2011I.1", "G2011I.3"}) {
            Satzdatei fassung(*arbeitsfassungsuchen(datei(name)), monatssatzlaenge);
            fassung.schreiben(2, bytes(std::string(monatssatzlaenge, 'n')));
        }
        tauschab = aufrufe.size();
        journal.vollziehen();
        dateiaufrufpruefung = nullptr;
    }
    const std::string ordner = benutzerpfad().lexically_normal().string();
    auto erster = [&](auto passt) {
        return static_cast<size_t>(std::find_if(aufrufe.begin(), aufrufe.end(), passt) - aufrufe.begin());
    };
    auto letzter = [&](auto passt) {
        auto it = std::find_if(aufrufe.rbegin(), aufrufe.rend(), passt);
        return it == aufrufe.rend() ? aufrufe.size() : static_cast<size_t>(aufrufe.rend() - it - 1);
    };
    auto imjournal = [](const Aufruf& a) { return a.pfad.find(journalname) != std::string::npos; };
    const size_t journalbeginn = erster([&](const Aufruf& a) { return imjournal(a) && a.art == Dateiaufruf::schreiben; });
    const size_t journalgesichert = erster([&](const Aufruf& a) { return imjournal(a) && a.art == Dateiaufruf::sichern; });
    const size_t journalumbenannt = erster([&](const Aufruf& a) { return imjournal(a) && a.art == Dateiaufruf::umbenennen; });
    // The swap's first rename onto a file itself (the old files' second names are links beside them).
    const size_t ersterersatz = erster([&](const Aufruf& a) {
        return &a - aufrufe.data() >= static_cast<ptrdiff_t>(tauschab) && !imjournal(a) && a.art == Dateiaufruf::umbenennen &&
               !a.pfad.ends_with(altfassungsendung);
    });
    ASSERT_LT(journalbeginn, aufrufe.size());
    ASSERT_LT(ersterersatz, aufrufe.size());
    for (const char* name : {"G2011I.1", "G2011I.2", "G2011I.3", "G2011I.4"}) {
        const std::string neu = (benutzerpfad() / name).lexically_normal().string() + neufassungsendung;
        const size_t gesichert = erster([&](const Aufruf& a) { return a.art == Dateiaufruf::sichern && a.pfad == neu; });
        EXPECT_LT(gesichert, journalbeginn) << name << " nicht vor dem Journal gesichert";
        const size_t ordnergesichert = erster([&](const Aufruf& a) {
            return a.art == Dateiaufruf::ordnersichern && a.pfad == ordner && &a - aufrufe.data() > static_cast<ptrdiff_t>(gesichert);
        });
        EXPECT_LT(ordnergesichert, journalbeginn) << name << ": Ordner nicht vor dem Journal gesichert";
    }
    EXPECT_LT(journalgesichert, journalumbenannt);
    const size_t ordnernachjournal = erster([&](const Aufruf& a) {
        return a.art == Dateiaufruf::ordnersichern && a.pfad == ordner && &a - aufrufe.data() > static_cast<ptrdiff_t>(journalumbenannt);
    });
    EXPECT_LT(journalumbenannt, ersterersatz);
    EXPECT_LT(ordnernachjournal, ersterersatz) << "Journal nicht im Ordner gesichert vor der ersten Ersetzung";
    EXPECT_LT(letzter([&](const Aufruf& a) { return a.art == Dateiaufruf::sichern && !imjournal(a); }), journalbeginn);
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.2")), std::string(monatssatzlaenge, 'c'));
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.4")), std::string(monatssatzlaenge, 'v'));
    EXPECT_FALSE(fs::exists(ausgepackt / "G2011I.4"));
}

// A folder that cannot be flushed before the journal, or after the journal took its name, stops
// the swap: without the folder on disk a crash could lose the names the journal relies on. The
// old files stay, and no journal or version is left behind.
TEST_F(Journal, OrdnerSichernScheitertVorDerErstenErsetzung) {
    const std::string alt(monatssatzlaenge, 'a');
    const std::string nachbar(monatssatzlaenge, 'b');
    for (int welcher : {1, 2}) {
        test::dateischreiben(datei("G2011I.1"), alt);
        test::dateischreiben(datei("G2011I.2"), nachbar);
        int gezaehlt = 0;
        {
            Ersetzungsjournal journal(benutzerpfad());
            journal.arbeitsfassung(datei("G2011I.1"));
            Satzdatei(*arbeitsfassungsuchen(datei("G2011I.1")), monatssatzlaenge).schreiben(1, bytes(std::string(monatssatzlaenge, 'n')));
            journal.entfernenvorbereiten(datei("G2011I.2"));
            dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
                if (art == Dateiaufruf::ordnersichern && ++gezaehlt == welcher)
                    throw Dateifehler("Der Ordner " + pfad.string() + " kann nicht gesichert werden (Eingabe-/Ausgabefehler).");
                return true;
            };
            try {
                journal.vollziehen();
                ADD_FAILURE() << "Ordner " << welcher << ": der Fehler wurde übergangen";
            } catch (const Dateifehler& fehler) {
                EXPECT_NE(std::string(fehler.what()).find("kann nicht gesichert werden"), std::string::npos) << fehler.what();
            }
            dateiaufrufpruefung = nullptr;
        }
        EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), alt) << welcher;
        EXPECT_EQ(test::dateiinhalt(datei("G2011I.2")), nachbar) << welcher;
        EXPECT_FALSE(fs::exists(datei(journalname))) << welcher;
        for (const auto& e : fs::directory_iterator(benutzerpfad()))
            EXPECT_EQ(e.path().filename().string().find(".neu"), std::string::npos) << welcher << " " << e.path();
        // Nothing left for the next start to finish.
        journalabschliessen(benutzerpfad());
        EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), alt) << welcher;
    }
}

// A journal left at a start is carried out only onto the files it was written for.
TEST_F(Journal, FremdesOderVeraltetesJournalRuehrtNichtsAn) {
    const std::string januar(monatssatzlaenge, 'j');
    struct Fall {
        const char* art;
        std::string journal;
        const char* neufassung;  // content of G2011I.1.neu, or none
    };
    const Fall faelle[] = {
        {"nur der Name", "-G2011I.1\n", nullptr},
        {"falsche Summe", "-G2011I.1\t864\t0123456789abcdef\n", nullptr},
        {"falsche Länge", "-G2011I.1\t12\t0123456789abcdef\n", nullptr},
        {"andere neue Fassung", "G2011I.1\t864\t0123456789abcdef\n", "fremde Fassung"},
    };
    for (const Fall& f : faelle) {
        test::dateischreiben(datei("G2011I.1"), januar);
        if (f.neufassung) test::dateischreiben(datei(std::string("G2011I.1") + neufassungsendung), f.neufassung);
        test::dateischreiben(datei(journalname), f.journal);
        antworten().zuruecksetzen();
        antworten().fehlerhook = nullptr;
        journalabschliessen(benutzerpfad());
        EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), januar) << f.art;
        ASSERT_EQ(meldungen().size(), 1u) << f.art;
        EXPECT_NE(meldungen()[0].text.find("G2011I.1"), std::string::npos) << f.art;
        EXPECT_FALSE(fs::exists(datei(journalname))) << f.art;
        antworten().zuruecksetzen();
        antworten().fehlerhook = [](const std::string& m) { ADD_FAILURE() << m; };
    }
}

// The journal of a swap interrupted after it was written is carried out whole, without a word.
TEST_F(Journal, EigenesJournalWirdVollendet) {
    test::dateischreiben(datei("G2011I.1"), std::string(monatssatzlaenge, 'a'));
    test::dateischreiben(datei("G2011I.2"), std::string(monatssatzlaenge, 'b'));
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 2) throw Dateifehler("Stromausfall");
    };
    {
        Ersetzungsjournal journal(benutzerpfad());
        journal.inhaltvorbereiten(datei("G2011I.1"), bytes(std::string(monatssatzlaenge, 'n')));
        journal.entfernenvorbereiten(datei("G2011I.2"));
        EXPECT_THROW(journal.vollziehen(), Dateifehler);
    }
    ersetzungsunterbrechung = nullptr;
    journalabschliessen(benutzerpfad());
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), std::string(monatssatzlaenge, 'n'));
    EXPECT_FALSE(fs::exists(datei("G2011I.2")));
    EXPECT_FALSE(fs::exists(datei(journalname)));
}

// The journal's removal after a complete swap fails: the operation is done and says so; the
// journal left behind changes nothing at the next start.
TEST_F(Journal, AufraeumfehlerNachDemTauschIstKeinFehlschlag) {
    test::dateischreiben(datei("G2011I.1"), std::string(monatssatzlaenge, 'a'));
    dateiaufrufpruefung = [](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::loeschen && pfad.filename() == journalname) throw Dateifehler("Die Datei ist gesperrt.");
        return true;
    };
    antworten().fehlerhook = nullptr;
    {
        Ersetzungsjournal journal(benutzerpfad());
        journal.inhaltvorbereiten(datei("G2011I.1"), bytes(std::string(monatssatzlaenge, 'n')));
        EXPECT_NO_THROW(journal.vollziehen());
    }
    dateiaufrufpruefung = nullptr;
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].titel, "Vorgang abgeschlossen");
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), std::string(monatssatzlaenge, 'n'));
    antworten().zuruecksetzen();
    antworten().fehlerhook = [](const std::string& m) { ADD_FAILURE() << m; };
    // The user goes on working; the next start leaves his file alone.
    test::dateischreiben(datei("G2011I.1"), std::string(monatssatzlaenge, 'w'));
    journalabschliessen(benutzerpfad());
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), std::string(monatssatzlaenge, 'w'));
    EXPECT_FALSE(fs::exists(datei(journalname)));
}

// What the journal holds of each file, the print of its new version and of the file it replaces,
// comes from the bytes the operation wrote and read: a file rebuilt from its old bytes, and a
// working version written block by block, reading each block before its records are written (the
// last old record written unread, and one beyond the old end). The prints are those of the files, and
// neither a replaced file nor a new version is read again for them. A plain working version (a copy
// written in place by other handles) is read for its own print, but the file it replaces is not: its
// print comes from the copy.
TEST_F(Journal, AbdrueckeAusDenGeschriebenenUndGelesenenBytes) {
    const size_t l = monatssatzlaenge;
    std::string stueckalt, blockalt;
    for (char c : {'a', 'b', 'c'}) stueckalt += std::string(l, c);
    for (char c : {'p', 'q', 'r', 's', 't'}) blockalt += std::string(l, c);
    test::dateischreiben(datei("G2011I.1"), stueckalt);
    test::dateischreiben(datei("G2011I.2"), blockalt);
    test::dateischreiben(datei("G2011I.3"), blockalt);
    const Dateiabdruck stueckvorher = dateiabdruck(datei("G2011I.1")), blockvorher = dateiabdruck(datei("G2011I.2"));
    std::string journaltext;
    ersetzungsunterbrechung = [&](int stufe) {
        if (stufe == 2) journaltext = test::dateiinhalt(datei(journalname));
    };
    std::vector<std::string> gelesen;
    {
        Ersetzungsjournal journal(benutzerpfad());
        const std::vector<std::byte> alt = bytes(stueckalt);
        const std::vector<std::byte> leer(l);
        const std::span<const std::byte> stuecke[] = {std::span(alt).subspan(l), leer};
        journal.stueckevorbereiten(datei("G2011I.1"), l, stuecke, std::span<const std::byte>(alt));
        journal.blockfassung(datei("G2011I.2"), 2 * l);
        {
            Satzdatei fassung(*arbeitsfassungsuchen(datei("G2011I.2")), l);
            for (size_t nummer : {1, 2, 3, 4}) {
                (void)fassung.lesen(nummer);
                fassung.schreiben(nummer, bytes(std::string(l, static_cast<char>('0' + nummer))));
            }
            fassung.schreiben(5, bytes(std::string(l, 'x')));  // never read
            fassung.schreiben(7, bytes(std::string(l, 'y')));  // behind the old end
        }
        journal.arbeitsfassung(datei("G2011I.3"));
        Satzdatei(*arbeitsfassungsuchen(datei("G2011I.3")), l).schreiben(2, bytes(std::string(l, 'z')));
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::lesen) gelesen.push_back(pfad.filename().string());
            return true;
        };
        journal.vollziehen();
        dateiaufrufpruefung = nullptr;
    }
    auto zeile = [](const std::string& name, const Dateiabdruck& neu, const Dateiabdruck& alt) {
        char text[128];
        std::snprintf(text, sizeof text, "%s\t%llu\t%016llx\t%llu\t%016llx\n", name.c_str(), static_cast<unsigned long long>(neu.groesse),
                      static_cast<unsigned long long>(neu.pruefsumme), static_cast<unsigned long long>(alt.groesse),
                      static_cast<unsigned long long>(alt.pruefsumme));
        return std::string(text);
    };
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), std::string(l, 'b') + std::string(l, 'c') + std::string(l, '\0'));
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.2")), std::string(l, '1') + std::string(l, '2') + std::string(l, '3') +
                                                        std::string(l, '4') + std::string(l, 'x') + std::string(l, '\0') +
                                                        std::string(l, 'y'));
    EXPECT_NE(journaltext.find(zeile("G2011I.1", dateiabdruck(datei("G2011I.1")), stueckvorher)), std::string::npos) << journaltext;
    EXPECT_NE(journaltext.find(zeile("G2011I.2", dateiabdruck(datei("G2011I.2")), blockvorher)), std::string::npos) << journaltext;
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.3")), blockalt.substr(0, l) + std::string(l, 'z') + blockalt.substr(2 * l));
    EXPECT_NE(journaltext.find(zeile("G2011I.3", dateiabdruck(datei("G2011I.3")), blockvorher)), std::string::npos) << journaltext;
    for (const std::string& name : gelesen)
        EXPECT_TRUE(!name.starts_with("G2011I.") || name == "G2011I.3" + std::string(neufassungsendung)) << name << " für seinen Abdruck gelesen";
}

}  // namespace
}  // namespace soldara
