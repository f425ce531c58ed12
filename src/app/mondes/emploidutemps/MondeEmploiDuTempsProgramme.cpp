/*
 * Answers the timetable displays from three sources: the start-up callbacks, the grid frame
 * context and preferences made with the world, and the list selections and display engine looked
 * up at each call. An empty callback makes its method do nothing or answer null or an empty value,
 * so displays need no test of their own.
 */
#include "app/mondes/emploidutemps/MondeEmploiDuTempsProgramme.h"
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"

#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/SynchronisationRessourcesFiche.h"
#include "screens/listes/eleves/IFicheAffichageLstSelectionEtudiants.h"
#include "users/parametres/InfosListes.h"

namespace orv {

// AContexte is kept by reference, so the caller's structure must stay alive and in place as long
// as this world.
TMondeEmploiDuTempsProgramme::TMondeEmploiDuTempsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TContexteOperationsCoursProgramme& AOperations,
                                                           const TContexteEmploiDuTempsProgramme& AContexte)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FContexte(AContexte),
      FCadres(FairePossede<TMondeCadresGrilleProgramme>(AOperations)),
      FPreferences(CreerPartage<TPreferencesGrilleCoursUtilisateur>(AParametres))
{
}

IPreferencesGrilleCours* TMondeEmploiDuTempsProgramme::PreferencesGrille()
{
    return FPreferences.get();
}

// Defined here because the header only forward-declares the classes of FCadres and FPreferences,
// whose definitions this file includes.
TMondeEmploiDuTempsProgramme::~TMondeEmploiDuTempsProgramme() = default;

IMondeCadresGrille& TMondeEmploiDuTempsProgramme::Cadres()
{
    return *FCadres;
}

TypeAbonnes TMondeEmploiDuTempsProgramme::AbonnesGrilles()
{
    return FContexte.AbonnesGrilles ? FContexte.AbonnesGrilles() : TypeAbonnes{};
}

TypeFicheCours* TMondeEmploiDuTempsProgramme::FicheCours()
{
    return FContexte.FicheCours ? FContexte.FicheCours() : nullptr;
}

void TMondeEmploiDuTempsProgramme::AfficherFicheCours()
{
    if (FContexte.AfficherFicheCours)
        FContexte.AfficherFicheCours(true);
}

void TMondeEmploiDuTempsProgramme::MasquerFicheCours()
{
    if (FContexte.MasquerFicheCours)
        FContexte.MasquerFicheCours();
}

void TMondeEmploiDuTempsProgramme::SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble)
{
    if (FContexte.SetEnsembleFrame)
        FContexte.SetEnsembleFrame(AEnsemble);
}

void TMondeEmploiDuTempsProgramme::RetirerEnsembleFrame(IEnsembleGrilleMenus* AEnsemble)
{
    // Withdraws AEnsemble only while it is still the registered set: if display B registered after
    // A, the late withdrawal of A leaves B's set in place.
    if (FContexte.SetEnsembleFrame && FContexte.EnsembleFrame && FContexte.EnsembleFrame() == AEnsemble)
        FContexte.SetEnsembleFrame(nullptr);
}

uint32_t TMondeEmploiDuTempsProgramme::NumeroPremierEleveSelectionne()
{
    const TypeInfosListe& eleves = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
    // Zero means no current article. With current 15 the answer is 15 whatever the selection; with
    // current 0 and an array starting at 12 it is 12; with both empty it is 0.
    if (eleves.NoElementSelectionne != 0)
        return eleves.NoElementSelectionne;
    // The emptiness test must come first, as front() on an empty array is undefined.
    return eleves.Selection.EstVide() ? 0 : eleves.Selection.CopierVersTableau().front();
}

void TMondeEmploiDuTempsProgramme::SynchroniserRessourcesCourantesAvecFiche(bool APartieSeule, bool AClasseSeule,
                                                                           bool AGroupeSeul)
{
    // The orv:: prefix is needed: inside the class the bare name finds this method, which hides
    // the free function.
    if (TypeFicheCours* fiche = FicheCours())
        orv::SynchroniserRessourcesCourantesAvecFiche(*fiche, {APartieSeule, AClasseSeule, AGroupeSeul},
                                                      SelectionsDesListes(), GenreListeCourante());
}

bool TMondeEmploiDuTempsProgramme::SelectionEtudiantsActive(std::vector<uint32_t>& ASelection)
{
    // Cleared before any test, so a false answer always leaves the caller with an empty array.
    ASelection.clear();
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    // The cast gives null when the secondary list is of another kind, which then counts as no
    // selection list.
    auto* liste = composition ? dynamic_cast<IFicheAffichageLstSelectionEtudiants*>(composition->ListeSecondaire())
                              : nullptr;
    if (!liste || !liste->EstActive())
        return false;
    ASelection = liste->GetSelection().CopierVersTableau();
    // True says that the list is active, not that something is picked: ASelection may still be
    // empty.
    return true;
}

} // namespace orv
