// The resource-list operations of the menu commands over the open base.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "app/commandesmenus/MondeCommandesSelectionProgramme.h"
#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/mondes/cours/ContexteCursusProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"

#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/composants/CouleurPalette.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/acces/FonctionsModules.h"
#include "domain/matieres/Matiere.h"
#include "editing/commandes/DemandesSallesFiche.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/StatutException.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/RoutinesPatience.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationRessources.h"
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
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"

#include <QRect>

#include <algorithm>
#include <iterator>
#include <vector>

namespace orv {

namespace {

// Bridges the menus' signed row numbers to the unsigned arrays taken by the services. Order and
// duplicates are kept. The cast does no range check, so a negative number would wrap: -1 becomes
// 4294967295. Callers must pass real record numbers.
TTableauNumeros VersTableau(const TListeNumeros& ANumeros)
{
    TTableauNumeros t;
    t.reserve(size_t(ANumeros.size()));
    for (const int32_t n : ANumeros)
        t.push_back(uint32_t(n));
    return t;
}

// A refusal of the service, told once with its reason.
void SignalerRefus(const TStatut& AStatut)
{
    // A success shows nothing, so callers can hand over any status without testing it first.
    if (!AStatut)
        (void)DonnerDialoguesApplication().OzmMessage(MessageOuSansRaison(AStatut), QString(), TOzMMsgDlgType::MDTAlerte,
                                                      MDBOK);
}

} // namespace

// The returned text carries a refusal back to the caller for SMS reception alone. Every other
// property returns an empty string and tells its refusal here through SignalerRefus. An empty
// result therefore does not prove that the change was made.
QString TOperationsListesMenusProgramme::ModifierBooleen(TypeProprieteRessource APropriete, TypeGenreListe AGenre,
                                                         const TListeNumeros& ASelection,
                                                         const TListeRessourcesMenus& ARessources, bool AValeur)
{
    // Visibility is settled before the switch because it goes through a visibility context and
    // gives no status to report. Its case further down exists only to complete the enumeration and
    // is not reached.
    if (APropriete == TypeProprieteRessource::Visibilite) {
        const TContexteVisibilite contexte = ContexteVisibiliteProgramme(Base());
        if (contexte.Base != nullptr)
            DefinirVisibiliteSelection(contexte, AGenre, VersTableau(ASelection), AValeur);
        return {};
    }
    TBaseXiOV* base = Base();
    if (base == nullptr)
        return {};
    // Two number sets are prepared because the services do not address the same records: the
    // student and subject calls take the numbers selected in the list, while the general resource
    // calls take the resource numbers held by ARessources. Swapping them would change other
    // records.
    const TTableauNumeros selection = VersTableau(ASelection);
    TTableauNumeros ressources;
    ressources.reserve(size_t(ARessources.size()));
    for (const TRessourceMenus& r : ARessources)
        ressources.push_back(uint32_t(r.Numero));
    const bool eleves = AGenre == TypeGenreListe::GL_Eleve;
    TStatut statut;
    switch (APropriete) {
    case TypeProprieteRessource::Publication:
        // The list's kind picks the route: students go to their own service, subjects to
        // ModifierMatieres, and any other kind to the general resource service. ModifierMatieres
        // also carries colours and hour limits, so its value is a number and the flag is passed as
        // 1 or 0.
        statut = eleves                               ? TEnveloppesEleve::ModifierPublicationTableau(*base, selection, AValeur)
                 : AGenre == TypeGenreListe::GL_Matiere ? ModifierMatieres(*base, selection, TypeModificationMatieres::Publication,
                                                                           AValeur ? 1 : 0)
                                                        : ModifierPublicationTableauViaService(*base, ressources, AValeur);
        break;
    case TypeProprieteRessource::ReceptionSMS:
        // What stayed unchanged goes back to the command, which tells it under its own title.
        statut = eleves ? TEnveloppesEleve::ModifierReceptionSMSTableau(*base, selection, AValeur)
                        : ModifierReceptionSMSTableauViaService(*base, ressources, AValeur);
        // Returning here skips SignalerRefus at the end. Falling through to it as well would tell
        // the user the same refusal twice, once here and once from the command.
        return statut ? QString() : MessageOuSansRaison(statut);
    case TypeProprieteRessource::Sexe:
        // Only students have a service for this property in this method; for any other list the
        // command ends without a change or a message.
        if (!eleves)
            return {};
        statut = TEnveloppesEleve::ModifierSexeTableau(*base, selection, AValeur);
        break;
    case TypeProprieteRessource::ComptabiliserHeures:
        // The command hands the selected TD parts alone.
        statut = ModifierHorsEnseignementTableauViaService(*base, ressources, AValeur);
        break;
    case TypeProprieteRessource::Visibilite:
        break;
    }
    SignalerRefus(statut);
    return {};
}

// An empty optional means that the calendar could not be read: no base, no resource table, a
// number that is zero or negative, or a record not found. Callers must keep that apart from a
// calendar number that was read. The sign test comes before the cast, which would turn a negative
// number into a large unsigned one.
std::optional<int32_t> TOperationsListesMenusProgramme::Calendrier(const TRessourceMenus& ARessource)
{
    const TBaseXiOV* base = Base();
    TypeRessource r;
    if (!base || !base->XiRessource() || ARessource.Numero <= 0
        || !base->XiRessource()->TryGet(uint32_t(ARessource.Numero), r))
        return std::nullopt;
    return int32_t(r.NumeroCalendrier);
}

// Works on the whole current list of the given kind and ignores its selection, unlike the
// visibility branch of ModifierBooleen. The context's own Base field is tested, since it tells
// whether the context can be used.
void TOperationsListesMenusProgramme::RendreTousVisibles(TypeGenreListe AGenre)
{
    const TContexteVisibilite contexte = ContexteVisibiliteProgramme(Base());
    if (contexte.Base != nullptr)
        DefinirVisibiliteListeCourante(contexte, AGenre, true);
}

void TOperationsListesMenusProgramme::ActualiserApresChangementVisibilite()
{
    // This context differs from the one used to change visibility by its second argument, a
    // callback that redraws the current display. The callback captures this, so it must not be run
    // after this object is gone.
    const TContexteVisibilite contexte =
        ContexteVisibiliteProgramme(Base(), [this] { FContexte.ActualiserAffichageCourant(); });
    if (contexte.Base != nullptr)
        ActualiserApresVisibilite(contexte);
}

// Sends each menu operation to its worker. The first group shares one setup and is sent on to
// ExecuterCommandeSelection, which switches on the same value again. An operation added to that
// group needs a case in both switches: with a case here only, it would reach the default there and
// do nothing.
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
        // The transfer is an optional hook. Without it the user is told that the command is
        // unavailable, whatever the mode; with it, consultation mode makes the command end
        // silently. The numbers are copied out of the shared list state, so the transfer works on
        // the selection as it stood at the click.
        if (!TransfererDemandes)
            SignalerCommandeIndisponible(QStringLiteral("Modifier les destinataires"));
        else if (!FContexte.ModeConsultation())
            TransfererDemandes(InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.CopierVersTableau());
        return;
    case TypeOperationListe::PromotionsEleves:
        ModifierPromotionsEleves();
        return;
    case TypeOperationListe::CiviliteElevesEtParents:
        // The students' on their list, the parents' on theirs; another list's selection names
        // neither students nor parents.
        if (FContexte.GenreListeCourante() == TypeGenreListe::GL_Eleve)
            AffecterCiviliteEleves();
        else if (FContexte.GenreListeCourante() == TypeGenreListe::GL_Parents)
            AffecterCiviliteParents();
        return;
    case TypeOperationListe::Proprietaire: {
        // The menu command updates the rows once this returns.
        TBaseXiOV* base = Base();
        if (base == nullptr)
            return;
        // The owners' world lives on the stack for this one call. The braces around the case are
        // needed because the locals declared in it would otherwise be in scope for the later
        // labels.
        TMondeProprietairesListeProgramme monde(*base);
        ModifierProprietairesListeCourante(monde);
        return;
    }
    case TypeOperationListe::MaxHeuresJourMatieres:
    case TypeOperationListe::MaxHeuresHebdoMatieres:
        // One worker serves both limits, and the comparison gives its flag: MaxHeuresJourMatieres
        // passes true for the daily limit, MaxHeuresHebdoMatieres passes false for the weekly one.
        AffecterMaxHeuresMatieres(AOperation == TypeOperationListe::MaxHeuresJourMatieres);
        return;
    case TypeOperationListe::DupliquerModules:
        DupliquerModulesSelectionnes();
        return;
    case TypeOperationListe::DupliquerCursus:
        DupliquerCursusSelectionnes();
        return;
    case TypeOperationListe::SalleSelonCriteres:
        AffecterSalleSelonCriteres();
        return;
    case TypeOperationListe::SallesDesDemandes:
        AffecterSallesDesDemandes();
        return;
    }
}

// The civility chosen beside the student list given to the selected students; their rows follow.
void TOperationsListesMenusProgramme::AffecterCiviliteEleves()
{
    if (Base() == nullptr || Selection == nullptr || FContexte.ModeConsultation())
        return;
    TContexteElevesListes contexte;
    // The selection is given as a function, so it is read when the operation asks for it and not
    // when the context is built.
    contexte.SelectionEleves = [] {
        return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    };
    TBaseXiOV& base = *Base();
    TFicheSelection& dialogue = *Selection;
    // The service operation asks for the civility through this callback, which opens the shared
    // selection dialog and writes the choice into ACivilite. The boolean result tells the
    // operation whether a choice was made. The captured references are to the base and the dialog,
    // which both outlive the call.
    AffecterCiviliteElevesSelectionnes(base, contexte, [&base, &dialogue](uint32_t& ACivilite) {
        return ChoisirCiviliteDansFicheSelection(base, dialogue, nullptr, ACivilite);
    });
    FContexte.MettreAJourLignes(TypeGenreListe::GL_Eleve);
}

// The civility chosen beside the parents list given to the selected parents through the
// parents service; a refusal is told with its reason and the rows follow.
void TOperationsListesMenusProgramme::AffecterCiviliteParents()
{
    if (Base() == nullptr || Selection == nullptr || FContexte.ModeConsultation())
        return;
    const TTableauNumeros parents = VersTableau(FContexte.Selection(TypeGenreListe::GL_Parents));
    uint32_t civilite = 0;
    // The order of the two tests matters: an empty selection ends the command before the dialog
    // opens. A dialog left without a choice also ends it, so civilite is used only once it has
    // been chosen.
    if (parents.empty() || !ChoisirCiviliteDansFicheSelection(*Base(), *Selection, nullptr, civilite))
        return;
    TStatut statut;
    // The lambda writes statut by reference and SignalerRefus reads it right after. This relies on
    // the waiting routine running the work to its end before it returns; deferring the work would
    // report a status not yet set.
    ExecuterAvecPatience2(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
        statut = enveloppes::Modifier<IServiceResponsable>(*Base(), [&](IServiceResponsable& AService) {
            return AService.ModifierCiviliteTableau(parents, civilite, enveloppes::KOptionTableau);
        });
    });
    SignalerRefus(statut);
    FContexte.MettreAJourLignes(TypeGenreListe::GL_Parents);
}

// The dialog of the promotions, TD and options of the students selected in the student list;
// the menu command updates the student rows once this returns.
void TOperationsListesMenusProgramme::ModifierPromotionsEleves()
{
    TBaseXiOV* base = Base();
    if (base == nullptr)
        return;
    // The numbers are copied from the shared student list before the dialog opens, so a later
    // change of the list's selection does not alter the set being edited.
    const std::vector<uint32_t> eleves = InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    TMondeSelectionPromoEtudiantBase monde(*base, ParametresUtilisateurDeLaBase(base));
    bool confirme = false;
    OuvrirSelectionPromoEtudiant(monde, eleves, confirme);
}

// Takes the resources from the caller, where the Effectif menu operation takes those selected in
// the list. Both end in AffecterEffectifSelection, so the headcount is chosen and applied in the
// same way.
void TOperationsListesMenusProgramme::AffecterEffectifRessources(const std::vector<uint32_t>& ARessources)
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr || Selection == nullptr)
        return;
    TMondeCommandesSelectionProgramme monde(FContexte, *base, *Selection, OperationsCours ? OperationsCours() : nullptr, &FTriMatieres);
    AffecterEffectifSelection(monde, ARessources);
}

// The commands that change one field on every selected resource, over the open base.
void TOperationsListesMenusProgramme::ExecuterCommandeSelection(TypeOperationListe AOperation)
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr || Selection == nullptr)
        return;
    // The course operations are an optional hook: the world receives a null pointer when it is not
    // set, and the commands are still run.
    TMondeCommandesSelectionProgramme monde(FContexte, *base, *Selection, OperationsCours ? OperationsCours() : nullptr, &FTriMatieres);
    switch (AOperation) {
    case TypeOperationListe::CiviliteProfesseurs: AffecterCiviliteSelection(monde); break;
    // The flag means daily when true and weekly when false, as for the subjects' limits.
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
    // Reached only by operations that Executer handles itself; they must not act a second time
    // here.
    default: break;
    }
}

// The single selected element comes first; when it is 0, the first number of the multiple
// selection stands in. With element 0 and a selection of 12 and 15, the colour of subject 12 is
// returned. No base, no subject or a record not found gives an invalid QColor, which the caller
// can test with isValid().
QColor TOperationsListesMenusProgramme::CouleurMatiereCourante()
{
    const TBaseXiOV* base = Base();
    const TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_Matiere)];
    uint32_t matiere = entree.NoElementSelectionne;
    if (matiere == 0 && !entree.Selection.EstVide())
        matiere = entree.Selection.CopierVersTableau().front();
    TypeMatiere m;
    return base && matiere != 0 && base->XiMatiere()->TryGet(matiere, m) ? QColorDepuisCouleur(m.CouleurMatiere) : QColor();
}

void TOperationsListesMenusProgramme::AffecterCouleurMatieres(const TListeNumeros& AMatieres, const QColor& ACouleur)
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr || AMatieres.isEmpty())
        return;
    // The colour is stored as a number, so it is converted here, the reverse of the conversion in
    // CouleurMatiereCourante. All the subjects go in one call and a refusal is told once.
    SignalerRefus(ModifierMatieres(*base, VersTableau(AMatieres), TypeModificationMatieres::Couleur, CouleurDepuisQColor(ACouleur)));
}

// A copy of the class, extracted so that the class list shows it; its own relation answers it.
int32_t TOperationsListesMenusProgramme::DupliquerClasse(const TRessourceMenus& AClasse)
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr || AClasse.Genre != TypeGenreRessource::Classe)
        return 0;
    const TStatutOu<uint32_t> cree = DupliquerRessourceViaService(*base, uint32_t(AClasse.Numero), 0);
    // ValeurOu(0) makes the value readable even after a failure, so the test below can look at the
    // status and the number together.
    const uint32_t copie = cree.ValeurOu(0);
    // Getting the source's own number back counts as a failure: if class 40 is duplicated and the
    // answer is 40, no new class exists. The status is then a success without a reason, so a
    // failure has to be made for the message; otherwise the service's own status is told.
    if (!cree || copie == uint32_t(AClasse.Numero)) {
        SignalerRefus(cree ? TStatut::Echec(MsgEchecSansRaison()) : cree.Statut());
        return 0;
    }
    // Marking must come before the return, so that the copy is already in the extraction when the
    // caller looks for its row. Without the hook the copy still exists, but it is not marked here.
    if (SurExtraction)
        SurExtraction([copie](const TContexteExtraction& C) { TExtractionRessources(C).MarquerRessourceExtraite(copie, true); });
    return int32_t(base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(copie, copie));
}

void TOperationsListesMenusProgramme::Trier(TypeGenreListe AGenre)
{
    // The list made again from the base sorts its rows anew; a list not shown has nothing to do.
    if (IAffichageListeOV* liste = InfosListes()[size_t(AGenre)].FInfosListe.get(); liste && liste->Liste())
        liste->ActualiserListe();
}

// Opens a level that RestaurerCourants closes; calls may be nested and are undone last in, first
// out. The guard covers the current records of the subject, student and resource tables, so code
// that moves another table's current record is not covered.
void TOperationsListesMenusProgramme::MemoriserCourants()
{
    TBaseXiOV* base = Base();
    // An empty guard is pushed when there is no base. Each call thus adds exactly one entry, and
    // the matching RestaurerCourants removes that entry and not the guard of an outer level.
    FCourants.push_back(base ? FairePossede<TGardeCurseur>(std::initializer_list<TGestionCourant_*>{
                                   base->XiMatiere()->_Courant(), base->XiEleve()->_Courant(),
                                   base->XiRessource()->_Courant()})
                             : Possede<TGardeCurseur>());
}

void TOperationsListesMenusProgramme::RestaurerCourants()
{
    // Destroying the last guard is the whole restoration step. A call without a matching
    // MemoriserCourants finds the stack empty and does nothing.
    if (!FCourants.empty())
        FCourants.pop_back();
}

// The daily or weekly maximum chosen in the shared selection dialog, given to the subjects
// selected in the subject list behind the waiting box; the list's rows follow.
void TOperationsListesMenusProgramme::AffecterMaxHeuresMatieres(bool AJournalier)
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr)
        return;
    // The subjects are read before the dialog opens, so the value chosen applies to the selection
    // as it was when the command started.
    const TTableauNumeros matieres = VersTableau(FContexte.Selection(TypeGenreListe::GL_Matiere));
    TStatut statut;
    TParametresTemps* temps = base->ParametresTemps();
    if (!temps || !Selection)
        return;
    (void)ChoisirMaxHeuresDansFicheSelection(*Selection, AJournalier, RectangleListe(TypeGenreListe::GL_Matiere), [&](int32_t AValeur) {
        // The dialog opens even when no subject is selected; the chosen value is then dropped
        // here, before the waiting box appears.
        if (matieres.empty())
            return;
        ExecuterAvecPatience2(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
            // The flag that set the dialog's daily or weekly form also picks the field written,
            // MHJ or MHH. Both uses must stay in step, or a weekly figure would be stored as a
            // daily limit.
            statut = ModifierMatieres(*base, matieres, AJournalier ? TypeModificationMatieres::MHJ : TypeModificationMatieres::MHH,
                                      AValeur);
        });
    }, *temps);
    SignalerRefus(statut);
    FContexte.MettreAJourLignes(TypeGenreListe::GL_Matiere);
}

// The module service duplicates the selected modules; the copies become the list's selection.
void TOperationsListesMenusProgramme::DupliquerModulesSelectionnes()
{
    if (FContexte.ModeConsultation() || Base() == nullptr)
        return;
    const TTableauNumeros modules = VersTableau(FContexte.Selection(TypeGenreListe::GL_Module));
    if (modules.empty())
        return;
    const std::vector<uint32_t> copies = DupliquerModules(*Base(), DonnerDialoguesApplication(), modules);
    // The copies are already made at this point. Without a list on display only the selection and
    // the row update are skipped, and the duplication stands.
    if (copies.empty() || !FContexte.AffichageAvecListe())
        return;
    TListeNumeros selection;
    for (const uint32_t c : copies)
        selection << int32_t(c);
    // The selection is replaced, not extended: with modules 3 and 4 duplicated as 20 and 21, the
    // list ends with 20 and 21 selected.
    FContexte.DefinirSelection(TypeGenreListe::GL_Module, selection);
    FContexte.MettreAJourLignes(TypeGenreListe::GL_Module);
}

// The cursus service duplicates the selected cursus; the copies, extracted, become the cursus
// list's selection when it shows on the modules tab.
void TOperationsListesMenusProgramme::DupliquerCursusSelectionnes()
{
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr)
        return;
    // The duplication reaches the screen only through these three callbacks: where to read the
    // selection, how to warn, and what to show at the end. They capture this or nothing, and the
    // structure lives until the operation has returned.
    TEcransDuplicationCursus ecrans;
    ecrans.CursusSelectionnes = [this] { return VersTableau(FContexte.Selection(TypeGenreListe::GL_Cursus)); };
    ecrans.Alerte = [](const QString& ATitre) {
        (void)DonnerDialoguesApplication().OzmMessage(QString(), ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    ecrans.MontrerCursusCrees = [this](const std::vector<uint32_t>& ACursus) {
        // The display is checked when the copies are ready, not when the command starts. On
        // another tab the cursus are still duplicated, but the list's selection is left alone.
        if (FContexte.IdentifiantAffichage(1) != QLatin1String("MODULESCURSUS"))
            return;
        IAffichageListeOV* liste = InfosListes()[size_t(TypeGenreListe::GL_Cursus)].FInfosListe.get();
        if (!liste || !liste->Liste())
            return;
        // The rows are updated once before the selection is set, so that the new cursus can be in
        // the list when they are named, and again afterwards so that the rows follow the new
        // selection.
        liste->MettreAJourLignes();
        TListeNumeros selection;
        for (const uint32_t c : ACursus)
            selection << int32_t(c);
        FContexte.DefinirSelection(TypeGenreListe::GL_Cursus, selection);
        liste->MettreAJourLignes();
    };
    // The orv:: prefix is required: inside this method the plain name finds the member function,
    // which takes no argument and hides the free function.
    SurContexteCursusProgramme(*base,
                               [&](const TContexteCursus& C) { (void)orv::DupliquerCursusSelectionnes(C, ecrans); });
}

// Of the selected requests, those the user may change; exactly one: the search of the rooms
// that meet its criteria, over its weeks not yet covered.
void TOperationsListesMenusProgramme::AffecterSalleSelonCriteres()
{
    TBaseXiOV* base = Base();
    TContexteFicheProgramme* fiche = ContexteFiche ? ContexteFiche() : nullptr;
    if (FContexte.ModeConsultation() || base == nullptr || fiche == nullptr || !base->RequetesDemandeReservation())
        return;
    const TTableauNumeros selection = VersTableau(FContexte.Selection(TypeGenreListe::GL_DemandeReservation));
    const uint32_t utilisateur = base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    const std::vector<uint32_t> modifiables = base->RequetesDemandeReservation()->FiltreEstModifiablePar(selection, utilisateur);
    // The count is taken after the filter, not on the raw selection. Three requests selected with
    // one modifiable opens the search for that one; two modifiable, or none, ends the command
    // without a message.
    if (modifiables.size() != 1)
        return;
    // The commands object is owned by this variable, and its context is used by the call.
    // Declaring it in the condition keeps it alive until the search returns.
    if (Possede<TCommandesFicheProgramme> commandes = fiche->Commandes())
        ChoisirRessourcePourCommande(commandes->Contexte, 3, modifiables.front(), ToutesProtections, ToutesProtections);
}

// The selected requests' rooms given to their courses; the sheet is rebuilt and shown, and the
// account of the courses told against the requests selected.
void TOperationsListesMenusProgramme::AffecterSallesDesDemandes()
{
    TContexteOperationsCoursProgramme* operations = OperationsCours ? OperationsCours() : nullptr;
    TBaseXiOV* base = Base();
    if (FContexte.ModeConsultation() || base == nullptr || operations == nullptr)
        return;
    const TTableauNumeros demandes = VersTableau(FContexte.Selection(TypeGenreListe::GL_DemandeReservation));
    if (demandes.empty())
        return;
    int32_t faites = 0;
    // The number of requests served comes back through faites, while the status carries the reason
    // for a failure. Both are kept because the account at the end shows the count and the message
    // together.
    const TStatut statut = CopierSallesDansCoursAssocies(AccesDemandesReservationDeBase(*base), demandes, faites);
    TContexteOperationsCours contexte = operations->Contexte();
    if (!contexte.Fiche)
        return;
    // The sheet is rebuilt before it is shown and before its course list is read for the account;
    // reading the list earlier would describe the courses as they were before the rooms were
    // copied.
    contexte.Fiche->Reactualiser();
    contexte.Ecrans.AfficherFicheCours(false);
    // Five requests selected and three served gives an account of 3 against 5. The count is held
    // at 0 or above before the cast, since -1 would otherwise become 4294967295. The message is
    // empty on success.
    AfficherBilanOperationCours(contexte, ListeCoursFiche(contexte), uint32_t(std::max(faites, 0)),
                                uint32_t(demandes.size()), false, false, statut ? QString() : statut.Message());
}

// Gives the list's place in screen coordinates, so that a dialog can be set beside it. A list 300
// wide and 500 high whose corner is at (100, 200) on the screen gives that corner and that size. A
// list not shown gives a null rectangle, which callers must accept.
QRect TOperationsListesMenusProgramme::RectangleListe(TypeGenreListe AGenre)
{
    IAffichageListeOV* affichage = InfosListes()[size_t(AGenre)].FInfosListe.get();
    const TSXSkinListe* liste = affichage ? affichage->Liste() : nullptr;
    return liste ? QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size()) : QRect();
}

// The weekly follow-up's selected weeks; without the follow-up entered the command has nothing
// to work on.
void TOperationsListesMenusProgramme::AffecterApportHebdomadaire()
{
    (void)AffecterApportSuiviHebdomadaireCFA();
}

void TOperationsListesMenusProgramme::ModifierAccessibleALaReservation(const TListeNumeros& ASalles, bool AAccessible)
{
    const TBaseXiOV* base = Base();
    // The service is obtained from the base's proxies, so without a base there is no service to
    // call. Both cases end at the single test below.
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
