#include "mail/modeles/ClientLettresEnvoyees.h"

#include "data/acces/Enveloppes.h"
#include "services/messages/ServicesServeurMessages.h"
#include "services/ressources/ServicesVoisins.h"

namespace orv {

TStatut CreerLettreEnvoyee(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                           TypeGenreIndividuMessage AGenreDestinataire, const QString& ANomDestinataire,
                           uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const QString& ANomCible,
                           const QString& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                           double ADateEnvoi, const QString& ALibelleLettreType, uint32_t ANumeroLettreType,
                           uint32_t& ANumeroCree)
{
    return enveloppes::Creer<IServiceLettreEnvoyeeOV>(
        QStringLiteral("TXiLettreEnvoyee"), ANumeroCree, [&](IServiceLettreEnvoyeeOV& s, uint32_t& n) {
            s.Creer(ANomFichier, AStreamFichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire,
                    AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                    ALibelleLettreType, ANumeroLettreType, n);
        });
}

TStatut SupprimerLettreEnvoyee(uint32_t ANumeroLettreEnvoyee)
{
    return enveloppes::Modifier<IServiceLettreEnvoyeeOV>(
        [&](IServiceLettreEnvoyeeOV& s) { s.Supprimer(ANumeroLettreEnvoyee); });
}

TStatut SupprimerLettresEnvoyees(const std::vector<uint32_t>& ANumerosLettresEnvoyees)
{
    return enveloppes::Tableau<IServiceLettreEnvoyeeOV>(
        ANumerosLettresEnvoyees, [&](IServiceLettreEnvoyeeOV& s, TypeOptionOperationTableau AOption) {
            return s.SupprimerTableau(ANumerosLettresEnvoyees, AOption);
        });
}

TStatut RecupererStreamLettreEnvoyee(uint32_t ANumeroLettreEnvoyee, Possede<TFluxSerialisable>& AStreamFichier)
{
    return enveloppes::Modifier<IServiceLettreEnvoyeeServeur>(
        [&](IServiceLettreEnvoyeeServeur& s) { s.RecupererStreamFichier(ANumeroLettreEnvoyee, AStreamFichier); });
}

} // namespace orv
