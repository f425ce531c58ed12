#pragma once
// The shared selection dialog of the program: made once by the application object at start-up
// and freed at shut-down; the screens that pick resources find it here. It holds nothing yet:
// the selection screens will give it its content.
//
//   CreerFicheSelection();            // start-up
//   TFicheSelection* f = FicheSelection();
//   LibererFicheSelection();          // shut-down
//
// Threads: the user-interface thread only.

namespace orv {

class TFicheSelection
{
public:
    TFicheSelection() = default;
    virtual ~TFicheSelection() = default;
    TFicheSelection(const TFicheSelection&) = delete;
    TFicheSelection& operator=(const TFicheSelection&) = delete;
};

// The shared dialog; none before the start-up made it or after the shut-down freed it.
TFicheSelection* FicheSelection();
// Makes the shared dialog; one already made is kept.
void CreerFicheSelection();
// The reference is cleared before the dialog is freed; nothing happens when there is none.
void LibererFicheSelection();

} // namespace orv
