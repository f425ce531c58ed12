#include "screens/dialogues/FicheValidee.h"

#include <QKeyEvent>

namespace orv {

TFicheValidee::TFicheValidee(QWidget* AParent, const QString& ATitre) : TSXSkinFormArrondie(AParent, ATitre)
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
}

bool TFicheValidee::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheValidee::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFicheValidee::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

} // namespace orv
