/*
 * Decides what the user may do with the blocks of a course grid and carries out the confirmed
 * moves. The overridden hooks forward to the methods that hold the rules: whether a block can be
 * picked up, whether a zone can be drawn, what a change of column does to the course. A block
 * dragged to another resource works on a temporary copy of its course, and two fields carry the
 * replaced weeks and the new relation from that step to the confirmation. The confirmation places,
 * stretches, creates or changes the resource, and takes back what it created when it ends with 0.
 * Course number 0 means refusal or failure throughout.
 */
#include "screens/planning/grille/ActionneurGrilleCours.h"

#include "screens/planning/grille/MondeActionneurGrilleCours.h"
#include "screens/planning/grille/SupTraitementGrille.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/CoursLocaux.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

const QString CRLFActionneur = QStringLiteral("\r\n");

QString TexteActionneur(QStringView ACle, const char* ADefaut)
{
    // The default is read as UTF-8, since the texts passed here contain accented letters.
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

void InformationActionneur(const QString& ATexte, const QString& ATitre)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

void AlerteActionneur(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

QString MsgCoursNonCree()
{
    return QStringLiteral("Le cours n'a pas été créé.");
}

TypeDomaine InterActionneur(const TypeDomaine& A, const TypeDomaine& B)
{
    // Week sets are handled as bit masks, one bit a week: weeks 1 to 3 and weeks 2 to 4 share
    // weeks 2 and 3.
    return TypeDomaine(A.Masquee() & B.Masquee());
}

TypeDomaine MoinsActionneur(const TypeDomaine& A, const TypeDomaine& B)
{
    // Weeks 1 to 3 without weeks 2 to 4 leave week 1.
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool InclusActionneur(const TypeDomaine& A, const TypeDomaine& B)
{
    // An empty A is included in any B. ChangerRessourceCours relies on this to pass over the
    // relations that have no week in the grid's period.
    return (A.Masquee() & ~B.Masquee()) == 0;
}

bool EstPlaceActionneur(const TypeCours& ACours)
{
    // Only these two states count as placed; PlacerCoursMarque uses this to tell an imposed
    // placement that did not take effect.
    return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

// The resources of a course with their kinds, in relation order, each once.
std::vector<TypeRessourceEx> RessourcesExDeCours(TBaseXiOV& ABase, uint32_t ACours)
{
    std::vector<TypeRessourceEx> r;
    // A course can hold several relations to one resource, for different weeks; the set keeps the
    // first one, whose kind is the one returned.
    std::set<uint32_t> vues;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
        const TypeRelationCours rel = ABase.XiRelationCours()->Get(n);
        if (vues.insert(rel.NumeroRessource).second)
            r.push_back(CreerRessourceEx(GenreRessourceEnGenreRessourceEx(rel.Genre), rel.NumeroRessource));
    }
    return r;
}

std::vector<uint32_t> NumerosRessources(const std::vector<TypeRessourceEx>& ARessources)
{
    std::vector<uint32_t> r;
    for (const TypeRessourceEx& x : ARessources)
        r.push_back(x.Numero);
    return r;
}

// What one placement created, undone when the placement fails.
struct TCreationsPlacement
{
    // 0 means nothing to undo. When a booking request brings its own course, only Demande is
    // filled, and the undoing then goes through the request.
    uint32_t Cours = 0;
    uint32_t Demande = 0;
};

} // namespace

TypeDiagnostics DiagnosticsRessourceNonLibre()
{
    using D = TypeDiagnostic;
    // A resource change is refused as soon as one of these diagnostics is met, whatever the others
    // say; ChangerRessourceCours is the user of the set.
    return {D::DOccupe,           D::DOccupeVerrouille,     D::DOccupeVerrouilleSouple, D::DOccupeProtege,
            D::DGroupeSature,     D::DEspacementCours,      D::DIndispoRessource,       D::DDemiPension,
            D::DJourFerie,        D::DHorsGrille,           D::DSitesHeureTransition,   D::DSitesDureeTrajet,
            D::DSitesNbTransitions, D::DSitesInterdiction,  D::DSitesIncoherence};
}

void RefuserChangementRessource(const QString& ATexte)
{
    InformationActionneur(ATexte, QStringLiteral("Changement de ressource impossible"));
}

// Both worlds are kept by reference and must outlive this object: its destructor can still delete
// temporary courses from the base that FMonde gives.
TActionneurGrilleCours::TActionneurGrilleCours(TInfoGrille* AInfoGrille, TypeModeSelection AModeSelection,
                                               IMondeTraitementGrille& AMondeTraitement,
                                               IMondeActionneurGrilleCours& AMonde)
    : TActionneurGrilleStd(AInfoGrille, AModeSelection), FMondeTraitement(AMondeTraitement), FMonde(AMonde)
{
}

TActionneurGrilleCours::~TActionneurGrilleCours()
{
    // The drawn and simulated courses are released here, while SupprimerCoursTemporaire is still
    // this class's: the bases' destructors would only forget them, leaving local courses behind.
    TInfoCommuneGrille* commune = InfoCommune();
    if (commune && commune->CoursSimule())
        commune->SetCoursSimule(nullptr);
    // A marker being moved or a drawn course is enough to need this. The simulated course has
    // already been let go above, so that its release does not depend on the mode.
    if (commune && (commune->MarqueurDeplacement() || commune->CoursManuel()))
        TActionneurGrilleDiagno::QuitterModeDiagnostic();
}

// ---------------------------------------------------------------------------------------------
// Hooks

void TActionneurGrilleCours::PlacerCours(uint32_t ANumeroRef, const TypePosition& APositionAvant,
                                         TypeReselectionCours& ASelection, bool AConfirmationObligatoire,
                                         TypePlacabiliteInfoCours APlacabilite, const TypePosition& APositionApres)
{
    PlacerCoursMarque(ANumeroRef, APositionAvant, ASelection, AConfirmationObligatoire, APlacabilite, APositionApres);
}

bool TActionneurGrilleCours::RefuserDiagnostic(const TInfoCours* AInfoCours)
{
    return EstBlocImmobile(AInfoCours);
}

void TActionneurGrilleCours::AjusterTrancheDisparue(TMarqueur* AMarqueur, int32_t ATranche)
{
    ChangerTrancheMarqueur(AMarqueur, ATranche);
}

bool TActionneurGrilleCours::CreationPossible(const TypeCelluleMaster& ACellule, const std::vector<int32_t>& ATranches,
                                              QString& AHint)
{
    return AutoriserZoneCreation(ACellule, ATranches, AHint);
}

void TActionneurGrilleCours::SupprimerCoursManuel(uint32_t ANumero)
{
    SupprimerCoursTemporaire(ANumero);
}

// ---------------------------------------------------------------------------------------------
// Picking a block up and drawing a zone

bool TActionneurGrilleCours::EstBlocImmobile(const TInfoCours* AInfoCours)
{
    // The tests run from the general to the particular: the base class's refusal, the user's
    // rights, then the course itself. The rights come before the null test, so without them even a
    // missing block is answered as immovable.
    if (TActionneurGrilleStd::RefuserDiagnostic(AInfoCours))
        return true;
    // Nothing is moved without the right to change courses, nor in consultation.
    if (!FMonde.DroitModificationCours() || FMonde.Consultation())
        return true;
    if (!AInfoCours)
        return false;
    TypeCours c;
    // A block whose course can no longer be read is not held back here; PlacerCoursSurCible reads
    // the course again and gives up with 0 if it is gone.
    if (!FMonde.Base().XiCours()->TryGet(AInfoCours->NumeroRef, c))
        return false;
    if (c.Etat == TypeEtatCours::Impose && FMonde.VerrouillageImposeActif())
        return true;
    // An unlocked lesson week: outside the locked weeks and inside the lesson weeks.
    const TypeDomaine libres = MoinsActionneur(FMondeTraitement.DomaineSeance(), FMondeTraitement.DomaineVerrouillage());
    const bool nonPlace = c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser
                          || c.Etat == TypeEtatCours::NonPlacable;
    // A mobile course that is not placed is judged by the weeks it could take, any other by the
    // weeks it has. With lesson weeks 1 to 10 and weeks 1 to 4 locked, weeks 5 to 10 are free: a
    // course on weeks 2 and 3 cannot move, one on weeks 3 to 6 can, thanks to weeks 5 and 6.
    const TypeDomaine semaines = c.CoursMobile && nonPlace ? c.DomainePotentiel : c.DomaineCours;
    return InterActionneur(semaines, libres).EstVide();
}

bool TActionneurGrilleCours::AutoriserZoneCreation(const TypeCelluleMaster& ACellule,
                                                   const std::vector<int32_t>& ATranches, QString& AHint)
{
    // The base class has its say first, and the missing rights refuse without a hint of their own.
    // The later refusals each set AHint, so the user reads the first reason met, in the order
    // period, group, student, protected resource.
    if (!TActionneurGrilleStd::CreationPossible(ACellule, ATranches, AHint))
        return false;
    if (ATranches.empty() || !FMonde.DroitCreationCours() || FMonde.Consultation())
        return false;
    IContexteGrilleDomaineStd* domaines = ContexteDomaineStd();
    IContexteGrilleRessourceStd* ressources = ContexteRessourceStd();
    TypeDomaine W;
    // One entry a slice, in slice order, while W gathers the weeks of all the slices. A grid
    // without a resource context leaves this list empty, and nothing can then be created from it.
    std::vector<TypeRessourceEx> r;
    for (int32_t t : ATranches) {
        if (domaines)
            W = UnionDomaines(W, domaines->GetDomaineTranche(t));
        if (ressources)
            r.push_back(ressources->GetRessourceTranche(t));
    }
    if (r.empty()) {
        AHint.clear();
        return false;
    }
    const QString impossiblePE = TexteActionneur(u"SupCreationBlocManuelleCreationImpossiblePE",
                                                 "Création impossible (période ou ressource)");
    const QString impossible = TexteActionneur(u"SupCreationBlocManuelleCreationImpossible", "Création impossible");
    // One unlocked week is enough to go on: weeks 1 to 4 drawn with weeks 1 to 4 locked are
    // refused, with weeks 1 to 3 locked they pass. CreerCoursManuel later removes the locked weeks
    // from the course itself.
    if (MoinsActionneur(W, FMondeTraitement.DomaineVerrouillage()).EstVide()) {
        AHint = impossiblePE + CRLFActionneur
                + TexteActionneur(u"SupCreationBlocManuellePeriodeCloturee", "La période est clôturée.");
        return false;
    }
    const bool demandes = FMondeTraitement.DroitCreationDemandeReservation() && FMondeTraitement.GestionDemandeReservation();
    for (const TypeRessourceEx& x : r) {
        if (x.Genre == TypeGenreRessourceEx::GroupeEx && FMonde.MembresDuGroupe(x.Numero).empty()) {
            AHint = impossible + CRLFActionneur
                    + TexteActionneur(u"SupCreationBlocManuelleRegroupementVide", "Le regroupement est vide.");
            return false;
        }
        if (x.Genre == TypeGenreRessourceEx::EleveEx) {
            AHint = impossible
                    + TexteActionneur(u"SupCreationBlocManuelleAPartirEleve", " à partir de l'emploi du temps d'un élève.");
            return false;
        }
        // A room is accepted without the protection test when the user may create booking requests
        // and these are managed; the drop then chooses between a request and a plain course
        // through CreationParDemandeReservation.
        if (x.Genre == TypeGenreRessourceEx::SalleEx && demandes)
            continue;
        if (FMondeTraitement.RessourceProtegeePourUtilisateur(x)) {
            AHint = impossiblePE + CRLFActionneur
                    + TexteActionneur(u"SupCreationBlocManuelleRessourceProtegee", "La ressource est protégée.");
            return false;
        }
    }
    return true;
}

uint32_t TActionneurGrilleCours::CreerCoursManuel(uint32_t ADuree, const std::vector<TypeRessourceEx>& ARessources,
                                                  uint32_t AMatiere, const TypeDomaine& ASemaines)
{
    // The drawn course gets the unlocked weeks only: weeks 1 to 6 drawn with weeks 1 to 4 locked
    // give a course on weeks 5 and 6.
    const TypeDomaine W = MoinsActionneur(ASemaines, FMondeTraitement.DomaineVerrouillage());
    if (ARessources.empty())
        return 0;
    TBaseXiOV& base = FMonde.Base();
    uint32_t cours = 0;
    // The relations of the members of a group come with the course; a failed part takes the
    // whole course away.
    if (!CreerCoursLocal(base, AMatiere, ADuree, W, cours, NumerosRessources(ARessources)))
        return 0;
    return cours;
}

uint32_t TActionneurGrilleCours::MatiereCoursManuel(const std::vector<TypeRessourceEx>& ARessources)
{
    // Only a course with a single resource can suggest a subject: a teacher gives their first one,
    // a room the room booking subject. Several resources, or another kind, leave 0 and lead to the
    // subject still to be specified.
    uint32_t m = 0;
    if (ARessources.size() == 1) {
        const TypeRessourceEx& r = ARessources.front();
        if (r.Genre == TypeGenreRessourceEx::ProfesseurEx)
            m = FMonde.PremiereMatiereProfesseur(r.Numero);
        else if (r.Genre == TypeGenreRessourceEx::SalleEx)
            m = FMonde.MatiereDeNom(TexteActionneur(u"SupMatiereRéservationSalles", "Réservation de salles"));
    }
    // The default subject is treated like no subject, so it never ends up on a drawn course by
    // this path; the "to be specified" one takes its place.
    if (m != 0 && m != FMonde.MatiereParDefaut())
        return m;
    return FMonde.MatiereDeNom(TexteActionneur(u"SupMatiereMatiereAPreciser", "Matière à preciser"));
}

void TActionneurGrilleCours::SupprimerCoursTemporaire(uint32_t ACours)
{
    // The base class forgets the course before it is deleted from the base. Number 0 has nothing
    // to delete and stops after this step.
    TActionneurGrilleStd::SupprimerCoursManuel(ACours);
    // Called when a block is released, destructors included: nothing may escape.
    if (ACours != 0)
        try {
            (void)SupprimerCoursLocal(FMonde.Base(), ACours);
        } catch (const std::exception&) {
        }
}

// ---------------------------------------------------------------------------------------------
// A block dragged onto another resource's column

void TActionneurGrilleCours::ChangerTrancheMarqueur(TMarqueur* AMarqueur, int32_t ATrancheQuittee)
{
    // Called when the marker changes slices. The original course is not touched here: relations
    // are changed on a local copy only, which the block shows meanwhile, and ChangerRessourceCours
    // compares the two at the confirmation.
    if (!AMarqueur || !AMarqueur->InfoCours)
        return;
    TInfoCours* info = AMarqueur->InfoCours;
    TInfoCommuneGrille* commune = InfoCommune();
    const TypePosition selection = AMarqueur->PositionSelectionnee();
    const std::vector<int32_t> S = selection.Tranches.CopierVersTableau();
    // Reset at each change, so that it designates only a relation created by the latest one. It
    // stays 0 when an existing relation is widened instead, and the confirmation then asks for the
    // cumulated diagnostics.
    FRelationRessourceRemplacante = 0;
    // Back on the slices it started from, the block no longer changes resource: the simulation is
    // dropped, provided it is this block's own.
    if (S == AMarqueur->PositionFixe.Tranches.CopierVersTableau()) {
        if (info->OrigineSimule() != 0 && commune->CoursSimule() == info)
            commune->SetCoursSimule(nullptr);
        return;
    }
    IContexteGrilleCours* ctx = ContexteCours();
    IContexteGrilleRessourceStd* ressources = ContexteRessourceStd();
    if (!ctx || !ressources)
        return;
    uint32_t P = 0;
    TypeDomaine W;
    ctx->PositionEnPlaceEtDomaine(selection, P, W);
    TBaseXiOV& base = FMonde.Base();
    TXiRelationCours* relations = base.XiRelationCours();

    // The first change of resource makes the copy; the following ones find an origin other than 0
    // and go on with the same copy, so a block dragged across three columns still has one
    // temporary course.
    if (info->OrigineSimule() == 0) {
        uint32_t copie = 0;
        if (!CopierCoursLocal(base, info->NumeroRef, W, true, copie))
            return;
        // The callback keeps a bare pointer to this object, so the simulated course has to be
        // released before the object is gone, which the destructor sees to.
        info->DeclarerSimule(copie, [this](uint32_t ANumero) { SupprimerCoursTemporaire(ANumero); });
        commune->SetCoursSimule(info);
        // The weeks remembered from an earlier simulation must not leak into this one: the code
        // below fills the set only while it is empty.
        FDomaineRelationRemplacee = TypeDomaine();
    }
    const uint32_t copie = info->NumeroRef;
    const auto dansS = [&](int32_t t) { return std::find(S.begin(), S.end(), t) != S.end(); };

    // The resource is taken off only if its slice has really left the selection; a marker over
    // several slices may still cover it. A negative slice stands for no slice left.
    if (!dansS(ATrancheQuittee) && ATrancheQuittee >= 0) {
        const uint32_t quittee = ressources->GetRessourceTranche(ATrancheQuittee).Numero;
        for (uint32_t n : relations->NumerosArticlesDeCoursEtRessource(copie, quittee)) {
            TypeRelationCours r = relations->Get(n);
            // Filled once, from the resource first left. Moving on from column B to column C finds
            // it already filled, so C receives the weeks of the original resource and not those of
            // the intermediate one.
            if (FDomaineRelationRemplacee.EstVide())
                FDomaineRelationRemplacee = InterActionneur(W, r.DomaineRelation);
            // Only the weeks of the target position are taken off. A relation on weeks 1 to 10
            // with W on weeks 5 to 8 keeps weeks 1 to 4, 9 and 10; a relation on weeks 5 to 8
            // alone would be left with none and is destroyed.
            r.DomaineRelation = MoinsActionneur(r.DomaineRelation, W);
            if (r.DomaineRelation.EstVide())
                (void)relations->DetruireArticle(n);
            else
                (void)relations->ModifierArticle(n, r);
        }
    }
    for (int32_t t : S) {
        // Slices of the starting position already have their resource in the course; only the
        // newly covered ones need a relation.
        if (AMarqueur->PositionFixe.Tranches.Contient(t))
            continue;
        const uint32_t R = ressources->GetRessourceTranche(t).Numero;
        const std::vector<uint32_t> existantes = relations->NumerosArticlesDeCoursEtRessource(copie, R);
        if (existantes.empty()) {
            FRelationRessourceRemplacante = CreerRelationLocale(base, copie, R, FDomaineRelationRemplacee);
            continue;
        }
        uint32_t cible = existantes.front();
        // Prefers a relation that shares no week with the replaced ones, and otherwise keeps the
        // first. A relation on weeks 1 and 2 that receives weeks 5 to 8 then covers weeks 1, 2 and
        // 5 to 8.
        for (uint32_t n : existantes)
            if (InterActionneur(relations->Get(n).DomaineRelation, FDomaineRelationRemplacee).EstVide()) {
                cible = n;
                break;
            }
        TypeRelationCours r = relations->Get(cible);
        r.DomaineRelation = UnionDomaines(r.DomaineRelation, FDomaineRelationRemplacee);
        (void)relations->ModifierArticle(cible, r);
    }
}

uint32_t TActionneurGrilleCours::ChangerRessourceCours(uint32_t ACoursSimule, uint32_t ACoursCopie, bool APlaceChangee,
                                                       TypeDiagnostics ADiagnostics)
{
    // ACoursSimule is the temporary copy that carries the new resource, ACoursCopie the course it
    // was copied from, which is the one really changed and the one returned. The two refusals that
    // need no reading of the relations come first.
    if (APlaceChangee) {
        RefuserChangementRessource(QStringLiteral("On peut diagnostiquer le changement simultané de ressource et de "
                                                  "place, mais pour le faire vraiment il faut choisir un des deux"));
        return 0;
    }
    if (ADiagnostics.Rencontre(DiagnosticsRessourceNonLibre())) {
        RefuserChangementRessource(QStringLiteral("La ressource n'est pas entièrement libre sur cette période (occupée "
                                                  "dans un cours, indisponible, en pause déjeuner...)."));
        return 0;
    }
    IContexteGrilleDomaineStd* domaines = ContexteDomaineStd();
    // Without a week context the whole year counts as the period.
    const TypeDomaine W = domaines ? domaines->GetDomaineGrille() : DomainePlein;
    TXiRelationCours* relations = FMonde.Base().XiRelationCours();
    TypeRessourceEx nouvelle = RessourceVide(), remplacee = RessourceVide();
    try {
        for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ACoursSimule)) {
            const TypeRelationCours r = relations->Get(n);
            const TypeDomaine dansW = InterActionneur(r.DomaineRelation, W);
            // The new resource is the first one the copy has in some week of W where the original
            // lacks it. With W on weeks 5 to 8, a resource the copy has on weeks 5 to 8 and the
            // original on weeks 5 and 6 is found, because of weeks 7 and 8.
            if (!InclusActionneur(dansW, relations->GetDomaineDeCoursEtRessource(ACoursCopie, r.NumeroRessource))) {
                nouvelle = CreerRessourceEx(GenreRessourceEnGenreRessourceEx(r.Genre), r.NumeroRessource);
                break;
            }
        }
        if (nouvelle.Numero == 0) {
            RefuserChangementRessource(QStringLiteral("La ressource est déjà présente dans le cours sur cette période."));
            return 0;
        }
        for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ACoursCopie)) {
            const TypeRelationCours r = relations->Get(n);
            // The replaced resource is the first one of the original with no relation left in the
            // copy. If there is none, the empty resource is passed on.
            if (relations->NumerosArticlesDeCoursEtRessource(ACoursSimule, r.NumeroRessource).empty()) {
                remplacee = CreerRessourceEx(GenreRessourceEnGenreRessourceEx(r.Genre), r.NumeroRessource);
                break;
            }
        }
    } catch (const std::exception&) {
        // A relation that cannot be read ends the change with 0, without a message.
        return 0;
    }
    return RemplacerRessourceCours(FMondeTraitement, ACoursCopie, ACoursSimule, remplacee, W, nouvelle) ? ACoursCopie : 0;
}

// ---------------------------------------------------------------------------------------------
// Booking requests and occupied rooms

bool TActionneurGrilleCours::SalleOccupeeParAutreCours(uint32_t ASalle, uint32_t ADuree, uint32_t APlace,
                                                       uint32_t ACours, const TypeDomaine& ASemaines) const
{
    TBaseXiOV& base = FMonde.Base();
    // Locked weeks do not count: a room taken in those weeks only is reported as free.
    const TypeDomaine W = MoinsActionneur(ASemaines, FMondeTraitement.DomaineVerrouillage());
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    // Both ends are inclusive, and a duration of 0 counts as one place. A booking at place 10 for
    // 2 places ends at 11: it meets a course starting at 11, not one starting at 12.
    const uint32_t fin = APlace + (ADuree == 0 ? 0 : ADuree - 1);
    for (uint32_t n : base.XiRelationCours()->ListeRelationsDeRessource(ASalle, W)) {
        const TypeRelationCours r = base.XiRelationCours()->Get(n);
        TypeCours c;
        if (r.NumeroCours == ACours || !base.XiCours()->TryGet(r.NumeroCours, c))
            continue;
        // The relation and its course must share a week of W, since a relation alone does not say
        // that the course takes place then. Places from nonPlace upwards mean that the course is
        // not on the grid and occupies nothing.
        if (InterActionneur(InterActionneur(r.DomaineRelation, c.DomaineCours), W).EstVide() || c.Place >= nonPlace)
            continue;
        const uint32_t finCours = c.Place + (c.Duree == 0 ? 0 : c.Duree - 1);
        if (c.Place <= fin && APlace <= finCours)
            return true;
    }
    return false;
}

bool TActionneurGrilleCours::VerifierDemandesReservation(uint32_t ACours, const std::vector<uint32_t>& ARessources,
                                                         TypeOperationGrille AOperation, const TypeDomaine& ASemaines,
                                                         uint32_t ADuree, uint32_t APlace)
{
    const QString titre = QStringLiteral("Demande de réservation impossible");
    const QString occupee = QStringLiteral("Cette salle a déjà des cours sur tout ou partie de la période active.");
    // This right lifts all the checks below. Without it, only the creation of a request and the
    // move of a placed course are examined; the other operations reach the final acceptance.
    if (FMonde.DroitCreationDemandeSiSalleOccupee())
        return true;
    TBaseXiOV& base = FMonde.Base();
    if (AOperation == TypeOperationGrille::ogCreationDemande) {
        if (ARessources.empty())
            return true;
        TypeCours c;
        // The occupation is looked for only in the weeks the course could take: active weeks 1 to
        // 10 and a potential of weeks 4 to 6 give weeks 4 to 6. If the course cannot be read, the
        // active weeks serve alone.
        const TypeDomaine semainesCours = base.XiCours()->TryGet(ACours, c) ? c.DomainePotentiel : ASemaines;
        const TypeDomaine W = InterActionneur(ASemaines, semainesCours);
        const uint32_t premiere = ARessources.front();
        bool accepte = true;
        if (SalleOccupeeParAutreCours(premiere, ADuree, APlace, ACours, W)) {
            InformationActionneur(occupee, titre);
            accepte = false;
        }
        TypeRessource r;
        const uint32_t nombreSalles =
            base.XiRessource()->TryGet(premiere, r) && r.Genre == TypeGenreRessource::Salle ? std::max<uint32_t>(r.NombreSalles, 1) : 0;
        // A resource that is not a room has no rooms to fill.
        if (nombreSalles > 0 && FMonde.PicOccupation(premiere, APlace, ADuree, W) >= nombreSalles && r.NombreSalles > 1) {
            InformationActionneur(TexteActionneur(u"SupCreationBlocManuellePicOccupation",
                                                  "Toutes les salles du groupe sont occupées sur cette période."),
                                  titre);
            accepte = false;
        }
        return accepte;
    }
    if (AOperation == TypeOperationGrille::ogDeplacement) {
        std::vector<uint32_t> demandes;
        if (!base.RequetesDemandeReservation()->EstLieAUneDemandeDeReservation(ACours, demandes))
            return true;
        // Requests that cannot be read, or whose requester is not a user, do not hold the move
        // back. The first request that does ends the search, so one message is shown.
        for (uint32_t d : demandes) {
            TypeDemandeReservation demande;
            if (!base.XiDemandeReservation()->TryGet(d, demande)
                || demande.GenreDemandeur != TypeDemandeurDemandeReservation::ddrUtilisateur)
                continue;
            const std::vector<uint32_t> salles = base.RequetesDemandeReservation()->ListeSalleInitiale(d);
            if (salles.size() != 1 || SalleOccupeeParAutreCours(salles.front(), ADuree, APlace, ACours, ASemaines)) {
                InformationActionneur(occupee, titre);
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The move confirmed

void TActionneurGrilleCours::PlacerCoursMarque(uint32_t ACours, const TypePosition& APositionSource,
                                               TypeReselectionCours& ASelection, bool /*AConfirmationObligatoire*/,
                                               TypePlacabiliteInfoCours APlacabilite, const TypePosition& APositionCible)
{
    // The selection is emptied first, so a failure hands back number 0 and no leftover of the
    // caller's. EstNonPlace is raised only for an imposed placement whose course exists but is in
    // neither placed state.
    ASelection = TypeReselectionCours();
    const uint32_t r = PlacerCoursSurCible(ACours, APositionSource, APlacabilite, APositionCible);
    ASelection.NumeroCours = r;
    TypeCours c;
    if (r != 0 && EstPlacementImpose(APlacabilite) && FMonde.Base().XiCours()->TryGet(r, c) && !EstPlaceActionneur(c))
        ASelection.EstNonPlace = true;
}

uint32_t TActionneurGrilleCours::PlacerCoursSurCible(uint32_t ACours, const TypePosition& APositionSource,
                                                     TypePlacabiliteInfoCours APlacabilite,
                                                     const TypePosition& APositionCible)
{
    using Y = TypePlacabiliteInfoCours;
    // The rights are tested again here, although EstBlocImmobile already did so at the pick-up,
    // because this is the step that changes the base.
    if (!FMonde.DroitModificationCours() || FMonde.Consultation()) {
        InformationActionneur(TexteActionneur(u"SupRessourceSuppressionImpossibleDroitUtilisateur",
                                              "Vous n'avez pas les droits suffisants pour cette opération."),
                              TexteActionneur(u"SupConstPlacementImpossible", "Placement impossible"));
        return 0;
    }
    IContexteGrilleCours* ctx = ContexteCours();
    TBaseXiOV& base = FMonde.Base();
    TypeCours K;
    if (!ctx || !base.XiCours()->TryGet(ACours, K))
        return 0;
    uint32_t placeSource = 0, P = 0;
    TypeDomaine WS, WT;
    ctx->PositionEnPlaceEtDomaine(APositionSource, placeSource, WS);
    ctx->PositionEnPlaceEtDomaine(APositionCible, P, WT);
    // A source position without weeks takes those of the target, so the later comparison of WS and
    // WT sees no change of weeks.
    if (WS.EstVide())
        WS = WT;
    const uint32_t D = uint32_t(APositionCible.Duree);

    TCreationsPlacement creees;
    // Holds the number of the course being handled: the dragged one at first, the created or
    // original one after the switch, 0 once something has refused.
    uint32_t resultat = ACours;
    TypeOperationGrille operation = TypeOperationGrille::ogDeplacement;
    // Read before the switch, from the dragged course: for a drawn block these are the resources
    // that the created course or request receives.
    std::vector<TypeRessourceEx> ressources = RessourcesExDeCours(base, ACours);

    switch (APlacabilite) {
    case Y::cInfoCoursPlace: operation = TypeOperationGrille::ogDeplacement; break;
    case Y::cInfoCoursNonPlace: operation = TypeOperationGrille::ogPlacement; break;
    case Y::cInfoCoursManuel:
        if (CreationParDemandeReservation(FMondeTraitement, ressources)) {
            TypeDomaine Q = K.DomainePotentiel;
            if (!FMondeTraitement.Reglages().PlacementSurJourFerie) {
                const TypeDomaine feries = FMondeTraitement.DomaineFerieDuJour(P);
                // Holidays are removed from the request's weeks unless the block was drawn on
                // holiday weeks only. With a potential of weeks 1 to 10 and holidays in weeks 3
                // and 4, a block drawn on weeks 3 to 6 loses weeks 3 and 4, while one drawn on
                // week 3 keeps all ten.
                if (!InclusActionneur(WS, feries))
                    Q = MoinsActionneur(Q, feries);
            }
            uint32_t coursCree = 0, demande = 0;
            if (const TStatut s = CreerDemandeSansCours(FMonde.AccesDemandes(), FMonde.CopieUtilisateurConnecte(), D, Q,
                                                        P, NumerosRessources(ressources), coursCree, demande);
                !s) {
                // The drop looked like nothing happened: the service's reason is told.
                AlerteActionneur(MsgDemandeNonCreee() + CRLFActionneur + s.Message());
                return 0;
            }
            FMonde.AjouterMesDemandesExtraites(demande);
            FMonde.MarquerExtraitFamille(coursCree);
            operation = TypeOperationGrille::ogCreationDemande;
            creees.Demande = demande;
            resultat = coursCree;
        } else {
            const TStatutOu<uint32_t> cree =
                FMonde.CreerCours(K.NumeroMatiere, D, NumerosRessources(ressources), K.DomainePotentiel);
            if (!cree) {
                // The drop looked like nothing happened: the service's reason is told.
                AlerteActionneur(MsgCoursNonCree() + CRLFActionneur + cree.Message());
                return 0;
            }
            resultat = cree.Valeur();
            if (resultat == 0)
                return 0;
            operation = TypeOperationGrille::ogCreationEtPlacement;
            creees.Cours = resultat;
        }
        // The tests after the switch must compare the target with the course just created, not
        // with the drawn block, so K is read again.
        if (!base.XiCours()->TryGet(resultat, K))
            return 0;
        break;
    case Y::cInfoCoursSimule: {
        operation = TypeOperationGrille::ogDeplacement;
        // The dragged course is the copy; its origin is the one to change, and only in the target
        // weeks that the origin really has.
        const uint32_t O = K.NumeroCoursCopie;
        TypeCours origine;
        if (!base.XiCours()->TryGet(O, origine))
            return 0;
        const TypeDomaine W = InterActionneur(WT, origine.DomaineCours);
        TypeDiagnostics V;
        // When the drag created a relation, that resource alone is examined, on the weeks it takes
        // over; otherwise the resources are examined together.
        if (FRelationRessourceRemplacante != 0) {
            const TypeRelationCours rel = base.XiRelationCours()->Get(FRelationRessourceRemplacante);
            V = FMonde.DiagnosticsRessource(P, InterActionneur(W, FDomaineRelationRemplacee), FRelationRessourceRemplacante,
                                            rel.NumeroRessource);
        } else
            V = FMonde.DiagnosticsCumulRessources(P, W);
        resultat = ChangerRessourceCours(ACours, O, K.Place != P, V);
        if (resultat != 0 && !base.XiCours()->Existe(resultat))
            resultat = 0;
        if (resultat == 0)
            return 0;
        (void)base.XiCours()->TryGet(resultat, K);
        // The copy is let go only once the change has succeeded: the refusals above return with
        // the simulation still in place.
        InfoCommune()->SetCoursSimule(nullptr);
        break;
    }
    }

    const std::vector<uint32_t> numeros = NumerosRessources(ressources);
    // Same duration means a change of place or weeks. A target with other weeks than the source,
    // some of them outside the course's potential, takes the first branch: with a potential of
    // weeks 1 to 6, going from weeks 5 and 6 to weeks 5 to 8 does so because of weeks 7 and 8.
    if (D == K.Duree) {
        uint32_t modele = 0;
        if (WT != WS && !MoinsActionneur(WT, K.DomainePotentiel).EstVide())
            resultat = TraiterPlacementCours(FMondeTraitement, resultat, P, operation, modele, true, false, WT, WS);
        else if (K.Place != P || WT != WS)
            resultat = VerifierDemandesReservation(resultat, numeros, operation, WT, D, P)
                           ? TraiterPlacementCours(FMondeTraitement, resultat, P, operation, modele, false,
                                                   EstPlacementImpose(APlacabilite), WT, WS)
                           : 0;
        // Same place and weeks: the course is handed back unchanged, silently.
    } else {
        // S is the first place after the course. A new duration is accepted only if one end stays
        // put: for a course at place 10 lasting 2, S is 12, so place 9 with duration 3 stretches
        // it from the top, while place 9 with duration 4 would end at 13 and gives 0.
        const uint32_t S = K.Place + K.Duree;
        if (K.Place == P || S == D + P) {
            if (VerifierDemandesReservation(resultat, numeros, operation, WT, D, P)) {
                // A change refused or declined leaves the course as it was, not undone.
                const uint32_t change = ChangerDureeCours(FMondeTraitement, resultat, D, K.Place != P, WT);
                resultat = change != 0 ? change : resultat;
            } else
                resultat = 0;
        } else
            resultat = 0;
    }

    // Undoes what the switch created, so that a refused placement leaves no stray course or
    // request, then forces a new diagnostic of the marker. The earlier returns do not pass through
    // here.
    if (resultat == 0) {
        if (creees.Demande != 0)
            if (const TStatut s = SupprimerDemandes(FMonde.AccesDemandes(), {creees.Demande}, true); !s)
                AlerteActionneur(MsgDemandeNonRetiree() + CRLFActionneur + s.Message());
        if (creees.Cours != 0)
            (void)FMonde.SupprimerCours(creees.Cours);
        (void)RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticForce, -1);
    }
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Swaps

TypeMajGrille TActionneurGrilleCours::MarquerPermutablesCours(TInfoCours* AInfoCours)
{
    IContexteGrilleCours* ctx = ContexteCours();
    if (!AInfoCours || !ctx)
        return TypeMajGrille::cMajAucune;
    // The chosen course is marked in its own slices; the variable is filled again below with the
    // slices of its weeks, for the candidates.
    std::vector<int32_t> tranches = AInfoCours->Position.Tranches.CopierVersTableau();
    (void)MarquerCours({AInfoCours->NumeroRef}, TypeMarqueBloc::cBlocSelectionne, tranches);
    uint32_t place = 0;
    TypeDomaine W;
    ctx->PositionEnPlaceEtDomaine(AInfoCours->Position, place, W);
    // A course can have several blocks in the grid; the set sends each number once to the search,
    // which is limited to the courses shown.
    std::set<uint32_t> grille;
    for (TInfoBloc* b : FInfoGrille->Blocs())
        grille.insert(b->InfoCours->NumeroRef);
    std::vector<uint32_t> sansPb, avecPb;
    FMonde.ChercherPermutablesCours({grille.begin(), grille.end()}, AInfoCours->NumeroRef, W, sansPb, avecPb);
    if (sansPb.empty() && avecPb.empty()) {
        InformationActionneur(QStringLiteral("Aucun cours ne peut permuter avec celui-ci"), QString());
        return TypeMajGrille::cMajAucune;
    }
    IContexteGrilleDomaineStd* domaines = ContexteDomaineStd();
    // Without a week context, the single value -1 takes the place of the slice list.
    tranches = domaines ? domaines->GetTranchesDomaine(W) : std::vector<int32_t>{-1};
    (void)MarquerCours(sansPb, TypeMarqueBloc::cBlocPermutable, tranches);
    (void)MarquerCours(avecPb, TypeMarqueBloc::cBlocPermutableAvecPb, tranches);
    return TypeMajGrille::cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleCours::MarquerPermutablesPlace(const TypeCelluleMaster& ACellule)
{
    IContexteGrilleCours* ctx = ContexteCours();
    if (!ctx)
        return TypeMajGrille::cMajAucune;
    // A position of one place in one slice is built from the cell, because the context translates
    // positions, not cells, into a place number.
    TypePosition p;
    p.Plage = ACellule.Plage;
    p.HoraireDebut = ACellule.Horaire;
    p.Duree = 1;
    p.Tranches.AffecterValeurs({ACellule.Tranche});
    uint32_t place = 0;
    TypeDomaine W;
    ctx->PositionEnPlaceEtDomaine(p, place, W);
    std::set<uint32_t> grille;
    for (TInfoBloc* b : FInfoGrille->Blocs())
        grille.insert(b->InfoCours->NumeroRef);
    std::vector<uint32_t> sansPb, avecPb;
    FMonde.ChercherPermutablesPlace({grille.begin(), grille.end()}, place, FMondeTraitement.DomaineSeance(), sansPb,
                                    avecPb);
    // Nothing is marked and no redraw is asked when both lists are empty. Otherwise the two kinds
    // of candidates get different marks, so that the user can tell those that raise a problem.
    if (sansPb.empty() && avecPb.empty()) {
        InformationActionneur(QStringLiteral("Aucun cours ne peut être déplacé ici"), QString());
        return TypeMajGrille::cMajAucune;
    }
    (void)MarquerCours(sansPb, TypeMarqueBloc::cBlocPermutable);
    (void)MarquerCours(avecPb, TypeMarqueBloc::cBlocPermutableAvecPb);
    return TypeMajGrille::cMajTousBlocs;
}

} // namespace orv
