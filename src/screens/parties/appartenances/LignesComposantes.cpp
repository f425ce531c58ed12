/*
 * Turns the relations of a group into sorted display rows. Each component found through the
 * relation table becomes one row carrying its sort texts, and the comparison at the end works on
 * those texts alone, with no further access to the base.
 */
#include "screens/parties/appartenances/LignesComposantes.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "rules/noms/NomsRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

std::vector<TypeLigneComposante> ConstruireLignesComposantes(TBaseXiOV& ABase, const TNomsRessources& ANoms,
                                                             uint32_t AGroupe)
{
    std::vector<TypeLigneComposante> lignes;
    TypeRessource groupe;
    // An unknown number and a resource of another kind get the same answer, an empty list.
    if (!ABase.XiRessource()->TryGet(AGroupe, groupe) || groupe.Genre != TypeGenreRessource::Groupe)
        return lignes;
    const auto tri = [&](uint32_t R) { return ANoms.LibellesRessourceSelonChampsTri(R, TypeGenreAffichage::GA_Liste); };
    // The group is resource 1 of these relations and the component is resource 2.
    for (const uint32_t relation : ABase.XiRelationRessources()->NumerosArticlesDeRessource1Numero(AGroupe)) {
        const uint32_t composante = ABase.XiRelationRessources()->Get(relation).NumeroRessource2;
        TypeRessource r;
        // Skips a relation of the group with itself and one whose component is no longer found in
        // the base.
        if (composante == AGroupe || !ABase.XiRessource()->TryGet(composante, r))
            continue;
        TypeLigneComposante l;
        l.NumeroRessource = composante;
        if (r.Genre == TypeGenreRessource::Classe) {
            // The partition and TD texts stay empty, which places a promotion ahead of its own
            // parts: with equal promotion texts, an empty text sorts before "TD1".
            std::tie(l.ValeurTriPromo1, l.ValeurTriPromo2) = tri(composante);
        } else {
            // A part borrows its promotion's sort texts, so that it lands beside that promotion.
            std::tie(l.ValeurTriPromo1, l.ValeurTriPromo2) = tri(ABase.RequetesClasses()->NumeroMere(composante));
            TypePartition p;
            const uint32_t partition = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(composante);
            // Number 0 means no partition; the partition text then stays empty and the row is
            // kept.
            if (partition != 0 && ABase.XiPartition()->TryGet(partition, p))
                l.ValeurTriPartition = p.Nom;
            std::tie(l.ValeurTriTD1, l.ValeurTriTD2) = tri(composante);
        }
        lignes.push_back(std::move(l));
    }
    // The fields are compared in order, and the first difference decides.
    std::sort(lignes.begin(), lignes.end(), [](const TypeLigneComposante& A, const TypeLigneComposante& B) {
        for (const auto champ : {&TypeLigneComposante::ValeurTriPromo1, &TypeLigneComposante::ValeurTriPromo2,
                                 &TypeLigneComposante::ValeurTriPartition, &TypeLigneComposante::ValeurTriTD1,
                                 &TypeLigneComposante::ValeurTriTD2})
            if (const int c = CompareTextFr(A.*champ, B.*champ); c != 0)
                return c < 0;
        // The resource number settles full ties, since std::sort does not keep the order of equal
        // rows.
        return A.NumeroRessource < B.NumeroRessource;
    });
    return lignes;
}

} // namespace orv
