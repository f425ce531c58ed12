#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include "domain/ressources/CleRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "services/base/Messages.h"
#include "services/base/ValeursSaisies.h"

namespace orv {

uint32_t CreerRessourceSaisie(IMondeColonnesRessource& AMonde, TXiRessource_Base& ATable, TypeGenreRessource AGenre,
                              const TypeRessource& ASaisie, const QString& ATexteExistante,
                              const std::function<uint32_t(TStatut& AStatut)>& ACreer)
{
    TStatut statut;
    uint32_t numero = 0;
    // The name as the service keeps it (trimmed, pasted control characters blanked); only
    // teachers have a first name in their key.
    const QString nom = NomSaisi(ASaisie.Nom);
    const QString prenom = AGenre == TypeGenreRessource::Professeur ? NomSaisi(ASaisie.Prenom) : QString();
    if (nom.isEmpty())
        statut = TStatut::Echec(servicesbase::MsgNomObligatoire());
    else if (NumeroRessourceDeCle(ATable, AGenre, nom, prenom, ASaisie.Code) != 0)
        statut = TStatut::Echec(ATexteExistante);
    else
        numero = ACreer(statut);
    // Made but not made current: the row is there all the same, nothing to tell.
    if (numero == 0 && !statut) {
        AMonde.Bip();
        AMonde.Message(statut.Message(), Txt_(u"SupConstCreationModificationImpossible"));
    }
    return numero;
}

} // namespace orv
