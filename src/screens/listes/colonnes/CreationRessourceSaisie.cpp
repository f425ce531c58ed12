/*
 * Checks the record typed for a new resource, has the caller's function make it, and announces a
 * failure. The work is split in two: an inner function settles the outcome and returns every
 * refusal as a plain status, and the public one does the beep and the alert.
 */
#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include "domain/ressources/CleRessource.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "services/base/Messages.h"
#include "services/base/ValeursSaisies.h"

namespace orv {

namespace {

TStatutOu<uint32_t> CreationDeLaSaisie(TXiRessource_Base& ATable, TypeGenreRessource AGenre,
                                       const TypeRessource& ASaisie, const QString& ATexteExistante,
                                       const std::function<TStatutOu<uint32_t>()>& ACreer)
{
    // The name as the service keeps it (trimmed, pasted control characters blanked); only
    // teachers have a first name in their key.
    const QString nom = NomSaisi(ASaisie.Nom);
    const QString prenom = AGenre == TypeGenreRessource::Professeur ? NomSaisi(ASaisie.Prenom) : QString();
    // Tested on the cleaned name, so a name of blanks, a tab and a line feed counts as empty too.
    if (nom.isEmpty())
        return TStatutOu<uint32_t>::Echec(servicesbase::MsgNomObligatoire());
    // Zero means that no resource of this kind holds the key; any other number stops here, before
    // ACreer runs.
    if (NumeroRessourceDeCle(ATable, AGenre, nom, prenom, ASaisie.Code) != 0)
        return TStatutOu<uint32_t>::Echec(ATexteExistante);
    return ACreer();
}

} // namespace

TStatutOu<uint32_t> CreerRessourceSaisie(IMondeColonnesRessource& AMonde, TXiRessource_Base& ATable,
                                         TypeGenreRessource AGenre, const TypeRessource& ASaisie,
                                         const QString& ATexteExistante,
                                         const std::function<TStatutOu<uint32_t>()>& ACreer)
{
    TStatutOu<uint32_t> cree = CreationDeLaSaisie(ATable, AGenre, ASaisie, ATexteExistante, ACreer);
    // All three refusals (empty name, key held, ACreer's own) meet here, so each is told once and
    // the caller need not tell it again.
    if (!cree) {
        AMonde.Bip();
        AMonde.Message(cree.Message(), Txt_(u"SupConstCreationModificationImpossible"));
    }
    return cree;
}

} // namespace orv
