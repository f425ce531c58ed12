/*
 * Turns typed text into a list row: candidates are gathered with their relation numbers, sorted in
 * French name order, the first one not before the text is taken, and its relation is looked up
 * among the list's rows. Relations, not resources, are what the list is searched by. TD and Option
 * go through the class of the current resource, the other kinds through each resource's relation
 * with itself. When no row can be given, both searches answer with the number of resources of the
 * kind.
 */
#include "screens/listes/edition/RechercheLigneRessource.h"

#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Name, then code, in French order; the article number keeps equal ones apart.
struct TypeCandidat
{
    QString Nom;
    QString Code;
    uint32_t Ressource = 0;
    uint32_t Relation = 0;
};

// A zero comparison falls through to the next key: two entries with the same name and code and
// relations 12 and 15 come out in that order. Comparing an entry with itself gives false, as
// std::sort requires.
bool AvantCandidat(const TypeCandidat& A, const TypeCandidat& B)
{
    if (const int n = CompareTextFr(A.Nom, B.Nom); n != 0)
        return n < 0;
    if (const int c = CompareTextFr(A.Code, B.Code); c != 0)
        return c < 0;
    return A.Relation < B.Relation;
}

uint32_t NombreRessourcesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    // Counts the resources of the kind without the extraction and display tests applied to
    // candidates, so it can exceed both the number of candidates and the number of rows.
    return uint32_t(ABase.XiRessource()->NumerosArticlesDeGenre(AGenre, false, false).size());
}

// The row of the relation in the list, 0 when the list does not show it.
uint32_t LigneDeRelation(const IListeCouranteRessources& AListe, uint32_t ARelation)
{
    // Ranks start at 1, which leaves 0 free to mean absent. The scan is linear and stops at the
    // first matching row.
    for (uint32_t rang = 1; rang <= AListe.NombreLignes(); ++rang)
        if (AListe.NumeroDuRang(rang) == ARelation)
            return rang;
    return 0;
}

// The first candidate, in order, whose name is not before the text.
const TypeCandidat* PremierApres(std::vector<TypeCandidat>& ACandidats, const QString& ATexte)
{
    // Sorts the caller's own vector, and ChercherLignePartie relies on that order afterwards. The
    // pointer returned points into this vector, so it holds only while the vector is alive and
    // unchanged.
    std::sort(ACandidats.begin(), ACandidats.end(), AvantCandidat);
    // Names are the first sort key, so the names not before the text form the tail of the vector
    // and the first hit is the smallest of them, with the smallest code among equal names.
    const auto it = std::find_if(ACandidats.begin(), ACandidats.end(),
                                 [&](const TypeCandidat& C) { return CompareTextFr(C.Nom, ATexte) >= 0; });
    return it == ACandidats.end() ? nullptr : &*it;
}

} // namespace

uint32_t ChercherLigneRessource(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, const QString& ATexte, TypeGenreRessource AGenre)
{
    TBaseXiOV& base = ABase;
    if (AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option) {
        const uint32_t courante = base.XiRessource()->_Courant()->Numero();
        return ChercherLignePartie(ABase, AListe, ATexte, AGenre, base.RequetesRessources()->NumeroMere(courante));
    }
    // The resources of the kind whose own relation the lists show (extracted and displayable).
    std::vector<TypeCandidat> candidats;
    TXiRelationRessources* relations = base.XiRelationRessources();
    for (const uint32_t r : base.XiRessource()->NumerosArticlesDeGenre(AGenre, false, false)) {
        // The same kind and number on both sides ask for the resource's relation with itself; 0
        // means there is none and is tested before the relation is read.
        const uint32_t relation = relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(AGenre, r, AGenre, r);
        TypeRelationRessources lien;
        if (relation == 0 || !relations->TryGet(relation, lien) || !lien.EstExtrait || !lien.EstVisualisable)
            continue;
        const TypeRessource ressource = base.XiRessource()->Get(r);
        candidats.push_back({ressource.Nom, ressource.Code, r, relation});
    }
    const TypeCandidat* trouve = PremierApres(candidats, ATexte);
    const uint32_t ligne = trouve ? LigneDeRelation(AListe, trouve->Relation) : 0;
    return ligne != 0 ? ligne : NombreRessourcesDuGenre(ABase, AGenre);
}

uint32_t ChercherLignePartie(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, const QString& ATexte, TypeGenreRessource AGenre,
                             uint32_t AClasse)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    std::vector<TypeCandidat> parties;
    for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(AClasse)) {
        TypeRelationRessources lien;
        if (relations->TryGet(n, lien) && lien.GenreRessource2 == AGenre && lien.EstExtrait)
            parties.push_back({lien.NomRessource2, lien.CodeRessource2, lien.NumeroRessource2, n});
    }
    // This return has to come before the fallback below, because back() on an empty vector is
    // undefined.
    if (parties.empty())
        return NombreRessourcesDuGenre(ABase, AGenre);
    const TypeCandidat* trouve = PremierApres(parties, ATexte);
    // Past every name the last part is chosen, where ChercherLigneRessource would answer with the
    // count. With parts "G1" and "G2", the text "zzz" gives "G2".
    if (!trouve)
        trouve = &parties.back();
    const uint32_t ligne = LigneDeRelation(AListe, trouve->Relation);
    return ligne != 0 ? ligne : NombreRessourcesDuGenre(ABase, AGenre);
}

} // namespace orv
