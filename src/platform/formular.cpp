// Forms: load from the design, unload to nothing, show and hide, activation, focus, the
// keyboard preview and the proportional resizer.

#include <algorithm>
#include <stdexcept>

#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/bildschirmlage.h"
#include "platform/fenster.h"

namespace soldara {

namespace fensterintern {
// Both calls keep the program's view of loaded forms in step: laden() reports the form once
// geladen_ is set, and entladen() or the destructor reports it gone.
void geladenmelden(Formular* f);
void entladenmelden(Formular* f);
Formular*& aktivesformularfeld();
// Takes the control by value, so ownership leaves the form here. Callers set tot_ first, because
// raw pointers to the control may still be held by code further up the call chain.
void begraben(std::unique_ptr<Steuerelement> s);
}  // namespace fensterintern

namespace {

// Border and caption bar of a framed window, in twips.
constexpr int32_t fensterrand = 60;
constexpr int32_t titelleiste = 300;

// Runs a handler through ereignisausfuehren() if one is set, otherwise does nothing. The arguments
// go by reference, which is how a handler hands back a cancel flag or a changed key code.
template <typename H, typename... A>
void rufen(const H& h, A&... a) {
    if (h) ereignisausfuehren([&] { h(a...); });
}

}  // namespace

// Stores the design without running it; the controls come into being at the first access that
// needs them.
Formular::Formular(std::string name, Formularentwurf entwurf) : name_(std::move(name)), entwurf_(std::move(entwurf)) {}

// Deregisters a form that is still loaded, but raises no unload events: those belong to
// entladen().
Formular::~Formular() {
    if (geladen_) fensterintern::entladenmelden(this);
}

void Formular::geaendert() { stand_ = modellstandweiter(); }

// Gateway to the properties: touching one on an unloaded form loads it, including its load
// handler. The test of laedt_ lets the design read and write properties without starting a second
// load.
Formular::Eigenschaften& Formular::e() {
    if (!geladen_ && !laedt_) laden();
    return e_;
}

// Builds the form from its design. It returns at once when loaded or loading, so callers may use
// it freely, but the load handler may unload the form again, so geladen_ has to be tested
// afterwards.
void Formular::laden() {
    if (geladen_ || laedt_) return;
    Ereignisrahmen rahmen;
    laedt_ = true;
    // The design starts from defaults, so nothing from an earlier load shows through.
    zuruecksetzen();
    try {
        if (entwurf_) entwurf_(*this);
    } catch (...) {
        // A failed design leaves an empty, unloaded form and passes the exception on; the next
        // access tries the load again.
        laedt_ = false;
        zuruecksetzen();
        throw;
    }
    // Measured while laedt_ is still set: innenbreite() goes through e(), which would otherwise
    // start another load because geladen_ is not yet true.
    entwurfsbreite_ = innenbreite();
    entwurfshoehe_ = innenhoehe();
    laedt_ = false;
    geladen_ = true;
    fensterintern::geladenmelden(this);
    geaendert();
    // Comes last, so the handler meets a registered form with its controls in place.
    rufen(ereignisse_.laden, *this);
}

// Returns the form to its state before loading. The controls are handed to begraben() instead of
// being destroyed by clear(). geladen_ and laedt_ are left to the callers.
void Formular::zuruecksetzen() {
    for (auto& s : steuer_) {
        s->tot_ = true;
        fensterintern::begraben(std::move(s));
    }
    steuer_.clear();
    baustand_ = modellstandweiter();
    verzeichnis_.clear();
    // Points into verzeichnis_, so it must not outlive the clearing of that map.
    letztername_ = nullptr;
    feldereignisse_.clear();
    ereignisse_ = {};
    e_ = {};
    fokus_ = nullptr;
    besitzer_ = nullptr;
    anpassung_ = false;
    skalax_ = skalay_ = 1;
    sichtbar_ = false;
    modal_ = false;
    platziert_ = false;
}

// Returns true when the form ends up unloaded. The query and the unload handler can each refuse
// with a nonzero abbrechen; if a handler has unloaded the form itself, the nested call did the
// work and this one just reports true.
bool Formular::entladen() {
    if (!geladen_) return true;
    Ereignisrahmen rahmen;
    int abbrechen = 0;
    rufen(ereignisse_.entladeanfrage, *this, abbrechen);
    if (abbrechen != 0 || !geladen_) return !geladen_;
    rufen(ereignisse_.entladen, *this, abbrechen);
    if (abbrechen != 0 || !geladen_) return !geladen_;
    // Noted now because zuruecksetzen() clears both sichtbar_ and besitzer_, and the choice of the
    // next window below still needs them.
    bool warsichtbar = sichtbar_;
    bool waraktiv = aktiv();
    Formular* besitzer = besitzer_;
    // Unloading: the form reads as unloaded from now on, so that a Terminate handler touching it
    // does not load it again.
    geladen_ = false;
    // With geladen_ false, this flag is what makes laden() return early. Properties and controls
    // therefore stay readable in the handler until zuruecksetzen() removes them.
    laedt_ = true;
    sichtbar_ = false;
    fensterintern::entladenmelden(this);
    rufen(ereignisse_.beenden, *this);
    laedt_ = false;
    zuruecksetzen();
    geaendert();
    if (warsichtbar && waraktiv) {
        // The window below takes over: the owner when it is shown, else the newest shown form.
        Formular* naechstes = besitzer && besitzer->sichtbar() ? besitzer : nullptr;
        if (!naechstes) {
            auto liste = geladeneformulare();
            for (auto it = liste.rbegin(); it != liste.rend() && !naechstes; ++it)
                if ((*it)->sichtbar()) naechstes = *it;
        }
        if (naechstes) naechstes->aktivieren();
    }
    return true;
}

// Creates a control and enters it twice: steuer_ owns it and keeps the creation order,
// verzeichnis_ finds it by name and index. A second control with the same name and index throws; a
// negative index stands for a control outside an array and is left out of the message.
Steuerelement& Formular::anlegen(Steuerart art, std::string_view name, int index) {
    if (!geladen_ && !laedt_) laden();
    if (suchen(name, index))
        throw std::logic_error("Steuerelement doppelt angelegt: " + name_ + "." + std::string(name) +
                               (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    steuer_.push_back(std::make_unique<Steuerelement>(*this, art, std::string(name), index));
    verzeichnis_[std::string(name)][index] = steuer_.back().get();
    baustand_ = modellstandweiter();
    geaendert();
    return *steuer_.back();
}

// Both ends count: von 0 and bis 3 create four controls, and von above bis creates none. A
// duplicate throws and leaves the ones before it in place.
void Formular::feldanlegen(Steuerart art, std::string_view name, int von, int bis) {
    for (int i = von; i <= bis; ++i) anlegen(art, name, i);
}

// Removes one control and ignores a name or index that does not exist. Controls lying inside it
// are not removed with it; they merely lose their container.
void Formular::entfernen(std::string_view name, int index) {
    auto it = std::find_if(steuer_.begin(), steuer_.end(),
                           [&](const auto& s) { return s->name() == name && s->index() == index; });
    if (it == steuer_.end()) return;
    Ereignisrahmen rahmen;
    Steuerelement* s = it->get();
    if (fokus_ == s) fokus_ = nullptr;
    for (auto& k : steuer_)
        if (k->behaelter_ == s) k->behaelter_ = nullptr;
    s->tot_ = true;
    auto v = verzeichnis_.find(name);
    // Only the index goes. The entry for the name stays even when empty, so letztername_ may keep
    // pointing at it.
    if (v != verzeichnis_.end()) v->second.erase(index);
    fensterintern::begraben(std::move(*it));
    steuer_.erase(it);
    baustand_ = modellstandweiter();
    geaendert();
}

// Returns null for an unknown control. The entry of the last name found is remembered, so a loop
// over the indexes of one control array looks the name up once and then searches by index alone.
Steuerelement* Formular::suchen(std::string_view name, int index) {
    if (!geladen_ && !laedt_) laden();
    auto* eintrag = letztername_;
    if (eintrag == nullptr || eintrag->first != name) {
        auto v = verzeichnis_.find(name);
        if (v == verzeichnis_.end()) return nullptr;
        eintrag = letztername_ = &*v;
    }
    auto s = eintrag->second.find(index);
    return s == eintrag->second.end() ? nullptr : s->second;
}

// For callers that rely on the control being there: same lookup as suchen(), but a missing one
// throws with form, name and index in the message.
Steuerelement& Formular::steuer(std::string_view name, int index) {
    Steuerelement* s = suchen(name, index);
    if (!s)
        throw std::logic_error("Steuerelement fehlt: " + name_ + "." + std::string(name) +
                               (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    return *s;
}

// Does not check that a control of this name exists.
Steuerfeld Formular::feld(std::string_view name) {
    if (!geladen_ && !laedt_) laden();
    return Steuerfeld(*this, std::string(name));
}

// A copy of the list in creation order. A loop over it survives anlegen() and entfernen(), though
// a pointer in it may then refer to a removed control.
std::vector<Steuerelement*> Formular::steuerelemente() {
    if (!geladen_ && !laedt_) laden();
    std::vector<Steuerelement*> v;
    v.reserve(steuer_.size());
    for (auto& s : steuer_) v.push_back(s.get());
    return v;
}

// ---------------------------------------------------------------- properties

const std::string& Formular::beschriftung() { return e().beschriftung; }
void Formular::beschriftungsetzen(std::string_view text) {
    e().beschriftung = text;
    geaendert();
}
int32_t Formular::links() { return e().links; }
int32_t Formular::oben() { return e().oben; }
int32_t Formular::breite() { return e().breite; }
int32_t Formular::hoehe() { return e().hoehe; }

// Negative sizes become 0, and an unchanged position and size ends the call without a new model
// state. A plain move raises no event; a changed size does, except while the design is still being
// built.
void Formular::lagesetzen(int32_t l, int32_t o, int32_t b, int32_t h) {
    Eigenschaften& p = e();
    b = std::max<int32_t>(b, 0);
    h = std::max<int32_t>(h, 0);
    bool groesse = b != p.breite || h != p.hoehe;
    if (!groesse && l == p.links && o == p.oben) return;
    p.links = l;
    p.oben = o;
    p.breite = b;
    p.hoehe = h;
    geaendert();
    if (groesse && !laedt_) {
        Ereignisrahmen rahmen;
        // Scaling comes before the handler, so positions the handler sets itself are not
        // overwritten by it.
        anpassen();
        rufen(ereignisse_.groessenaenderung, *this);
    }
}

void aufdenschirmlegen(Formular& f) {
    if (f.fensterzustand() != Fensterzustand::normal) return;
    const int32_t sb = bildschirmbreite(), sh = bildschirmhoehe();
    // Only a sizable window can be made smaller; a fixed one keeps its size and its top left
    // corner on the screen, so that its caption bar can still be reached.
    int32_t b = f.breite(), h = f.hoehe();
    if (f.rahmenstil() == 2) {
        b = std::min(b, sb);
        h = std::min(h, sh);
    }
    // The inner max keeps the upper limit from falling below 0. On a screen 12000 wide, a form
    // 5000 wide at 9000 moves to 7000, while a fixed one 15000 wide goes to 0.
    const int32_t l = std::clamp(f.links(), 0, std::max(0, sb - b));
    const int32_t o = std::clamp(f.oben(), 0, std::max(0, sh - h));
    f.lagesetzen(l, o, b, h);
}

// Width left for controls: a framed form 6000 wide has 6000 - 2 * 60 = 5880, a borderless one its
// full width. It bottoms out at 0.
int32_t Formular::innenbreite() {
    const Eigenschaften& p = e();
    return p.rahmenstil == 0 ? p.breite : std::max<int32_t>(0, p.breite - 2 * fensterrand);
}

// A framed form 4000 high loses both borders and the caption bar: 4000 - 120 - 300 = 3580.
int32_t Formular::innenhoehe() {
    const Eigenschaften& p = e();
    return p.rahmenstil == 0 ? p.hoehe : std::max<int32_t>(0, p.hoehe - 2 * fensterrand - titelleiste);
}

int32_t Formular::innenlinks() {
    const Eigenschaften& p = e();
    return p.rahmenstil == 0 ? p.links : p.links + fensterrand;
}

int32_t Formular::innenoben() {
    const Eigenschaften& p = e();
    return p.rahmenstil == 0 ? p.oben : p.oben + fensterrand + titelleiste;
}

int32_t Formular::hintergrundfarbe() { return e().hintergrund; }
void Formular::hintergrundfarbesetzen(int32_t farbe) {
    e().hintergrund = farbe;
    geaendert();
}
const Schrift& Formular::schrift() { return e().schrift; }
void Formular::schriftsetzen(const Schrift& schrift) {
    e().schrift = schrift;
    geaendert();
}
int Formular::rahmenstil() { return e().rahmenstil; }
void Formular::rahmenstilsetzen(int stil) {
    e().rahmenstil = stil;
    geaendert();
}
bool Formular::tastenvorschau() { return e().tastenvorschau; }
void Formular::tastenvorschausetzen(bool an) {
    e().tastenvorschau = an;
    geaendert();
}
Fensterzustand Formular::fensterzustand() { return e().zustand; }
void Formular::fensterzustandsetzen(Fensterzustand z) {
    e().zustand = z;
    geaendert();
}
bool Formular::intaskleiste() { return e().intaskleiste; }
void Formular::intaskleistesetzen(bool an) {
    e().intaskleiste = an;
    geaendert();
}
Mauszeiger Formular::mauszeiger() { return e().mauszeiger; }
void Formular::mauszeigersetzen(Mauszeiger z) {
    e().mauszeiger = z;
    geaendert();
}

int Formular::startposition() { return e().startposition; }
void Formular::startpositionsetzen(int art) {
    e().startposition = std::clamp(art, 0, 3);
    geaendert();
}
bool Formular::kontrollfeld() { return e().kontrollfeld; }
void Formular::kontrollfeldsetzen(bool an) {
    e().kontrollfeld = an;
    geaendert();
}
bool Formular::minimierknopf() { return e().minimierknopf; }
void Formular::minimierknopfsetzen(bool an) {
    e().minimierknopf = an;
    geaendert();
}
bool Formular::maximierknopf() { return e().maximierknopf; }
void Formular::maximierknopfsetzen(bool an) {
    e().maximierknopf = an;
    geaendert();
}
const std::string& Formular::symbol() { return e().symbol; }
void Formular::symbolsetzen(std::string_view bildname) {
    e().symbol = bildname;
    geaendert();
}

// Leaves an unloaded form alone instead of loading it, unlike the property setters.
void Formular::neuzeichnen() {
    if (!geladen_) return;
    geaendert();
    jetztzeichnen();
}

void Formular::groessenanpassungsetzen(bool an) {
    // Called just to force the load now: a later one would run zuruecksetzen() and switch
    // anpassung_ off again.
    e();
    if (an == anpassung_) return;
    if (an) {
        // From now on the present layout is the one that scales.
        entwurfsbreite_ = std::max<int32_t>(1, innenbreite());
        entwurfshoehe_ = std::max<int32_t>(1, innenhoehe());
        skalax_ = skalay_ = 1;
        anpassung_ = true;
    } else {
        anpassung_ = false;
        skalax_ = skalay_ = 1;
    }
    // Both directions take a new base for the controls, now that the factors are back at 1.
    for (auto& s : steuer_) s->grundlagesetzen();
}

// The factors compare the present inner size with the design size, not with the previous size, so
// repeated resizing does not compound them. A design width of 5880 and a present one of 8820 give
// 1.5.
void Formular::anpassen() {
    if (!anpassung_ || entwurfsbreite_ <= 0 || entwurfshoehe_ <= 0) return;
    skalax_ = static_cast<double>(innenbreite()) / entwurfsbreite_;
    skalay_ = static_cast<double>(innenhoehe()) / entwurfshoehe_;
    if (skalax_ <= 0 || skalay_ <= 0) return;  // minimised: keep the layout
    for (auto& s : steuer_) s->skalieren(skalax_, skalay_);
}

// ---------------------------------------------------------------- showing and activation

void Formular::zeigen(Anzeigeart art, Formular* besitzer) {
    // Loads, places, shows, activates and focuses, in that order. Handlers run along the way and
    // may unload the form, hence the repeated tests of geladen_.
    Ereignisrahmen rahmen;
    laden();
    if (!geladen_) return;
    // A call without an owner keeps the earlier one, and a form cannot own itself.
    if (besitzer && besitzer != this) besitzer_ = besitzer;
    if (sichtbar_) {
        // Shown again while open: it comes to the front.
        ++vorholstand_;
        geaendert();
    }
    if (!sichtbar_ && !platziert_) {
        // Placement happens at the first showing after a load; a form hidden and shown again stays
        // where it was.
        platziert_ = true;
        int32_t l = e_.links, o = e_.oben;
        // Centring on an owner falls back to the screen when there is none. A form 6000 wide on a
        // screen 15360 wide lands at 4680.
        if (e_.startposition == start_bildschirm || (e_.startposition == start_besitzer && !besitzer_)) {
            l = std::max<int32_t>(0, (bildschirmbreite() - e_.breite) / 2);
            o = std::max<int32_t>(0, (bildschirmhoehe() - e_.hoehe) / 2);
        } else if (e_.startposition == start_besitzer) {
            // The offset is negative when the form is larger than its owner; aufdenschirmlegen()
            // then brings a normal window back onto the screen.
            l = besitzer_->links() + (besitzer_->breite() - e_.breite) / 2;
            o = besitzer_->oben() + (besitzer_->hoehe() - e_.hoehe) / 2;
        }
        lagesetzen(l, o, e_.breite, e_.hoehe);
        aufdenschirmlegen(*this);
    }
    if (!sichtbar_) {
        sichtbar_ = true;
        geaendert();
        // Raised whenever a hidden form appears, even if its size did not change.
        rufen(ereignisse_.groessenaenderung, *this);
        if (!geladen_) return;
    }
    aktivieren();
    if (!geladen_) return;
    if (!fokus_) naechstesfokussieren();
    // Tested once more because the activation and focus handlers may have hidden or unloaded the
    // form.
    if (art == Anzeigeart::modal && geladen_ && sichtbar_) {
        modal_ = true;
        geaendert();
        dialogdienst().modalausfuehren(*this);
        modal_ = false;
        geaendert();
    }
}

void Formular::verbergen() {
    if (!geladen_) laden();  // hiding an unloaded window loads it, hidden
    if (!sichtbar_) return;
    Ereignisrahmen rahmen;
    // Cleared before the search below and before the next form's activation, so handlers already
    // see this form as hidden.
    sichtbar_ = false;
    geaendert();
    if (aktiv()) {
        Formular* naechstes = besitzer_ && besitzer_->sichtbar() ? besitzer_ : nullptr;
        if (!naechstes) {
            auto liste = geladeneformulare();
            for (auto it = liste.rbegin(); it != liste.rend() && !naechstes; ++it)
                if ((*it)->sichtbar() && *it != this) naechstes = *it;
        }
        // The next form's aktivieren() also raises the deactivation event here. With no shown form
        // left, the active field is just emptied and no event is raised.
        if (naechstes) naechstes->aktivieren();
        else fensterintern::aktivesformularfeld() = nullptr;
    }
}

bool Formular::aktiv() const { return aktivesformular() == this; }

void Formular::aktivieren() {
    // A reference to the shared field, not a copy: the last test in this method must see a change
    // made by a handler in between.
    Formular*& aktives = fensterintern::aktivesformularfeld();
    if (aktives == this || !geladen_ || !sichtbar_) return;
    Ereignisrahmen rahmen;
    Formular* alt = aktives;
    // Switched before the events, so the old form's handlers already find the new form active.
    aktives = this;
    geaendert();
    if (alt) {
        alt->geaendert();
        // A window without a control that holds the focus has the focus itself and loses it now.
        if (!alt->fokus_ && alt->geladen_) rufen(alt->ereignisse_.fokusverlust, *alt);
        if (alt->geladen_) rufen(alt->ereignisse_.deaktivieren, *alt);
    }
    // If a handler of the old form activated another form, or unloaded this one, the activation
    // event is dropped.
    if (aktives == this && geladen_) rufen(ereignisse_.aktivieren, *this);
}

// Moves the focus within the form: the field changes first, then the old control's loss handler
// runs, then the new one's gain handler. Passing null just takes the focus away.
void Formular::fokusweitergeben(Steuerelement* neu) {
    if (neu == fokus_) return;
    Ereignisrahmen rahmen;
    Steuerelement* alt = fokus_;
    fokus_ = neu;
    if (alt) {
        alt->geaendert();
        // A bounded amount field takes its limits as it is left, before its own handler reads it.
        if (alt->art_ == Steuerart::betragsfeld && alt->begrenzt_ && alt->maximum_ > alt->minimum_) {
            // With limits 0 and 100, a value of 250 becomes 100. Requiring the maximum to exceed
            // the minimum also gives std::clamp a valid range.
            double w = std::clamp(alt->wert_, alt->minimum_, alt->maximum_);
            if (w != alt->wert_) alt->wertsetzen(w);
        }
        rufen(alt->handler(&Ereignisse::fokusverlust), *alt);
    }
    // The loss handler may have moved the focus elsewhere or removed the new control; the gain
    // event is then skipped.
    if (fokus_ != neu || !neu || neu->tot_) return;
    // An amount field is entered with its amount selected, so that typing replaces it.
    if (neu->art_ == Steuerart::betragsfeld) {
        neu->markanfang_ = 0;
        neu->marklaenge_ = zeichenanzahl(neu->text_);
    }
    neu->geaendert();
    rufen(neu->handler(&Ereignisse::fokuserhalt), *neu);
}

// Steps through the controls that are tab stops and can take the focus, wrapping at both ends:
// with tab indexes 0, 1 and 2, forward from 2 leads to 0 and backward from 0 leads to 2.
void Formular::naechstesfokussieren(bool rueckwaerts) {
    std::vector<Steuerelement*> kandidaten;
    for (auto& s : steuer_)
        if (s->tabstop_ && s->fokusfaehig()) kandidaten.push_back(s.get());
    if (kandidaten.empty()) return;
    // Stable, so controls with equal tab index follow their creation order.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](auto* a, auto* b) { return a->tabindex() < b->tabindex(); });
    auto it = std::find(kandidaten.begin(), kandidaten.end(), fokus_);
    Steuerelement* ziel;
    // No focus yet, or it sits on a control outside the ring: start at the near end.
    if (it == kandidaten.end()) {
        ziel = rueckwaerts ? kandidaten.back() : kandidaten.front();
    } else if (rueckwaerts) {
        ziel = it == kandidaten.begin() ? kandidaten.back() : *(it - 1);
    } else {
        ziel = (it + 1) == kandidaten.end() ? kandidaten.front() : *(it + 1);
    }
    ziel->fokussetzen();
}

// Offers the key to the form first. The result says whether the control should still get it: false
// once the handler has set code to 0 or unloaded the form.
bool Formular::tastenvorschaugeben(int& code, int umschalt, bool ab) {
    if (!e_.tastenvorschau) return true;
    rufen(ab ? ereignisse_.tasteab : ereignisse_.tasteauf, *this, code, umschalt);
    return code != 0 && geladen_;
}

bool Formular::zeichenvorschaugeben(int& zeichen) {
    if (!e_.tastenvorschau) return true;
    rufen(ereignisse_.tastendruck, *this, zeichen);
    return zeichen != 0 && geladen_;
}

// A focused control handles the key itself. Without one the form receives the events for key down,
// character and key up, where a character follows for just the three keys named below.
void Formular::tastedruecken(int code, int umschalt) {
    if (!geladen_) return;
    if (fokus_) {
        fokus_->tastedruecken(code, umschalt);
        return;
    }
    Ereignisrahmen rahmen;
    int c = code;
    rufen(ereignisse_.tasteab, *this, c, umschalt);
    int z = (code == taste::eingabe || code == taste::escape || code == taste::rueck) ? code : 0;
    if (z != 0 && geladen_) rufen(ereignisse_.tastendruck, *this, z);
    // Starts again from the original code, since the handler for key down may have changed its
    // copy.
    c = code;
    if (geladen_) rufen(ereignisse_.tasteauf, *this, c, umschalt);
}

void Formular::klicken() {
    if (!geladen_) return;
    Ereignisrahmen rahmen;
    aktivieren();
    // If activation unloaded the form, ereignisse_ is already empty and this call does nothing.
    rufen(ereignisse_.klick, *this);
}

void Formular::mausbewegen(int32_t x, int32_t y) {
    if (!geladen_) return;
    Ereignisrahmen rahmen;
    Mausdaten m{0, 0, x, y, -1, -1};
    rufen(ereignisse_.mausbewegung, *this, m);
}

// Closing takes the same path as unloading, so the handlers can refuse it; false means the form
// stays loaded.
bool Formular::schliessenanfragen() { return entladen(); }

}  // namespace soldara
