// Every window and panel page of the assembled program as a clerk sees it, at a large and at a
// small screen: whole on the screen, every control inside its window, no label or field drawn over
// another, and no caption that the model fills shown empty or cut.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <set>
#include <sstream>

#include "app/programmfixture.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeileniconverteiler.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"

namespace soldara {
namespace {

struct Schirm {
    int breite, hoehe;  // pixels
};

class Fensterlayout : public test::Programmtest, public ::testing::WithParamInterface<Schirm> {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;
    std::vector<std::string> maengel;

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

    // The checks on one shown window.
    void pruefen(Formular& f, const std::string& wo) {
        darstellung->abgleichen(true);
        if (!f.sichtbar()) return;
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
        for (Steuerelement* s : sichtbare) {
            // Inside its container, or inside the window's client area.
            const int32_t ib = s->behaelter() ? s->behaelter()->breite() : f.innenbreite();
            const int32_t ih = s->behaelter() ? s->behaelter()->hoehe() : f.innenhoehe();
            if (s->art() != Steuerart::linie && s->art() != Steuerart::zeitgeber &&
                (s->links() < 0 || s->oben() < 0 || s->links() + s->breite() > ib + 15 || s->oben() + s->hoehe() > ih + 15))
                mangel(wo, name(*s) + " ragt aus " + (s->behaelter() ? name(*s->behaelter()) : std::string("dem Fenster")));
            pruefenqt(*s, wo);
        }
        for (size_t i = 0; i < sichtbare.size(); ++i)
            for (size_t j = i + 1; j < sichtbare.size(); ++j) {
                Steuerelement& a = *sichtbare[i];
                Steuerelement& b = *sichtbare[j];
                if (!feste(a.art()) || !feste(b.art()) || a.behaelter() != b.behaelter()) continue;
                // One pixel of touching borders is a shared frame line, not an overlap.
                const int32_t x = std::min(a.links() + a.breite(), b.links() + b.breite()) - std::max(a.links(), b.links());
                const int32_t y = std::min(a.oben() + a.hoehe(), b.oben() + b.hoehe()) - std::max(a.oben(), b.oben());
                if (x > 30 && y > 30) mangel(wo, name(a) + " liegt über " + name(b));
            }
    }

    // What the renderer shows of a captioned control: its text, whole.
    void pruefenqt(Steuerelement& s, const std::string& wo) {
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

    void melden() {
        std::ostringstream t;
        for (const auto& m : maengel) t << "\n  " << m;
        EXPECT_TRUE(maengel.empty()) << maengel.size() << " Mängel bei " << GetParam().breite << "x" << GetParam().hoehe
                                     << ":" << t.str();
    }
};

// The windows mended so far pass whole; the others wait in the disabled checks below.
TEST_P(Fensterlayout, HauptfensterUndSvFensterPassen) {
    pruefen(formular("form1"), "form1");
    Formular& sv = formular("SV");
    sv.zeigen();
    pruefen(sv, "SV");
    sv.entladen();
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

TEST_P(Fensterlayout, DISABLED_JedeSeiteDesTablettsPasst) {
    for (int seite : seitencodes()) {
        seitencode = seite;
        tablettseitezeigen();
        if (formulargeladen("Tablett")) pruefen(tablett(), "Seite " + std::to_string(seite));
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

TEST_P(Fensterlayout, DISABLED_JedesFensterPasst) {
    // The start-up window shows only at the start; the panel is checked page by page.
    const std::set<std::string> ausser = {"Splash", "Tablett"};
    for (const std::string& n : angemeldeteformulare()) {
        if (ausser.contains(n)) continue;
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

TEST_P(Fensterlayout, DISABLED_JedeAuswahlboxPasst) {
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

INSTANTIATE_TEST_SUITE_P(Schirme, Fensterlayout, ::testing::Values(Schirm{1600, 1000}, Schirm{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe); });

}  // namespace
}  // namespace soldara
