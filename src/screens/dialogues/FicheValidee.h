#pragma once
// TFicheValidee: a skinned rounded dialog the user validates or cancels. Executer shows it
// modally and answers whether it was validated; Escape and the caption's close button cancel it.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TFicheValidee : public TSXSkinFormArrondie
{
public:
    // Shows the dialog modally; true when validated.
    bool Executer();

protected:
    TFicheValidee(QWidget* AParent, const QString& ATitre);

    void keyPressEvent(QKeyEvent* AEvent) override;
    // Keeps the answer and hides the dialog, which ends Executer.
    virtual void Fermer(bool AValide);

private:
    bool FValide = false;
};

} // namespace orv
