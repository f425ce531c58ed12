#include "app/mondes/cours/EcransSuppressionSelectionProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/cours/TravailleursCours.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/planning/traitements/ListeParents.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

TEcransSuppressionSelectionProgramme::TEcransSuppressionSelectionProgramme(TContexteOperationsCoursProgramme& AOperations,
                                                                           std::function<void(const QString&)> AIndisponible)
    : FOperations(AOperations), FIndisponible(std::move(AIndisponible))
{
}

void TEcransSuppressionSelectionProgramme::Indisponible(const QString& ASuppression) const
{
    if (FIndisponible)
        FIndisponible(ASuppression);
}

QString TEcransSuppressionSelectionProgramme::IdentifiantOngletCourant() const
{
    return FOperations.Ecrans().IdentifiantNiveau1();
}

bool TEcransSuppressionSelectionProgramme::AvecListePrimaire() const
{
    return FOperations.Ecrans().AvecListePrimaire();
}

bool TEcransSuppressionSelectionProgramme::ListeCouranteEstModules() const
{
    return false;
}

void TEcransSuppressionSelectionProgramme::ActualiserAffichageCourant(bool AListeSecondaire)
{
    FOperations.Ecrans().ActualiserAffichageCourant(AListeSecondaire, false);
}

void TEcransSuppressionSelectionProgramme::SupprimerCoursFiche()
{
    TContexteOperationsCours contexte = FOperations.Contexte();
    if (contexte.Fiche != nullptr)
        (void)::orv::SupprimerCoursFiche(contexte, ListeCoursFiche(contexte));
}

void TEcransSuppressionSelectionProgramme::SupprimerMatieres()
{
    Indisponible(QStringLiteral("Supprimer les matières sélectionnées"));
}

void TEcransSuppressionSelectionProgramme::SupprimerEleves()
{
    Indisponible(QStringLiteral("Supprimer les étudiants sélectionnés"));
}

void TEcransSuppressionSelectionProgramme::SupprimerModules()
{
    // The caller refreshes the current display afterwards.
    (void)SupprimerModulesSelectionnes({});
}

void TEcransSuppressionSelectionProgramme::SupprimerCursus()
{
    // The caller refreshes the current display afterwards.
    SupprimerCursusSelectionnes({});
}

void TEcransSuppressionSelectionProgramme::SupprimerDemandes()
{
    // The request list deletes the shared selection of requests itself: it asks, sends and tells.
    const IPtr<IAffichageListeOV> liste = InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].FInfosListe;
    if (liste && liste->Liste())
        liste->SupprimerSelection();
    else
        Indisponible(QStringLiteral("Supprimer les demandes sélectionnées"));
}

void TEcransSuppressionSelectionProgramme::SupprimerSelectionListePrimaire()
{
    Indisponible(QStringLiteral("Supprimer la sélection de la liste"));
}

void TEcransSuppressionSelectionProgramme::SupprimerRessourcesSelectionnees()
{
    Indisponible(QStringLiteral("Supprimer les ressources sélectionnées"));
}

// The parents list publishes its selection in the GL_Parents entry; the deleted parents leave
// the rows of the list shown.
std::vector<uint32_t> TEcransSuppressionSelectionProgramme::ParentsSelectionnes() const
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)].Selection.CopierVersTableau();
}

TStatut TEcransSuppressionSelectionProgramme::SupprimerParents(const std::vector<uint32_t>& AParents)
{
    return SupprimerParentsParService(AParents);
}

void TEcransSuppressionSelectionProgramme::RetirerParentsDesLignes(const std::vector<uint32_t>&)
{
    if (const IPtr<IAffichageListeOV> liste = SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)].FInfosListe)
        liste->MettreAJourLignes();
}

} // namespace orv
