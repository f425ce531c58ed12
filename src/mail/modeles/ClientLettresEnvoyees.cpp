/*
 * Forwards the sent-letter operations to the services of the base passed in, choosing the wrapper
 * by the shape of the call: one that yields a number, one plain call, or one over an array. No
 * state is kept between calls. The lambdas capture the parameters by reference, so they are valid
 * only while the wrapper call runs.
 */
#include "mail/modeles/ClientLettresEnvoyees.h"

#include "data/acces/Enveloppes.h"
#include "services/messages/ServicesServeurMessages.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerLettreEnvoyee(TBaseXiOV& ABase, const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                           TypeGenreIndividuMessage AGenreDestinataire, const QString& ANomDestinataire,
                           uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const QString& ANomCible,
                           const QString& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                           double ADateEnvoi, const QString& ALibelleLettreType, uint32_t ANumeroLettreType)
{
    return enveloppes::Creer<IServiceLettreEnvoyeeOV>(ABase, [&](IServiceLettreEnvoyeeOV& s, uint32_t& n) {
            // The service writes the new number into n, its last argument; the wrapper turns that
            // into the value answered.
            s.Creer(ANomFichier, AStreamFichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire,
                    AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                    ALibelleLettreType, ANumeroLettreType, n);
        });
}

TStatut SupprimerLettreEnvoyee(TBaseXiOV& ABase, uint32_t ANumeroLettreEnvoyee)
{
    return enveloppes::Modifier<IServiceLettreEnvoyeeOV>(ABase,
        [&](IServiceLettreEnvoyeeOV& s) { s.Supprimer(ANumeroLettreEnvoyee); });
}

TStatut SupprimerLettresEnvoyees(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosLettresEnvoyees)
{
    // The same array goes to the wrapper, which handles the empty case, and through the capture to
    // the service. The option comes from the wrapper and is passed on as received.
    return enveloppes::Tableau<IServiceLettreEnvoyeeOV>(ABase,
        ANumerosLettresEnvoyees, [&](IServiceLettreEnvoyeeOV& s, TypeOptionOperationTableau AOption) {
            return s.SupprimerTableau(ANumerosLettresEnvoyees, AOption);
        });
}

TStatut RecupererStreamLettreEnvoyee(TBaseXiOV& ABase, uint32_t ANumeroLettreEnvoyee, Possede<TFluxSerialisable>& AStreamFichier)
{
    // The stream comes from the Serveur interface, not the OV one used above, and returns through
    // AStreamFichier, so test the status before using it.
    return enveloppes::Modifier<IServiceLettreEnvoyeeServeur>(ABase,
        [&](IServiceLettreEnvoyeeServeur& s) { s.RecupererStreamFichier(ANumeroLettreEnvoyee, AStreamFichier); });
}

} // namespace orv
