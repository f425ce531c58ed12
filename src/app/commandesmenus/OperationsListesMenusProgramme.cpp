// The resource-list operations of the menu commands over the open base.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "app/commandesmenus/MondeCommandesSelectionProgramme.h"
#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"

#include "business/services/EnveloppesRessources.h"
#include "business/services/ServicesRessources.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "domain/ressources/Ressource.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiantBase.h"
#include "screens/listes/eleves/ChoixCiviliteFicheSelection.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "screens/listes/eleves/SuppressionEleves.h"
#include "screens/listes/visibilite/VisibiliteListeCourante.h"
#include "screens/listes/visibilite/VisualisationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"

#include <QRect>

#include <algorithm>
#include <iterator>
#include <vector>

namespace orv {

namespace {

const char* const KNomsOperationsListes[] = {
    "Affecter une civilité", "Affecter une civilité", "Maximum d'heures par jour", "Maximum d'heures par semaine",
    "Maximum d'heures par jour", "Maximum d'heures par semaine", "Jours de présence par an",
    "Jours de présence par semaine", "Demi-journées de présence par semaine", "Affecter un calendrier",
    "Affecter une famille", "Affecter un mot de passe", "Générer un mot de passe", "Affecter un nombre de salles",
    "Modifier le site des salles", "Affecter un effectif", "Modifier un diplôme", "Choisir parmi toutes les matières",
    "Affecter les matières enseignées", "Gérer les liens avec les élèves", "Gérer les liens sans les élèves",
    "Modifier le propriétaire", "Dupliquer les modules", "Dupliquer les cursus", "Affecter une salle selon les critères",
    "Modifier les destinataires", "Affecter la salle de la demande", "Affecter un diplôme préférentiel",
};
static_assert(std::size(KNomsOperationsListes) == size_t(TypeOperationListe::DiplomePreferentiel) + 1);

} // namespace

QString TOperationsListesMenusProgramme::ModifierBooleen(TypeProprieteRessource APropriete, TypeGenreListe AGenre,
                                                         const TListeNumeros& ASelection, const TListeRessourcesMenus&,
                                                         bool AValeur)
{
    if (APropriete != TypeProprieteRessource::Visibilite) {
        SignalerCommandeIndisponible(QStringLiteral("Modifier la sélection"));
        return {};
    }
    const TContexteVisibilite contexte = ContexteVisibiliteProgramme();
    if (contexte.Base == nullptr)
        return {};
    std::vector<uint32_t> selection;
    selection.reserve(size_t(ASelection.size()));
    for (const int32_t n : ASelection)
        selection.push_back(uint32_t(n));
    DefinirVisibiliteSelection(contexte, AGenre, selection, AValeur);
    return {};
}

std::optional<int32_t> TOperationsListesMenusProgramme::Calendrier(const TRessourceMenus& ARessource)
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    TypeRessource r;
    if (!base || !base->XiRessource() || ARessource.Numero <= 0
        || !base->XiRessource()->TryGet(uint32_t(ARessource.Numero), r))
        return std::nullopt;
    return int32_t(r.NumeroCalendrier);
}

void TOperationsListesMenusProgramme::RendreTousVisibles(TypeGenreListe AGenre)
{
    const TContexteVisibilite contexte = ContexteVisibiliteProgramme();
    if (contexte.Base != nullptr)
        DefinirVisibiliteListeCourante(contexte, AGenre, true);
}

void TOperationsListesMenusProgramme::ActualiserApresChangementVisibilite()
{
    const TContexteVisibilite contexte = ContexteVisibiliteProgramme([this] { FContexte.ActualiserAffichageCourant(); });
    if (contexte.Base != nullptr)
        ActualiserApresVisibilite(contexte);
}

void TOperationsListesMenusProgramme::Executer(TypeOperationListe AOperation)
{
    switch (AOperation) {
    case TypeOperationListe::CiviliteProfesseurs:
    case TypeOperationListe::MaxHeuresJourRessources:
    case TypeOperationListe::MaxHeuresHebdoRessources:
    case TypeOperationListe::JoursParAnMax:
    case TypeOperationListe::JoursParSemaineMax:
    case TypeOperationListe::DemiJoursParSemaineMax:
    case TypeOperationListe::MotDePasse:
    case TypeOperationListe::GenererMotsDePasse:
    case TypeOperationListe::NombreSalles:
    case TypeOperationListe::SiteSalles:
    case TypeOperationListe::Effectif:
    case TypeOperationListe::Calendrier:
    case TypeOperationListe::Famille:
    case TypeOperationListe::ChoisirMatieres:
    case TypeOperationListe::MatieresEnseignees:
    case TypeOperationListe::LiensAvecEleves:
    case TypeOperationListe::LiensSansEleves:
        ExecuterCommandeSelection(AOperation);
        return;
    case TypeOperationListe::DiplomePreferentiel:
        AffecterDiplomePreferentiel();
        return;
    case TypeOperationListe::DestinatairesDemandes:
        if (!TransfererDemandes)
            SignalerCommandeIndisponible(QString::fromUtf8(KNomsOperationsListes[size_t(AOperation)]));
        else if (!FContexte.ModeConsultation())
            TransfererDemandes(InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.CopierVersTableau());
        return;
    case TypeOperationListe::PromotionsEleves:
        ModifierPromotionsEleves();
        return;
    case TypeOperationListe::CiviliteElevesEtParents:
        // The parents' civility is not in this version.
        if (FContexte.GenreListeCourante() != TypeGenreListe::GL_Eleve) {
            SignalerCommandeIndisponible(QString::fromUtf8(KNomsOperationsListes[size_t(AOperation)]));
            return;
        }
        AffecterCiviliteEleves();
        return;
    case TypeOperationListe::Proprietaire: {
        // The menu command updates the rows once this returns.
        TMondeProprietairesListeProgramme monde;
        ModifierProprietairesListeCourante(monde);
        return;
    }
    default:
        SignalerCommandeIndisponible(QString::fromUtf8(KNomsOperationsListes[size_t(AOperation)]));
        return;
    }
}

// The civility chosen beside the student list given to the selected students; their rows follow.
void TOperationsListesMenusProgramme::AffecterCiviliteEleves()
{
    if (DonnerBaseXiOVCourante() == nullptr || FContexte.ModeConsultation())
        return;
    TContexteElevesListes contexte;
    contexte.SelectionEleves = [] {
        return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    };
    AffecterCiviliteElevesSelectionnes(contexte,
                                       [](uint32_t& ACivilite) { return ChoisirCiviliteDansFicheSelection(nullptr, ACivilite); });
    FContexte.MettreAJourLignes(TypeGenreListe::GL_Eleve);
}

// The dialog of the promotions, TD and options of the students selected in the student list;
// the menu command updates the student rows once this returns.
void TOperationsListesMenusProgramme::ModifierPromotionsEleves()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (base == nullptr)
        return;
    const std::vector<uint32_t> eleves = InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    TMondeSelectionPromoEtudiantBase monde(*base, DonnerParametresUtilisateur());
    bool confirme = false;
    OuvrirSelectionPromoEtudiant(monde, eleves, confirme);
}

void TOperationsListesMenusProgramme::AffecterEffectifRessources(const std::vector<uint32_t>& ARessources)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (FContexte.ModeConsultation() || base == nullptr)
        return;
    TMondeCommandesSelectionProgramme monde(FContexte, *base, OperationsCours ? OperationsCours() : nullptr);
    AffecterEffectifSelection(monde, ARessources);
}

// The commands that change one field on every selected resource, over the open base.
void TOperationsListesMenusProgramme::ExecuterCommandeSelection(TypeOperationListe AOperation)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (FContexte.ModeConsultation() || base == nullptr)
        return;
    TMondeCommandesSelectionProgramme monde(FContexte, *base, OperationsCours ? OperationsCours() : nullptr);
    switch (AOperation) {
    case TypeOperationListe::CiviliteProfesseurs: AffecterCiviliteSelection(monde); break;
    case TypeOperationListe::MaxHeuresJourRessources: AffecterMaxHeuresSelection(monde, true); break;
    case TypeOperationListe::MaxHeuresHebdoRessources: AffecterMaxHeuresSelection(monde, false); break;
    case TypeOperationListe::JoursParAnMax:
        AffecterPresenceMaximumSelection(monde, TypeChampCommandeSelection::JoursParAnMaximum);
        break;
    case TypeOperationListe::JoursParSemaineMax:
        AffecterPresenceMaximumSelection(monde, TypeChampCommandeSelection::JoursParSemaineMaximum);
        break;
    case TypeOperationListe::DemiJoursParSemaineMax:
        AffecterPresenceMaximumSelection(monde, TypeChampCommandeSelection::DemiJoursParSemaineMaximum);
        break;
    case TypeOperationListe::MotDePasse: AffecterMotDePasseSelection(monde); break;
    case TypeOperationListe::GenererMotsDePasse: GenererMotsDePasseSelection(monde); break;
    case TypeOperationListe::NombreSalles: AffecterNombreSallesSelection(monde); break;
    case TypeOperationListe::SiteSalles: AffecterSiteSallesSelection(monde); break;
    case TypeOperationListe::Effectif: AffecterEffectifSelection(monde, monde.RessourcesSelectionnees()); break;
    case TypeOperationListe::Calendrier: AffecterCalendrierSelection(monde); break;
    case TypeOperationListe::Famille: AffecterFamilleSelection(monde); break;
    case TypeOperationListe::ChoisirMatieres: ModifierMatieresProfesseursSelectionnes(monde); break;
    case TypeOperationListe::MatieresEnseignees: AffecterMatieresEnseigneesSelection(monde); break;
    case TypeOperationListe::LiensAvecEleves: PrendreEnCompteElevesSelection(monde, true); break;
    case TypeOperationListe::LiensSansEleves: PrendreEnCompteElevesSelection(monde, false); break;
    default: break;
    }
}

void TOperationsListesMenusProgramme::AffecterCouleurMatieres(const TListeNumeros&, const QColor&)
{
    SignalerCommandeIndisponible(QStringLiteral("Affecter une couleur"));
}

int32_t TOperationsListesMenusProgramme::DupliquerClasse(const TRessourceMenus&)
{
    SignalerCommandeIndisponible(QStringLiteral("Dupliquer la sélection"));
    return 0;
}

// The weekly follow-up's selected weeks; without the follow-up entered the command has nothing
// to work on.
void TOperationsListesMenusProgramme::AffecterApportHebdomadaire()
{
    if (!AffecterApportSuiviHebdomadaireCFA())
        SignalerCommandeIndisponible(QStringLiteral("Apport hebdomadaire"));
}

void TOperationsListesMenusProgramme::ModifierAccessibleALaReservation(const TListeNumeros& ASalles, bool AAccessible)
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    const IPtr<IServiceSalle> service = base ? DonnerServiceSalle(base->ListeProxies()) : IPtr<IServiceSalle>();
    if (!service)
        return;
    TTableauNumeros salles;
    salles.reserve(size_t(ASalles.size()));
    for (const int32_t s : ASalles)
        salles.push_back(uint32_t(s));
    // Each room in error is recorded and the others go on; the command shows the list again.
    (void)service->ModifierAccessibleALaReservationTableau(salles, AAccessible,
                                                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

} // namespace orv
