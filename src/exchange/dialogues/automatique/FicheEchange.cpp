/*
 * Runs a dialog from placement to result: Executer shows it, both ways of closing meet in
 * Terminer, and FModalResult carries the answer back.
 */
#include "exchange/dialogues/automatique/FicheEchange.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"

namespace orv {

TFicheEchange::TFicheEchange(IPlacementFicheEchange& APlacement, QWidget* AParent, const QString& ANomObjet,
                             const QString& ATitre)
    : TSXSkinFormArrondie(AParent), FPlacement(APlacement)
{
    setObjectName(ANomObjet);
    SetCaption(ATitre);
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { FermerFenetre(); };
}

int32_t TFicheEchange::Executer()
{
    // Reset at each run, so a window that goes away without Terminer answers mrCancel, not the
    // previous run's result.
    FModalResult = mrCancel;
    if (!FPlacement.RestaurerPlacement(*this))
        CentrerFicheEchange(*this);
    AvantAffichage();
    Afficher();
    return FModalResult;
}

void TFicheEchange::Fermer() { Terminer(mrOk); }

void TFicheEchange::FermerFenetre() { Terminer(mrCancel); }

void TFicheEchange::Terminer(int32_t AResultat)
{
    // Stored before hide(), because Executer reads it once Afficher returns.
    FModalResult = AResultat;
    AvantFermeture(AResultat);
    FPlacement.SauverPlacement(*this);
    hide();
}

} // namespace orv
