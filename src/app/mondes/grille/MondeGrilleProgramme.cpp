/*
 * Turns what a course grid asks into reads of the open base and its diagnostics, calls to the
 * course services, changes of the course sheet and questions to the user. The support base is
 * built first, since the placement world takes its evaluation source; the other answers then go
 * through the base, the context and the user's settings held by the world. Settings make a round
 * trip: Reglages hands out an editable copy and carries two of its fields back on the following
 * call. Lookups that find nothing answer 0 or an empty domain, and diagnostics do the same for a
 * place beyond the last one.
 */
#include "app/mondes/grille/MondeGrilleProgramme.h"

#include "business/feries/JoursFeries.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/EnveloppesCours.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "editing/placement/SourceDomainePlacement.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/resolution/PlacerEtAmenager.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/ecrans/Login.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace orv {

namespace {

// Called once, from the world's constructor, so the permutation rules start from the settings in
// force when the world is made.
TypeReglagesPermutation ReglagesPermutationDe(const TParametresUtilisateur& AParametres)
{
    TypeReglagesPermutation r;
    r.PlacementSurJourFerie = AParametres.PlacementSurJourFerie();
    r.EtatsVerrouillage = AParametres.EtatsOuLeVerrouillageEstActif(true);
    return r;
}

// Yes and OK both count as agreement; any other answer, closing or cancelling included, is a
// refusal.
bool EstOui(int32_t AReponse)
{
    return AReponse == mrYes || AReponse == mrOk;
}

} // namespace

// ---- the sheet's evaluation source

TSupportMondeGrille::TSupportMondeGrille(TBaseXiOV& ABase, TypeFicheCours& AFiche)
{
    // The shared diagnostics are preferred because the sheet's evaluations fill them.
    // FDiagnosticsPropres stays empty in that case, so the world's destruction releases only
    // diagnostics it made itself.
    FDiagnostics = DiagnosticsCoursCourant();
    if (FDiagnostics == nullptr) {
        FDiagnosticsPropres = FairePossede<TDiagnostics>(ABase, ABase.ParametresTemps()->PlacesParSemaine());
        FDiagnostics = FDiagnosticsPropres.get();
    }
    // The source refers to the diagnostics, so it is made after them. Members are destroyed in
    // reverse order of declaration, which also releases FSource before FDiagnosticsPropres; keep
    // that order in the class.
    FSource = FairePossede<TSourceDomainePlacementCache>(AFiche.CacheEvaluation(), *FDiagnostics);
}

// Defined here because the header only forward-declares the owned types, and destroying them needs
// their full definitions.
TSupportMondeGrille::~TSupportMondeGrille() = default;

// Bases are initialised in the order the class declares them, whatever this list says:
// TSupportMondeGrille must stay first there, or *FSource would be read before it exists. The bases
// take the constructor's arguments and not FBase or FParametres, which are bound only after them.
// The context is copied, while the sheet it points to is shared.
TMondeGrilleProgramme::TMondeGrilleProgramme(TBaseXiOV& ABase, const TContexteOperationsCours& AContexte,
                                             TParametresUtilisateur& AParametres, ISessionDeTravail* ASession)
    : TSupportMondeGrille(ABase, *AContexte.Fiche), TMondeTraitementGrilleBase(ABase, *TSupportMondeGrille::FSource),
      TMondeActionneurGrilleCoursBase(ABase, ReglagesPermutationDe(AParametres)), THoteEcranProgramme(ABase, AParametres),
      FBase(ABase), FContexte(AContexte),
      FParametres(AParametres), FSession(ASession)
{
}

TMondeGrilleProgramme::~TMondeGrilleProgramme() = default;

bool TMondeGrilleProgramme::DroitModificationCours() const
{
    return FContexte.Parametres.DroitModificationCours();
}

// ---- base and user

TypeDomaine TMondeGrilleProgramme::DomaineFerieDuJour(uint32_t APlace) const
{
    if (FBase.RequetesParametresTemps() == nullptr)
        return {};
    // The orv:: prefix is required: inside the class, the bare name finds this method, which hides
    // the free function of the same name.
    return orv::DomaineFerieDuJour(FBase, FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(APlace),
                                   DomainePlein, FBase.ParametresTemps()->PremiereDate());
}

TypeDomaine TMondeGrilleProgramme::DomaineSeance() const
{
    return FContexte.Parametres.DomaineTraitement();
}

// Gives the same weeks as DomaineSeance: this world draws both from the single treatment domain of
// the context.
TypeDomaine TMondeGrilleProgramme::DomainePeriodeActive() const
{
    return FContexte.Parametres.DomaineTraitement();
}

// The answer is a reference to FReglages, which the caller may edit in place. An edit reaches the
// user's settings on the next call, not at once, and that call also refreshes what earlier
// references show.
TypeReglagesTraitementGrille& TMondeGrilleProgramme::Reglages()
{
    // The two settings the operations change are the user's: what they changed since the last
    // answer goes to his settings before they are read again.
    if (FReglagesCharges) {
        // Compared with what was last read, not with the settings themselves. If the caller left
        // the field alone while the user's setting went from A to B elsewhere, the two copies
        // still both hold A, nothing is written and B is read below; comparing with the settings
        // would put A back.
        if (FReglages.ChoixCreationCoursAvecResidus != FReglagesLus.ChoixCreationCoursAvecResidus)
            FParametres.ChoixCreationCoursAvecResidus = FReglages.ChoixCreationCoursAvecResidus;
        if (FReglages.CoursAAfficherRessourceLiee.Bits != FReglagesLus.CoursAAfficherRessourceLiee.Bits) {
            // Only the first byte is held in the grid's settings, so the full value is read, that
            // byte replaced and the whole stored again; the other bytes keep the user's choices.
            TypeParametresCoursAAfficherRessourceLiee e = FParametres.CoursAAfficherRessourceLiee();
            e.Octets[0] = FReglages.CoursAAfficherRessourceLiee.Bits;
            FParametres.SetCoursAAfficherRessourceLiee(e);
        }
    }
    // Built afresh on each call: an edit to any field other than the two written back above is
    // lost here, replaced by the user's setting.
    TypeReglagesTraitementGrille r;
    r.PlacementSurJourFerie = FParametres.PlacementSurJourFerie();
    r.EtatPourCoursPoseManuellement = FParametres.EtatPourCoursPoseManuellement();
    r.FractionnerCoursFixes = FParametres.FractionnerCoursFixes();
    r.DomaineAffichage = FParametres.DomaineAffichage();
    r.CoursAAfficherRessourceLiee.Bits = FParametres.CoursAAfficherRessourceLiee().Octets[0];
    r.ChoixCreationCoursAvecResidus = FParametres.ChoixCreationCoursAvecResidus;
    r.EtatsOuLeVerrouillageEstActif = FParametres.EtatsOuLeVerrouillageEstActif(true);
    FReglages = r;
    // Both copies start equal, so a difference found at the next call can only come from an edit
    // through the returned reference.
    FReglagesLus = r;
    FReglagesCharges = true;
    return FReglages;
}

bool TMondeGrilleProgramme::DroitCreationDemandeReservation() const
{
    return DroitUtilisateurCreationDemandeReservation(FBase);
}

bool TMondeGrilleProgramme::GestionDemandeReservation() const
{
    // Without an application object the edition counts as lacking the function, and the debug
    // option alone decides.
    TApplicationOV* application = DonnerApplicationOV();
    const bool edition = application && application->GetFonctionnaliteOV().FGestionDemandeReservation;
    return edition || OptionsDebug().AvecDemandeReservation;
}

bool TMondeGrilleProgramme::CoursProtegePourUtilisateur(uint32_t ANumeroCours) const
{
    return CoursProtegePourUtilisateurConnecte(FBase, ANumeroCours);
}

bool TMondeGrilleProgramme::RessourceProtegeePourUtilisateur(const TypeRessourceEx& ARessource) const
{
    // A student's number is not a resource's: students carry no protection.
    if (ARessource.EstInvalide() || ARessource.Genre == TypeGenreRessourceEx::EleveEx)
        return false;
    // Only the number is passed on, without the kind, which is why students have to be filtered
    // out before this call.
    return RessourceProtegeePourUtilisateurConnecte(FBase, ARessource.Numero);
}

// ---- course sheet

uint32_t TMondeGrilleProgramme::NbCoursFiche() const
{
    return uint32_t(Fiche().Cours.size());
}

uint32_t TMondeGrilleProgramme::NbCoursProteges() const
{
    // The sheet keeps this count signed. Without the floor at 0, a value of -1 would convert to
    // 4294967295 protected courses.
    return uint32_t(std::max(0, Fiche().NbCoursProteges));
}

uint32_t TMondeGrilleProgramme::NbCoursAvecRessourcesProtegees() const
{
    return uint32_t(std::max(0, Fiche().NbCoursAvecRessourcesProtegees));
}

bool TMondeGrilleProgramme::FicheContientCours(uint32_t ANumeroCours) const
{
    return Fiche().Cours.count(ANumeroCours) != 0;
}

void TMondeGrilleProgramme::AjouterCoursFiche(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASelectionner)
{
    // A number that no longer names a course leaves the sheet untouched, without telling the
    // caller.
    if (!CoursExiste(ANumeroCours))
        return;
    // The course an operation ends on starts the sheet again, over those weeks; the others join it.
    Fiche().AjouterCoursNumero(ANumeroCours, ASelectionner, true, true, ADomaine);
}

void TMondeGrilleProgramme::SelectionnerCoursFiche()
{
    FContexte.Ecrans.DefinirSelectionListeCours(Fiche().Cours);
}

TypeDiagnosticPlace TMondeGrilleProgramme::DiagnosticPlace(uint32_t APlace) const
{
    TypeDiagnosticPlace d;
    // Places run from 0 to NombrePlaces() - 1; anything beyond gets the default diagnostic instead
    // of an out-of-range read.
    if (APlace >= Diagnostics().NombrePlaces())
        return d;
    d.Feries = Diagnostics().DomaineFerieCours(APlace, TypeGenreDomaine::DToutDomaine);
    d.Bloquants = Diagnostics().DomaineBloquantCours(APlace, TypeGenreDomaine::DToutDomaine);
    d.Toleres = Diagnostics().DomaineTolereCours(APlace, TypeGenreDomaine::DToutDomaine);
    return d;
}

bool TMondeGrilleProgramme::PresenceCoursVerrouillesOuProteges(uint32_t APlace, uint32_t ADuree) const
{
    const TypeInfosDeRecherche place{APlace, ADuree};
    return Fiche().PresenceCoursVerrouillesOuProteges(place, true);
}

void TMondeGrilleProgramme::InvaliderListesFiche()
{
    FContexte.Ecrans.RedessinerFicheCours();
}

void TMondeGrilleProgramme::RafraichirListeCourante()
{
    // The refresh applies to whatever display is current, so it is held back unless that is the
    // course list.
    if (FContexte.Ecrans.ListeCouranteEstListeCours())
        FContexte.Ecrans.ActualiserAffichageCourant(true, false);
}

// Works on a copy of the selection and hands it back whole. From {4, 7}, replacing 7 by 9 gives
// {4, 9}, and replacing 7 by 0 gives {4}, since 0 means no successor. Replacing 5 by 9 changes
// nothing: a new course is selected only if the old one was.
void TMondeGrilleProgramme::RemplacerDansSelection(uint32_t AAncien, uint32_t ANouveau)
{
    std::set<uint32_t> selection = FContexte.Ecrans.SelectionListeCours();
    if (selection.erase(AAncien) == 0)
        return;
    if (ANouveau != 0)
        selection.insert(ANouveau);
    FContexte.Ecrans.DefinirSelectionListeCours(selection);
}

// ---- placement and services

bool TMondeGrilleProgramme::LesCoursSontPermutables(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                                                    bool& AAvecPbMatiere)
{
    return FPermutation.LesCoursSontPermutables(ACours1, ACours2, ADomaine, AAvecPbMatiere);
}

TStatut TMondeGrilleProgramme::ChangerDuree(uint32_t ANumeroCours, bool ADebutDeplace, uint32_t ADuree,
                                            const TypeDomaine& ADomaine)
{
    TTableauNumeros dest;
    int32_t modifies = 0;
    // The count is looked at before the status: once a course was modified the answer is success,
    // whatever the status says. With a count of 0, a failure is returned with the service's own
    // reason, and a success is turned into a failure.
    const TStatut statut = ModifierDureeTableauViaService(FBase, {ANumeroCours}, ADuree, ADebutDeplace, false, ADomaine,
                                                          dest, modifies);
    if (modifies > 0)
        return TStatut::Succes();
    // Nothing changed without a reason from the service is a failure all the same.
    return statut ? TStatut::Echec(MsgEchecSansRaison()) : statut;
}

bool TMondeGrilleProgramme::PlacerEtAmenager(uint32_t ANumeroCours, uint32_t APlace, bool& AInterrompu)
{
    // Set before the early return, so the caller reads a defined value even when the course cannot
    // be read.
    AInterrompu = false;
    TypeCours c;
    // The course is read first because its weeks bound the search; if that fails, no window is
    // shown.
    if (!LireCours(ANumeroCours, c))
        return false;
    // Counted but never freed by its last release: it lives on this frame.
    TContexteFichePlacerEtAmenager contexte;
    contexte.Session = FSession;
    TFichePlacerEtAmenager fenetre(contexte);
    fenetre.Afficher();
    uint32_t cours = ANumeroCours;
    const bool succes =
        PlacerEtAmenagerCours(FBase, IPtr<IProgressionOptimiseur>(&fenetre), cours, APlace, c.DomaineCours);
    // Asked of the window once the run is over: it lets the caller tell a run the user stopped
    // from one that found no solution, as both can return false.
    AInterrompu = fenetre.Interruption();
    fenetre.Masquer();
    return succes;
}

TStatut TMondeGrilleProgramme::RemplacerRessource(uint32_t ANumeroCours, const TypeRessourceEx& AAncienne,
                                                  const TypeDomaine& ADomaine, const TypeRessourceEx& ANouvelle)
{
    TTableauNumeros dest;
    // Both resources are passed by number alone; the kind carried by TypeRessourceEx does not
    // reach the service. The course numbers it puts in dest are not handed on.
    return RemplacerRessourcesDesCours(FBase, {ANumeroCours}, dest, AAncienne.Numero, {ANouvelle.Numero}, ADomaine,
                                       false);
}

bool TMondeGrilleProgramme::ConfirmerOuiNon(const QString& AQuestion, bool AMemoriser)
{
    return EstOui(AMemoriser ? FContexte.Dialogues.ConfirmationAvecCase(AQuestion)
                             : FContexte.Dialogues.QuestionOuiNon(AQuestion));
}

bool TMondeGrilleProgramme::ConfirmerCreation(const TypeChoixCreation& AChoix, uint32_t& AModele, bool& AAvecResidus)
{
    // No course model is offered here: the course keeps its own properties.
    AModele = 0;
    // Without a wording for the leftovers there is no choice to offer: a plain question is asked
    // and AAvecResidus keeps the caller's value.
    if (AChoix.ChoixAvecResidus.isEmpty())
        return EstOui(FContexte.Dialogues.QuestionOuiNon(AChoix.Question));
    // Goes in as the option proposed first and comes back as the one chosen, true standing for the
    // choice with leftovers. Working on a local copy means a refusal cannot alter AAvecResidus.
    bool premier = AAvecResidus;
    const bool oui = EstOui(FContexte.Dialogues.ConfirmationAvecChoix(AChoix.Question, AChoix.ChoixAvecResidus,
                                                                      AChoix.ChoixSansResidus, premier));
    if (oui)
        AAvecResidus = premier;
    return oui;
}

// ---- course grid controller

bool TMondeGrilleProgramme::DroitCreationCours() const
{
    return FContexte.Parametres.DroitCreationCours();
}

bool TMondeGrilleProgramme::DroitCreationDemandeSiSalleOccupee() const
{
    return DroitUtilisateurAutoriserCreationDemandeReservationSiSalleOccupe(FBase);
}

uint32_t TMondeGrilleProgramme::CopieUtilisateurConnecte() const
{
    return FBase.XiCopieUtilisateur() != nullptr ? FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte()
                                                 : 0;
}

bool TMondeGrilleProgramme::VerrouillageImposeActif() const
{
    // Read from the user's settings on each call, so a change made since the world was built, or
    // since the last Reglages, counts at once.
    return FParametres.EtatsOuLeVerrouillageEstActif(true).Contient(TypeEtatCours::Impose);
}

void TMondeGrilleProgramme::AjouterMesDemandesExtraites(uint32_t ADemande)
{
    // Stored directly in the user's settings, without the delayed write-back that Reglages applies
    // to its two fields.
    FParametres.MesDemandesExtraites.Ajouter(ADemande);
}

TStatutOu<uint32_t> TMondeGrilleProgramme::CreerCours(uint32_t AMatiere, uint32_t ADuree,
                                                      const std::vector<uint32_t>& ARessources,
                                                      const TypeDomaine& ASemaines)
{
    return CreerCoursAvecRessourcesViaService(FBase, AMatiere, ADuree, ARessources, ASemaines, false);
}

void TMondeGrilleProgramme::MarquerExtraitFamille(uint32_t ACours)
{
    TRelationParenteCours::ModifierEstExtraitFamilleCours(FBase, ACours, true, true);
}

uint32_t TMondeGrilleProgramme::PremiereMatiereProfesseur(uint32_t AProfesseur) const
{
    if (FBase.XiRelationRessourceMatiere() == nullptr)
        return 0;
    const auto matieres = FBase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProfesseur);
    // Takes the first number in the container's own order, with no preference among the subjects;
    // 0 means the teacher has none.
    return matieres.empty() ? 0 : *matieres.begin();
}

// Finds a subject by its label or creates it, so a call can write to the base. An empty name is
// refused with 0 before that, which avoids creating a subject without a label.
uint32_t TMondeGrilleProgramme::MatiereDeNom(const QString& ANom)
{
    TXiMatiere* table = FBase.XiMatiere();
    if (table == nullptr || ANom.isEmpty())
        return 0;
    for (uint32_t n : table->NumerosArticles()) {
        TypeMatiere m;
        // Case is ignored, so "maths" finds an existing "Maths" instead of creating a second one.
        // If several labels match, the first in table order wins; an article that cannot be read
        // is passed over.
        if (table->TryGet(n, m) && m.Libelle.compare(ANom, Qt::CaseInsensitive) == 0)
            return n;
    }
    TypeMatiere m;
    // The defaults are filled in before the label is set; the other way round, initialising could
    // wipe it.
    table->InitialiserArticle(m);
    m.Libelle = ANom;
    return table->CreerCS(m);
}

TypeDiagnostics TMondeGrilleProgramme::DiagnosticsRessource(uint32_t APlace, const TypeDomaine& ASemaines,
                                                           uint32_t ARelation, uint32_t ARessource)
{
    if (APlace >= Diagnostics().NombrePlaces())
        return {};
    // The resource goes before the relation here, the reverse of this method's own parameters.
    // Both are uint32_t, so the compiler would not notice a swap.
    return Diagnostics().DiagnosticsRessourceParDomaine(APlace, ASemaines, ARessource, ARelation);
}

TypeDiagnostics TMondeGrilleProgramme::DiagnosticsCumulRessources(uint32_t APlace, const TypeDomaine& ASemaines)
{
    if (APlace >= Diagnostics().NombrePlaces())
        return {};
    return Diagnostics().DiagnosticsCumulRessourcesParDomaine(APlace, ASemaines);
}

uint32_t TMondeGrilleProgramme::PicOccupation(uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                                              const TypeDomaine& ASemaines) const
{
    TRequetesSalles* salles = FBase.RequetesSalles();
    // Only a group of rooms has a peak to count; any other resource answers 0.
    if (salles == nullptr || !salles->EstUnGroupeDeSalles(ARessource))
        return 0;
    // Per place of the interval and per week, the rooms of the group in use: each of its rooms a
    // placed course holds, and one room for each booking of the group itself. The highest count.
    const uint32_t duree = std::max<uint32_t>(ADuree, 1);
    using TCase = std::pair<uint32_t, uint32_t>;
    // Calls APrise for each (place, week) pair in which a placed course holds ASalle within the
    // interval. The same pair is reported again for each further relation that covers it, so the
    // caller decides whether repeats count.
    const auto casesPrises = [&](uint32_t ASalle, const std::function<void(const TCase&)>& APrise) {
        for (uint32_t n : FBase.XiRelationCours()->ListeRelationsDeRessource(ASalle, ASemaines)) {
            TypeRelationCours rel;
            TypeCours c;
            // Leaves out relations or courses that cannot be read, and courses whose place is not
            // below the number of places in a week, which are the unplaced ones.
            if (!FBase.XiRelationCours()->TryGet(n, rel) || !FBase.XiCours()->TryGet(rel.NumeroCours, c)
                || c.Place >= PlacesParSemaine())
                continue;
            // The room is taken only in weeks common to its relation, the course and the request.
            const TypeDomaine semaines = rel.DomaineRelation & c.DomaineCours & ASemaines;
            // Overlap of two half-open intervals. With APlace 10 and a duration of 4, a course at
            // 12 lasting 3 gives max(10, 12) = 12 up to min(14, 15) = 14, so places 12 and 13.
            // Without overlap the start is not below the end and nothing is reported. A duration
            // of 0 was raised to 1, so the place itself is still examined.
            for (uint32_t p = std::max(APlace, c.Place); p < std::min(APlace + duree, c.Place + c.Duree); ++p)
                for (uint32_t s = semaines.PremiereSemaine(); s != 0 && s <= semaines.DerniereSemaine(); ++s) {
                    // The weeks may have gaps between the first and the last, so each one is
                    // tested through a domain holding it alone.
                    TypeDomaine une;
                    une.Ajouter(s);
                    if (!(une & semaines).EstVide())
                        APrise({p, s});
                }
        }
    };
    std::map<TCase, uint32_t> occupation;
    for (uint32_t salle : salles->ListeSallesDuGroupeDeSalles(ARessource).CopierVersTableau()) {
        // The set makes a room count once per pair, even when two courses share it at the same
        // time: the peak is in rooms, not in courses.
        std::set<TCase> prises;
        casesPrises(salle, [&](const TCase& ACase) { prises.insert(ACase); });
        for (const TCase& c : prises)
            ++occupation[c];
    }
    // No set this time: each booking of the group calls for a room of its own. If room A has two
    // courses on a pair, room B one, and the group itself one booking, the pair counts 1 + 1 + 1 =
    // 3.
    casesPrises(ARessource, [&](const TCase& ACase) { ++occupation[ACase]; });
    uint32_t pic = 0;
    for (const auto& [c, nombre] : occupation)
        pic = std::max(pic, nombre);
    // The busiest single pair, not a sum over the interval; still 0 when nothing is taken.
    return pic;
}

} // namespace orv
