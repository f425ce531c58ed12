/*
 * Finds a resource by its UID-identifier or its CAS identifier. Each public look-up passes its
 * list of genres and its choice of identifier to one shared helper, which trims the text, picks
 * the matching index and searches genre by genre. The first genre with a match answers, so the
 * order of a list decides which resource wins when two genres bear the same identifier.
 */
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <initializer_list>

namespace orv {

namespace {

using G = TypeGenreRessource;

// The first genre of AGenres, in their order, with a resource of that UID-identifier (or CAS
// identifier); AArticle receives it.
uint32_t ChercherParGenres(TBaseXiOV& ABase, const QString& AIdentifiant, bool ACAS,
                           std::initializer_list<TypeGenreRessource> AGenres, TypeRessource* AArticle)
{
    // Blanks around the identifier are dropped before the search. A text of blanks alone becomes
    // empty and stops here, before it could match the resources that have no identifier.
    const QString identifiant = AIdentifiant.trimmed();
    if (identifiant.isEmpty())
        return 0;
    TXiRessource* ressources = ABase.XiRessource();
    for (TypeGenreRessource genre : AGenres) {
        // A new record for each genre keeps anything an earlier search left in it out of the next
        // key.
        TypeRessource masque;
        masque.Genre = genre;
        (ACAS ? masque.IdentifiantCAS : masque.Identifiant) = identifiant;
        TIndexComparaison<TypeRessource>* index =
            ACAS ? ressources->FIndexParGenreEtIdentifiantCAS : ressources->FIndexParGenreEtIdentifiant;
        // A match leaves the whole article in masque, which is why masque is what the caller's
        // record receives below.
        if (const uint32_t numero = index->TrouverArticle(masque, 2); numero != 0) {
            if (AArticle != nullptr)
                *AArticle = masque;
            return numero;
        }
    }
    return 0;
}

} // namespace

uint32_t TrouverEnseignantParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Professeur}, ARessource);
}

uint32_t TrouverEnseignantParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiantCAS, true, {G::Professeur}, ARessource);
}

uint32_t TrouverRegroupementParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Groupe}, ARessource);
}

uint32_t TrouverPromotionParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Classe}, ARessource);
}

uint32_t TrouverTDOuOptionParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::TD, G::Option}, ARessource);
}

uint32_t TrouverDiplomeParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    // For an identifier borne by a TD and an option but by no promotion, the Classe search gives
    // 0, the TD search answers, and Option is not tried.
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Classe, G::TD, G::Option}, ARessource);
}

uint32_t TrouverRegroupementOuDiplomeParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                                    TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Groupe, G::Classe, G::TD, G::Option}, ARessource);
}

uint32_t TrouverSalleParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant, TypeRessource* ARessource)
{
    return ChercherParGenres(ABase, AIdentifiant, false, {G::Salle}, ARessource);
}

} // namespace orv
