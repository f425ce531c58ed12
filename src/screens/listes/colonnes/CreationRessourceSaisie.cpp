#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include "domain/ressources/CleRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"

namespace orv {

uint32_t CreerRessourceSaisie(IMondeColonnesRessource& AMonde, TXiRessource_Base& ATable, TypeGenreRessource AGenre,
                              const TypeRessource& ASaisie, const QString& ATexteExistante,
                              const std::function<uint32_t(TStatut& AStatut)>& ACreer)
{
    TStatut statut;
    uint32_t numero = 0;
    // Only teachers have a first name in their key.
    const QString prenom = AGenre == TypeGenreRessource::Professeur ? ASaisie.Prenom : QString();
    if (NumeroRessourceDeCle(ATable, AGenre, ASaisie.Nom, prenom, ASaisie.Code) != 0)
        statut = TStatut::Echec(ATexteExistante);
    else
        numero = ACreer(statut);
    // Made but not made current: the row is there all the same, nothing to tell.
    if (numero == 0 && !statut) {
        AMonde.Bip();
        AMonde.Alerter(statut.Message(), Txt_(u"SupConstCreationModificationImpossible"));
    }
    return numero;
}

} // namespace orv
