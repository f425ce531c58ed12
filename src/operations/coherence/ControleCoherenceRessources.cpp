// The resources of the base: a known genre, a name (its code when it has none), the unnamed
// partition of a class, a first name for teachers only, no protection of a room without owner,
// the resource's own relation, and a part related to its named mother class and to no other.

#include "business/services/EnveloppesRessources.h"
#include "data/acces/ServiceRessource.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "operations/coherence/ControleCoherence.h"
#include "operations/coherence/VerificationCoherence.h"
#include "platform/rtl/Exception.h"
#include "rules/ressources/ClientsMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include <exception>
#include <set>

namespace orv {

namespace {

// The limits of the renaming of a resource that cannot lose its first name.
struct TLimitesRenommage
{
    // With the underscore and up to three digits, a name cut to 26 characters gives at most 30
    // characters.
    int32_t LongueurNom = 26;
    uint32_t PremierNumero = 2;
    uint32_t DernierNumero = 999;
};

// Compares raw values, so this holds as long as Salle stays the highest genre and the others lie
// below it. A stored 7, as the tests write, is refused.
bool GenreConnu(TypeGenreRessource AGenre)
{
    return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle);
}

} // namespace

// Writes the record straight to the table and turns a platform exception into false. SansPrenom
// depends on that answer to try another name; exceptions of other types pass through.
bool TControleCoherence::EcrireRessource(uint32_t ANumero, TypeRessource& ARessource)
{
    try {
        B.XiRessource()->ModifierCS(ANumero, ARessource);
        return true;
    } catch (const Exception& e) {
        qCWarning(LogCoherence) << "ressource" << ANumero << "non réécrite :" << e.Message();
        return false;
    }
}

// Does nothing unless the run repairs, so callers can record their cause and call it without
// testing the mode. A refused deletion is logged and the run goes on.
void TControleCoherence::SupprimerRessource(uint32_t ANumero)
{
    if (!E.Reparer)
        return;
    if (const TStatut statut = SupprimerRessources(B, {ANumero}); !statut)
        qCWarning(LogCoherence) << "ressource" << ANumero << "non supprimée :" << statut.Message();
}

// Order matters here: the genre comes first because the later checks branch on it, then the name,
// then what depends on both. The mother check comes last because it may delete the resource.
void TControleCoherence::ControlerRessources()
{
    TXiRessource* ressources = B.XiRessource();
    // The genres that already keep one resource without name nor code.
    std::set<TypeGenreRessource> anonymes;
    for (uint32_t n : ressources->NumerosArticles()) {
        // Asked before each resource, so a stopped run leaves no resource half checked by this
        // loop.
        if (Arrete())
            return;
        TypeRessource r;
        // A number that can no longer be read, for instance because an earlier repair removed its
        // record, is passed over without a cause.
        if (!ressources->TryGet(n, r))
            continue;
        if (!GenreConnu(r.Genre)) {
            CauseRessource(n, TypeCauseReparation::GenreInvalide);
            SupprimerRessource(n);
            continue;
        }
        if (r.Nom.isEmpty() && r.Code.isEmpty()) {
            // insert reports true the first time a genre is met: that resource is kept and skips
            // the remaining checks. With three blank rooms, the first stays and the two others get
            // a cause and are deleted.
            if (anonymes.insert(r.Genre).second)
                continue;
            CauseRessource(n, TypeCauseReparation::NomRessourceVide);
            SupprimerRessource(n);
            continue;
        }
        // True means the resource has been deleted, so nothing more may be checked on it. On false
        // the checks go on, with r still holding the name as it was before any renaming.
        if (r.Nom.isEmpty() && NommerParSonCode(n, r))
            continue;
        if (r.Genre == TypeGenreRessource::Classe)
            PartitionSansNom(n);
        if (r.Genre != TypeGenreRessource::Professeur && !r.Prenom.isEmpty())
            SansPrenom(n);
        if (r.Genre == TypeGenreRessource::Salle && r.Proprietaire == 0) {
            if (r.Protection == TypeProtectionAcces(1)) {
                CauseRessource(n, TypeCauseReparation::ProtectionInvalide);
                // Read again rather than writing r back: r dates from before the cause was
                // recorded and before SansPrenom, so saving it would bring back the old first name
                // and lose the cause.
                TypeRessource k;
                if (E.Reparer && ressources->TryGet(n, k)) {
                    k.Protection = TypeProtectionAcces::AccesLibre;
                    EcrireRessource(n, k);
                }
            }
            // Runs whatever the protection value was, since a room with free access can still hold
            // leftover authorisations.
            AutorisationsSansProprietaire(n);
        }
        // Reads the resource again by itself, so a name given a moment ago by NommerParSonCode
        // counts.
        RelationPropre(n);
        if (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option)
            MereDeLaPartie(n);
    }
}

// Expects an empty name and a code that is not empty. Returns true when the resource was deleted
// instead of renamed; a run without repair returns false so that the other checks still report
// their causes.
bool TControleCoherence::NommerParSonCode(uint32_t ANumero, const TypeRessource& ARessource)
{
    CauseRessource(ANumero, TypeCauseReparation::NomRessourceVide);
    if (!E.Reparer)
        return false;
    // A group of nothing that no course uses goes rather than take a name.
    if (ARessource.Genre == TypeGenreRessource::Groupe &&
        B.RequetesRessources()->ListeComposantesDuGroupe(ANumero).empty() &&
        B.XiRelationCours()->NumerosArticlesDeRessourceNumero(ANumero).empty()) {
        // The answer is true even if the service refused the deletion: that refusal is logged and
        // the resource gets no further check in this run.
        SupprimerRessource(ANumero);
        return true;
    }
    // The recovery name is tried when the service refuses the code, and the warning appears when
    // both are refused.
    if (!ModifierNomRessourceViaService(B, ANumero, ARessource.Code) &&
        !ModifierNomRessourceViaService(B, ANumero, FLimites.NomRecuperation))
        qCWarning(LogCoherence) << "ressource" << ANumero << "non renommée";
    return false;
}

// Records the cause once per authorisation found and asks the service to delete each one. The
// caller has already established that the room has no owner.
void TControleCoherence::AutorisationsSansProprietaire(uint32_t ASalle)
{
    TXiProtectionRessource* protections = B.XiProtectionRessource();
    if (!protections)
        return;
    // A room nobody owns grants no access: the authorisations kept on it go.
    for (uint32_t p : protections->NumerosArticlesDeRessourceNumero(ASalle)) {
        CauseRessource(ASalle, TypeCauseReparation::ProtectionInvalide);
        // Without repair one authorisation is enough to report the room, so the walk ends at the
        // first.
        if (!E.Reparer)
            return;
        // The exception is caught inside the loop, so one refused deletion does not keep the next
        // authorisations from being tried.
        try {
            DonnerServiceRessource(B.ListeProxies())->SupprimerProtection(p);
        } catch (const std::exception& e) {
            qCWarning(LogCoherence) << "autorisation" << p << "de la salle sans propriétaire" << ASalle
                                    << "non supprimée :" << e.what();
        }
        // Tested after the attempt, so the first authorisation is handled even when the run is not
        // meant to continue.
        if (!E.Continuer)
            return;
    }
}

// One partition with an empty name is enough. Named partitions do not count: a class holding just
// "Groupes" still gets an unnamed one created.
void TControleCoherence::PartitionSansNom(uint32_t AClasse)
{
    for (uint32_t p : B.XiPartition()->NumerosArticlesDeClasseNumero(AClasse))
        if (B.XiPartition()->Get(p).Nom.isEmpty())
            return;
    CauseRessource(AClasse, TypeCauseReparation::PartitionOptionManquante);
    if (E.Reparer)
        if (const TStatutOu<uint32_t> s = CreerPartition(B, QString(), AClasse); !s)
            qCWarning(LogCoherence) << "partition sans nom de la classe" << AClasse << "non créée :" << s.Message();
}

// Clears the first name with a direct table write. If the table refuses, it tries the names
// suffixed _2 to _999 until one is accepted.
void TControleCoherence::SansPrenom(uint32_t ANumero)
{
    CauseRessource(ANumero, TypeCauseReparation::PrenomInvalide);
    TypeRessource r;
    // Read after the cause is recorded, so that the write below keeps it.
    if (!E.Reparer || !B.XiRessource()->TryGet(ANumero, r))
        return;
    // The numbered names are built from this original, so the suffixes replace one another: X_2,
    // then X_3.
    const QString nom = r.Nom;
    r.Prenom.clear();
    if (EcrireRessource(ANumero, r))
        return;
    // Without its first name the resource would be another's double: it takes a numbered name.
    const TLimitesRenommage limites;
    for (uint32_t i = limites.PremierNumero; i <= limites.DernierNumero; ++i) {
        TypeRessource k;
        // Each attempt starts from the stored record, since the refused write has left its changes
        // in the previous copy. A resource gone in the meantime ends the attempts.
        if (!B.XiRessource()->TryGet(ANumero, k))
            return;
        k.Prenom.clear();
        // A name of 40 characters keeps its first 26, and the first attempt gives 28 characters
        // with "_2".
        k.Nom = nom.left(limites.LongueurNom) + QLatin1Char('_') + QString::number(i);
        if (EcrireRessource(ANumero, k))
            return;
    }
    // Reached after 998 numbered names were refused; the stored record then still has its first
    // name.
    qCWarning(LogCoherence) << "ressource" << ANumero << "garde son prénom";
}

// Checks the mother first, then walks the part's relations: those to other classes go, and the one
// from the mother is created if the walk has not met it.
void TControleCoherence::MereDeLaPartie(uint32_t APartie)
{
    TXiRessource* ressources = B.XiRessource();
    const uint32_t mere = B.RequetesRessources()->NumeroMere(APartie);
    TypeRessource classe;
    if (mere == 0 || mere == APartie || !ressources->TryGet(mere, classe) ||
        classe.Genre != TypeGenreRessource::Classe || classe.Nom.isEmpty()) {
        // A part belongs to a named class or goes.
        CauseRessource(APartie, TypeCauseReparation::RelationRessourceInvalide);
        // Without repair this call changes nothing, but the return still applies: with no valid
        // mother there is nothing to compare the relations with.
        SupprimerRessource(APartie);
        return;
    }
    TXiRelationRessources* relations = B.XiRelationRessources();
    bool relieeASaMere = false;
    for (uint32_t n : B.RequetesRessources()->ListeRelationsRessourcesDeRessourceNumero(APartie)) {
        TypeRelationRessources k;
        if (!relations->TryGet(n, k))
            continue;
        // Takes the other end of the relation, whichever side the part is on. For the part's own
        // relation both ends are the part, which the next test passes over.
        const uint32_t autre = k.NumeroRessource1 == APartie ? k.NumeroRessource2 : k.NumeroRessource1;
        if (autre == APartie || ressources->GenreRessourceNumero(autre) != TypeGenreRessource::Classe)
            continue;
        if (autre == mere) {
            // The relation counts when the mother comes first and the part second. One written the
            // other way round is left in place here, but a proper one is still created below.
            relieeASaMere = relieeASaMere || (k.NumeroRessource1 == mere && k.NumeroRessource2 == APartie);
            continue;
        }
        // A part is related to no class but its mother.
        CauseRessource(APartie, TypeCauseReparation::RelationRessourceInvalide);
        if (!E.Reparer)
            continue;
        // A refused deletion is logged and the walk goes on, so the mother's relation is still
        // looked for.
        try {
            DonnerServiceRessource(B.ListeProxies())->SupprimerRelationsEntreLesRessources(k.NumeroRessource1, k.NumeroRessource2);
        } catch (const std::exception& e) {
            qCWarning(LogCoherence) << "relation de la partie" << APartie << "à une autre classe non supprimée :" << e.what();
        }
    }
    if (relieeASaMere)
        return;
    CauseRessource(APartie, TypeCauseReparation::RelationRessourceInvalide);
    if (!E.Reparer)
        return;
    try {
        uint32_t cree = 0;
        // Mother first, part second: this is the order the walk above accepts, so a second run
        // finds the relation.
        DonnerServiceRessource(B.ListeProxies())->CreerRelationRessources(mere, APartie, cree, false);
    } catch (const std::exception& e) {
        qCWarning(LogCoherence) << "relation de la classe" << mere << "à sa partie" << APartie << "non créée :" << e.what();
    }
}

// A resource still without a name is left alone, so it gets neither cause nor relation. The
// relation sought links the number to itself.
void TControleCoherence::RelationPropre(uint32_t ANumero)
{
    TypeRessource r;
    if (!B.XiRessource()->TryGet(ANumero, r) || r.Nom.isEmpty() ||
        B.RequetesRessources()->NumeroRelationRessources(ANumero, ANumero) != 0)
        return;
    CauseRessource(ANumero, TypeCauseReparation::RelationRessourceInvalide);
    if (!E.Reparer)
        return;
    try {
        uint32_t cree = 0;
        // The same number is given for both ends, which is the pair NumeroRelationRessources
        // looked up above.
        DonnerServiceRessource(B.ListeProxies())->CreerRelationRessources(ANumero, ANumero, cree, false);
    } catch (const std::exception& e) {
        qCWarning(LogCoherence) << "relation propre de la ressource" << ANumero << "non créée :" << e.what();
    }
}

} // namespace orv
