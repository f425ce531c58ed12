#pragma once
// TFicheValidee: a skinned rounded dialog the user validates or cancels. Executer shows it
// modally and answers whether it was validated; the caption's close button cancels it.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TFicheValidee : public TSXSkinFormArrondie
{
public:
    // Shows the dialog modally; true when validated.
    bool Executer();
    // Whether the dialog was validated when it last closed.
    bool Valide() const { return FValide; }

protected:
    TFicheValidee(QWidget* AParent, const QString& ATitre);

    // What the dialog sets up before it shows, and does once it is closed.
    virtual void AvantAffichage() {}
    virtual void ApresAffichage() {}
    // Keeps the answer and hides the dialog, which ends Executer.
    virtual void Fermer(bool AValide);

private:
    bool FValide = false;
};

} // namespace orv
