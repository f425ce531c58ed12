/*
 * Shows the selected resources on one of two kinds of grid and keeps the user's choice of kind in
 * the settings. Building and refreshing are separate steps: CreerFrame puts a new, still unfilled
 * set of frames in place through the base class, and ActualiserCadre then hands it the selection
 * and the display weeks. The constructor does only the first step, while ChangerSaisieIndispo does
 * both.
 */
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispo.h"

#include "screens/planning/indispoecrans/FrameGrilleIndisposHebdo.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMRessource.h"
#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"
#include "screens/planning/indispoecrans/MondeAffichageIndispo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFicheAffichageGrilleIndispo::TFicheAffichageGrilleIndispo(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                                           const TReglagesAffichageIndispo& AReglages)
    : TFicheAffichageGrilleIndispoBase(AProprietaire, AMonde, AReglages)
{
    setObjectName(QString::fromLatin1(NomClasse));
    CreerFrame(FMonde.Parametres().ChoixSaisieVoeuxIndispo());
}

TFicheAffichageGrilleIndispo::~TFicheAffichageGrilleIndispo() = default;

void TFicheAffichageGrilleIndispo::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrilleIndispo>(ARegistre, NomClasse, AMonde);
}

void TFicheAffichageGrilleIndispo::CreerFrame(TypeChoixSaisieVoeuxIndispo AChoix)
{
    FMonde.Parametres().SetChoixSaisieVoeuxIndispo(AChoix);
    FChoix = AChoix;
    // Two-way choice: a stored value other than svi_EnPlanning ends up on the timetable grid.
    if (AChoix == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning)
        CreerFrameHebdo();
    else
        CreerFrameOZM();
}

void TFicheAffichageGrilleIndispo::CreerFrameOZM()
{
    // The set is replaced first because the frame below takes EnsembleFrameGrille() as its owner;
    // made earlier, it would join the former set and be freed with it.
    RemplacerEnsemble(FairePossede<TInfoCommuneGrilleCoursIndispoJour>(
        &FMonde.Base(), FMonde.AbonnesMarqueurs(), FMonde.PreferencesGrille(), FMonde.GrilleIndispo()));
    // Owned by the set, which it joins when made; shown, the set being shown already.
    FairePossede<TFrameGrilleIndisposOZMRessource>(EnsembleFrameGrille(), FMonde.GenreElementGrille()).release()->show();
}

void TFicheAffichageGrilleIndispo::CreerFrameHebdo()
{
    RemplacerEnsemble(FairePossede<TInfoCommuneGrilleCoursIndispoHebdo>(&FMonde.Base(), FMonde.AbonnesMarqueurs(),
                                                                        FMonde.PreferencesGrille(), &FMonde.Parametres(),
                                                                        FMonde.GrilleIndispo()));
    // Owned by the set, which it joins when made; shown, the set being shown already.
    FairePossede<TFrameGrilleIndisposHebdo>(EnsembleFrameGrille(), FMonde.GenreElementGrille()).release()->show();
}

void TFicheAffichageGrilleIndispo::ChangerSaisieIndispo(TypeChoixSaisieVoeuxIndispo AChoix)
{
    // Pointers to the former set or its frames are dangling after this call, so the refresh reads
    // the set again through EnsembleFrameGrille().
    CreerFrame(AChoix);
    ActualiserCadre(false);
}

std::vector<TypeRessourceEx> TFicheAffichageGrilleIndispo::RessourcesSelectionnees()
{
    std::vector<TypeRessourceEx> ressources;
    TBaseXiOV& base = FMonde.Base();
    // TryGet serves as an existence test, its result in r being unused. With 12, 0 and 40 selected
    // and 40 unknown to the base, the list holds the resource 12 alone; it may also come out
    // empty.
    for (uint32_t n : FMonde.SelectionListe()) {
        TypeRessource r;
        if (n != 0 && base.XiRessource()->TryGet(n, r))
            ressources.push_back(base.XiRessource()->GetRessourceEx(n));
    }
    return ressources;
}

void TFicheAffichageGrilleIndispo::ActualiserCadre(bool)
{
    // The lambda runs before the call returns, and not at all without a set, so it can use this
    // and EnsembleFrameGrille() unchecked.
    ActualiserAvecAttente([this] {
        EnsembleFrameGrille()->ActualiserRessourcesEtDomaine(RessourcesSelectionnees(), {},
                                                             FMonde.Parametres().DomaineAffichage());
    });
}

} // namespace orv
