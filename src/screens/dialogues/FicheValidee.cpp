/*
 * Keeps a dialog's answer across one showing: Executer resets it to false, then returns what the
 * last Fermer call stored before hiding.
 */
#include "screens/dialogues/FicheValidee.h"

namespace orv {

TFicheValidee::TFicheValidee(QWidget* AParent, const QString& ATitre) : TSXSkinFormArrondie(AParent, ATitre)
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
}

bool TFicheValidee::Executer()
{
    FValide = false;
    AvantAffichage();
    Afficher();
    ApresAffichage();
    return FValide;
}

void TFicheValidee::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

} // namespace orv
