/*
 * Shows the selected courses on a single kind of grid, built once in the constructor and kept for
 * the life of the form. The constructor leaves the grid unfilled; ActualiserCadre passes it the
 * current courses and display weeks, and can be called again after each change of selection.
 */
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoCours.h"

#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMCours.h"
#include "screens/planning/indispoecrans/MondeAffichageIndispo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFicheAffichageGrilleIndispoCours::TFicheAffichageGrilleIndispoCours(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                                                     const TReglagesAffichageIndispo& AReglages)
    : TFicheAffichageGrilleIndispoBase(AProprietaire, AMonde, AReglages)
{
    setObjectName(QString::fromLatin1(NomClasse));
    // Must precede the creation of the frame, which needs the new set as its owner.
    RemplacerEnsemble(FairePossede<TInfoCommuneGrilleCoursIndispoJour>(
        &FMonde.Base(), FMonde.AbonnesMarqueurs(), FMonde.PreferencesGrille(), FMonde.GrilleIndispo()));
    // Owned by the set, which it joins when made; shown, the set being shown already.
    FairePossede<TFrameGrilleIndisposOZMCours>(EnsembleFrameGrille()).release()->show();
}

TFicheAffichageGrilleIndispoCours::~TFicheAffichageGrilleIndispoCours() = default;

void TFicheAffichageGrilleIndispoCours::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrilleIndispoCours>(ARegistre, NomClasse, AMonde);
}

void TFicheAffichageGrilleIndispoCours::ActualiserCadre(bool)
{
    ActualiserAvecAttente([this] {
        // Selection and weeks are read inside the lambda, at each refresh, so nothing here keeps a
        // copy that could go stale. An empty selection is passed on too, which clears the way for
        // the grid's message.
        EnsembleFrameGrille()->ActualiserCoursEtDomaine(FMonde.CoursSelectionnes(), FMonde.Parametres().DomaineAffichage());
    });
}

} // namespace orv
