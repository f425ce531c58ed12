/*
 * Finds a resource by its four-part key: a blank record receives the key, and the index on those
 * same four fields is searched with it.
 */
#include "domain/ressources/CleRessource.h"

#include "domain/ressources/Ressource.h"

namespace orv {

uint32_t NumeroRessourceDeCle(TXiRessource_Base& ATable, TypeGenreRessource AGenre, const QString& ANom,
                              const QString& APrenom, const QString& ACode)
{
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    masque.Code = ACode;
    return ATable.FIndexParGenreEtNomEtPrenomEtCode->TrouverNumero(masque, 4);
}

} // namespace orv
