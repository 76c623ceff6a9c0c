// Controls: their properties, the events that setting them raises, and the user actions.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "common/satzkodierung.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

// Byte offset of character n of a UTF-8 text (the end when n is beyond it).
size_t byteposition(std::string_view text, size_t n) {
    // One step per character: the lead byte first, then its continuation bytes (bit pattern
    // 10xxxxxx). For "aäb" and n = 2, i goes 1, 2, 3, so the result is 3, the offset of "b". The
    // selection is counted in characters, but substr and erase need bytes.
    size_t i = 0;
    while (i < text.size() && n > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return i;
}

// Numbers start at 1 and go up by one for each control constructed. The counter has no lock, so it
// counts on controls being created on one thread.
uint64_t naechstekennnummer() {
    static uint64_t zaehler = 0;
    return ++zaehler;
}

// A kind not listed here can take the focus. A new Steuerart that only displays something has to
// be added to the list, or fokusfaehig will let it into the focus.
bool istfokusart(Steuerart a) {
    switch (a) {
        case Steuerart::beschriftung:
        case Steuerart::tafel:
        case Steuerart::rahmen:
        case Steuerart::zeitgeber:
        case Steuerart::bild:
        case Steuerart::linie:
        case Steuerart::werkzeugleiste:
            return false;
        default:
            return true;
    }
}

// Decides two things: which kinds tasteverarbeiten lets keys edit, and, through hataenderung, part
// of the kinds that raise Change.
bool istbearbeitbar(Steuerart a) {
    return a == Steuerart::textfeld || a == Steuerart::betragsfeld || a == Steuerart::datumsfeld ||
           a == Steuerart::auswahlliste || a == Steuerart::drehfeld;
}

// Kinds whose text change raises Change.
bool hataenderung(Steuerart a) {
    // Check boxes, option buttons and plain lists are left out because wertsetzen and
    // listenindexsetzen report them with Click instead.
    return istbearbeitbar(a) || a == Steuerart::beschriftung || a == Steuerart::kalender || a == Steuerart::bildlauf;
}

// An empty handler is skipped. The arguments go on as lvalues, so callers pass named variables; a
// handler that takes one by reference can write to it, and the caller goes on with the new value.
template <typename H, typename... A>
void rufen(const H& h, A&... a) {
    if (h) ereignisausfuehren([&] { h(a...); });
}

// Key code of KeyDown for a typed character (letters by their capital, digits as they are).
int tastencodefuer(int zeichen) {
    // 'a' (97) becomes 65, the code of 'A'. A character without a code here, such as "ä", gives 0:
    // tasteverarbeiten then skips KeyDown and KeyUp but still raises KeyPress and inserts the
    // character.
    if (zeichen >= 'a' && zeichen <= 'z') return zeichen - 32;
    if ((zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= '0' && zeichen <= '9') || zeichen == ' ') return zeichen;
    switch (zeichen) {
        case '+': return 187;
        case ',': return 188;
        case '-': return 189;
        case '.': return 190;
        default: return 0;
    }
}

// The selected places of a masked field go back to the mask's placeholders, as a selection typed
// over or deleted in any other field goes: Ctrl+A and Delete leave "__.__.____". The caller puts
// the cursor on its place in the mask.
void maskenauswahlleeren(std::string& text, const std::string& maske, size_t& anfang, size_t& laenge, bool& cursorvorn) {
    if (text.empty() || laenge == 0) return;
    // The end is cut to both text and mask, since the two may differ in length. With mask
    // "__.__.____", text "12.03.2024", anfang 0 and laenge 4, places 0, 1 and 3 are cleared and
    // the dot at 2 stays: "__._3.2024".
    const size_t ende = std::min({anfang + laenge, text.size(), maske.size()});
    for (size_t i = anfang; i < ende; ++i)
        if (maske[i] == '_') text[i] = '_';
    laenge = 0;
    cursorvorn = false;
}

}  // namespace

namespace fensterintern {
void begraben(std::unique_ptr<Steuerelement> s);
}

// Defaults by kind are written straight into the fields, not through the setters, so constructing
// a control raises no event. A kind without a case keeps the defaults of the class.
Steuerelement::Steuerelement(Formular& formular, Steuerart art, std::string name, int index)
    : formular_(&formular), art_(art), name_(std::move(name)), index_(index), kennnummer_(naechstekennnummer()) {
    switch (art) {
        case Steuerart::tafel:
            ausrichtung_ = 7;  // caption centred, as a panel comes
            tabstop_ = false;
            break;
        case Steuerart::beschriftung:
        case Steuerart::rahmen:
            tabstop_ = false;
            break;
        case Steuerart::textfeld:
        case Steuerart::liste:
        case Steuerart::auswahlliste:
        case Steuerart::ordnerliste:
        case Steuerart::dateiliste:
        case Steuerart::laufwerksliste:
            hintergrund_ = systemfarbe_fenster;
            vordergrund_ = systemfarbe_fenstertext;
            break;
        case Steuerart::betragsfeld:
            hintergrund_ = systemfarbe_fenster;
            vordergrund_ = systemfarbe_fenstertext;
            // With this set, Tab does not move the focus in tasteverarbeiten but goes on to
            // KeyPress like other keys.
            tabannehmen_ = true;
            format_ = "###,##0.00";
            maximum_ = 0;
            break;
        case Steuerart::datumsfeld:
            hintergrund_ = systemfarbe_fenster;
            vordergrund_ = systemfarbe_fenstertext;
            maske_ = "__.__.____";
            // An untouched date field holds the mask itself as its text. maskesetzen recognises
            // such a field as empty by comparing the two, and the length limit of 10 is the length
            // of this mask.
            text_ = maske_;
            maxlaenge_ = 10;
            break;
        case Steuerart::bildlauf:
            maximum_ = 32767;
            break;
        case Steuerart::drehfeld:
            maximum_ = 100;
            break;
        case Steuerart::gitter:
            // The grid object exists for this kind only; elsewhere the pointer stays null, which
            // the mouse and key methods test to tell a grid from the rest.
            gitter_ = std::make_unique<Gitter>(*this);
            hintergrund_ = systemfarbe_fenster;
            vordergrund_ = systemfarbe_fenstertext;
            breite_ = 2400;
            hoehe_ = 1500;
            break;
        case Steuerart::linie:
            vordergrund_ = 0;
            break;
        default:
            break;
    }
    // Has to follow the switch, so that the base measures include a size set there, such as the
    // 2400 by 1500 of a grid.
    grundlagesetzen();
    stand_ = modellstandweiter();
}

Steuerelement::~Steuerelement() = default;

// Gives "Form.Name", or "Form.Name(3)" for an element of a control array; a negative index means
// the control is not in an array.
std::string Steuerelement::pfadname() const {
    std::string p = formular_->name() + "." + name_;
    if (index_ >= 0) p += "(" + std::to_string(index_) + ")";
    return p;
}

// Takes a new stamp from the model's counter. The methods below call it once the fields are in
// place and before they raise an event, so a handler sees the finished state.
void Steuerelement::geaendert() {
    stand_ = modellstandweiter();
}

// Works out the measures at scale 1 by dividing the form's current scale out again. At a
// horizontal factor of 1.5 a left edge of 300 is kept as 200, and a later skalieren with factor 2
// puts it at 400. The font uses the smaller of the two factors, as skalieren does.
void Steuerelement::grundlagesetzen() {
    double fx = formular_->groessenanpassung() ? formular_->skalax() : 1.0;
    double fy = formular_->groessenanpassung() ? formular_->skalay() : 1.0;
    double fs = std::min(fx, fy);
    grundlage_ = {links_ / fx, oben_ / fy, breite_ / fx, hoehe_ / fy, schrift_.groesse / (fs > 0 ? fs : 1.0)};
}

// Starts from the base measures and not from the current ones, so rounding does not add up over
// many resizes. For the same reason it must not call grundlagesetzen, which would derive the base
// from rounded values.
void Steuerelement::skalieren(double fx, double fy) {
    links_ = static_cast<int32_t>(std::lround(grundlage_.links * fx));
    oben_ = static_cast<int32_t>(std::lround(grundlage_.oben * fy));
    breite_ = static_cast<int32_t>(std::lround(grundlage_.breite * fx));
    hoehe_ = static_cast<int32_t>(std::lround(grundlage_.hoehe * fy));
    schrift_.groesse = grundlage_.schriftgroesse * std::min(fx, fy);
    geaendert();
}

// Null puts the control directly on the form. Position values are left as they are and from then
// on count from the new container. formlinks, tatsaechlichsichtbar and tatsaechlichaktiv recurse
// up this chain and would not end if it had a loop.
void Steuerelement::behaeltersetzen(Steuerelement* behaelter) {
    // A container inside its own child would make a loop; it is refused.
    for (Steuerelement* b = behaelter; b; b = b->behaelter_)
        if (b == this) return;
    // A container on another form is ignored without an error, and the old one stays.
    if (behaelter && &behaelter->formular() != formular_) return;
    behaelter_ = behaelter;
    geaendert();
}

void Steuerelement::lagesetzen(int32_t l, int32_t o, int32_t b, int32_t h) {
    // A negative size is refused; keeping the old one avoids a broken layout.
    if (b < 0) b = breite_;
    if (h < 0) h = hoehe_;
    // Besides saving a stamp, this keeps the base exact. A base of 101 at factor 1.5 is shown at
    // 152; setting 152 again would otherwise turn the base into 101.33.
    if (l == links_ && o == oben_ && b == breite_ && h == hoehe_) return;
    links_ = l;
    oben_ = o;
    breite_ = b;
    hoehe_ = h;
    grundlagesetzen();
    geaendert();
}

void Steuerelement::liniesetzen(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Kept as origin and extent, which may be negative for a line drawn leftwards or upwards.
    links_ = x1;
    // Written directly, because lagesetzen would refuse a negative extent: a line from x 500 to x
    // 200 has origin 500 and width -300.
    oben_ = y1;
    breite_ = x2 - x1;
    hoehe_ = y2 - y1;
    grundlagesetzen();
    geaendert();
}

// Adds up the offsets of the containers around the control: left 100 in a panel at left 400 gives
// 500 on the form.
int32_t Steuerelement::formlinks() const { return links_ + (behaelter_ ? behaelter_->formlinks() : 0); }
int32_t Steuerelement::formoben() const { return oben_ + (behaelter_ ? behaelter_->formoben() : 0); }

// Setting text from the program. A limit of 0 means no limit, and a label is not cut at all.
// Longer text is shortened to the limit here, whereas typing beyond it is refused in
// texteinfuegen.
void Steuerelement::textsetzen(std::string_view text) {
    std::string neu(text);
    if (maxlaenge_ > 0 && art_ != Steuerart::beschriftung && zeichenanzahl(neu) > maxlaenge_)
        neu = zeichenanfang(neu, maxlaenge_);
    // Compared after cutting, so text that differs only beyond the limit counts as unchanged. It
    // also ends the recursion when a Change handler sets the same text again.
    if (neu == text_) return;
    text_ = std::move(neu);
    markanfang_ = 0;
    marklaenge_ = 0;
    // The value has to follow the text before Change is raised, so that a handler reads matching
    // text and number. The text stays as written; only wertsetzen and formatsetzen format it.
    if (art_ == Steuerart::betragsfeld) wert_ = zahllesen(text_);
    geaendert();
    aenderungausloesen();
}

void Steuerelement::aenderungausloesen() {
    // Callers need not know which kinds have the event; for the others this does nothing.
    if (hataenderung(art_)) rufen(handler(&Ereignisse::aenderung), *this);
}

// The focus test looks at the focused control's visibility through its containers, so hiding a
// panel also takes the focus from a field inside it. The focus pointer is cleared directly,
// without going through fokusweitergeben.
void Steuerelement::sichtbarsetzen(bool an) {
    if (sichtbar_ == an) return;
    sichtbar_ = an;
    geaendert();
    // A control that disappears gives up the focus.
    if (!an && formular_->fokus_ && !formular_->fokus_->tatsaechlichsichtbar()) formular_->fokus_ = nullptr;
}

// A control counts as visible only if it and its whole chain of containers are visible and none of
// them is dead. The form's own visibility is not part of this; fokusfaehig asks for it separately.
bool Steuerelement::tatsaechlichsichtbar() const {
    if (!sichtbar_ || tot_) return false;
    return behaelter_ ? behaelter_->tatsaechlichsichtbar() : true;
}

void Steuerelement::aktivsetzen(bool an) {
    if (aktiv_ == an) return;
    aktiv_ = an;
    geaendert();
}

// A disabled container disables what is in it, while the control's own flag keeps its value for
// when the container is enabled again. Unlike visibility, this does not look at tot_, so the user
// actions test that themselves.
bool Steuerelement::tatsaechlichaktiv() const {
    if (!aktiv_) return false;
    return behaelter_ ? behaelter_->tatsaechlichaktiv() : true;
}

void Steuerelement::hintergrundfarbesetzen(int32_t farbe) {
    if (hintergrund_ == farbe) return;
    hintergrund_ = farbe;
    geaendert();
}

void Steuerelement::vordergrundfarbesetzen(int32_t farbe) {
    if (vordergrund_ == farbe) return;
    vordergrund_ = farbe;
    geaendert();
}

void Steuerelement::schriftsetzen(const Schrift& schrift) {
    if (schrift_ == schrift) return;
    schrift_ = schrift;
    // The font size is one of the base measures, so a new size must be recorded at scale 1 or the
    // next skalieren would bring the old one back.
    grundlagesetzen();
    geaendert();
}

// This and the next four setters change one property in a copy and hand it to schriftsetzen, so
// comparison, base measure and stamp are kept in one place.
void Steuerelement::schriftnamesetzen(std::string_view name) {
    Schrift s = schrift_;
    s.name = name;
    schriftsetzen(s);
}
void Steuerelement::schriftgroessesetzen(double punkte) {
    Schrift s = schrift_;
    s.groesse = punkte;
    schriftsetzen(s);
}
void Steuerelement::fettsetzen(bool an) {
    Schrift s = schrift_;
    s.fett = an;
    schriftsetzen(s);
}
void Steuerelement::kursivsetzen(bool an) {
    Schrift s = schrift_;
    s.kursiv = an;
    schriftsetzen(s);
}
void Steuerelement::unterstrichensetzen(bool an) {
    Schrift s = schrift_;
    s.unterstrichen = an;
    schriftsetzen(s);
}

namespace {
// Stores the value and tells whether it differed. The short setters below take a new stamp only
// then, so setting a property to what it already is does not mark the control as changed.
template <typename T>
bool uebernehmen(T& feld, const T& wert) {
    if (feld == wert) return false;
    feld = wert;
    return true;
}
}  // namespace

void Steuerelement::tabindexsetzen(int v) { if (uebernehmen(tabindex_, v)) geaendert(); }
void Steuerelement::tabstopsetzen(bool an) { if (uebernehmen(tabstop_, an)) geaendert(); }
void Steuerelement::hinweistextsetzen(std::string_view t) { if (uebernehmen(hinweis_, std::string(t))) geaendert(); }
void Steuerelement::mauszeigersetzen(Mauszeiger z) { if (uebernehmen(mauszeiger_, z)) geaendert(); }
void Steuerelement::kennungsetzen(std::string_view k) { if (uebernehmen(kennung_, std::string(k))) geaendert(); }
void Steuerelement::ausrichtungsetzen(int v) { if (uebernehmen(ausrichtung_, v)) geaendert(); }
void Steuerelement::wortumbruchsetzen(bool an) { if (uebernehmen(wortumbruch_, an)) geaendert(); }
void Steuerelement::transparentsetzen(bool an) { if (uebernehmen(transparent_, an)) geaendert(); }
void Steuerelement::randstilsetzen(int v) { if (uebernehmen(randstil_, v)) geaendert(); }
void Steuerelement::aussenfasesetzen(int v) { if (uebernehmen(aussenfase_, v)) geaendert(); }
void Steuerelement::innenfasesetzen(int v) { if (uebernehmen(innenfase_, v)) geaendert(); }
void Steuerelement::fasenbreitesetzen(int v) { if (uebernehmen(fasenbreite_, v)) geaendert(); }
void Steuerelement::umrisssetzen(bool an) { if (uebernehmen(umriss_, an)) geaendert(); }
void Steuerelement::randbreitesetzen(int v) { if (uebernehmen(randbreite_, std::max(0, v))) geaendert(); }
void Steuerelement::mauszeigerbildsetzen(std::string_view n) { if (uebernehmen(mauszeigerbild_, std::string(n))) geaendert(); }
void Steuerelement::eingabemodussetzen(int m) { if (uebernehmen(eingabemodus_, m)) geaendert(); }
void Steuerelement::gesperrtsetzen(bool an) { if (uebernehmen(gesperrt_, an)) geaendert(); }
// Text already in the field is not shortened; the limit takes effect at the next textsetzen or
// insertion.
void Steuerelement::maxlaengesetzen(size_t n) { if (uebernehmen(maxlaenge_, n)) geaendert(); }
void Steuerelement::kennwortzeichensetzen(std::string_view z) { if (uebernehmen(kennwortzeichen_, std::string(z))) geaendert(); }
void Steuerelement::mehrzeiligsetzen(bool an) { if (uebernehmen(mehrzeilig_, an)) geaendert(); }
void Steuerelement::tabannehmensetzen(bool an) { if (uebernehmen(tabannehmen_, an)) geaendert(); }
void Steuerelement::bildnamesetzen(std::string_view n) { if (uebernehmen(bildname_, std::string(n))) geaendert(); }
void Steuerelement::linienbreitesetzen(int v) { if (uebernehmen(linienbreite_, v)) geaendert(); }
void Steuerelement::schrittesetzen(double klein, double gross) {
    kleinschritt_ = klein;
    grossschritt_ = gross;
    geaendert();
}

void Steuerelement::intervallsetzen(int ms) {
    // A negative interval is stored as 0.
    if (uebernehmen(intervall_, std::max(0, ms))) geaendert();
}

void Steuerelement::maskesetzen(std::string_view maske) {
    // Must be worked out before maske_ is overwritten, because an empty field is one that still
    // shows the old mask. A date already entered is kept, and no Change is raised.
    bool leer = text_.empty() || text_ == maske_;
    maske_ = maske;
    if (leer) text_ = maske_;
    geaendert();
}

void Steuerelement::formatsetzen(std::string_view format) {
    format_ = format;
    // Shows the stored value in the new format. An empty amount field stays empty instead of
    // turning into a formatted zero, and Change is not raised because the value is the same.
    if (art_ == Steuerart::betragsfeld && !text_.empty()) text_ = zahlformatieren(wert_, format_);
    geaendert();
}

void Steuerelement::markierungsetzen(size_t anfang, size_t laenge) {
    // Start and length are counted in characters and cut to the text. With five characters, start
    // 3 and length 10 give start 3 and length 2. The start is limited first, so the subtraction
    // for the length cannot wrap below zero.
    size_t n = zeichenanzahl(text_);
    markanfang_ = std::min(anfang, n);
    marklaenge_ = std::min(laenge, n - markanfang_);
    cursorvorn_ = false;
    if (art_ == Steuerart::datumsfeld && !maske_.empty() && marklaenge_ == 0) markanfang_ = maskenposition(markanfang_);
    geaendert();
}

void Steuerelement::grenzensetzen(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    begrenzt_ = true;
    geaendert();
    if (art_ == Steuerart::bildlauf || art_ == Steuerart::drehfeld) {
        // Minimum may be larger than maximum, so the two are put in order before use. A scroll bar
        // at 80 given limits 0 and 50 moves to 50 through wertsetzen, which raises Change. For
        // other kinds the limits are only stored here.
        double lo = std::min(minimum_, maximum_), hi = std::max(minimum_, maximum_);
        if (wert_ < lo || wert_ > hi) wertsetzen(std::clamp(wert_, lo, hi));
    }
}

// A group is the option buttons with the same container; those directly on the form, with a null
// container, make up one group. The values are written directly, so the buttons switched off get a
// new stamp but no Click.
void Steuerelement::optionsgruppeabwaehlen() {
    for (Steuerelement* s : formular_->steuerelemente())
        if (s != this && s->art_ == Steuerart::optionsknopf && s->behaelter_ == behaelter_ && s->wert_ != 0) {
            s->wert_ = 0;
            s->geaendert();
        }
}

// Sets the value from the program. What it raises depends on the kind: Click for check boxes and
// option buttons, Change for scroll bars, spin buttons and amount fields, nothing for the rest. An
// unchanged value returns early, which also ends the recursion when a handler sets the same value
// again.
void Steuerelement::wertsetzen(double w) {
    switch (art_) {
        case Steuerart::kontrollkasten:
            if (w == wert_) return;
            wert_ = w;
            geaendert();
            rufen(handler(&Ereignisse::klick), *this);
            return;
        case Steuerart::optionsknopf:
            // A value other than 0 means selected and is stored as 1. Only selecting raises Click;
            // switching the button off from the program does not.
            if ((w != 0) == (wert_ != 0)) return;
            wert_ = w != 0 ? 1 : 0;
            // The rest of the group is cleared before Click runs, so the handler finds one button
            // selected.
            if (wert_ != 0) optionsgruppeabwaehlen();
            geaendert();
            if (wert_ != 0) rufen(handler(&Ereignisse::klick), *this);
            return;
        case Steuerart::bildlauf:
        case Steuerart::drehfeld: {
            // A value outside Min..Max is clamped rather than refused, so the control stays
            // usable.
            double lo = std::min(minimum_, maximum_), hi = std::max(minimum_, maximum_);
            // With limits 100 and 0 the range is still 0 to 100, and 120 becomes 100. The
            // comparison comes after clamping, so pushing against a limit already reached raises
            // nothing.
            w = std::clamp(w, lo, hi);
            if (w == wert_) return;
            wert_ = w;
            // The spin button's text is set along with its value, so both agree when Change runs.
            if (art_ == Steuerart::drehfeld) text_ = zahlformatieren(w, format_.empty() ? "0" : format_);
            geaendert();
            aenderungausloesen();
            return;
        }
        case Steuerart::betragsfeld: {
            std::string neu = zahlformatieren(w, format_);
            // The text counts as well as the value. If the user has typed 5 and the program sets
            // 5, the number is equal, but the formatted text may differ and then still has to be
            // shown and reported.
            bool anders = w != wert_ || neu != text_;
            wert_ = w;
            text_ = std::move(neu);
            if (!anders) return;
            geaendert();
            aenderungausloesen();
            return;
        }
        default:
            if (w == wert_) return;
            wert_ = w;
            geaendert();
    }
}

std::string Steuerelement::eintrag(int i) const {
    // An index out of range gives an empty text, so -1 for "nothing chosen" can be passed in.
    // listenindexsetzen relies on this to clear the text of a combo box.
    if (i < 0 || static_cast<size_t>(i) >= eintraege_.size()) return {};
    return eintraege_[static_cast<size_t>(i)];
}

int32_t Steuerelement::eintragsdaten(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= eintragsdaten_.size()) return 0;
    return eintragsdaten_[static_cast<size_t>(i)];
}

// Texts and data are two vectors with the same indices; an entry is added to or removed from both
// together.
void Steuerelement::eintraghinzufuegen(std::string_view text, int32_t daten) {
    eintraege_.emplace_back(text);
    eintragsdaten_.push_back(daten);
    geaendert();
}

void Steuerelement::eintragentfernen(int i) {
    if (i < 0 || static_cast<size_t>(i) >= eintraege_.size()) return;
    eintraege_.erase(eintraege_.begin() + i);
    eintragsdaten_.erase(eintragsdaten_.begin() + i);
    // Keeps the selection on the same entry: with entry 3 chosen, removing entry 1 makes it 2, and
    // removing entry 3 itself leaves nothing chosen. No Click is raised.
    if (listenindex_ == i) listenindex_ = -1;
    else if (listenindex_ > i) --listenindex_;
    geaendert();
}

void Steuerelement::listeleeren() {
    eintraege_.clear();
    eintragsdaten_.clear();
    listenindex_ = -1;
    // The combo box's text goes with its entries, but without raising Change.
    if (art_ == Steuerart::auswahlliste) text_.clear();
    geaendert();
}

void Steuerelement::listenindexsetzen(int i) {
    // An index outside the list is ignored.
    if (i < -1 || i >= static_cast<int>(eintraege_.size())) return;
    // Choosing the entry that is already chosen raises no Click. An index of -1 is allowed and
    // takes the selection away.
    if (i == listenindex_) return;
    listenindex_ = i;
    // Written directly and not through textsetzen, so choosing an entry raises Click alone and no
    // Change before it.
    if (art_ == Steuerart::auswahlliste || art_ == Steuerart::dateiliste) text_ = eintrag(i);
    geaendert();
    rufen(handler(&Ereignisse::klick), *this);
}

namespace {

// The folder above `pfad`, empty for a root or an empty path.
std::string ordneroben(const std::string& pfad) {
    if (pfad.empty()) return {};
    std::filesystem::path p = std::filesystem::path(pfad).lexically_normal();
    // A normalised path ending in "/" has an empty file name, and its parent is only the same path
    // without the slash. That step is taken first: "/a/b/" becomes "/a/b", and the folder above is
    // then "/a". For "/a" the result is "/".
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    if (p == p.root_path() || !p.has_parent_path()) return {};
    return p.parent_path().string();
}

}  // namespace

// Rebuilds the entries from the file system and drops the selection. It takes no stamp and raises
// no event; pfadsetzen and mustersetzen do what is needed afterwards.
void Steuerelement::listefuellen() {
    namespace fs = std::filesystem;
    eintraege_.clear();
    eintragsdaten_.clear();
    listenindex_ = -1;
    // Errors go into ec instead of being thrown, so a folder that cannot be opened gives a list
    // without names.
    std::error_code ec;
    if (art_ == Steuerart::laufwerksliste) {
        // The drive list has one fixed entry, the root, and it is chosen from the start.
        eintraege_.push_back("/");
        eintragsdaten_.push_back(0);
        listenindex_ = 0;
        return;
    }
    // A folder list leads up a level through its first entry, unless it shows a root.
    if (art_ == Steuerart::ordnerliste && !ordneroben(pfad_).empty()) {
        eintraege_.emplace_back(ordnerhoch);
        eintragsdaten_.push_back(0);
    }
    std::vector<std::string> namen;
    for (fs::directory_iterator it(pfad_, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (art_ == Steuerart::ordnerliste && it->is_directory(ec)) namen.push_back(name);
        if (art_ == Steuerart::dateiliste && it->is_regular_file(ec) && musterpasst(name, muster_)) namen.push_back(name);
    }
    // A directory is read in no particular order, so the names are sorted, by bytes: capitals come
    // before small letters. The entry leading up is already in the list and stays at index 0,
    // where doppelklicken looks for it.
    std::sort(namen.begin(), namen.end());
    for (auto& n : namen) {
        eintraege_.push_back(std::move(n));
        eintragsdaten_.push_back(0);
    }
}

void Steuerelement::pfadsetzen(std::string_view pfad) {
    // There is no test for an unchanged path: setting the same one reads the folder again, and
    // folder and drive lists raise Change again. A file list is refilled without an event.
    pfad_ = pfad;
    if (art_ == Steuerart::ordnerliste || art_ == Steuerart::dateiliste || art_ == Steuerart::laufwerksliste)
        listefuellen();
    geaendert();
    if (art_ == Steuerart::ordnerliste || art_ == Steuerart::laufwerksliste)
        rufen(handler(&Ereignisse::aenderung), *this);
}

void Steuerelement::mustersetzen(std::string_view muster) {
    // An empty pattern is replaced by "*.*", so muster_ is not left empty by this setter.
    muster_ = muster.empty() ? "*.*" : std::string(muster);
    if (art_ == Steuerart::dateiliste) listefuellen();
    geaendert();
}

void Steuerelement::werkzeugknopfhinzufuegen(Werkzeugknopf knopf) {
    knoepfe_.push_back(std::move(knopf));
    geaendert();
}

void Steuerelement::menueoeffnen(int nummer) {
    // Buttons count from 1, and 0 closes the open menu. With three buttons 3 is the last valid
    // number and stands for knoepfe_[2]; 4 is ignored.
    if (nummer < 0 || nummer > static_cast<int>(knoepfe_.size())) return;
    // A button without a menu closes whichever menu was open.
    if (nummer > 0 && knoepfe_[static_cast<size_t>(nummer - 1)].menue.empty()) nummer = 0;
    offenesmenue_ = nummer;
    geaendert();
}

Gitter& Steuerelement::gitter() {
    // Asking a control of another kind for its grid is a programming error, so it throws and names
    // the control instead of returning a null reference.
    if (!gitter_) throw std::logic_error(pfadname() + " ist kein Gitter");
    return *gitter_;
}
const Gitter& Steuerelement::gitter() const {
    if (!gitter_) throw std::logic_error(pfadname() + " ist kein Gitter");
    return *gitter_;
}

// ---------------------------------------------------------------- user actions

bool Steuerelement::fokusfaehig() const {
    // Depends on the kind, the form and the chain of containers, so the answer can change without
    // this control being touched.
    return istfokusart(art_) && !tot_ && formular_->sichtbar() && tatsaechlichsichtbar() && tatsaechlichaktiv();
}

bool Steuerelement::hatfokus() const { return formular_->fokus_ == this; }

void Steuerelement::fokussetzen() {
    if (!fokusfaehig()) return;
    Ereignisrahmen rahmen;
    // The form is made active before the focus is passed on within it.
    if (!formular_->aktiv()) formular_->aktivieren();
    formular_->fokusweitergeben(this);
}

// Raises an event chosen by member pointer, for events that take only the control. Visibility and
// the enabled state are not tested here.
void Steuerelement::ausloesen(Ereignis Ereignisse::*feld) {
    Ereignisrahmen rahmen;
    rufen(handler(feld), *this);
}

// Raises MouseDown only; whether the control can be clicked at all is tested by klicken and
// mausklicken. Row and column stay -1 outside a grid.
void Steuerelement::mausdruecken(int32_t x, int32_t y, int knopf) {
    Ereignisrahmen rahmen;
    Mausdaten m{knopf, 0, x, y, -1, -1};
    if (gitter_) std::tie(m.zeile, m.spalte) = gitter_->treffer(x, y);
    rufen(handler(&Ereignisse::mausab), *this, m);
}

void Steuerelement::mausloslassen(int32_t x, int32_t y, int knopf) {
    Ereignisrahmen rahmen;
    Mausdaten m{knopf, 0, x, y, -1, -1};
    if (gitter_) std::tie(m.zeile, m.spalte) = gitter_->treffer(x, y);
    rufen(handler(&Ereignisse::mausauf), *this, m);
}

void Steuerelement::mausbewegen(int32_t x, int32_t y, int knopf) {
    Ereignisrahmen rahmen;
    // The enter event comes before the first move, even when the caller has not reported the entry
    // itself.
    if (!inmaus_) mausbetreten();
    Mausdaten m{knopf, 0, x, y, -1, -1};
    if (gitter_) std::tie(m.zeile, m.spalte) = gitter_->treffer(x, y);
    rufen(handler(&Ereignisse::mausbewegung), *this, m);
}

void Steuerelement::mausbetreten() {
    if (inmaus_) return;
    // Set before the handler runs, so a mouse move raised from inside the handler does not report
    // a second entry.
    inmaus_ = true;
    Ereignisrahmen rahmen;
    rufen(handler(&Ereignisse::mauseintritt), *this);
}

void Steuerelement::mausverlassen() {
    if (!inmaus_) return;
    inmaus_ = false;
    Ereignisrahmen rahmen;
    rufen(handler(&Ereignisse::mausaustritt), *this);
}

// A complete left click: focus, MouseDown, MouseUp, the kind's own change of value, then Click.
// Handlers run in between and may leave the control dead, so tot_ is tested again on the way.
void Steuerelement::klicken(int32_t x, int32_t y) {
    if (tot_ || !tatsaechlichsichtbar() || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    if (gitter_) {
        // The cell is found before the focus moves, so it is the one that was under the mouse even
        // if a focus handler changes the grid.
        auto [z, s] = gitter_->treffer(x, y);
        fokussetzen();
        if (tot_) return;
        mausdruecken(x, y);
        // A hit outside the cells gives a negative row or column and leaves the current cell
        // alone. The cell is chosen between MouseDown and MouseUp, so only the MouseUp and Click
        // handlers see the new one.
        if (z >= 0 && s >= 0) gitter_->zellewaehlen(z, s);
        mausloslassen(x, y);
        rufen(handler(&Ereignisse::klick), *this);
        return;
    }
    // The focus moves before the mouse events: LostFocus and GotFocus run first.
    if (fokusfaehig() && art_ != Steuerart::bildlauf) fokussetzen();
    if (tot_) return;
    mausdruecken(x, y);
    mausloslassen(x, y);
    if (tot_) return;
    switch (art_) {
        case Steuerart::kontrollkasten:
            // Written directly: wertsetzen would raise Click itself, and the call at the end of
            // this method would raise it a second time. A value other than 1 becomes 1.
            wert_ = wert_ == 1 ? 0 : 1;
            geaendert();
            break;
        case Steuerart::optionsknopf:
            // Clicking the selected button again does not switch it off, but Click is still raised
            // below.
            if (wert_ == 0) {
                wert_ = 1;
                optionsgruppeabwaehlen();
                geaendert();
            }
            break;
        case Steuerart::werkzeugleiste:
        case Steuerart::auswahlliste:
        case Steuerart::liste:
        case Steuerart::bildlauf:
        case Steuerart::drehfeld:
            return;  // their clicks come from choosing an entry or moving the value
        default:
            break;
    }
    rufen(handler(&Ereignisse::klick), *this);
}

void Steuerelement::mausklicken(int32_t x, int32_t y, int knopf) {
    if (knopf == maus_links) {
        klicken(x, y);
        return;
    }
    if (tot_ || !tatsaechlichsichtbar() || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    // Other buttons raise only MouseDown and MouseUp; they neither move the focus nor raise Click.
    mausdruecken(x, y, knopf);
    if (tot_) return;
    mausloslassen(x, y, knopf);
}

void Steuerelement::doppelklicken() {
    if (tot_ || !tatsaechlichsichtbar() || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    // The events of a single click come first, and a handler of theirs may already have ended the
    // control.
    klicken();
    if (tot_) return;
    // A folder list opens the folder double-clicked, or the one above for its first entry.
    if (art_ == Steuerart::ordnerliste && listenindex_ >= 0 && listenindex_ < static_cast<int>(eintraege_.size())) {
        // A reference into the list that pfadsetzen rebuilds, so it is used only to form the new
        // path. In "/a/b" the entry "c" leads to "/a/b/c" and the first entry to "/a".
        const std::string& name = eintraege_[static_cast<size_t>(listenindex_)];
        const std::string oben = ordneroben(pfad_);
        if (listenindex_ == 0 && name == ordnerhoch && !oben.empty()) pfadsetzen(oben);
        else pfadsetzen((std::filesystem::path(pfad_) / name).string());
        if (tot_) return;
    }
    rufen(handler(&Ereignisse::doppelklick), *this);
}

void Steuerelement::zelleklicken(int zeile, int spalte) {
    if (!gitter_) return;
    int32_t x = gitter_->spaltenlinks(spalte), y = gitter_->zeilenoben(zeile);
    if (x < 0 || y < 0) {
        // Not on screen (scrolled away or hidden): the cell is chosen as by the keyboard.
        Ereignisrahmen rahmen;
        fokussetzen();
        gitter_->zellewaehlen(zeile, spalte);
        rufen(handler(&Ereignisse::klick), *this);
        return;
    }
    // One unit inside the corner, so that the hit test finds this cell and not the edge it shares
    // with its neighbour.
    klicken(x + 1, y + 1);
}

// Replaces the selection and moves the cursor, nothing more. The stamp, the value of an amount
// field and Change are left to tasteverarbeiten, which compares the text before and after.
void Steuerelement::texteinfuegen(std::string_view zeichen) {
    if (art_ == Steuerart::datumsfeld && !maske_.empty()) {
        // Masked entry: a digit fills the next placeholder from the cursor; literals are skipped.
        if (zeichen.size() != 1 || zeichen[0] < '0' || zeichen[0] > '9') return;
        // A field emptied by the program takes digits into its mask again.
        if (text_.empty()) {
            text_ = maske_;
            markanfang_ = 0;
            marklaenge_ = 0;
        }
        // A digit typed over a selection replaces it, not only the places it reaches.
        if (marklaenge_ > 0) {
            maskenauswahlleeren(text_, maske_, markanfang_, marklaenge_, cursorvorn_);
            markanfang_ = maskenposition(markanfang_);
        }
        size_t n = text_.size();
        // Starting from "__.__.____", typing 1, 2 and 0 fills places 0 and 1, skips the dot at 2
        // and fills place 3: "12.0_.____" with the cursor at 4. A place already filled is
        // overwritten.
        size_t p = std::min(markanfang_, n);
        while (p < n && p < maske_.size() && maske_[p] != '_') ++p;
        // No placeholder is left behind the cursor, so the digit is dropped.
        if (p >= n) return;
        text_[p] = zeichen[0];
        markanfang_ = p + 1;
        marklaenge_ = 0;
        return;
    }
    size_t anfang = byteposition(text_, markanfang_);
    // The limit is tested on the finished text, so with a selection there is room for as many
    // characters as it gives up. Text that does not fit is refused as a whole, and the selection
    // stays.
    size_t ende = byteposition(text_, markanfang_ + marklaenge_);
    std::string neu = text_.substr(0, anfang) + std::string(zeichen) + text_.substr(ende);
    if (maxlaenge_ > 0 && zeichenanzahl(neu) > maxlaenge_) return;
    text_ = std::move(neu);
    markanfang_ += zeichenanzahl(zeichen);
    marklaenge_ = 0;
    cursorvorn_ = false;
}

void Steuerelement::zeichenentfernen() {
    if (art_ == Steuerart::datumsfeld && !maske_.empty()) {
        if (marklaenge_ > 0) {
            maskenauswahlleeren(text_, maske_, markanfang_, marklaenge_, cursorvorn_);
            markanfang_ = maskenposition(markanfang_);
            return;
        }
        // Backspace steps back over the literals first. With "12.__.____" and the cursor at 3 it
        // passes the dot and clears place 1, which gives "1_.__.____" with the cursor at 1.
        size_t p = std::min(markanfang_, text_.size());
        while (p > 0 && p - 1 < maske_.size() && maske_[p - 1] != '_') --p;
        if (p == 0) return;
        text_[p - 1] = '_';
        markanfang_ = p - 1;
        return;
    }
    // Without a selection the character before the cursor is made the selection and then removed.
    // The Delete key uses the same path by selecting the character after the cursor before it
    // calls.
    if (marklaenge_ == 0) {
        if (markanfang_ == 0) return;
        --markanfang_;
        marklaenge_ = 1;
    }
    size_t anfang = byteposition(text_, markanfang_);
    size_t ende = byteposition(text_, markanfang_ + marklaenge_);
    text_.erase(anfang, ende - anfang);
    marklaenge_ = 0;
    cursorvorn_ = false;
}

void Steuerelement::cursorbewegen(int code, bool erweitern) {
    // Cursor and anchor are the two ends of the selection; Shift moves the cursor and keeps the
    // anchor, as every desktop's line edit does.
    size_t n = zeichenanzahl(text_);
    // cursorvorn_ tells which end of the selection is the cursor. From position 3, Shift+Left
    // twice leaves the anchor at 3 and the cursor at 1: start 1, length 2, cursor in front.
    // Shift+Right then shrinks it to start 2, length 1.
    size_t anker = cursorvorn_ ? markanfang_ + marklaenge_ : markanfang_;
    size_t cursor = cursorvorn_ ? markanfang_ : markanfang_ + marklaenge_;
    size_t neu = code == taste::pos1 ? 0 : code == taste::ende ? n : cursor;
    // Without Shift an existing selection only collapses, to its left end here and to its right
    // end for the other arrow; the cursor does not move one further.
    if (code == taste::links) neu = !erweitern && marklaenge_ > 0 ? markanfang_ : cursor > 0 ? cursor - 1 : 0;
    if (code == taste::rechts) neu = !erweitern && marklaenge_ > 0 ? markanfang_ + marklaenge_ : std::min(cursor + 1, n);
    if (!erweitern) anker = neu;
    markanfang_ = std::min(anker, neu);
    marklaenge_ = std::max(anker, neu) - markanfang_;
    cursorvorn_ = neu < anker;
    if (art_ == Steuerart::datumsfeld && !maske_.empty() && marklaenge_ == 0) markanfang_ = maskenposition(markanfang_);
}

size_t Steuerelement::maskenposition(size_t p) const {
    // In a masked field the cursor cannot stand behind the first free place: a click or End past
    // it puts it there, so the first digit typed fills the day, not the year.
    size_t frei = std::string::npos;
    // With "12.__.____" the first free place is 3, so position 10 becomes 3 while position 1 stays
    // and the day can be corrected. A field filled completely has no free place and lets the
    // cursor stand anywhere.
    for (size_t i = 0; i < text_.size() && i < maske_.size(); ++i)
        if (maske_[i] == '_' && text_[i] == '_') {
            frei = i;
            break;
        }
    return frei != std::string::npos && p > frei ? frei : p;
}

void Steuerelement::tastedruecken(int code, int umschalt) {
    // Stays 0 for keys that type nothing, such as the arrows and Delete. tasteverarbeiten then
    // raises no KeyPress and goes by the key code.
    int zeichen = 0;
    if (code == taste::rueck || code == taste::tab || code == taste::eingabe || code == taste::escape ||
        code == taste::leer)
        zeichen = code;
    else if (code >= 'A' && code <= 'Z' && (umschalt & (umschalt_strg | umschalt_alt)))
        zeichen = (umschalt & umschalt_strg) ? code - 64 : 0;  // Ctrl+A is character 1, never an "a"
    else if (code >= 'A' && code <= 'Z')
        zeichen = (umschalt & umschalt_shift) ? code : code + 32;
    else if (code >= '0' && code <= '9')
        zeichen = code;
    tasteverarbeiten(code, zeichen, umschalt);
}

// Each character goes through as a complete key press with its own KeyDown, KeyPress and KeyUp.
// Only the capitals A to Z report Shift.
void Steuerelement::tippen(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        int z = static_cast<int>(utf8lesen(text, i));
        int umschalt = (z >= 'A' && z <= 'Z') ? umschalt_shift : 0;
        tasteverarbeiten(tastencodefuer(z), z, umschalt);
    }
}

// One key from start to end: KeyDown, movement of focus or grid cell, KeyPress, editing with
// Change, KeyUp. Before KeyDown, KeyPress and KeyUp reach the control, the form is asked.
void Steuerelement::tasteverarbeiten(int code, int zeichen, int umschalt) {
    Steuerelement& s = *this;
    Ereignisrahmen rahmen;
    Formular& f = s.formular();
    // Text and selection are remembered to tell afterwards whether the key had an effect.
    std::string vorher = s.text_;
    auto markierungvorher = std::tuple{s.markanfang_, s.marklaenge_, s.cursorvorn_};
    // KeyDown: the form first under KeyPreview; a key it swallows does not reach the control.
    int c = code;
    if (c != 0 && f.tastenvorschaugeben(c, umschalt, true) && !s.tot_) rufen(s.handler(&Ereignisse::tasteab), s, c, umschalt);
    // A handler may have closed the form or removed the control, so this test follows wherever
    // handlers have run.
    if (s.tot_ || !f.geladen()) return;
    // Goes by the original code and not by c, which a handler may have changed. Once the focus has
    // moved, neither KeyPress nor KeyUp follows.
    if (code == taste::tab && !s.tabannehmen_) {
        f.naechstesfokussieren((umschalt & umschalt_shift) != 0);
        return;
    }
    // The grid moves its current cell by the keys its KeyDown handler left alone.
    if (s.gitter_ && c != 0) s.gitter_->tastebewegen(c);
    if (s.tot_ || !f.geladen()) return;
    // A variable of its own, so that a handler can replace the character or set it to 0; the
    // editing below works with what is left in it.
    int z = zeichen;
    if (z != 0 && f.zeichenvorschaugeben(z) && !s.tot_) rufen(s.handler(&Ereignisse::tastendruck), s, z);
    if (s.tot_ || !f.geladen()) return;
    // A locked field still raises the key events, but neither its text nor its cursor changes.
    if (istbearbeitbar(s.art_) && !s.gesperrt_) {
        if (z == taste::rueck) {
            s.zeichenentfernen();
        } else if (z == taste::eingabe) {
            // In a single-line field Enter inserts nothing; it has only raised its events.
            if (s.mehrzeilig_) s.texteinfuegen("\r\n");
        } else if (z >= 32) {
            {
                std::string zeichen;
                utf8anhaengen(zeichen, static_cast<char32_t>(z));
                s.texteinfuegen(zeichen);
            }
        } else if (z == 0 && c == taste::entf) {
            // Delete removes the selection, or else the character after the cursor; in a masked
            // field the digit there becomes its placeholder again and the cursor stays.
            const bool maskiert = s.art_ == Steuerart::datumsfeld && !s.maske_.empty();
            if (s.marklaenge_ == 0 && s.markanfang_ < zeichenanzahl(s.text_)) {
                if (maskiert) {
                    // Like typing, Delete looks for the next place that is no literal: in
                    // "12.03.2024" with the cursor at 2 it clears place 3, which gives
                    // "12._3.2024".
                    size_t p = s.markanfang_;
                    while (p < s.text_.size() && p < s.maske_.size() && s.maske_[p] != '_') ++p;
                    if (p < s.text_.size() && p < s.maske_.size()) s.text_[p] = '_';
                } else {
                    s.marklaenge_ = 1;
                }
            }
            if (s.marklaenge_ > 0) s.zeichenentfernen();
        } else if (z == 1 && (umschalt & umschalt_strg)) {
            // Ctrl+A selects the whole text with the cursor at its end, so a following Shift+Left
            // shortens the selection from the right.
            s.markanfang_ = 0;
            s.marklaenge_ = zeichenanzahl(s.text_);
            s.cursorvorn_ = false;
        } else if (z == 0 && (c == taste::links || c == taste::rechts || c == taste::pos1 || c == taste::ende)) {
            s.cursorbewegen(c, (umschalt & umschalt_shift) != 0);
        }
        // Comparing at the end covers the cases that change nothing, such as a refused character
        // or a digit typed over the same digit: they raise no Change.
        if (s.text_ != vorher) {
            if (s.art_ == Steuerart::betragsfeld) s.wert_ = zahllesen(s.text_);
            s.geaendert();
            s.aenderungausloesen();
        } else if (markierungvorher != std::tuple{s.markanfang_, s.marklaenge_, s.cursorvorn_}) {
            s.geaendert();  // the renderer shows the moved cursor and selection
        }
    }
    if (s.tot_ || !f.geladen()) return;
    // KeyUp gets the key that was pressed, even if a KeyDown handler changed or cleared c.
    c = code;
    if (c != 0 && f.tastenvorschaugeben(c, umschalt, false) && !s.tot_) rufen(s.handler(&Ereignisse::tasteauf), s, c, umschalt);
}

void Steuerelement::bildlaufziehen(double w) {
    if (art_ != Steuerart::bildlauf || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    double lo = std::min(minimum_, maximum_), hi = std::max(minimum_, maximum_);
    // Dragging raises Scroll and then Change, whereas wertsetzen raises Change alone. Both
    // handlers already see the new value, and a drag beyond a limit that is already reached raises
    // neither.
    w = std::clamp(w, lo, hi);
    if (w == wert_) return;
    wert_ = w;
    geaendert();
    rufen(handler(&Ereignisse::bildlauf), *this);
    if (tot_) return;
    aenderungausloesen();
}

void Steuerelement::hochdrehen() {
    if (art_ != Steuerart::drehfeld || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    // The handler runs before the value moves and still sees the old one. wert_ is read again
    // afterwards, so a value set by the handler is what the step is added to. At the limit this
    // event still comes, but no Change follows.
    rufen(handler(&Ereignisse::hochdrehen), *this);
    if (tot_) return;
    wertsetzen(wert_ + kleinschritt_);
}

void Steuerelement::runterdrehen() {
    if (art_ != Steuerart::drehfeld || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    rufen(handler(&Ereignisse::runterdrehen), *this);
    if (tot_) return;
    wertsetzen(wert_ - kleinschritt_);
}

void Steuerelement::ticken() {
    // A tick that arrives for a timer no longer running, or for a dead control, is dropped.
    if (!zeitgeberlaeuft() || tot_) return;
    Ereignisrahmen rahmen;
    rufen(handler(&Ereignisse::zeitgeber), *this);
}

void Steuerelement::werkzeugknopfklicken(int nummer) {
    if (art_ != Steuerart::werkzeugleiste || !tatsaechlichaktiv()) return;
    Ereignisrahmen rahmen;
    // The menu is opened first, so the handler finds it open and can still close or change it.
    menueoeffnen(nummer);
    rufen(handler(&Ereignisse::knopfklick), *this, nummer);
}

void Steuerelement::werkzeugknopfzeigen(int nummer) {
    Ereignisrahmen rahmen;
    rufen(handler(&Ereignisse::knopfzeigen), *this, nummer);
}

void Steuerelement::menueeintragwaehlen(const std::string& schluessel) {
    Ereignisrahmen rahmen;
    // Choosing an entry closes the menu before the handler runs, so the handler can open another
    // without it being closed again here.
    offenesmenue_ = 0;
    geaendert();
    // The handler gets a copy that it may change; the caller's key is const.
    std::string k = schluessel;
    rufen(handler(&Ereignisse::menuewahl), *this, k);
}

// Only reports the entry pointed at; unlike choosing it, this leaves the menu open.
void Steuerelement::menueeintragzeigen(const std::string& schluessel) {
    Ereignisrahmen rahmen;
    std::string k = schluessel;
    rufen(handler(&Ereignisse::menuezeigen), *this, k);
}

std::vector<Steuerelement*> Steuerfeld::elemente() const {
    std::vector<Steuerelement*> v;
    // Must come before the lookup, because the directory of names is filled only once the form is
    // loaded. A name without controls gives an empty list.
    formular_.steuerelemente();  // loads the form when needed
    auto it = formular_.verzeichnis_.find(name_);
    if (it != formular_.verzeichnis_.end())
        for (auto [index, s] : it->second) v.push_back(s);
    return v;
}

}  // namespace soldara
