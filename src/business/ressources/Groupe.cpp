/*
 * Finds the classes, TD parts and options that belong to a group by reading the resource relations
 * that start from it. ListeComposantesExDeGroupeEx does the search and filtering, and
 * ListeComposantesDeGroupeNumero checks the number, delegates to it and reduces the result to
 * plain numbers. Both return an empty list for anything that is not an existing group.
 */
#include "business/ressources/Groupe.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

TypeRessourceExDynArray TGroupe::ListeComposantesExDeGroupeEx(TBaseXiOV& ABase, const TypeRessourceEx& AGroupe)
{
    TypeRessourceExDynArray membres;
    if (AGroupe.Genre != TypeGenreRessourceEx::GroupeEx || AGroupe.Numero == 0)
        return membres;
    const TArticle<TypeRessource>* groupe = ABase.XiRessource()->GetArticle(AGroupe.Numero);
    // The genre carried by AGroupe is only what the caller claims; the stored article must also be
    // a group.
    if (!groupe || groupe->Contenu.Genre != TypeGenreRessource::Groupe)
        return membres;
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Groupe;
    masque.NumeroRessource1 = AGroupe.Numero;
    // Only the first two index fields, genre and number of the first resource, are matched, so
    // members of every genre come back.
    for (uint32_t n : relations->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2)) {
        const TypeRelationRessources& r = relations->GetArticle(n)->Contenu;
        const TypeGenreRessource g = r.GenreRessource2;
        // This also drops the group's row to itself, whose second genre is Groupe.
        if (g != TypeGenreRessource::Classe && g != TypeGenreRessource::TD && g != TypeGenreRessource::Option)
            continue;
        if (ABase.XiRessource()->Existe(r.NumeroRessource2))
            membres.push_back(ABase.XiRessource()->GetRessourceEx(r.NumeroRessource2));
    }
    // Sorting comes first because std::unique only removes neighbours that are equal.
    std::sort(membres.begin(), membres.end(), TypeRessourceEx::Inferieur);
    membres.erase(std::unique(membres.begin(), membres.end()), membres.end());
    return membres;
}

std::vector<uint32_t> TGroupe::ListeComposantesDeGroupeNumero(TBaseXiOV& ABase, uint32_t ANumeroGroupe)
{
    std::vector<uint32_t> numeros;
    if (!ABase.XiRessource()->Existe(ANumeroGroupe))
        return numeros;
    const TypeRessourceEx groupe = ABase.XiRessource()->GetRessourceEx(ANumeroGroupe);
    if (groupe.Genre != TypeGenreRessourceEx::GroupeEx)
        return numeros;
    for (const TypeRessourceEx& m : ListeComposantesExDeGroupeEx(ABase, groupe))
        numeros.push_back(m.Numero);
    // The members arrive by genre, then number; sorting again gives a purely numeric order. If
    // class 9 comes before TD 4, the list 9, 4 becomes 4, 9.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

} // namespace orv
