/*
 * A frame that asks for no width and declares itself fixed, so the sizing pass removes the
 * separator; it is made through Construire, which completes its construction before anyone holds
 * it.
 */
#include "display/cadres/FicheAffichageNulle.h"

#include "display/arbre/RegistreClassesCadres.h"

namespace orv {

TFicheAffichageNulle::TFicheAffichageNulle(QWidget* AProprietaire) : TImplFrameAffichageClientGraphique(AProprietaire)
{
    resize(320, 240);
    setFocusPolicy(Qt::TabFocus);
}

void TFicheAffichageNulle::Enregistrer(TRegistreClassesCadres& ARegistre)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheAffichageNulle>(AProprietaire);
    });
}

void TFicheAffichageNulle::GetTailleNecessaire(const TypeInfoRetaillage&, QPoint& ATaille, bool& AAffichageFixe)
{
    // Only the width is given up: ATaille leaves with the height it came in with.
    ATaille.setX(0);
    AAffichageFixe = true;
}

} // namespace orv
