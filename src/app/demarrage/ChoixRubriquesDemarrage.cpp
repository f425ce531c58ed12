#include "app/demarrage/ChoixRubriquesDemarrage.h"

#include "app/mondes/fiche/CrochetsSelectionProgramme.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "editing/choixrubriques/FicheEditeeCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/ReglagesFicheSelection.h"
#include "screens/selection/SelectionRessourcesDialogue.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/SourceSelectionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TChoixRubriquesDemarrage::TChoixRubriquesDemarrage(TFonctionGestionBaseChargee AGestion, std::function<TBaseXiOV*()> ABase,
                                                   TEtatSelection& AEtat)
    : FGestion(std::move(AGestion))
{
    // The choice opens the dialog installed, none before InstallerReglages or after RetirerReglages.
    FSelection = FairePossede<TSelectionRessourcesDialogue>([this] { return FDialogue; });
    FFiche = FairePossede<TFicheEditeeCours>(
        [this](TypeFicheBaseChargee AFiche) -> TypeFicheCours* {
            auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
            return gestion ? gestion->Fiche(AFiche) : nullptr;
        },
        *FSelection, AEtat);
    DefinirFicheEditeeChoix(FFiche.get());
    // The dialog's own rows and the sheet's columns answer the user's visibility, extracted
    // subjects and teaching teams alike.
    RemplirCrochetsSelectionProgramme(FFiche->CrochetsSource(), ABase);
    // The dialog outlives the bases: its rows follow the base open at each call.
    FSource = FairePossede<TSourceSelectionBase>(ABase);
    RemplirCrochetsSelectionProgramme(FSource->Crochets, std::move(ABase));
}

TChoixRubriquesDemarrage::~TChoixRubriquesDemarrage()
{
    // Each is removed only when it is still the installed one.
    if (FicheEditeeChoix() == FFiche.get())
        DefinirFicheEditeeChoix(nullptr);
    RetirerReglages();
}

void TChoixRubriquesDemarrage::RetirerReglages()
{
    if (FDialogue == nullptr)
        return;
    FDialogue->DefinirSource(nullptr);
    if (FDialogue->EntreeFiche() == &FFiche->EntreeSelection())
        FDialogue->DefinirEntreeFiche(nullptr);
    FDialogue = nullptr;
}

void TChoixRubriquesDemarrage::InstallerReglages(TFicheSelection& ADialogue)
{
    TReglagesFicheSelection r;
    r.OccupationAnnuelle = [] {
        TParametresUtilisateur* p = DonnerParametresUtilisateur();
        return p == nullptr || p->AfficherOccupAnnuelSelectionProf();
    };
    r.DefinirOccupationAnnuelle = [](bool AAnnuelle) {
        if (TParametresUtilisateur* p = DonnerParametresUtilisateur())
            p->SetAfficherOccupAnnuelSelectionProf(AAnnuelle);
    };
    r.VolumeHoraireAnnuel = [] {
        TParametresUtilisateur* p = DonnerParametresUtilisateur();
        return p == nullptr || p->AfficherVolHoraireAnnuelSelectionDiplome();
    };
    r.DefinirVolumeHoraireAnnuel = [](bool AAnnuel) {
        if (TParametresUtilisateur* p = DonnerParametresUtilisateur())
            p->SetAfficherVolHoraireAnnuelSelectionDiplome(AAnnuel);
    };
    r.SuiviCFAActif = [this] {
        TypeFicheCours* f = FFiche->FicheCourante();
        return f != nullptr && f->Base().ParametresConfiguration() != nullptr
            && f->Base().ParametresConfiguration()->FActivationCFA;
    };
    // The rows are built behind the program's waiting box, which does not close the dialog.
    r.Attente = [](const QString& ALegende, const std::function<void()>& ATravail) {
        ExecuterAvecPatience2(ALegende, ATravail);
    };
    ADialogue.DefinirReglages(r);
    ADialogue.DefinirSource(FSource.get());
    ADialogue.DefinirEntreeFiche(&FFiche->EntreeSelection());
    FDialogue = &ADialogue;
}

} // namespace orv
