/*
 * Remembers one result per course for the whole program and drops those that a change in the base
 * may have made stale. The first Get or SetCache subscribes to the tables, to some user settings
 * and to the opening and closing of bases. A notification then leads to Invalider, which goes from
 * a resource to its related ones, to their course relations, and erases the courses found. Nothing
 * is computed here: a dropped course gives a default result until a caller stores a new one with
 * SetCache. No lock protects the shared map.
 */
#include "operations/fiche/CacheSeancesPlacables.h"

#include "business/effectifs/OuvertureFermetureBase.h"
#include "business/relations/RessourcesApparentees.h"
#include "core/objet/Immortel.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <set>
#include <unordered_map>

namespace orv {

namespace {

// Related resources walked when a resource changes: its parts (also those linked outside its
// class) and, for a room group, its rooms.
constexpr uint8_t OptionsRessourcesContraignantes = AvecParties | ElargirAuxPartiesLieesHorsDiplome | AvecSallesDuGroupe;

// The user settings whose change may change every course's count.
const char* const ParametresSurveilles[] = {"DomaineAffichage", "PlacementSurJourFerie",
                                            "EtatsOuLeVerrouillageEstActifEnMono"};

TypeListeGenreRessource GenresRelationsCache()
{
    return {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
            TypeGenreRessource::TD,         TypeGenreRessource::Option, TypeGenreRessource::Salle};
}

class TEtatCacheSeances
{
public:
    // By course number; a course that is not in the map has no known result.
    std::unordered_map<uint32_t, TypeResultNbSeancesPlacables> Valeurs;
    // The base whose tables are followed; null before the first use and between a closing and the
    // next opening.
    TBaseXiOV* Base = nullptr;
    // Tells that the opening and closing event is followed, whereas Abonne is about the tables and
    // the settings. Closing a base ends the second and leaves the first.
    bool Initialise = false;
    bool Abonne = false;

    void Initialiser(TBaseXiOV& ABase)
    {
        // Later calls stop here whatever base they pass; from then on Base changes through
        // SurBase, or through Oublier, which lets a new initialisation take place.
        if (Initialise)
            return;
        Initialise = true;
        // Set before Abonner, which does nothing without a base.
        Base = &ABase;
        Abonner(true);
        DonnerEvenementOuvertureFermetureBase().Add(TNotifOpenCloseBaseXi::De<&TEtatCacheSeances::SurBase>(this));
    }

    void Oublier()
    {
        Valeurs.clear();
        if (!Initialise)
            return;
        // Done while Base is still set: Abonner returns at once on a null base, and the
        // subscriptions would remain.
        Abonner(false);
        DonnerEvenementOuvertureFermetureBase().Remove(TNotifOpenCloseBaseXi::De<&TEtatCacheSeances::SurBase>(this));
        Base = nullptr;
        Initialise = false;
    }

    // Each table is followed as a whole: a callback reads the operation and the article from the
    // path under the table.
    void Abonner(bool AAbonner)
    {
        // Comparing with the present state prevents a double subscription as well as a withdrawal
        // of something never subscribed. Without a publisher Abonne stays false, so a later call
        // can try again.
        if (!Base || !Base->Publisher() || Abonne == AAbonner)
            return;
        TPublisherBaseXi* p = Base->Publisher();
        // Built in the same way for both directions, so that a withdrawal names the same method
        // and object as the subscription did.
        const auto cours = TypeCallbackNotification::De<&TEtatCacheSeances::SurCours>(this);
        const auto ressources = TypeCallbackNotification::De<&TEtatCacheSeances::SurRessource>(this);
        const auto relations = TypeCallbackNotification::De<&TEtatCacheSeances::SurRelation>(this);
        const auto parametres = TypeCallbackNotification::De<&TEtatCacheSeances::SurParametre>(this);
        if (AAbonner) {
            p->AbonnerXiCS(cours, Base->XiCours(), TypeOperation::cNotifGenerique, 0);
            p->AbonnerXiCS(ressources, Base->XiRessource(), TypeOperation::cNotifGenerique, 0);
            p->AbonnerXiCS(relations, Base->XiRelationCours(), TypeOperation::cNotifGenerique, 0);
        } else {
            p->DesabonnerXiCS(cours, Base->XiCours(), TypeOperation::cNotifGenerique, 0);
            p->DesabonnerXiCS(ressources, Base->XiRessource(), TypeOperation::cNotifGenerique, 0);
            p->DesabonnerXiCS(relations, Base->XiRelationCours(), TypeOperation::cNotifGenerique, 0);
        }
        for (const char* nom : ParametresSurveilles)
            p->AbonnerOuDesabonner(AAbonner,
                                   TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                                     QString::fromLatin1(nom)),
                                   parametres);
        Abonne = AAbonner;
    }

    // Erases the courses that share the resource, or one related to it, on the given weeks. For a
    // class on week 3, the walk takes the class and its parts, finds their relations on week 3 and
    // erases the course of each. Resource 0 means none and changes nothing.
    void Invalider(uint32_t ARessource, const TypeDomaine& ADomaine)
    {
        if (Valeurs.empty() || !Base || ARessource == 0)
            return;
        // A set, so that a resource also listed among its own relatives is walked once.
        std::set<uint32_t> ressources{ARessource};
        for (uint32_t r : RessourcesApparentees(*Base, ARessource, OptionsRessourcesContraignantes))
            ressources.insert(r);
        TXiRelationCours* relations = Base->XiRelationCours();
        for (uint32_t r : ressources) {
            // A resource with constraints between weeks links its weeks together: a change on week
            // 3 may alter what is possible on week 10, so its courses are dropped on all weeks.
            const TypeDomaine semaines = Base->XiRessource()->AvecContrainteInterSemaines(r) ? DomainePlein : ADomaine;
            for (uint32_t n : relations->ListeRelationsDeRessource(r, semaines)) {
                TypeRelationCours rel;
                if (relations->TryGet(n, rel))
                    Valeurs.erase(rel.NumeroCours);
            }
            // Once the map is empty, the remaining resources have nothing left to erase.
            if (Valeurs.empty())
                return;
        }
    }

    void SurCours(TPublisher*, const QStringList& AEvenement, void*)
    {
        uint32_t cours = 0;
        if (TPublisherStd::OpEtArticle(AEvenement, cours) != TypeOperation::cNotifApresModification || Valeurs.empty())
            return;
        TXiRelationCours* relations = Base->XiRelationCours();
        // A changed course affects the others through what they share, so each of its resources is
        // invalidated, on the weeks of its own relation to the course.
        for (uint32_t n : relations->ListeRelationsDuCours(cours, GenresRelationsCache(), DomainePlein)) {
            TypeRelationCours rel;
            if (relations->TryGet(n, rel))
                Invalider(rel.NumeroRessource, rel.DomaineRelation);
        }
    }

    void SurRessource(TPublisher*, const QStringList& AEvenement, void*)
    {
        uint32_t ressource = 0;
        if (TPublisherStd::OpEtArticle(AEvenement, ressource) == TypeOperation::cNotifApresModification)
            Invalider(ressource, DomainePlein);
    }

    void SurRelation(TPublisher*, const QStringList& AEvenement, void*)
    {
        uint32_t relation = 0;
        switch (TPublisherStd::OpEtArticle(AEvenement, relation)) {
        // A modification is handled twice because the record is read from the table: before, it
        // still holds the old resource and weeks, after, the new ones. For a relation moved from
        // room 5 to room 8, the first pass drops the courses of 5 and the second those of 8. A
        // deletion is handled beforehand, while the record can still be read, and a creation
        // afterwards, once it exists.
        case TypeOperation::cNotifApresCreation:
        case TypeOperation::cNotifAvantModification:
        case TypeOperation::cNotifApresModification:
        case TypeOperation::cNotifAvantSuppression: {
            TypeRelationCours rel;
            if (!Valeurs.empty() && Base->XiRelationCours()->TryGet(relation, rel))
                Invalider(rel.NumeroRessource, rel.DomaineRelation);
            break;
        }
        case TypeOperation::cNotifGenerique:
            // A rollback put the table back as it was: nothing can be trusted.
            if (relation == 0)
                Valeurs.clear();
            break;
        default:
            break;
        }
    }

    // The settings followed concern all courses, so no selection is attempted.
    void SurParametre(TPublisher*, const QStringList&, void*) { Valeurs.clear(); }

    void SurBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
    {
        auto* base = dynamic_cast<TBaseXiOV*>(ABase);
        // The event also carries bases of other types; the cast gives null for them and they leave
        // the cache alone.
        if (!base)
            return;
        if (AOperation == TypeOperationOuverture::cNotifApresOuverture) {
            Valeurs.clear();
            // Withdraws from the previous base while Base still points to it, then subscribes to
            // the new one. Swapping Base first would address the withdrawal to the wrong tables.
            Abonner(false);
            Base = base;
            Abonner(true);
        } else if (AOperation == TypeOperationOuverture::cNotifAvantFermeture) {
            // The values go with the base, since the same course number may stand for another
            // course in the next one. The withdrawal comes before Base is cleared, as Abonner
            // needs it.
            Valeurs.clear();
            Abonner(false);
            Base = nullptr;
        }
    }
};

// Never destroyed: subscriptions may still be withdrawn while the program exits.
TEtatCacheSeances& EtatCacheSeances()
{
    static TImmortel<TEtatCacheSeances> etat;
    return *etat;
}

} // namespace

TypeResultNbSeancesPlacables TCacheSeancesPlacables::Get(TBaseXiOV& ABase, uint32_t ACours)
{
    TEtatCacheSeances& etat = EtatCacheSeances();
    etat.Initialiser(ABase);
    const auto it = etat.Valeurs.find(ACours);
    // An unknown course gives a default-constructed result and is not added to the map, so Nombre
    // does not change.
    return it == etat.Valeurs.end() ? TypeResultNbSeancesPlacables{} : it->second;
}

void TCacheSeancesPlacables::SetCache(TBaseXiOV& ABase, uint32_t ACours, const TypeResultNbSeancesPlacables& AVal)
{
    TEtatCacheSeances& etat = EtatCacheSeances();
    etat.Initialiser(ABase);
    // Replaces the result already held for the course, if there is one.
    etat.Valeurs[ACours] = AVal;
}

// Empties the values but keeps the subscriptions, unlike Reinitialiser.
void TCacheSeancesPlacables::ToutInvalider() { EtatCacheSeances().Valeurs.clear(); }

size_t TCacheSeancesPlacables::Nombre() { return EtatCacheSeances().Valeurs.size(); }

void TCacheSeancesPlacables::InvaliderPourRessource(uint32_t ARessource, const TypeDomaine& ADomaine)
{
    // Has no effect before the first Get or SetCache, as there is neither a value nor a base.
    EtatCacheSeances().Invalider(ARessource, ADomaine);
}

void TCacheSeancesPlacables::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    EtatCacheSeances().SurBase(ABase, AOperation);
}

// Gives up the values and the subscriptions; the next Get or SetCache starts afresh with the base
// it receives.
void TCacheSeancesPlacables::Reinitialiser() { EtatCacheSeances().Oublier(); }

} // namespace orv
