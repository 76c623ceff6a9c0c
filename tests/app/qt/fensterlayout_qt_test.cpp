// Every window and panel page of the assembled program as a clerk sees it, at a large and at a
// small screen: whole on the screen, every control inside its window, no label or field drawn over
// another, and no caption that the model fills shown empty or cut.

// Before any Qt header: Qt defines `slots` as a keyword, a field name there.
#include "calculators/sozialumstieg/merkmalstexte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/atzfall.h"
#include "app/besuegfall.h"
#include "app/programmfixture.h"
#include "calc/monatsberechnung.h"
#include "common/arbeitsdateien.h"
#include "common/auswahllisten.h"
#include "common/textsatz.h"
#include "common/uhr.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qthilfen.h"
#include "platform/qt/qtanwendung.h"
#include "storage/falldateien.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

struct Schirm {
    int breite, hoehe;  // pixels
};

class Fensterlayout : public test::Atzangestelltentest, public ::testing::WithParamInterface<Schirm> {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;
    std::vector<std::string> maengel;
    // The panel's pages use captioned panels (`Kasten`) as labels: checked like labels where set.
    bool tafelnalsbeschriftung = false;

    void SetUp() override {
        test::qtanwendung();
        bildschirmgroessesetzen(GetParam().breite * 15, GetParam().hoehe * 15);
        Programmtest::SetUp();
        // The message boxes some windows show on opening are not what this test looks at.
        dialogskript().fehlerhook = nullptr;
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        bildschirmgroessesetzen(GetParam().breite * 15, GetParam().hoehe * 15);
        fallwaehlen(1);
        monatzeigen(1);
    }
    void TearDown() override {
        Programmtest::TearDown();
        darstellung->abgleichen(true);
        darstellung.reset();
        bildschirmgroessesetzen(1024 * 15, 768 * 15);
    }

    void mangel(const std::string& wo, const std::string& was) { maengel.push_back(wo + ": " + was); }

    // The panel lies over the main window: a page that reaches past the main window's edge hangs
    // over the desktop below it, and off the screen when the main window stands at its bottom.
    void pruefenueberhaupt(Formular& f, const std::string& wo) {
        if (!f.sichtbar() || !formulargeladen("form1")) return;
        Formular& h = formular("form1");
        if (f.links() < h.links() || f.oben() < h.oben() || f.links() + f.breite() > h.links() + h.breite() ||
            f.oben() + f.hoehe() > h.oben() + h.hoehe()) {
            std::ostringstream t;
            t << "Fenster " << f.links() << "," << f.oben() << " " << f.breite() << "x" << f.hoehe()
              << " ragt aus dem Hauptfenster " << h.links() << "," << h.oben() << " " << h.breite() << "x" << h.hoehe();
            mangel(wo, t.str());
        }
    }

    static bool feste(Steuerart a) {
        switch (a) {
            case Steuerart::beschriftung:
            case Steuerart::knopf:
            case Steuerart::kontrollkasten:
            case Steuerart::optionsknopf:
            case Steuerart::textfeld:
            case Steuerart::betragsfeld:
            case Steuerart::datumsfeld:
            case Steuerart::drehfeld:
            case Steuerart::auswahlliste:
            case Steuerart::liste:
            case Steuerart::gitter:
                return true;
            default:
                return false;
        }
    }
    static std::string name(const Steuerelement& s) {
        return s.index() >= 0 ? s.name() + "(" + std::to_string(s.index()) + ")" : s.name();
    }

    // Where a control lies, in twips, for the report.
    static std::string lage(const Steuerelement& s) {
        return std::to_string(s.links()) + "," + std::to_string(s.oben()) + " " + std::to_string(s.breite()) + "x" +
               std::to_string(s.hoehe());
    }

    // The checks on one shown window.
    void pruefen(Formular& f, const std::string& wo) {
        darstellung->abgleichen(true);
        if (!f.sichtbar()) return;
        // LAYOUTBILDER=<folder> keeps each checked window as a picture, to look at what was checked.
        if (const char* ordner = std::getenv("LAYOUTBILDER"))
            if (QWidget* w = darstellung->fensterwidget(f))
                w->grab().toImage().save(QString::fromStdString(std::string(ordner) + "/" + std::to_string(GetParam().breite) +
                                                                "_" + wo + ".png"));
        const int32_t sb = bildschirmbreite(), sh = bildschirmhoehe();
        if (f.links() < 0 || f.oben() < 0 || f.links() + f.breite() > sb || f.oben() + f.hoehe() > sh) {
            std::ostringstream t;
            t << "Fenster " << f.links() << "," << f.oben() << " " << f.breite() << "x" << f.hoehe()
              << " nicht ganz auf dem Schirm";
            mangel(wo, t.str());
        }
        std::vector<Steuerelement*> sichtbare;
        for (Steuerelement* s : f.steuerelemente())
            if (s->tatsaechlichsichtbar() && s->breite() > 0 && s->hoehe() > 0) sichtbare.push_back(s);
        std::set<const Steuerelement*> behaelter;
        for (Steuerelement* s : sichtbare)
            if (s->behaelter()) behaelter.insert(s->behaelter());
        // A captioned panel that holds no control is a label; an empty one is a frame or a
        // coloured ground that the page lays its labels on.
        const auto beschriftetetafel = [&](const Steuerelement& s) {
            return tafelnalsbeschriftung && s.art() == Steuerart::tafel && !behaelter.contains(&s) &&
                   s.text().find_first_not_of(' ') != std::string::npos;
        };
        const auto gilt = [&](const Steuerelement& s) { return feste(s.art()) || beschriftetetafel(s); };
        for (Steuerelement* s : sichtbare) {
            // Inside its container, or inside the window's client area.
            const int32_t ib = s->behaelter() ? s->behaelter()->breite() : f.innenbreite();
            const int32_t ih = s->behaelter() ? s->behaelter()->hoehe() : f.innenhoehe();
            if (s->art() != Steuerart::linie && s->art() != Steuerart::zeitgeber &&
                (s->links() < 0 || s->oben() < 0 || s->links() + s->breite() > ib + 15 || s->oben() + s->hoehe() > ih + 15))
                mangel(wo, name(*s) + " " + lage(*s) + " ragt aus " +
                               (s->behaelter() ? name(*s->behaelter()) : std::string("dem Fenster")) + " " +
                               std::to_string(ib) + "x" + std::to_string(ih));
            pruefenqt(*s, wo);
            if (beschriftetetafel(*s)) pruefentafel(*s, wo);
        }
        for (size_t i = 0; i < sichtbare.size(); ++i)
            for (size_t j = i + 1; j < sichtbare.size(); ++j) {
                Steuerelement& a = *sichtbare[i];
                Steuerelement& b = *sichtbare[j];
                if (!gilt(a) || !gilt(b) || a.behaelter() != b.behaelter()) continue;
                // One pixel of touching borders is a shared frame line, not an overlap.
                const int32_t x = std::min(a.links() + a.breite(), b.links() + b.breite()) - std::max(a.links(), b.links());
                const int32_t y = std::min(a.oben() + a.hoehe(), b.oben() + b.hoehe()) - std::max(a.oben(), b.oben());
                if (x > 30 && y > 30) mangel(wo, name(a) + " " + lage(a) + " liegt über " + name(b) + " " + lage(b));
            }
    }

    // A drop-down list shows its chosen entry in the field beside its arrow: whole, not "keine Anrec".
    void pruefenliste(Steuerelement& s, const std::string& wo) {
        auto* c = qobject_cast<QComboBox*>(darstellung->steuerwidget(s));
        if (!c || c->currentText().trimmed().isEmpty()) return;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.currentText = c->currentText();
        const QRect feld = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        if (QFontMetrics(c->font()).horizontalAdvance(c->currentText().trimmed()) > feld.width())
            mangel(wo, name(s) + " schneidet seinen Eintrag ab: \"" + c->currentText().toStdString() + "\"");
    }

    // What the renderer shows of a captioned control: its text, whole.
    void pruefenqt(Steuerelement& s, const std::string& wo) {
        if (s.art() == Steuerart::auswahlliste) return pruefenliste(s, wo);
        const bool beschriftet = s.art() == Steuerart::beschriftung || s.art() == Steuerart::knopf ||
                                 s.art() == Steuerart::kontrollkasten || s.art() == Steuerart::optionsknopf;
        if (!beschriftet || s.text().find_first_not_of(' ') == std::string::npos) return;
        QWidget* w = darstellung->steuerwidget(s);
        if (!w) return;
        QString gezeigt;
        bool umbruch = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            gezeigt = l->text();
            umbruch = l->wordWrap();
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            gezeigt = k->text();
            if (!k->icon().isNull()) return;
            // Check boxes and option buttons wrap their captions beside the indicator.
            umbruch = s.art() != Steuerart::knopf;
        } else {
            return;
        }
        if (gezeigt.trimmed().isEmpty()) {
            mangel(wo, name(s) + " zeigt seinen Text nicht: \"" + s.text() + "\"");
            return;
        }
        QFontMetrics m(w->font());
        const int rand = s.art() == Steuerart::beschriftung ? 0 : s.art() == Steuerart::knopf ? 2 : 18;
        const QRect platz(0, 0, w->width() - rand, 10000);
        const QRect braucht = m.boundingRect(platz, (umbruch ? Qt::TextWordWrap : 0) | Qt::AlignLeft, gezeigt.remove(QLatin1Char('&')));
        if (braucht.width() > platz.width() + 1 || braucht.height() > w->height() + 2)
            mangel(wo, name(s) + " schneidet seinen Text ab: \"" + s.text() + "\"");
    }

    // A panel's caption wraps inside its bevels; what does not fit there is cut.
    void pruefentafel(Steuerelement& s, const std::string& wo) {
        if (s.text().find_first_not_of(' ') == std::string::npos) return;
        QWidget* w = darstellung->steuerwidget(s);
        if (!w) return;
        QFontMetrics m(w->font());
        const QRect platz(0, 0, w->width() - 6, 10000);
        const QRect braucht = m.boundingRect(platz, Qt::TextWordWrap | Qt::AlignLeft, QString::fromStdString(s.text()));
        if (braucht.width() > platz.width() + 1 || braucht.height() > w->height() - 2)
            mangel(wo, name(s) + " schneidet seinen Text ab: \"" + s.text() + "\"");
    }

    // A control the clerk must read lies on top: no other control of the window is drawn over
    // its text (the caption editor's counter went under the month tabs).
    void pruefenobenauf(Steuerelement& s, const std::string& wo) {
        QWidget* w = darstellung->steuerwidget(s);
        if (!w || !w->isVisible()) return;
        QWidget* fenster = w->window();
        for (QPoint punkt : {QPoint(3, w->height() / 2), QPoint(w->width() / 2, w->height() / 2)}) {
            QWidget* oben = fenster->childAt(w->mapTo(fenster, punkt));
            if (oben && oben != w && !w->isAncestorOf(oben)) {
                mangel(wo, name(s) + " liegt unter einem anderen Steuerelement");
                return;
            }
        }
    }

    // A text field shows its text from the first letter.
    void pruefenfeld(Steuerelement& s, const std::string& wo) {
        auto* e = qobject_cast<QLineEdit*>(darstellung->steuerwidget(s));
        if (!e || e->text().isEmpty()) return;
        QStyleOptionFrame option;
        option.initFrom(e);
        const QRect innen = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        if (QFontMetrics(e->font()).horizontalAdvance(e->text()) > innen.width() - 4)
            mangel(wo, name(s) + " zeigt seinen Text nicht ganz: \"" + s.text() + "\"");
        if (QFontMetrics(e->font()).height() > innen.height() + 1)
            mangel(wo, name(s) + " ist niedriger als seine Schrift");
    }

    // A grid shows every cell's text whole in its cell (a merged block, wrapped where the grid
    // wraps), with no horizontal scroll bar taking the last column away.
    // `eigeneschrift`: a single line that the grid can show only in a smaller font than its own
    // counts as cut too, where a table's cells must read alike (the insurer's name, a head).
    void pruefengitter(Steuerelement& s, const std::string& wo, bool eigeneschrift = false) {
        const Gitter& g = s.gitter();
        if (g.waagrechteleiste()) mangel(wo, name(s) + " braucht eine waagrechte Bildlaufleiste");
        for (int z = 0; z < g.zeilen(); ++z)
            for (int sp = 0; sp < g.spalten(); ++sp) {
                const std::string& text = g.textmatrix(z, sp);
                const Zellbereich b = g.verbund(z, sp);
                // Hidden rows and columns (no height or width) show nothing.
                if (text.find_first_not_of(' ') == std::string::npos || b.zeile1 != z || b.spalte1 != sp || g.zeilenhoehe(z) == 0 ||
                    g.spaltenbreite(sp) == 0)
                    continue;
                int32_t breite = 0, hoehe = 0;
                for (int k = b.spalte1; k <= b.spalte2; ++k) breite += g.spaltenbreite(k);
                for (int k = b.zeile1; k <= b.zeile2; ++k) hoehe += g.zeilenhoehe(k);
                Schrift zs = s.schrift();
                if (g.zellschriftgroesse(z, sp) > 0) zs.groesse = g.zellschriftgroesse(z, sp);
                zs.fett = g.zellfett(z, sp) || s.schrift().fett;
                const QRect platz(0, 0, pixelaustwips(breite) - 4, 10000);
                // A carriage return breaks the line, as the grid draws it; a single line too
                // wide takes the smaller font the grid draws it in.
                const QString zeilen = QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                QFont schrift = qt::bildschirmschrift(zs);
                if (!g.mehrzeilig() && !zeilen.contains(QLatin1Char('\n'))) {
                    const QFont eigene = schrift;
                    schrift = qt::zellschrift(schrift, platz.width(), zeilen);
                    if (eigeneschrift && schrift != eigene)
                        mangel(wo, name(s) + " Zelle " + std::to_string(z) + "/" + std::to_string(sp) +
                                       " in kleinerer Schrift: \"" + text + "\"");
                }
                QFontMetrics m(schrift);
                const QRect braucht = m.boundingRect(platz, (g.mehrzeilig() ? Qt::TextWordWrap : 0) | Qt::AlignLeft, zeilen);
                if (braucht.width() > platz.width() + 1 || braucht.height() > pixelaustwips(hoehe) + 1)
                    mangel(wo, name(s) + " Zelle " + std::to_string(z) + "/" + std::to_string(sp) + " schneidet ab: \"" +
                                   text + "\"");
            }
    }

    void melden() {
        std::ostringstream t;
        for (const auto& m : maengel) t << "\n  " << m;
        EXPECT_TRUE(maengel.empty()) << maengel.size() << " Mängel bei " << GetParam().breite << "x" << GetParam().hoehe
                                     << ":" << t.str();
    }
};

// The main window and the status window, which every case opens.
TEST_P(Fensterlayout, HauptfensterUndSvFensterPassen) {
    pruefen(formular("form1"), "form1");
    Formular& sv = formular("SV");
    sv.zeigen();
    pruefen(sv, "SV");
    sv.entladen();
    melden();
}

TEST_P(Fensterlayout, JubilaeumsfensterPasstInBeidenAnsichten) {
    // Retired on 01.12.2020: the reference date of today lies after it, and the window says so.
    uhrstellen(Kalendertag{2025, 11, 15});
    stammsatz.geburtsdatum = "15.02.1955";
    stammsatz.eintrittsdatum = "01.08.1990";
    Formular& f = formular("JDA");
    f.zeigen(Anzeigeart::nichtmodal, &formular("form1"));
    EXPECT_TRUE(f.steuer("Stichtaghinweis").tatsaechlichsichtbar());
    pruefen(f, "JDA");
    f.steuer("Opt", 1).klicken();
    pruefen(f, "JDA Beschäftigungszeit");
    f.entladen();
    uhrstellen(std::nullopt);
    melden();
}

// The sheet as the clerk sees it after choosing the year: the levy funds' icon on line 33 then
// reads "U1-U3" and showed "1-U" in its narrow box.
TEST_P(Fensterlayout, HauptfensterNachDerJahreswahlPasst) {
    formular("form1").steuer("year", 3).klicken();
    ASSERT_EQ(formular("form1").steuer("extra", 32).text(), "U1-U3");
    pruefen(formular("form1"), "form1 nach Jahreswahl");
    melden();
}

// The caption editor over the case name and over a row further down, with a name in it: the
// counter, the field and the hint lie free above the sheet and the month tabs, and the field shows
// the name from its first letter.
TEST_P(Fensterlayout, NamenseditorLiegtFreiUndZeigtDenNamenGanz) {
    Formular& f = formular("form1");
    for (const bool maximiert : {false, true})
    for (int zeile : {0, 12}) {
        f.fensterzustandsetzen(maximiert ? Fensterzustand::maximiert : Fensterzustand::normal);
        darstellung->abgleichen(true);
        const std::string wo = std::string("Namenseditor ") + (maximiert ? "maximiert " : "") + "Zeile " + std::to_string(zeile);
        zeilenwahl = zeile;
        Linkerklick();
        if (!f.steuer("Eingabefeld").sichtbar()) {
            mangel(wo, "nicht geöffnet");
            continue;
        }
        f.steuer("Text1").textsetzen("Mustermann-Lüdenscheid, Erika");
        // What is edited is said in the counter line; as the panel's own caption it lay under the
        // field with only its first letter beside it (a lone "N").
        EXPECT_EQ(f.steuer("Eingabefeld").beschriftung(), "") << wo;
        if (zeile == 0) {
            EXPECT_TRUE(f.steuer("label2").beschriftung().starts_with("Name des Beschäftigten: ")) << wo;
        }
        pruefen(f, wo);
        darstellung->abgleichen(true);
        for (const char* name : {"label2", "Text1", "Label3"}) pruefenobenauf(f.steuer(name), wo);
        pruefenfeld(f.steuer("Text1"), wo);
        beschriftungseditorverlassen();
    }
    f.fensterzustandsetzen(Fensterzustand::normal);
    melden();
}

// An employee's part-time-retirement sheet over the whole screen, and the progression-proviso
// window in both views.
TEST_P(Fensterlayout, AltersteilzeitblattUndProgressfensterPassen) {
    erfassen(2011);
    befehlscode = 42;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 199);
    pruefen(tablett(), "Seite 199");
    pruefengitter(tablett().steuer("MSFlexGrid1"), "Seite 199");
    for (const char* knopf : {"SSCommand6", "SSCommand1"}) {
        tablett().steuer(knopf).klicken();
        pruefen(formular("Progress"), std::string("Progress nach ") + knopf);
        // The reimbursement view's heads ("durch das Arbeitsamt") and rows, each whole.
        pruefengitter(formular("Progress").steuer("MSFlexGrid1"), std::string("Progress nach ") + knopf);
    }
    melden();
}

// Windows in the states that show their longest captions, each checked whole: every caption of
// the window fits its control, no two controls overlap, and every grid shows each cell whole.
struct Fensterfall {
    const char* name;
    std::function<Formular&()> oeffnen;
};

// Record `satz` of the text catalogue the program ships for 2011.
std::string ausgeliefert(size_t satz) {
    const Satzdatei katalog(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Texte" / "MyText11.txt", textsatzlaenge);
    return textsatzlesen(katalog, satz);
}

Formular& jahresuebersicht(int icon) {
    // Health funds named as the shipped catalogue names them.
    for (int kasse = 0; kasse < 35; ++kasse) auswahleintragsetzen(46, kasse, ausgeliefert(4921 + static_cast<size_t>(kasse)));
    befehlscode = icon;
    zeileniconauswerten();
    return formular("Form3");
}

TEST_P(Fensterlayout, FensterMitLangenBeschriftungenPassen) {
    const Fensterfall faelle[] = {
        // A student as temporary help: the two check boxes beside the kinds of employment, whose
        // captions showed only "über 20 Std." and "AN zahlt auch".
        {"SV Student als Aushilfe",
         [] () -> Formular& {
             formular("form1").steuer("extra", 37).klicken();
             formular("SV").steuer("HBOpt", 4).klicken();
             return formular("SV");
         }},
        // Line 34 with the employer's flat tax: the allowances' button stood over the caption.
        {"Hauptfenster mit Pauschalsteuer",
         [this] () -> Formular& {
             // A mini-job's pay, which the flat tax takes.
             Eingabespalte[7] = 40000;
             monatberechnen();
             Fallkopf[50] = 8;
             zeilenwahl = 50;
             auswahlanwenden();
             EXPECT_EQ(trimmen(formular("form1").steuer("z", 50).text()), "Pauschalsteuer AG=2%, AN=0%");
             return formular("form1");
         }},
        // The part-time-retirement category table in place of the sheet's right half: it was laid
        // out below its hint at the panel's foot, in a strip too low for one line a row.
        {"Kategorientabelle der Altersteilzeit",
         [this] () -> Formular& {
             erfassen(2011);
             formular("form1").steuer("SSCommand2").klicken();
             return formular("form1");
         }},
        // The net-to-gross panel of the payment's row.
        {"Rückwärtsrechnung",
         [] () -> Formular& {
             befehlscode = 45;
             zeileniconauswerten();
             return formular("form1");
         }},
        // The experience periods of a federal civil servant, with its note below the periods.
        {"Erfahrungszeiten",
         [] () -> Formular& {
             Formular& f = formular("EDZeit");
             f.zeigen(Anzeigeart::nichtmodal, &formular("form1"));
             return f;
         }},
        // The caption editor over a row of the sheet's right half: it took the least width there.
        {"Namenseditor Zeile 43",
         [] () -> Formular& {
             zeilenwahl = 43;
             Linkerklick();
             Formular& f = formular("form1");
             EXPECT_TRUE(f.steuer("Eingabefeld").sichtbar());
             f.steuer("Text1").textsetzen("Einbehalt Mustermann-Lüdenscheid");
             return f;
         }},
        // The year overview's views, as the row icons of lines 47 to 50 open them: the insurer's
        // name in each month's cell of "Krankenkasse" was cut on the small screen.
        {"Jahresübersicht 46", [] () -> Formular& { return jahresuebersicht(46); }},
        {"Jahresübersicht 47", [] () -> Formular& { return jahresuebersicht(47); }},
        {"Jahresübersicht 48", [] () -> Formular& { return jahresuebersicht(48); }},
        {"Jahresübersicht 49", [] () -> Formular& { return jahresuebersicht(49); }},
    };
    for (const Fensterfall& fall : faelle) {
        Formular& f = fall.oeffnen();
        pruefen(f, fall.name);
        for (Steuerelement* s : f.steuerelemente()) {
            if (!s->tatsaechlichsichtbar()) continue;
            if (s->art() == Steuerart::gitter) pruefengitter(*s, fall.name);
            if (s->art() == Steuerart::textfeld || s->art() == Steuerart::betragsfeld || s->art() == Steuerart::datumsfeld)
                pruefenfeld(*s, fall.name);
        }
        if (f.name() != "form1") f.entladen();
        else if (f.steuer("Eingabefeld").sichtbar()) beschriftungseditorverlassen();
    }
    melden();
}

// The year table and the annual totals with the funds and cost centres the program ships, each
// cell whole and in its grid's own font: the table cut every fund to "Krankenkas", and on the
// small screen drew it and the totals' cost-centre heads in a smaller font than their rows.
TEST_P(Fensterlayout, JahrestabellenZeigenDieAusgeliefertenNamenGanz) {
    ASSERT_TRUE(textkatalog.offen());
    for (size_t stelle = 1; stelle <= 2; ++stelle) textsatzschreiben(textkatalog, 4800 + stelle, ausgeliefert(4800 + stelle));
    kostenstellennamenladen();
    // Three employees at no cost centre and at the first two, in class III with the most
    // allowances, insured with the last numbered fund (the one after it is the mini-job office).
    for (int fall = 1; fall <= 3; ++fall)
        fallerfassen(fall, [fall](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 25;
            Fallkopf[27] = static_cast<int16_t>(fall - 1);
            Fallkopf[33] = 32;
            Fallkopf[46] = 33;
            Eingabespalte[7] = 400000;
        });
    fallwaehlen(1);
    monatzeigen(1);
    for (int icon : {46, 48}) {
        const std::string wo = "Jahresübersicht " + std::to_string(icon);
        Formular& f = jahresuebersicht(icon);
        const Gitter& g = f.steuer("MSFlexGrid1").gitter();
        int kassenzeile = -1;
        for (int z = 0; z < g.zeilen(); ++z)
            if (trimmen(g.textmatrix(z, 0)) == "Krankenkasse") kassenzeile = z;
        ASSERT_GE(kassenzeile, 0) << wo;
        EXPECT_EQ(trimmen(g.textmatrix(kassenzeile, 1)), ausgeliefert(4954)) << wo;
        pruefen(f, wo);
        pruefengitter(f.steuer("MSFlexGrid1"), wo, true);
        f.entladen();
    }
    befehlscode = 27;  // the icon of the cost centre's line
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Form2"));
    Formular& summen = formular("Form2");
    summen.steuer("sortierenopt", 1).klicken();
    pruefen(summen, "Jahressummen nach Kostenstellen");
    pruefengitter(summen.steuer("MSFlexGrid1"), "Jahressummen nach Kostenstellen", true);
    summen.entladen();
    melden();
}

// The experience periods stand at the main window's foot, on the screen also where the main
// window reaches past the screen's lower edge or fills the screen.
TEST_P(Fensterlayout, ErfahrungszeitenfensterBleibtAufDemSchirm) {
    Formular& h = formular("form1");
    for (const bool maximiert : {false, true}) {
        h.fensterzustandsetzen(maximiert ? Fensterzustand::maximiert : Fensterzustand::normal);
        if (!maximiert) h.lagesetzen(h.links(), bildschirmhoehe() - h.hoehe() + 16 * 15, h.breite(), h.hoehe());
        darstellung->abgleichen(true);
        Formular& f = formular("EDZeit");
        f.zeigen(Anzeigeart::nichtmodal, &h);
        pruefen(f, maximiert ? "Erfahrungszeiten maximiert" : "Erfahrungszeiten unten");
        f.entladen();
    }
    h.fensterzustandsetzen(Fensterzustand::normal);
    melden();
}

// The part-time page and the day-factor page stand level with the sheet's rows, below the month
// tabs: they lay under the icon bar over the tabs, a row and more above the lines they explain.
TEST_P(Fensterlayout, ZeilenseitenLassenDieMonatsreiterFrei) {
    Formular& h = formular("form1");
    Eingabespalte[1] = Rechenspalte[1] = 1925000;  // half the full-time hours
    monatberechnen();
    for (int seite : {35, 147}) {
        seitencode = seite;
        tablettseitezeigen();
        ASSERT_TRUE(formulargeladen("Tablett")) << seite;
        const Steuerelement& reiter = h.steuer("mon", 12);
        const int32_t reiterunten = h.innenoben() + reiter.formoben() + reiter.hoehe();
        if (tablett().oben() < reiterunten)
            mangel("Seite " + std::to_string(seite), "liegt über den Monatsreitern (" + std::to_string(tablett().oben()) + " < " +
                                                           std::to_string(reiterunten) + ")");
        pruefen(tablett(), "Seite " + std::to_string(seite));
        tablett().entladen();
        seitencode = 0;
    }
    melden();
}

// The net-to-gross panel over the sheet's left half, as the row icon of the payment opens it.
TEST_P(Fensterlayout, RueckwaertsrechnungPasst) {
    befehlscode = 45;  // the icon of the payment's row
    zeileniconauswerten();
    ASSERT_TRUE(formular("form1").steuer("SSPanel5").tatsaechlichsichtbar());
    pruefen(formular("form1"), "Rückwärtsrechnung");
    melden();
}

TEST_P(Fensterlayout, TeilzeitrechnerPasst) {
    befehlscode = 20;  // the row icon of the month
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Form3"));
    ASSERT_TRUE(formular("Form3").sichtbar());
    pruefen(formular("Form3"), "Teilzeitrechner");
    melden();
}

// The pages as the program ships them: their captions come from the shipped text catalogue.
class Tablettlayout : public Fensterlayout {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                              std::filesystem::copy_options::recursive);
        tafelnalsbeschriftung = true;
        Fensterlayout::SetUp();
    }
};

TEST_P(Tablettlayout, JedeSeiteDesTablettsPasst) {
    // The derivation pages (6, 29) set their amount boxes into the right end of full-width row
    // labels and pad amounts with blanks; they have their own check below under the window rules.
    const std::set<int> inumbau = {6, 29};
    // Several pages lay out by the case: the new case as it starts, and a Land's civil servant and
    // employee (page 23's net field and part-time retirement captions, the deduction and
    // annual-payment pages' other variants).
    struct Fallart {
        int16_t land, schema;
        const char* name;
    };
    const Fallart arten[] = {{-1, -1, "neuer Fall"}, {1, 2, "Land 1, Schema 2"}, {1, 10, "Land 1, Schema 10"}};
    for (const Fallart& art : arten)
        for (int seite : seitencodes()) {
            if (inumbau.contains(seite)) continue;
            if (art.land >= 0) {
                Fallkopf[2] = art.land;
                Fallkopf[4] = art.schema;
            }
            seitencode = seite;
            tablettseitezeigen();
            if (formulargeladen("Tablett")) {
                const std::string wo = "Seite " + std::to_string(seite) + " (" + art.name + ")";
                pruefen(tablett(), wo);
                pruefenueberhaupt(tablett(), wo);
                // The grids whose cells a clerk saw cut.
                if ((seite == 8 || seite == 63 || seite == 118 || seite == 149 || seite == 201 || seite == 222 || seite == 273 ||
                     seite == 300 || seite == 401) &&
                    tablett().steuer("MSFlexGrid1").tatsaechlichsichtbar())
                    pruefengitter(tablett().steuer("MSFlexGrid1"), wo);
            }
            seitencode = 0;
            if (formulargeladen("Tablett")) tablett().entladen();
            for (Formular* f : geladeneformulare())
                if (f->name() != "form1") f->entladen();
            if (!formulargeladen("form1") || !formular("form1").sichtbar()) {
                fallwaehlen(1);
                monatzeigen(1);
            }
        }
    melden();
}

TEST_P(Fensterlayout, JedesFensterPasst) {
    // The start-up window shows only at the start; the panel is checked page by page.
    const std::set<std::string> ausser = {"Splash", "Tablett"};
    // A window that belongs to a row opens only from that row's command, which tells it the row.
    const std::map<std::string, std::function<void()>> oeffner = {
        {"Sonderregelungen", [] {
             zeilenwahl = 42;
             hauptdienste.sonderregelnzeigen(false);
         }},
    };
    for (const std::string& n : angemeldeteformulare()) {
        if (ausser.contains(n)) continue;
        if (auto o = oeffner.find(n); o != oeffner.end()) o->second();
        Formular& f = formular(n);
        if (!f.sichtbar()) f.zeigen();
        pruefen(f, n);
        for (Formular* g : geladeneformulare())
            if (g->name() != "form1") g->entladen();
        if (!formulargeladen("form1") || !formular("form1").sichtbar()) {
            fallwaehlen(1);
            monatzeigen(1);
        }
    }
    melden();
}

TEST_P(Fensterlayout, JedeAuswahlboxPasst) {
    // The box of every row as its button opens it: the grid, its notes and links inside the box and
    // on the screen, nothing drawn over the list.
    Formular& f = formular("form1");
    for (int zeile = 0; zeile <= 53; ++zeile) {
        if (!f.gibt("z", zeile)) continue;
        zeilenwahl = zeile;
        if (hauptdienste.auswahlboxzeigen) hauptdienste.auswahlboxzeigen();
        for (Formular* g : geladeneformulare())
            if (g->name() != "form1") g->entladen();
        if (!f.steuer("Kcombo").sichtbar()) continue;
        pruefen(f, "Auswahlbox " + std::to_string(zeile));
        f.steuer("Kcombo").sichtbarsetzen(false);
    }
    melden();
}

// The tax and the social-insurance derivation pages (6 and 29) as their row icons open them, with
// the ceiling table of page 29 below its rows.
TEST_P(Fensterlayout, AbleitungsseitenPassen) {
    for (auto [icon, seite] : {std::pair{33, 6}, std::pair{40, 29}}) {
        formular("form1").steuer("extra", icon).klicken();
        ASSERT_EQ(seitencode, seite);
        pruefen(tablett(), "Seite " + std::to_string(seite));
        tablettschliessen();
    }
    melden();
}

// The structural-compensation window with the longest captions of each area: the hospitals' two
// tall promotion paths, the municipal steps of the higher group, the federal age steps.
TEST_P(Fensterlayout, StrukturfensterPasstInJedemBereich) {
    Formular& f = formular("Struktur");
    f.zeigen(Anzeigeart::nichtmodal, &formular("form1"));
    const auto waehlen = [&](std::initializer_list<std::pair<const char*, int>> wahl, const std::string& wo) {
        for (auto [name, i] : wahl) f.steuer(name, i).wertsetzen(1);
        pruefen(f, "Struktur " + wo);
    };
    waehlen({{"Dienst", 7}, {"Egruppe", 10}, {"zuschlag", 2}, {"Vgruppe", 3}, {"Aufstieg", 2}}, "KR");
    waehlen({{"Dienst", 6}, {"Vgruppe", 4}, {"Aufstieg", 10}, {"Egruppe", 12}}, "VKA");
    waehlen({{"Dienst", 4}, {"Vgruppe", 12}, {"Gebiet", 1}}, "Bund");
    waehlen({{"Dienst", 5}, {"Vgruppe", 3}, {"Egruppe", 0}}, "Länder");
    f.entladen();
    melden();
}

// A box whose list scrolls ends it after a whole entry, whatever set its height (the row's rule,
// the note that needed room below it): half an entry at its foot reads as the last one.
TEST_P(Fensterlayout, RollendeAuswahllisteEndetMitGanzemEintrag) {
    Formular& f = formular("form1");
    const Steuerelement& gitter = f.steuer("zgrid");
    for (int16_t schema : {int16_t{-1}, int16_t{10}, int16_t{12}})
        for (int zeile = 0; zeile <= 53; ++zeile) {
            if (!f.gibt("z", zeile)) continue;
            if (schema >= 0) Fallkopf[4] = schema;
            zeilenwahl = zeile;
            if (hauptdienste.auswahlboxzeigen) hauptdienste.auswahlboxzeigen();
            for (Formular* g : geladeneformulare())
                if (g->name() != "form1") g->entladen();
            if (!f.steuer("Kcombo").sichtbar()) continue;
            const Gitter& g = gitter.gitter();
            if (g.senkrechteleiste()) {
                int32_t summe = 0;
                for (int i = 0; i < g.zeilen() && summe + g.zeilenhoehe(i) <= gitter.hoehe(); ++i) summe += g.zeilenhoehe(i);
                if (summe != gitter.hoehe())
                    mangel("Auswahlbox " + std::to_string(zeile) + " (Dienstverhältnis " + std::to_string(Fallkopf[4]) + ")",
                           "Liste " + std::to_string(gitter.hoehe()) + " hoch, ganze Einträge " + std::to_string(summe));
            }
            f.steuer("Kcombo").sichtbarsetzen(false);
        }
    melden();
}

// The vested-amounts worksheet with the four lines that refuse a transfer from the East's chain
// into a case in the West, shown in place of the transfer button below the last row.
TEST_P(Fensterlayout, BesitzstandsblattMitGebietshinweisPasst) {
    Fallkopf[2] = 7;
    Fallkopf[4] = 10;
    Fallkopf[5] = 8;
    ostgebiet = 0;
    seitencode = 179;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    tablett().steuer("SSCommand4").klicken();  // the East's factors
    tablett().steuer("SSCommand5").klicken();
    const Steuerelement& hinweis = tablett().steuer("zeile", 4);
    ASSERT_TRUE(hinweis.tatsaechlichsichtbar());
    EXPECT_GE(hinweis.oben(), tablett().steuer("tdbnumber", 11).oben() + tablett().steuer("tdbnumber", 11).hoehe());
    pruefen(tablett(), "Seite 179 mit Gebietshinweis");
    tablettschliessen();
    melden();
}

// The pay-transfer window of a federal A 9 case of 2009, with the comparison and the editor shown
// in turn over their columns.
TEST_P(Fensterlayout, BesuegfensterPasst) {
    test::volletarifeschreiben(ordner.pfad(), 2009);
    jahrwaehlen(2009);
    fallwaehlen(1);
    monatzeigen(6);
    test::besuegfalleingeben();
    formular("form1").steuer("TVD").klicken();
    ASSERT_TRUE(formulargeladen("BesÜG"));
    Formular& f = formular("BesÜG");
    pruefen(f, "BesÜG");
    f.steuer("SSCommand7").klicken();
    pruefen(f, "BesÜG Vergleich");
    f.steuer("SSCommand5").klicken();
    pruefen(f, "BesÜG Rechtsbehelfsbelehrung");
    f.entladen();
    melden();
}

// The transfer window into table S for a 2009 case of pay scheme 14: as it opens, with the old
// and the S result worked out, and with its check grid over the inputs.
TEST_P(Fensterlayout, SozialumstiegPasst) {
    test::volletarifeschreiben(ordner.pfad(), 2009);
    jahrwaehlen(2009);
    fallwaehlen(1);
    monatzeigen(10);
    for (auto [zeile, wert] : {std::pair{4, 14}, {5, 6}, {7, 3}}) test::optionwaehlen(zeile, wert);
    monatberechnen();
    for (int n = 1; n <= 90; ++n) merkmalstextschreiben(n, "Fallgruppe " + std::to_string(n) + ": Beschäftigte mit schwierigen Tätigkeiten");
    Formular& f = formular("Sozialumstieg");
    formular("form1").steuer("TVD").klicken();
    ASSERT_TRUE(f.sichtbar());
    // The check's button says what it does, not "Überleitung ???".
    EXPECT_EQ(f.steuer("Probe").beschriftung(), "Überleitung prüfen");
    pruefen(f, "Sozialumstieg");
    f.steuer("SSOption1", 0).klicken();
    f.steuer("S8").klicken();
    Steuerelement& datum = f.steuer("Stufebeginn");
    datum.fokussetzen();
    datum.tippen("01.11.2009");
    datum.tastedruecken(13);
    f.steuer("EntgeltgruppeS", 10).klicken();
    pruefen(f, "Sozialumstieg Fallgruppen");
    f.steuer("Mal", 0).klicken();
    pruefen(f, "Sozialumstieg Ergebnis");
    f.steuer("Probe").klicken();
    pruefen(f, "Sozialumstieg Prüfung");
    pruefengitter(f.steuer("SETabelle"), "Sozialumstieg Prüfung");
    f.entladen();
    melden();
}

// The allowance assistant's hourly-rate panel over its window, with the longest regulation texts
// (civil servants) and with an employee's step buttons.
TEST_P(Fensterlayout, StundensatzfensterPasst) {
    for (int schema : {0, 12}) {
        test::optionwaehlen(4, schema);
        monatzeigen(3);
        befehlscode = 15;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Zuschläge"));
        Formular& f = formular("Zuschläge");
        f.steuer("Berechnungaufrufen").klicken();
        ASSERT_TRUE(f.steuer("Satzberechnung").sichtbar());
        pruefen(f, "Stundensätze " + std::to_string(schema));
        f.entladen();
    }
    melden();
}

// The master-data page over a maximised main window: the page keeps its size while the sheet's
// fonts grow, and the salutation box showed "keine Anrec".
TEST_P(Tablettlayout, StammdatenseiteImMaximiertenHauptfenster) {
    formular("form1").fensterzustandsetzen(Fensterzustand::maximiert);
    darstellung->abgleichen(true);
    seitencode = 23;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    pruefen(tablett(), "Seite 23 maximiert");
    tablett().entladen();
    formular("form1").fensterzustandsetzen(Fensterzustand::normal);
    melden();
}

// The pay-table overview with the comment lines the program ships: each line whole in its own
// column, none running into the other column or wrapping over the line below.
TEST_P(Tablettlayout, TarifuebersichtZeigtDieAusgeliefertenKommentare) {
    std::filesystem::copy(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Tarife", ordner.pfad() / "Tarife",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (int jahr : {2010, 2011}) {
        arbeitsjahr = jahr;
        seitencode = 49;
        tablettseitezeigen();
        ASSERT_TRUE(formulargeladen("Tablett"));
        pruefen(tablett(), "Seite 49 " + std::to_string(jahr));
        tablett().entladen();
    }
    melden();
}

// The pocket calculator opens over the sheet below the column headings of lines 7 to 19: its top
// edge cutting through the headings left their letters peeking out over its display.
TEST_P(Fensterlayout, TaschenrechnerLiegtUnterDenSpaltenkoepfen) {
    Formular& f = formular("form1");
    f.steuer("dem", 7).klicken();  // the amount field's button of line 8
    Steuerelement& rechner = f.steuer("Calculator");
    ASSERT_TRUE(rechner.tatsaechlichsichtbar());
    const auto obenimfenster = [](const Steuerelement& s) {
        int32_t y = s.oben();
        for (const Steuerelement* b = s.behaelter(); b; b = b->behaelter()) y += b->oben();
        return y;
    };
    const Steuerelement& kopf = f.steuer("Label6");
    EXPECT_GE(obenimfenster(rechner), obenimfenster(kopf) + kopf.hoehe())
        << "Rechner oben " << obenimfenster(rechner) << ", Spaltenkopf " << obenimfenster(kopf) << "+" << kopf.hoehe();
    pruefen(f, "Taschenrechner");
    f.steuer("Calcend").klicken();
    melden();
}

TEST_P(Fensterlayout, ExportfensterHatKeinenZiehrand) {
    // The dialog's steps lie at fixed places: a window the user may resize gets a handle from the
    // desktop whose grip lines are drawn right under its last button, over nothing it shows.
    seitencode = 206;
    Formular& f = formular("Export");
    f.zeigen(Anzeigeart::nichtmodal, &formular("form1"));
    pruefen(f, "Export");
    QWidget* w = darstellung->fensterwidget(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "Exportfenster lässt sich in der Größe ziehen";
    f.entladen();
    melden();
}

// The start window's version box holds "Version", "Stand" and the build's date: at its old width
// the date broke onto a third line below the box's edge.
TEST_P(Fensterlayout, StartfensterZeigtVersionUndStandGanz) {
    // 333 keeps the window's timer from starting the program under the test.
    seitencode = 333;
    Formular& f = formular("Splash");
    f.zeigen();
    pruefen(f, "Splash");
    f.entladen();
    seitencode = 0;
    melden();
}

// A button switched off must look so: on the import page "Importieren" waits for a file, and drawn
// in the colour of a live button it took clicks that did nothing.
TEST_P(Tablettlayout, AbgeschalteterKnopfSiehtAbgeschaltetAus) {
    seitencode = 148;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    darstellung->abgleichen(true);
    Steuerelement& knopf = tablett().steuer("SSCommand4");
    ASSERT_EQ(knopf.text(), "Importieren");
    ASSERT_FALSE(knopf.aktiv());
    QWidget* w = darstellung->steuerwidget(knopf);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isEnabled());
    const QPalette& p = w->palette();
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
    tablett().entladen();
}

// The take-over page asks for the drive first: its list offered nothing to choose.
TEST_P(Tablettlayout, UebernahmeseiteBietetDasLaufwerkAn) {
    seitencode = 221;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    Steuerelement& laufwerk = tablett().steuer("Drive1");
    ASSERT_TRUE(laufwerk.tatsaechlichsichtbar());
    EXPECT_EQ(laufwerk.eintraege(), std::vector<std::string>{"/"});
    EXPECT_EQ(laufwerk.listenindex(), 0);
    pruefen(tablett(), "Seite 221");
    tablett().entladen();
    melden();
}

// A short message under a long title: the box took the width of its text and the desktop cut the
// title in the middle.
TEST_P(Fensterlayout, MeldungZeigtIhrenTitelGanz) {
    qt::qtdiensteeinrichten(*darstellung);
    const QString titel = QStringLiteral("Bitte Quellverzeichnis noch auswählen");
    int breite = 0, titelbreite = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QFont fett = box->font();
        fett.setBold(true);
        titelbreite = QFontMetrics(fett).horizontalAdvance(titel);
        breite = box->width();
        box->accept();
    });
    meldung("Bitte beachten Sie den Hinweis.", titel.toStdString());
    dialogdienstsetzen(nullptr);
    ASSERT_GT(titelbreite, 0) << "keine Meldung gezeigt";
    EXPECT_GE(breite, titelbreite + 100) << "Meldung " << breite << " Pixel breit, Titel " << titelbreite;
}

// The bars of the main window's chart are as high as their share: a tax share of a tenth left room
// for one line, and "Steuer 10%" wrapped into two was cut at top and bottom.
TEST_P(Fensterlayout, KurzerBalkenZeigtSeineBeschriftungGanz) {
    Formular& f = formular("form1");
    Steuerelement& balken = f.steuer("SSPanel10");
    const int32_t voll = f.steuer("SSPanel3").hoehe() - 300;
    const QString text = QStringLiteral("Steuer 10%");
    balken.lagesetzen(balken.links(), 150, balken.breite(), voll / 10);
    balken.beschriftungsetzen(text.toStdString());
    darstellung->abgleichen(true);
    QWidget* w = darstellung->steuerwidget(balken);
    ASSERT_NE(w, nullptr);
    // Inside the outline, the bevels and the caption's margin, as the panel paints.
    QRect innen = w->rect();
    if (balken.umriss()) innen.adjust(1, 1, -1, -1);
    innen.adjust(0, 0, -1, -1);
    const int fase = std::max(1, static_cast<int>(balken.fasenbreite()));
    if (balken.aussenfase() != 0) innen.adjust(fase, fase, -fase, -fase);
    const int rand = static_cast<int>(balken.randbreite());
    innen.adjust(rand, rand, -rand, -rand);
    if (balken.innenfase() != 0) innen.adjust(fase, fase, -fase, -fase);
    innen.adjust(2, 1, -2, -1);
    int flags = 0;
    const QFont schrift = qt::tafelschrift(w->font(), innen, text, flags);
    const QRect noetig = QFontMetrics(schrift).boundingRect(innen, flags | Qt::AlignCenter, text);
    EXPECT_LE(noetig.height(), innen.height()) << "Balken " << w->width() << "x" << w->height();
    EXPECT_LE(noetig.width(), innen.width()) << "Balken " << w->width() << "x" << w->height();
    EXPECT_GE(QFontMetrics(schrift).height(), 7);
}

// The pension-levy page of a civil servant lays each gross line beside its sheet row: line 10 went
// to the height of another area's row and the boxes, taller than a row, covered the amounts above.
TEST_P(Tablettlayout, VersorgungsumlageLiegtNebenIhrenZeilen) {
    Fallkopf[2] = 3;  // Bund
    Fallkopf[4] = 0;  // pay order A
    Fallkopf[25] = 0;
    seitencode = 8;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    ASSERT_EQ(seitencode, 172);
    pruefen(tablett(), "Seite 172");
    Formular& h = formular("form1");
    for (int n = 7; n <= 19; ++n) {
        const Steuerelement& z = h.steuer("z", n);
        EXPECT_EQ(tablett().steuer("zeile", n).oben(), z.oben() + z.behaelter()->oben()) << "Zeile " << n;
    }
    tablett().entladen();
    melden();
}

// Choosing a protected user area shows the password panel at the right: its texts were cut at
// their first widths ("Bitte geben", "Paßwort (max. 3").
TEST_P(Tablettlayout, PasswortfelderZeigenIhreTexteGanz) {
    seitencode = 207;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    eingabefeldereinblenden();
    // There is no default password to show.
    for (int i : {1, 2}) tablett().steuer("Label", i).sichtbarsetzen(false);
    pruefen(tablett(), "Seite 207 mit Passwortfeldern");
    tablett().entladen();
    melden();
}

// The administrator's way through the user page: the caption that asks for the password a second
// time, and the administrator mode with its notice and the ten server lines. The caption, the
// server heading and the notice were cut, and the tenth server line reached below the panel.
TEST_P(Tablettlayout, BenutzerseiteImAdministratormodusPasst) {
    seitencode = 207;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    for (const char* wo : {"Seite 208 mit zweiter Passworteingabe", "Seite 209"}) {
        Steuerelement& admin = tablett().steuer("Text", 0);
        admin.fokussetzen();
        admin.textsetzen("Chef2011");
        admin.tastedruecken(taste::eingabe);
        pruefen(tablett(), wo);
        pruefenueberhaupt(tablett(), wo);
    }
    EXPECT_EQ(seitencode, 209);
    tablett().entladen();
    melden();
}

const auto schirme = ::testing::Values(Schirm{1600, 1000}, Schirm{1024, 768});
const auto schirmname = [](const auto& info) { return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe); };
INSTANTIATE_TEST_SUITE_P(Schirme, Fensterlayout, schirme, schirmname);
INSTANTIATE_TEST_SUITE_P(Schirme, Tablettlayout, schirme, schirmname);

}  // namespace
}  // namespace soldara
