/*
 * Creates, copies and deletes courses and relations marked epLocale in the tables of the base.
 * Creation writes the course first, because its relations carry its number, then adds them one at
 * a time; if one fails, the course is removed through SupprimerCoursLocal, which also takes the
 * relations already made. Exceptions thrown while an article is created or destroyed are turned
 * into false or 0, so callers test the result.
 */
#include "editing/placement/CoursLocaux.h"

#include "business/ressources/Groupe.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>

namespace orv {

namespace {

// The first of −1, −2, … that no article of the table holds.
template <class TTable>
uint32_t IdentLocalLibre(const TTable& ATable)
{
    // Idents are compared as unsigned values: k = 1 gives 4294967295 and k = 2 gives 4294967294.
    // The search restarts at −1 on each call, so the ident of a deleted article is taken again.
    for (uint32_t k = 1;; ++k) {
        const uint32_t ident = uint32_t(0) - k;
        if (ATable.IdentEnNumero(ident) == 0)
            return ident;
    }
}

} // namespace

// Both ends are checked before anything is written, and the genre is copied from the resource so
// that the relation agrees with it.
uint32_t CreerRelationLocale(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                             const TypeDomaine& ADomaine)
{
    TXiRelationCours* relations = ABase.XiRelationCours();
    TypeRessource ressource;
    if (!ABase.XiCours()->Existe(ANumeroCours) || !ABase.XiRessource()->TryGet(ANumeroRessource, ressource))
        return 0;
    TypeRelationCours r;
    relations->InitialiserArticle(r);
    r.NumeroCours = ANumeroCours;
    r.NumeroRessource = ANumeroRessource;
    r.Genre = ressource.Genre;
    r.DomaineRelation = ADomaine;
    r.Persistance = TypePersistance::epLocale;
    // The search sees only articles already in the table, so an ident must be taken just before
    // its article is created; two taken in a row would be equal. Courses and relations are
    // searched separately and may both use −1.
    r.Ident = IdentLocalLibre(*relations);
    try {
        return relations->CreerArticle(r);
    } catch (const std::exception&) {
        return 0;
    }
}

// ANumeroCours is 0 after any failure. Each resource gets its own relation before its members get
// theirs, so a group with two members adds three relations.
bool CreerCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree, const TypeDomaine& ADomaine,
                     uint32_t& ANumeroCours, const std::vector<uint32_t>& ARessources)
{
    TXiCours* xiCours = ABase.XiCours();
    ANumeroCours = 0;
    TypeCours c;
    xiCours->InitialiserArticle(c);
    c.NumeroMatiere = ANumeroMatiere;
    c.Duree = ADuree;
    c.CoursMobile = false;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.NombreSemaines = ADomaine.NombreSemaines();
    c.DansDomaine = true;
    c.EstExtrait = true;
    c.EstVisualisable = false;
    c.Persistance = TypePersistance::epLocale;
    c.NumeroCoursCopie = 0;
    c.Ident = IdentLocalLibre(*xiCours);
    try {
        ANumeroCours = xiCours->CreerArticle(c);
    } catch (const std::exception&) {
        ANumeroCours = 0;
    }
    if (ANumeroCours == 0)
        return false;

    for (uint32_t ressource : ARessources) {
        bool reussi = CreerRelationLocale(ABase, ANumeroCours, ressource, ADomaine) != 0;
        if (reussi)
            for (uint32_t membre : TGroupe::ListeComposantesDeGroupeNumero(ABase, ressource))
                if (CreerRelationLocale(ABase, ANumeroCours, membre, ADomaine) == 0) {
                    reussi = false;
                    break;
                }
        if (!reussi) {
            SupprimerCoursLocal(ABase, ANumeroCours);
            ANumeroCours = 0;
            return false;
        }
    }
    return true;
}

// Starts from the whole source article, so fields not set here, such as the place, carry over.
// ANumeroCopie is 0 on failure, and the cursor moves only once the copy is complete.
bool CopierCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecRelations,
                      uint32_t& ANumeroCopie)
{
    TXiCours* xiCours = ABase.XiCours();
    TXiRelationCours* relations = ABase.XiRelationCours();
    ANumeroCopie = 0;
    TypeCours c;
    if (!xiCours->TryGet(ANumeroCours, c))
        return false;
    c.Persistance = TypePersistance::epLocale;
    c.NumeroCoursCopie = ANumeroCours;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.NombreSemaines = ADomaine.NombreSemaines();
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Ident = IdentLocalLibre(*xiCours);
    try {
        ANumeroCopie = xiCours->CreerArticle(c);
        if (ANumeroCopie != 0 && AAvecRelations)
            for (uint32_t numero : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
                TypeRelationCours r = relations->Get(numero);
                r.NumeroCours = ANumeroCopie;
                // A relation keeps only the weeks it shares with the copy: one on weeks 1 to 6,
                // copied on weeks 5 to 8, keeps 5 and 6. One that shares none is still copied,
                // with no weeks.
                r.DomaineRelation = r.DomaineRelation & ADomaine;
                r.Persistance = TypePersistance::epLocale;
                r.Ident = IdentLocalLibre(*relations);
                // Thrown so that a refused relation goes through the same cleanup as an exception
                // from the table.
                if (relations->CreerArticle(r) == 0)
                    throw std::runtime_error("relation locale");
            }
    } catch (const std::exception&) {
        // Nothing half-made stays behind.
        if (ANumeroCopie != 0)
            SupprimerCoursLocal(ABase, ANumeroCopie);
        ANumeroCopie = 0;
    }
    if (ANumeroCopie == 0)
        return false;
    xiCours->_Courant()->Acceder(ANumeroCopie);
    return true;
}

bool SupprimerCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TXiCours* xiCours = ABase.XiCours();
    TXiRelationCours* relations = ABase.XiRelationCours();
    TypeCours c;
    if (!xiCours->TryGet(ANumeroCours, c) || c.Persistance != TypePersistance::epLocale)
        return false;
    // Groups the deletions: if an article throws, or the course itself is not destroyed, the
    // rollback covers the relations destroyed before it.
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    bool supprime = false;
    try {
        for (uint32_t numero : relations->NumerosArticlesDeCoursNumero(ANumeroCours))
            if (relations->Get(numero).Persistance == TypePersistance::epLocale)
                relations->DetruireArticle(numero);
        supprime = xiCours->DetruireArticle(ANumeroCours);
    } catch (const std::exception&) {
        supprime = false;
    }
    if (supprime)
        transaction->Commit();
    else
        transaction->Rollback();
    return supprime;
}

} // namespace orv
