#pragma once
// The binding of the main window: the one module that knows every handler module of `form1`. It
// builds the form from its layout (`form1.h`) and the parts the handler modules lay over it
// (calculator, net-to-gross sliders, caption editor, wizard buttons, toolbar), sets their handlers
// and connects the hooks of storage and calculation that the main window owns. The handler modules
// include the layout, never this file, so none of them reaches another through the form.

namespace soldara {

class Formular;

// Registers the design of `form1` and connects the storage and calculation hooks that the main
// window owns. Call once when the program is put together.
void hauptfensteranmelden();
// Takes the main window's hooks out of storage and calculation again (tests that end the program).
void hauptfensterdienstetrennen();
// The design function: the layout, then every handler module's controls and handlers.
void form1entwerfen(Formular& f);

}  // namespace soldara
