/*
 * Turns the change notifications of the base's tables and parameters into calls on the client's
 * action interface. GererAbonnements ties each table or parameter to one handler; a table handler
 * decodes the event into an operation and a row number, reads the row if it needs it, then calls
 * FActions. Deletions are mostly handled before they happen, while the row can still be read. The
 * handlers share no state of their own beyond the base, the actions and the two state functions,
 * which are asked again at each notification. OnChangeRelationRessources is the one handler that
 * also writes rows back to its table.
 */
#include "app/base/NotifiableOV_ClientsGraphiques.h"

#include "app/base/ActionsClientsGraphiques.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

namespace {

using Notifiable = TNotifiableOV_ClientsGraphiques;

// Leaves out the notifications before a modification and after a deletion. A deletion counts at
// its "before" stage because the handlers look the row up by its number, which would find nothing
// once the row is gone.
bool EstChangement(TypeOperation AOperation)
{
    return AOperation == TypeOperation::cNotifApresCreation || AOperation == TypeOperation::cNotifApresModification
        || AOperation == TypeOperation::cNotifAvantSuppression;
}

} // namespace

// Subscribes nothing: the owner calls GererAbonnements(true) when the base is ready. ABase and
// AActions are kept by reference, so both must outlive this object; the destructor still goes
// through ABase to withdraw.
TNotifiableOV_ClientsGraphiques::TNotifiableOV_ClientsGraphiques(TBaseXiOV& ABase, IActionsClientsGraphiques& AActions,
                                                                 std::function<TypeEtatsBase()> AEtats,
                                                                 std::function<bool()> AEnSimulation)
    : FBase(ABase), FActions(AActions), FEtats(std::move(AEtats)), FEnSimulation(std::move(AEnSimulation))
{
}

TNotifiableOV_ClientsGraphiques::~TNotifiableOV_ClientsGraphiques()
{
    // No notification may reach a freed notifiable.
    if (FAbonne)
        GererAbonnements(false);
}

// One list serves both directions, so a line added here is withdrawn as well as subscribed. The
// callbacks are built on this, which is why the object can be neither copied nor left subscribed
// when it is freed.
void TNotifiableOV_ClientsGraphiques::GererAbonnements(bool AAbonner)
{
    TPublisherBaseXi* p = FBase.Publisher();
    // Without a publisher nothing was done, so FAbonne keeps its former value.
    if (!p)
        return;
    const auto parametre = [&](const TParametresBase* ABloc, const QString& ACle, const TypeCallbackNotification& ACallback) {
        p->GestionAbonnementParametreBase(AAbonner, ACallback, ABloc, ACle, TypeOperation::cNotifApresModification);
    };
    // The subscription is made for the generic operation; the handler finds the precise one in the
    // event and sorts it out itself. The withdrawal must pass the same callback, table, operation
    // and number as the subscription.
    const auto table = [&](const TXiClientServeur_* ATable, const TypeCallbackNotification& ACallback) {
        if (AAbonner)
            p->AbonnerXiCS(ACallback, ATable, TypeOperation::cNotifGenerique, 0);
        else
            p->DesabonnerXiCS(ACallback, ATable, TypeOperation::cNotifGenerique, 0);
    };
    using C = TypeCallbackNotification;
    parametre(FBase.ParametresConfiguration(), TParametresConfiguration::CleActivationCFA(),
              C::De<&Notifiable::OnChangeActivationCFA>(this));
    table(FBase.XiCours(), C::De<&Notifiable::OnChangeCours>(this));
    table(FBase.XiDisponibiliteRessource(), C::De<&Notifiable::OnChangeDisponibiliteRessource>(this));
    table(FBase.XiJourFerie(), C::De<&Notifiable::OnChangeJourFerie>(this));
    table(FBase.XiRelationCours(), C::De<&Notifiable::OnChangeRelationCours>(this));
    table(FBase.XiRelationFamille(), C::De<&Notifiable::OnChangeRelationFamille>(this));
    table(FBase.XiRelationRessources(), C::De<&Notifiable::OnChangeRelationRessources>(this));
    table(FBase.XiRessource(), C::De<&Notifiable::OnChangeRessource>(this));
    table(FBase.XiCursus(), C::De<&Notifiable::OnChangeCursus>(this));
    table(FBase.XiEleve(), C::De<&Notifiable::OnChangeEleve>(this));
    table(FBase.XiMatiere(), C::De<&Notifiable::OnChangeMatiere>(this));
    table(FBase.XiModule(), C::De<&Notifiable::OnChangeModule>(this));
    table(FBase.XiModeleCours(), C::De<&Notifiable::OnChangeModeleCours>(this));
    table(FBase.XiRelationParenteCours(), C::De<&Notifiable::OnChangeRelationParenteCours>(this));
    table(FBase.XiCalendrier(), C::De<&Notifiable::OnChangeCalendrier>(this));
    table(FBase.XiFamille(), C::De<&Notifiable::OnChangeFamille>(this));
    // Two keys of the same parameter block lead to one handler, which applies the whole
    // translation setting whichever key changed.
    parametre(FBase.ParametresModificationTraduc(), TParametresModificationTraduction::CleAvecRemplacement(),
              C::De<&Notifiable::OnChangeModificationTraduction>(this));
    parametre(FBase.ParametresModificationTraduc(), TParametresModificationTraduction::CleTraduction(),
              C::De<&Notifiable::OnChangeModificationTraduction>(this));
    FAbonne = AAbonner;
}

bool TNotifiableOV_ClientsGraphiques::BaseDisponible() const
{
    // With no state function the states are 0, so the base counts as not loaded and the parameter
    // handlers do nothing.
    const TypeEtatsBase etats = FEtats ? FEtats() : 0;
    // Both flags are tested because they can be set together: a base marked loaded while a reading
    // is in progress gives false here.
    return (etats & EtatBase(TypeEtatBase::ebBaseChargee)) != 0 && (etats & EtatBase(TypeEtatBase::ebEnChargement)) == 0;
}

bool TNotifiableOV_ClientsGraphiques::EnSimulation() const
{
    // The function given to the constructor takes precedence; the base's own answer serves only
    // when none was given.
    return FEnSimulation ? FEnSimulation() : FBase.EnSimulation();
}

// Marks a resource and the one it belongs to, one level up only. With resource 12 whose mother is
// 5, it marks 12 then 5; a mother of 0 (none) or 12 itself leaves the single mark on 12.
void TNotifiableOV_ClientsGraphiques::MarquerAvecMere(uint32_t ARessource)
{
    FActions.MarquerRessource(ARessource);
    const uint32_t mere = FBase.RequetesRessources()->NumeroMere(ARessource);
    if (mere != 0 && mere != ARessource)
        FActions.MarquerRessource(mere);
}

void TNotifiableOV_ClientsGraphiques::OnChangeActivationCFA(TPublisher*, const QStringList&, void*)
{
    if (BaseDisponible())
        FActions.MettreAJourTauxOccupationRessources();
}

void TNotifiableOV_ClientsGraphiques::OnChangeModificationTraduction(TPublisher*, const QStringList&, void*)
{
    if (BaseDisponible())
        FActions.AppliquerModificationTraduction();
}

// Works in two stages: the resources of the course are marked for a creation, a modification or a
// coming deletion, then the course's own display data is brought up to date or, for a deletion,
// the course is put aside for checking. Simulation stops the marking and the family flag, but not
// the rest.
void TNotifiableOV_ClientsGraphiques::OnChangeCours(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    const TypeOperation op = TPublisherStd::OpEtArticle(AEvenement, n);
    // Read once so that both stages below act on the same answer.
    const bool simulation = EnSimulation();
    if (EstChangement(op) && !simulation) {
        // A course that does not exist any more has no resources left to mark.
        TypeCours c;
        // The row read into c is not used further: TryGet serves as the existence test before the
        // resources are listed. For a deletion it still succeeds, as the notification comes before
        // the row is removed.
        if (FBase.XiCours()->TryGet(n, c))
            for (const uint32_t r : FBase.RequetesCours()->ListeRessourcesDeCoursNumero(n))
                MarquerAvecMere(r);
    }
    if (op == TypeOperation::cNotifApresCreation || op == TypeOperation::cNotifApresModification) {
        // A child course takes the extraction flag of its father. The father's number may be 0 or
        // name a row that is gone, and the flag is then left as it is.
        if (!simulation && FBase.XiCours()->Existe(n) && FBase.XiCours()->EstFils(n)) {
            const uint32_t pere = FBase.RequetesCours()->NumeroPere(n);
            TypeCours p;
            if (pere != 0 && FBase.XiCours()->TryGet(pere, p))
                FActions.ModifierEstExtraitFamilleCours(n, p.EstExtrait);
        }
        // These three run in simulation too, and after the family flag, so that they see the flag
        // already changed. The order visible, in domain, sorted is the one the tests expect.
        FActions.MettreAJourVisualisableCours(n);
        FActions.MettreAJourDansDomaineCours(n);
        FActions.MettreAJourTriCours(n);
    } else if (op == TypeOperation::cNotifAvantSuppression) {
        // Only a course present on the course sheet needs checking after its deletion; the
        // question is asked now, before the row goes.
        if (FActions.FicheCoursContient(n))
            FActions.AjouterCoursSupprimeAVerifier(n);
    }
}

void TNotifiableOV_ClientsGraphiques::OnChangeDisponibiliteRessource(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    TypeDisponibiliteRessource d;
    // The row is read only for a retained operation; a deletion can still name its resource
    // because it is announced beforehand.
    if (EstChangement(TPublisherStd::OpEtArticle(AEvenement, n)) && FBase.XiDisponibiliteRessource()->TryGet(n, d))
        FActions.MarquerRessource(d.NumeroRessource);
}

void TNotifiableOV_ClientsGraphiques::OnChangeJourFerie(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    // The row is not read to single out resources: any change of a holiday marks them all.
    if (EstChangement(TPublisherStd::OpEtArticle(AEvenement, n)))
        FActions.MarquerToutesRessources();
}

void TNotifiableOV_ClientsGraphiques::OnChangeRelationCours(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    TypeRelationCours r;
    if (EstChangement(TPublisherStd::OpEtArticle(AEvenement, n)) && FBase.XiRelationCours()->TryGet(n, r)) {
        FActions.MarquerRessource(r.NumeroRessource);
        // The resource is marked even when the link's course no longer exists; only the
        // recomputation of the course needs it to be there.
        if (FBase.XiCours()->Existe(r.NumeroCours))
            FActions.MettreAJourVisualisableCours(r.NumeroCours);
    }
}

void TNotifiableOV_ClientsGraphiques::OnChangeRelationFamille(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    // The number handed on is that of the relation row, not of a family or a resource.
    if (EstChangement(TPublisherStd::OpEtArticle(AEvenement, n)) && FBase.XiRelationFamille()->Existe(n))
        FActions.MarquerRessourcesCoursFamille(n);
}

// For a new or disappearing link between two rooms, marks the first room and its mother, then, for
// a new link only, aligns the extraction flags stored in the table. The first resource of the link
// plays the group and the second the room taken into it.
void TNotifiableOV_ClientsGraphiques::OnChangeRelationRessources(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    const TypeOperation op = TPublisherStd::OpEtArticle(AEvenement, n);
    // Modifications are ignored, so the ModifierArticle calls further down cannot set this
    // handler's work off again.
    if (op != TypeOperation::cNotifApresCreation && op != TypeOperation::cNotifAvantSuppression)
        return;
    TXiRelationRessources* table = FBase.XiRelationRessources();
    TypeRelationRessources r;
    if (!table->TryGet(n, r))
        return;
    // Only a link between two different rooms changes what a room shows.
    const bool entreSalles = r.GenreRessource1 == TypeGenreRessource::Salle
                          && r.GenreRessource2 == TypeGenreRessource::Salle
                          && r.NumeroRessource1 != r.NumeroRessource2;
    if (!entreSalles)
        return;
    const TypeEtatsBase etats = FEtats ? FEtats() : 0;
    // Only the loaded flag is tested here, not the reading one as in BaseDisponible. The flag
    // alignment further down depends on neither.
    if ((etats & EtatBase(TypeEtatBase::ebBaseChargee)) != 0) {
        MarquerAvecMere(r.NumeroRessource1);
        if (op == TypeOperation::cNotifApresCreation)
            FActions.MettreAJourVisibiliteRelationRessources(n, FActions.FiltrageDonneesActif());
    }
    if (op != TypeOperation::cNotifApresCreation)
        return;
    // A room taken into a group follows the extraction of the group's own row.
    const uint32_t soi1 = FBase.RequetesRessources()->NumeroRelationRessources(r.NumeroRessource1, r.NumeroRessource1);
    TypeRelationRessources s1;
    // Continues only when the group has its own row, the one linking it to itself, and that row is
    // not extracted. For a link 7 to 9, the row 7 to 7 decides: if its flag is false, the rows 7
    // to 9 and 9 to 9 are both brought to false.
    if (soi1 == 0 || !table->TryGet(soi1, s1) || s1.EstExtrait)
        return;
    // r is a local copy: the table changes only once ModifierArticle writes it back.
    r.EstExtrait = false;
    table->ModifierArticle(n, r);
    const uint32_t soi2 = FBase.RequetesRessources()->NumeroRelationRessources(r.NumeroRessource2, r.NumeroRessource2);
    TypeRelationRessources s2;
    // Written only when the flag really changes; a room without a row of its own is skipped.
    if (soi2 != 0 && table->TryGet(soi2, s2) && s2.EstExtrait) {
        s2.EstExtrait = false;
        table->ModifierArticle(soi2, s2);
    }
}

void TNotifiableOV_ClientsGraphiques::OnChangeRessource(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    switch (TPublisherStd::OpEtArticle(AEvenement, n)) {
    case TypeOperation::cNotifApresCreation:
        FActions.AjouterVisibilite(TypeElementVisibilite::Ressource, n);
        FActions.MarquerRessource(n);
        break;
    case TypeOperation::cNotifApresModification:
        FActions.MarquerRessource(n);
        break;
    // A deletion removes the visibility entry and marks nothing, since the resource itself is
    // going.
    case TypeOperation::cNotifAvantSuppression:
        FActions.SupprimerVisibilite(TypeElementVisibilite::Ressource, n);
        break;
    default:
        break;
    }
}

// Common path of the tables whose rows only need a visibility entry: added after creation, removed
// before deletion, untouched by a modification. The header declares AGenre as a plain int, so
// callers cast the kind and it is cast back here.
void TNotifiableOV_ClientsGraphiques::GererVisibilite(const QStringList& AEvenement, int AGenre)
{
    const auto genre = TypeElementVisibilite(AGenre);
    uint32_t n = 0;
    const TypeOperation op = TPublisherStd::OpEtArticle(AEvenement, n);
    if (op == TypeOperation::cNotifApresCreation)
        FActions.AjouterVisibilite(genre, n);
    else if (op == TypeOperation::cNotifAvantSuppression)
        FActions.SupprimerVisibilite(genre, n);
}

void TNotifiableOV_ClientsGraphiques::OnChangeCursus(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::Cursus));
}

void TNotifiableOV_ClientsGraphiques::OnChangeEleve(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::Eleve));
}

void TNotifiableOV_ClientsGraphiques::OnChangeMatiere(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::Matiere));
}

void TNotifiableOV_ClientsGraphiques::OnChangeModule(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::Module));
}

void TNotifiableOV_ClientsGraphiques::OnChangeModeleCours(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::ModeleCours));
}

void TNotifiableOV_ClientsGraphiques::OnChangeFamille(TPublisher*, const QStringList& AEvenement, void*)
{
    GererVisibilite(AEvenement, int(TypeElementVisibilite::Famille));
}

void TNotifiableOV_ClientsGraphiques::OnChangeRelationParenteCours(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    const TypeOperation op = TPublisherStd::OpEtArticle(AEvenement, n);
    TypeRelationParenteCours r;
    // The father named by the link is the course recomputed, not the child. A deleted link
    // triggers nothing here.
    if ((op == TypeOperation::cNotifApresCreation || op == TypeOperation::cNotifApresModification)
        && FBase.XiRelationParenteCours()->TryGet(n, r))
        FActions.MettreAJourVisualisableCours(r.NumeroCoursPere);
}

void TNotifiableOV_ClientsGraphiques::OnChangeCalendrier(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t n = 0;
    switch (TPublisherStd::OpEtArticle(AEvenement, n)) {
    case TypeOperation::cNotifApresCreation:
        FActions.AjouterVisibilite(TypeElementVisibilite::Calendrier, n);
        break;
    case TypeOperation::cNotifApresModification: {
        // The default calendar cannot be hidden from anyone.
        TypeCalendrier c;
        // Tested at each modification, so a calendar that has just become the default is made
        // visible too.
        if (FBase.XiCalendrier()->TryGet(n, c) && c.EstParDefaut)
            FActions.RendreCalendrierVisible(n);
        break;
    }
    case TypeOperation::cNotifAvantSuppression:
        FActions.SupprimerVisibilite(TypeElementVisibilite::Calendrier, n);
        break;
    case TypeOperation::cNotifApresSuppression: {
        // Once the deletion is done the event's number is of no use, so the handler asks whether
        // the current calendar still exists. If the current one is 3 and row 3 is gone, it goes
        // back to 0, meaning none; if another row was deleted, 3 stays.
        const uint32_t courant = FActions.NumeroCalendrierCourant();
        if (courant != 0 && !FBase.XiCalendrier()->Existe(courant))
            FActions.SetNumeroCalendrierCourant(0);
        break;
    }
    default:
        break;
    }
}

} // namespace orv
