/*
 * Resolves promotions, partitions, their parts, groups and links between resources into article
 * numbers, creating those that are missing. TrouverOuCreerDiplome drives the hierarchy from the
 * top down: the promotion's number is needed to search the partition, and the partition's number
 * to search the part. Each level searches first, then gives recherche::CreerParService a creating
 * call and the same search as look-up. Created resources are also marked through the context,
 * which partitions and relations are not. An answer numbered 0 stops the descent, except for an
 * option's partition, which may be absent.
 */
#include "exchange/ov/recherche/RechercheDiplomes.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "exchange/ov/recherche/internal/RechercheRessources.h"
#include "platform/rtl/Locale.h"
#include "services/ressources/ServicesPartitions.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <vector>

namespace orv {

using G = TypeGenreRessource;

namespace {

// The first part of that genre, name and code (when none and no code is given, of that genre and
// name) whose partition is APartition, in the order of the index by genre, name and code. Within
// a partition its own few parts are read, not every part of that name in the base (each
// promotion's "G1"): a file naming the TDs of thousands of promotions stays linear.
uint32_t ChercherPartie(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom, const QString& ACode,
                        uint32_t APartition)
{
    TXiRelationRessourcePartition* partitions = ABase.XiRelationRessourcePartition();
    // Partition 0 has no links to walk through, so parts without partition are sought by name
    // further down.
    if (APartition != 0) {
        // Text keys compare as the index compares them (French collation, case aside); equal keys
        // keep the article order.
        uint32_t exact = 0, parNom = 0;
        QString codeParNom;
        TypeRelationRessourcePartition lien;
        TypeRessource r;
        for (const uint32_t n : partitions->NumerosArticlesDePartitionNumero(APartition)) {
            // The order of these tests matters: the link must be read before its resource number
            // is used, and the resource before its genre and name. A link or resource that cannot
            // be read is skipped.
            if (!partitions->TryGet(n, lien) || !ABase.XiRessource()->TryGet(lien.NumeroRessource, r) || r.Genre != AGenre ||
                CompareTextFr(r.Nom, ANom) != 0)
                continue;
            const uint32_t p = lien.NumeroRessource;
            // Links come in their own order, not that of the resources, so the smallest resource
            // number is kept explicitly.
            if (CompareTextFr(r.Code, ACode) == 0 && (exact == 0 || p < exact))
                exact = p;
            // Keeps the smallest code, then the smallest number, as a sorted index would. With
            // parts 12 (code "B"), 20 ("A") and 15 ("A"), parNom goes from 12 to 20, then to 15.
            // The -1 makes the first part win while codeParNom holds nothing yet.
            const int32_t ordre = parNom == 0 ? -1 : CompareTextFr(r.Code, codeParNom);
            if (ordre < 0 || (ordre == 0 && p < parNom)) {
                parNom = p;
                codeParNom = r.Code;
            }
        }
        // A given code is binding: "G1" with code "X" is not replaced by a "G1" of code "Y", and
        // the answer is 0. Falling back on the name alone is kept for lines without code.
        return exact != 0 ? exact : ACode.isEmpty() ? parNom : 0;
    }
    std::vector<uint32_t> candidats = recherche::RessourcesDeNom(ABase, AGenre, ANom, ACode, 3);
    // The same rule as within a partition: the name alone is enough only when the line gives no
    // code.
    if (candidats.empty() && ACode.isEmpty())
        candidats = recherche::RessourcesDeNom(ABase, AGenre, ANom, QString(), 2);
    // APartition is 0 here, so a part attached to a partition is passed over even if its name and
    // code match.
    for (uint32_t n : candidats)
        if (partitions->NumeroPartitionDeRessourceNumero(n) == APartition)
            return n;
    return 0;
}

// The answer stops at a level that was neither found nor created, with that level's reason.
TypeReponseDiplome& Arreter(TypeReponseDiplome& AReponse, const TypeReponseRecherche& ANiveau)
{
    // The levels already resolved stay in the answer: a promotion created before its partition
    // failed can still be reported by the caller.
    AReponse.Numero = 0;
    AReponse.Statut = ANiveau.Statut;
    return AReponse;
}

} // namespace

// Searches and creates one resource, each genre with its own search, service and report key. The
// search is repeated as look-up with the same arguments, so both go by the same partition and code
// rules.
TypeReponseRecherche TrouverOuCreerRessourceDiplome(const TContexteRechercheImport& AContexte,
                                                    TypeGenreRessource AGenre, const QString& ANom,
                                                    const QString& ACode, uint32_t APartition)
{
    const QString nom = ANom.trimmed();
    const QString code = ACode.trimmed();
    if (nom.isEmpty())
        return {};
    TBaseXiOV& base = AContexte.Base;
    TListeProxiesServicesInvocables* services = base.ListeProxies();
    TypeReponseRecherche reponse;
    switch (AGenre) {
    case G::Classe:
        if (const uint32_t n = recherche::ChercherRessource(base, G::Classe, nom, code); n != 0)
            return recherche::Trouve(n);
        reponse = recherche::CreerParService(
            cles_rapport::Diplome,
            [&](uint32_t& ANumero) {
                // The resource services called in this file take the code before the name, the
                // reverse of the searches. Both are QString, so swapping them would compile and
                // store each in the other's place.
                DonnerServiceClasse(services)->Creer(code, nom, AContexte.Parametres.EffectifClasseParDefaut, ANumero);
            },
            [&] { return recherche::ChercherRessource(base, G::Classe, nom, code); });
        break;
    case G::TD:
        // The partition is part of the identity: "G1" of another promotion's partition is not
        // found, and a new "G1" is created in this one.
        if (const uint32_t n = ChercherPartie(base, G::TD, nom, code, APartition); n != 0)
            return recherche::Trouve(n);
        reponse = recherche::CreerParService(
            cles_rapport::TD,
            [&](uint32_t& ANumero) { DonnerServiceTD(services)->Creer(code, nom, APartition, true, 0, ANumero); },
            [&] { return ChercherPartie(base, G::TD, nom, code, APartition); });
        break;
    case G::Option:
        if (const uint32_t n = ChercherPartie(base, G::Option, nom, code, APartition); n != 0)
            return recherche::Trouve(n);
        reponse = recherche::CreerParService(
            cles_rapport::Option,
            [&](uint32_t& ANumero) { DonnerServiceOption(services)->Creer(code, nom, APartition, 0, ANumero); },
            [&] { return ChercherPartie(base, G::Option, nom, code, APartition); });
        break;
    default: return {};
    }
    // Reached only by the three genres above, after an attempt to create; a resource that was
    // found has already returned and is not marked.
    if (reponse.Cree)
        recherche::MarquerRessourceCreee(AContexte, reponse.Numero);
    return reponse;
}

uint32_t TrouverPartition(TBaseXiOV& ABase, const QString& ANom, uint32_t APromotion)
{
    // A partition exists only under a promotion, so without one the table is not consulted.
    if (APromotion == 0)
        return 0;
    return ABase.XiPartition()->NumeroArticleDeClasseEtNom(APromotion, ANom.trimmed());
}

TypeReponseRecherche TrouverOuCreerPartition(const TContexteRechercheImport& AContexte, const QString& ANom,
                                             uint32_t APromotion)
{
    if (APromotion == 0)
        return {};
    // No test for an empty name, contrary to the resources: an empty name is a valid partition
    // name and is searched, then created, like another.
    const QString nom = ANom.trimmed();
    if (const uint32_t n = TrouverPartition(AContexte.Base, nom, APromotion); n != 0)
        return recherche::Trouve(n);
    return recherche::CreerParService(
        cles_rapport::Partition,
        [&](uint32_t& ANumero) {
            DonnerServicePartition(AContexte.Base.ListeProxies())->Creer(nom, APromotion, ANumero);
        },
        [&] { return TrouverPartition(AContexte.Base, nom, APromotion); });
}

TypeReponseDiplome TrouverOuCreerDiplome(const TContexteRechercheImport& AContexte, TypeGenreRessource AGenre,
                                         const QString& ANomPromotion, const QString& ACodePromotion,
                                         const QString& ANomPartition, const QString& ANomPartie,
                                         const QString& ACodePartie)
{
    TypeReponseDiplome reponse;
    const bool avecPromotion = !ANomPromotion.trimmed().isEmpty();
    const bool avecPartie = !ANomPartie.trimmed().isEmpty();
    const bool avecPartition = !ANomPartition.trimmed().isEmpty();
    // All names are checked before the first creation. A TD line giving "6A" and "G1" but no
    // partition name thus returns 0 without leaving a new promotion "6A" behind.
    if (!avecPromotion || (AGenre == G::TD && !(avecPartition && avecPartie)) || (AGenre == G::Option && !avecPartie) ||
        (AGenre != G::Classe && AGenre != G::TD && AGenre != G::Option))
        return reponse;

    reponse.Promotion = TrouverOuCreerRessourceDiplome(AContexte, G::Classe, ANomPromotion, ACodePromotion, 0);
    if (reponse.Promotion.Numero == 0)
        return Arreter(reponse, reponse.Promotion);
    // For a promotion the work ends here; any partition or part name on the line is ignored.
    if (AGenre == G::Classe) {
        reponse.Numero = reponse.Promotion.Numero;
        return reponse;
    }
    if (AGenre == G::TD) {
        reponse.Partition = TrouverOuCreerPartition(AContexte, ANomPartition, reponse.Promotion.Numero);
        if (reponse.Partition.Numero == 0)
            return Arreter(reponse, reponse.Partition);
    } else {
        // An option need not belong to a partition: the one of that name, if any.
        reponse.Partition.Numero = TrouverPartition(AContexte.Base, ANomPartition, reponse.Promotion.Numero);
    }
    // For a TD the partition number is non-zero at this point. For an option it may be 0, which
    // restricts the search to options without partition and creates the new one outside any.
    reponse.Partie =
        TrouverOuCreerRessourceDiplome(AContexte, AGenre, ANomPartie, ACodePartie, reponse.Partition.Numero);
    if (reponse.Partie.Numero == 0)
        return Arreter(reponse, reponse.Partie);
    reponse.Numero = reponse.Partie.Numero;
    return reponse;
}

TypeReponseRecherche TrouverOuCreerRegroupement(const TContexteRechercheImport& AContexte, const QString& ANom,
                                                const QString& ACode)
{
    const QString nom = ANom.trimmed();
    const QString code = ACode.trimmed();
    if (nom.isEmpty())
        return {};
    TBaseXiOV& base = AContexte.Base;
    // Neither the search nor the creation involves a partition: a group is identified by name and
    // code alone.
    if (const uint32_t n = recherche::ChercherRessource(base, G::Groupe, nom, code); n != 0)
        return recherche::Trouve(n);
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Groupe,
        [&](uint32_t& ANumero) { DonnerServiceGroupe(base.ListeProxies())->Creer(code, nom, 0, ANumero); },
        [&] { return recherche::ChercherRessource(base, G::Groupe, nom, code); });
    if (reponse.Cree)
        recherche::MarquerRessourceCreee(AContexte, reponse.Numero);
    return reponse;
}

TypeReponseRecherche TrouverOuCreerRelationRessources(const TContexteRechercheImport& AContexte, uint32_t ARessource1,
                                                      uint32_t ARessource2)
{
    if (ARessource1 == 0 || ARessource2 == 0)
        return {};
    TXiRelationRessources* relations = AContexte.Base.XiRelationRessources();
    // The pair is ordered: the search and the creation must both take the resources as (1, 2), or
    // an existing link would be missed and made again.
    if (const uint32_t n = relations->NumeroArticleDeRessource1EtRessource2(ARessource1, ARessource2); n != 0)
        return recherche::Trouve(n);
    TypeReponseRecherche reponse = recherche::CreerParService(
        QString(),
        [&](uint32_t& ANumero) {
            DonnerServiceRessource(AContexte.Base.ListeProxies())
                ->CreerRelationRessources(ARessource1, ARessource2, ANumero, false);
        },
        [&] { return relations->NumeroArticleDeRessource1EtRessource2(ARessource1, ARessource2); });
    return reponse;
}

} // namespace orv
