/*
 * Searches resources by filling a record with the wanted key and telling the index how many key
 * fields to compare. ChercherRessource tries the full key, then may fall back on RessourcesDeNom
 * to accept a name alone.
 */
#include "exchange/ov/recherche/internal/RechercheRessources.h"

#include "domain/ressources/Ressource.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "timetable/base/BaseXiOV.h"

namespace orv::recherche {

std::vector<uint32_t> RessourcesDeNom(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                      const QString& ACode, int32_t ANiveau)
{
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ANom;
    masque.Code = ACode;
    return ABase.XiRessource()->FIndexParGenreNomEtCode->TrouverNumeros(masque, ANiveau);
}

uint32_t ChercherRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom, const QString& ACode)
{
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ANom;
    masque.Code = ACode;
    if (const uint32_t numero = ABase.XiRessource()->FIndexParGenreNomEtCode->TrouverNumero(masque, 3); numero != 0)
        return numero;
    // A given code that matches nothing ends the search, since the name alone could answer a
    // resource of another code.
    if (!ACode.isEmpty())
        return 0;
    // Without a code, one "101" of code A is answered, but two of codes A and B give 0, as nothing
    // tells them apart.
    const std::vector<uint32_t> deCeNom = RessourcesDeNom(ABase, AGenre, ANom, QString(), 2);
    return deCeNom.size() == 1 ? deCeNom.front() : 0;
}

void MarquerRessourceCreee(const TContexteRechercheImport& AContexte, uint32_t ANumero)
{
    if (AContexte.Extraction != nullptr)
        AContexte.Extraction->MarquerRessourceExtraite(ANumero);
}

} // namespace orv::recherche
