/*
 * Turns calls on the parents' service and on the resources' service into statuses, through the
 * templates of Enveloppes.h: Creer when the operation hands back a number, Modifier when it
 * answers nothing, Tableau when it takes an array and answers a result. Each wrapper gives its
 * template the base and a lambda that makes the single service call with the wrapper's own
 * arguments. The adding of a subject to an array of resources goes one step further and puts its
 * own text before the reason of a failure.
 */
#include "data/acces/EnveloppesPersonnes.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/Messages.h"
#include "data/acces/ServicesPersonnes.h"

namespace orv {

using enveloppes::Modifier;
using enveloppes::Tableau;

TStatutOu<uint32_t> TEnveloppesResponsable::CreerSurModele(TBaseXi& ABase, TypeResponsable& AResponsable)
{
    return enveloppes::Creer<IServiceResponsable>(ABase,
        [&](IServiceResponsable& s, uint32_t& n) { s.CreerSurModele(AResponsable, n); });
}

TStatut TEnveloppesResponsable::Modifier(TBaseXi& ABase, uint32_t ANumeroResponsable, TypeResponsable& AResponsable)
{
    // The template has to be named with its namespace here: inside this class the plain name
    // Modifier finds this very member function first, which hides the using-declaration above.
    return enveloppes::Modifier<IServiceResponsable>(ABase,
        [&](IServiceResponsable& s) { s.Modifier(ANumeroResponsable, AResponsable); });
}

TStatut TEnveloppesResponsable::ModifierAutorisationEmailTableau(TBaseXi& ABase, const TTableau& AResponsables, bool AValeur)
{
    // The array goes in twice: to Tableau, which decides from it whether to call at all, and to
    // the service through the lambda. Tableau also supplies the option o.
    return Tableau<IServiceResponsable>(ABase, AResponsables, [&](IServiceResponsable& s, TypeOptionOperationTableau o) {
        return s.ModifierAutorisationEmailTableau(AResponsables, AValeur, o);
    });
}

TStatut TEnveloppesResponsable::ModifierAutorisationSMSTableau(TBaseXi& ABase, const TTableau& AResponsables, bool AValeur)
{
    return Tableau<IServiceResponsable>(ABase, AResponsables, [&](IServiceResponsable& s, TypeOptionOperationTableau o) {
        return s.ModifierAutorisationSMSTableau(AResponsables, AValeur, o);
    });
}

TStatut TEnveloppesResponsable::SupprimerTableau(TBaseXi& ABase, const TTableau& AResponsables)
{
    return Tableau<IServiceResponsable>(ABase, AResponsables, [&](IServiceResponsable& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(AResponsables, o);
    });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> TEnveloppesRessource::AjouterMatiere(TBaseXi& ABase, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                      uint8_t AGenreRessource)
{
    return AjouterMatiere(ABase, ANumeroRessource, ANumeroMatiere, AGenreRessource, 0);
}

TStatutOu<uint32_t> TEnveloppesRessource::AjouterMatiere(TBaseXi& ABase, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                      uint8_t AGenreRessource, uint32_t ANumeroMatierePerso)
{
    // The service takes the out number n before ANumeroMatierePerso. Both are uint32_t variables,
    // so swapping them would still compile.
    return enveloppes::Creer<IServiceRessource>(ABase, [&](IServiceRessource& s, uint32_t& n) {
        s.AjouterMatiere(ANumeroRessource, ANumeroMatiere, AGenreRessource, n, ANumeroMatierePerso);
    });
}

TStatut TEnveloppesRessource::AjouterMatiereAuTableau(TBaseXi& ABase, const TTableau& ARessources, uint32_t ANumeroMatiere,
                                                      uint8_t AGenreRessource, uint32_t ANumeroMatierePerso)
{
    const TStatut s = Tableau<IServiceRessource>(ABase, ARessources, [&](IServiceRessource& r, TypeOptionOperationTableau o) {
        return r.AjouterMatiereAuTableau(ARessources, ANumeroMatiere, AGenreRessource, ANumeroMatierePerso, o);
    });
    // Success leaves before any text is added, an empty ARessources included.
    if (s)
        return s;
    // The wrapper's own text first, the service's reason on its own line.
    return TStatut::Echec(acces::MsgEchecCreationRelationRessourceMatiere() + QLatin1Char('\n') + s.Message());
}

TStatut TEnveloppesRessource::EnleverMatieresAuTableau(TBaseXi& ABase, const TTableau& ARessources, const TTableau& AMatieres)
{
    // Only ARessources decides whether the service is called: an empty AMatieres with some
    // resources still reaches it.
    return Tableau<IServiceRessource>(ABase, ARessources, [&](IServiceRessource& s, TypeOptionOperationTableau o) {
        return s.EnleverMatieresAuTableau(ARessources, AMatieres, o);
    });
}

TStatut TEnveloppesRessource::ModifierMatierePersoDuTableau(TBaseXi& ABase, const TTableau& ARessources, uint32_t ANumeroMatiere,
                                                         uint32_t ANumeroMatierePerso, bool AUniquement)
{
    return Tableau<IServiceRessource>(ABase, ARessources, [&](IServiceRessource& s, TypeOptionOperationTableau o) {
        return s.ModifierMatierePersoDuTableau(ARessources, ANumeroMatiere, ANumeroMatierePerso, AUniquement, o);
    });
}

} // namespace orv
