#include "app/mondes/cours/EcransSuppressionSelectionProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "business/parcours/BaseCourante.h"
#include "data/acces/Messages.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/cours/TravailleursCours.h"
#include "rules/noms/SuppressionRelationsListe.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/listes/eleves/SuppressionEleves.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/planning/traitements/ListeParents.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// The display of the list of that kind (the null display when none shows it).
IAffichageListeOV* AffichageDuGenre(TypeGenreListe AGenre)
{
    return InfosListes()[size_t(AGenre)].FInfosListe.get();
}

} // namespace

TEcransSuppressionSelectionProgramme::TEcransSuppressionSelectionProgramme(TContexteOperationsCoursProgramme& AOperations,
                                                                           IEcransListesRessources& AListes)
    : FOperations(AOperations), FListes(AListes)
{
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
    return GenreListeCourant() == TypeGenreListe::GL_Module;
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
    // The subjects list asks, deletes the subjects that nothing uses and updates its rows.
    if (TBaseXiOV* base = FOperations.Base())
        (void)SupprimerMatieresSelectionnees(*base);
}

void TEcransSuppressionSelectionProgramme::SupprimerEleves()
{
    const std::vector<uint32_t> eleves = InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    // The students list shows the selection it published: its rows of them are made again.
    TBaseXiOV* base = FOperations.Base();
    if (base && orv::SupprimerEleves(*base, eleves))
        if (IAffichageListeOV* liste = AffichageDuGenre(TypeGenreListe::GL_Eleve))
            liste->MettreAJourLignes();
}

void TEcransSuppressionSelectionProgramme::SupprimerModules()
{
    // The caller refreshes the current display afterwards.
    if (TBaseXiOV* base = FOperations.Base())
        (void)SupprimerModulesSelectionnes(*base, {});
}

void TEcransSuppressionSelectionProgramme::SupprimerCursus()
{
    // The caller refreshes the current display afterwards.
    if (TBaseXiOV* base = FOperations.Base())
        SupprimerCursusSelectionnes(*base, {});
}

void TEcransSuppressionSelectionProgramme::SupprimerDemandes()
{
    // The request list deletes the shared selection of requests itself: it asks, sends and tells.
    if (IAffichageListeOV* liste = AffichageDuGenre(TypeGenreListe::GL_DemandeReservation); liste && liste->Liste())
        liste->SupprimerSelection();
}

void TEcransSuppressionSelectionProgramme::SupprimerSelectionListePrimaire()
{
    if (IAffichageListeOV* liste = AffichageDuGenre(GenreListeCourant()); liste && liste->Liste())
        liste->SupprimerSelection();
}

void TEcransSuppressionSelectionProgramme::SupprimerRessourcesSelectionnees()
{
    // Only the resource lists hold relations; another list's numbers name no resource.
    const TypeGenreListe genre = GenreListeCourant();
    switch (genre) {
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Groupe:
    case TypeGenreListe::GL_Salle:
        break;
    default:
        return;
    }
    const std::vector<uint32_t> relations = InfosListes()[size_t(genre)].Selection.CopierVersTableau();
    if (!relations.empty())
        if (TBaseXiOV* base = FOperations.Base())
            (void)SupprimerRelationsDeLaListe(*base, relations, genre, FListes);
}

// The parents list publishes its selection in the GL_Parents entry; the deleted parents leave
// the rows of the list shown.
std::vector<uint32_t> TEcransSuppressionSelectionProgramme::ParentsSelectionnes() const
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)].Selection.CopierVersTableau();
}

TStatut TEcransSuppressionSelectionProgramme::SupprimerParents(const std::vector<uint32_t>& AParents)
{
    TBaseXiOV* base = FOperations.Base();
    if (!base)
        return TStatut::Echec(acces::MsgAucuneBaseOuverte());
    return SupprimerParentsParService(*base, AParents);
}

void TEcransSuppressionSelectionProgramme::RetirerParentsDesLignes(const std::vector<uint32_t>&)
{
    if (const IPtr<IAffichageListeOV> liste = SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)].FInfosListe)
        liste->MettreAJourLignes();
}

} // namespace orv
