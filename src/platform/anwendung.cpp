// The application around the forms: the registry of form designs, the active form, the event
// frame, key sending, the screen pointer, the redraw freeze and the hard copy.

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "common/satzdatei.h"
#include "platform/dialoge.h"
#include "platform/ereignisbeginn.h"
#include "platform/fenster.h"

namespace soldara {

// Forms are registered by name, loaded when formular() first asks for them, and tracked in load
// order, with one active form receiving the sent keys. Events run inside an Ereignisrahmen: the
// outermost one has files rechecked at its start, and at its end delivers the queued keys and then
// destroys the controls put aside meanwhile. The parts share the plain globals below without a
// lock, so they belong on one thread. Pointer and freeze changes raise a counter, which lets a
// reader of modellstand() notice them. The hooks may stay empty; formularabbilden then paints a
// rough picture itself.
std::string anwendungstitel = "Soldara";
double bildschirmdpi = 96.0;
std::function<Bild(Formular&)> abbildhook;
std::function<void()> zeichenhook;
std::function<void()> signaltonhook;

namespace {

constexpr int32_t grundpalette[16] = {
    rgbfarbe(0, 0, 0),       rgbfarbe(0, 0, 128),     rgbfarbe(0, 128, 0),     rgbfarbe(0, 128, 128),
    rgbfarbe(128, 0, 0),     rgbfarbe(128, 0, 128),   rgbfarbe(128, 128, 0),   rgbfarbe(192, 192, 192),
    rgbfarbe(128, 128, 128), rgbfarbe(0, 0, 255),     rgbfarbe(0, 255, 0),     rgbfarbe(0, 255, 255),
    rgbfarbe(255, 0, 0),     rgbfarbe(255, 0, 255),   rgbfarbe(255, 255, 0),   rgbfarbe(255, 255, 255),
};

// System colours by their index (the low byte), as a current desktop shows them.
struct Systemfarbe {
    int index;
    int32_t farbe;
};
constexpr Systemfarbe systemfarben[] = {
    {0x05, rgbfarbe(255, 255, 255)},  // window
    {0x08, rgbfarbe(0, 0, 0)},        // window text
    {0x0F, rgbfarbe(240, 240, 240)},  // button face
    {0x12, rgbfarbe(0, 0, 0)},        // button text
};

struct Registereintrag {
    std::unique_ptr<Formular> formular;
};

// Built on the first call, so it exists even for a caller that runs during static initialisation.
// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Registereintrag, std::less<>>& register_() {
    static std::map<std::string, Registereintrag, std::less<>> r;
    return r;
}

uint64_t stand = 1;
Formular* aktives = nullptr;
// Non-owning pointers to the registry's forms, oldest load first.
std::vector<Formular*> ladeordnung;
int rahmentiefe = 0;
// True while keys are being delivered; it stops a frame that ends during delivery from starting a
// second one.
bool liefert = false;
std::deque<std::pair<int, int>> gesendetetasten;
// Controls taken off a form live on here until the outermost frame ends, so a handler still
// running on one keeps a valid object.
std::vector<std::unique_ptr<Steuerelement>> friedhof;
Mauszeiger zeiger = Mauszeiger::standard;
int sperren = 0;
uint64_t sperrgeneration = 0;
// In twips: at 96 dpi a pixel is 1440 / 96 = 15 twips, which makes this 1024 by 768 pixels.
int32_t schirmbreite = 1024 * 15, schirmhoehe = 768 * 15;
int signaltoene = 0;

// Each key leaves the queue before it is pressed, and the target is looked up afresh, so a key
// that activates another form sends the next one there. A key that finds no loaded active form
// with a focus is dropped.
void tastenausliefern() {
    while (!gesendetetasten.empty()) {
        auto [code, umschalt] = gesendetetasten.front();
        gesendetetasten.pop_front();
        if (aktives && aktives->geladen() && aktives->fokus()) aktives->fokus()->tastedruecken(code, umschalt);
    }
}

}  // namespace

// Used by the form implementation to keep the registry's view of loads and activation.
namespace fensterintern {
void geladenmelden(Formular* f) {
    ladeordnung.push_back(f);
}
void entladenmelden(Formular* f) {
    std::erase(ladeordnung, f);
    if (aktives == f) aktives = nullptr;
}
Formular*& aktivesformularfeld() { return aktives; }
void begraben(std::unique_ptr<Steuerelement> s) { friedhof.push_back(std::move(s)); }
}  // namespace fensterintern

int32_t grundfarbe(int index) {
    if (index < 0 || index > 15) return 0;
    return grundpalette[index];
}

// A negative value has its top bit set and names a system colour by its low byte: 0x8000000F gives
// index 15, the button face. An index not in the table gets that same grey.
int32_t farbeaufloesen(int32_t farbe) {
    if (farbe >= 0) return farbe & 0xFFFFFF;
    int index = farbe & 0xFF;
    for (const auto& s : systemfarben)
        if (s.index == index) return s.farbe;
    return rgbfarbe(240, 240, 240);
}

// Registering a name again replaces its Formular, so references obtained earlier from formular()
// must not be used afterwards.
void formularanmelden(const std::string& name, Formularentwurf entwurf) {
    auto& r = register_();
    auto it = r.find(name);
    if (it != r.end() && it->second.formular->geladen()) it->second.formular->entladen();
    r[name].formular = std::make_unique<Formular>(name, std::move(entwurf));
}

bool formularangemeldet(std::string_view name) { return register_().contains(name); }

std::vector<std::string> angemeldeteformulare() {
    std::vector<std::string> namen;
    for (const auto& [name, eintrag] : register_()) namen.push_back(name);
    return namen;
}

// Asking for a form loads it as a side effect; use formulargeladen to look without loading. An
// unregistered name throws.
Formular& formular(std::string_view name) {
    auto& r = register_();
    auto it = r.find(name);
    if (it == r.end()) throw std::logic_error("Fenster nicht angemeldet: " + std::string(name));
    Formular& f = *it->second.formular;
    if (!f.geladen()) f.laden();
    return f;
}

bool formulargeladen(std::string_view name) {
    auto& r = register_();
    auto it = r.find(name);
    return it != r.end() && it->second.formular->geladen();
}

std::vector<Formular*> geladeneformulare() { return ladeordnung; }

Formular* aktivesformular() { return aktives; }

void alleformulareentladen() {
    Ereignisrahmen rahmen;
    // Newest first, so owned windows go before their owners; a form that refuses is asked once
    // only.
    auto liste = ladeordnung;
    // The loop walks a copy because unloading erases from ladeordnung, and geladen() skips a form
    // that an earlier one took down with it.
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        if ((*it)->geladen()) (*it)->entladen();
}

void formularezuruecksetzen() {
    alleformulareentladen();
    // Forms that refused to unload are dropped with the registry.
    ladeordnung.clear();
    // The pointers into the forms go before the registry is cleared, as that destroys the forms.
    aktives = nullptr;
    gesendetetasten.clear();
    register_().clear();
    friedhof.clear();
    zeiger = Mauszeiger::standard;
    sperren = 0;
}

uint64_t modellstand() { return stand; }
uint64_t modellstandweiter() { return ++stand; }

std::function<void()> ereignisbeginnhook;

Ereignisrahmen::Ereignisrahmen() {
    // Each user event may follow a change by another program: files are compared with the disk
    // again before records kept from them are used.
    if (rahmentiefe++ != 0) return;
    dateienneupruefen();
    if (ereignisbeginnhook) ereignisbeginnhook();
}

// Only the outermost frame delivers. Frames opened by a delivered key return early here because of
// liefert, so keys they send are picked up by the loop already running, and friedhof is emptied
// only after the last key.
Ereignisrahmen::~Ereignisrahmen() {
    if (--rahmentiefe > 0 || liefert) return;
    liefert = true;
    tastenausliefern();
    friedhof.clear();
    liefert = false;
}

int Ereignisrahmen::tiefe() { return rahmentiefe; }

void ereignisausfuehren(const std::function<void()>& aktion) {
    // Declared outside the try, so the error message is still shown within the event and queued
    // keys wait until it is closed.
    Ereignisrahmen rahmen;
    try {
        aktion();
    } catch (const std::exception& e) {
        meldung(std::string("Bei der Ausführung ist ein Fehler aufgetreten:\n") + e.what(), Knoepfe::ok,
                Symbol::kritisch);
    } catch (...) {
        meldung("Bei der Ausführung ist ein unbekannter Fehler aufgetreten.", Knoepfe::ok, Symbol::kritisch);
    }
}

// Inside an event the key waits for the end of the outermost frame or for ereignisseverarbeiten;
// outside one it is delivered before this returns.
void tastesenden(int code, int umschalt) {
    gesendetetasten.emplace_back(code, umschalt);
    if (rahmentiefe == 0 && !liefert) {
        Ereignisrahmen rahmen;  // delivers at its end
    }
}

// Delivers keys in the middle of a running event. It leaves friedhof alone, since the control
// whose handler is running may lie in it.
void ereignisseverarbeiten() {
    if (liefert) return;
    liefert = true;
    tastenausliefern();
    liefert = false;
}

int32_t bildschirmbreite() { return schirmbreite; }
int32_t bildschirmhoehe() { return schirmhoehe; }
void bildschirmgroessesetzen(int32_t breite, int32_t hoehe) {
    schirmbreite = std::max<int32_t>(1, breite);
    schirmhoehe = std::max<int32_t>(1, hoehe);
}

void jetztzeichnen() {
    if (zeichenhook) zeichenhook();
}

void signalton() {
    ++signaltoene;
    if (signaltonhook) signaltonhook();
}
int signaltonanzahl() { return signaltoene; }

Mauszeiger bildschirmzeiger() { return zeiger; }
void bildschirmzeigersetzen(Mauszeiger z) {
    zeiger = z;
    modellstandweiter();
}

// Restores the pointer it found, so an inner hourglass ending leaves the outer one showing.
Sanduhr::Sanduhr() : vorher_(zeiger) { bildschirmzeigersetzen(Mauszeiger::sanduhr); }
Sanduhr::~Sanduhr() { bildschirmzeigersetzen(vorher_); }

Neuzeichnensperre::Neuzeichnensperre() : generation_(sperrgeneration) { ++sperren; }
// A lock from before freigeben no longer counts. With two locks held, freigeben sets sperren to 0;
// if a new lock then makes it 1, the end of an old one sees another generation and leaves that 1
// standing.
Neuzeichnensperre::~Neuzeichnensperre() {
    if (generation_ == sperrgeneration && sperren > 0) --sperren;
    if (sperren == 0) modellstandweiter();
}
bool Neuzeichnensperre::aktiv() { return sperren > 0; }
void Neuzeichnensperre::freigeben() {
    sperren = 0;
    ++sperrgeneration;
    modellstandweiter();
}

// Rounds to the nearest pixel: at 96 dpi, 7 twips give 0 and 8 give 1.
int pixelaustwips(int32_t twips) { return static_cast<int>(std::lround(twips * bildschirmdpi / 1440.0)); }
int32_t twipsauspixel(int pixel) { return static_cast<int32_t>(std::lround(pixel * 1440.0 / bildschirmdpi)); }

namespace {

// Swaps red and blue, since form colours hold red in the low byte and pictures hold it above
// green: 0x0000FF becomes 0xFFFF0000, opaque red.
uint32_t argb(int32_t farbe) {
    int32_t f = farbeaufloesen(farbe);
    uint32_t r = f & 0xFF, g = (f >> 8) & 0xFF, b = (f >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Clips to the picture: x = -3 with b = 10 fills columns 0 to 6.
void rechteckfuellen(Bild& bild, int x, int y, int b, int h, uint32_t farbe) {
    int x2 = std::min(bild.breite, x + b), y2 = std::min(bild.hoehe, y + h);
    for (int j = std::max(0, y); j < y2; ++j)
        for (int i = std::max(0, x); i < x2; ++i) bild.pixel[static_cast<size_t>(j) * bild.breite + i] = farbe;
}

}  // namespace

// Without a hook this paints plain rectangles and no text, later controls covering earlier ones.
// Sizes are at least one pixel, so a line of no height still shows.
Bild formularabbilden(Formular& f) {
    if (abbildhook) return abbildhook(f);
    Bild bild;
    bild.breite = std::max(1, pixelaustwips(f.innenbreite()));
    bild.hoehe = std::max(1, pixelaustwips(f.innenhoehe()));
    bild.pixel.assign(static_cast<size_t>(bild.breite) * bild.hoehe, argb(f.hintergrundfarbe()));
    for (Steuerelement* s : f.steuerelemente()) {
        if (!s->tatsaechlichsichtbar() || s->art() == Steuerart::zeitgeber) continue;
        if (s->art() == Steuerart::beschriftung && s->transparent()) continue;
        int32_t farbe = s->art() == Steuerart::linie ? s->vordergrundfarbe() : s->hintergrundfarbe();
        rechteckfuellen(bild, pixelaustwips(s->formlinks()), pixelaustwips(s->formoben()),
                        std::max(1, pixelaustwips(s->breite())), std::max(1, pixelaustwips(s->hoehe())), argb(farbe));
    }
    return bild;
}

}  // namespace soldara
