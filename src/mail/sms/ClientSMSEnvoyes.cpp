#include "mail/sms/ClientSMSEnvoyes.h"

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "data/xi/XiCourant.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSEnvoye.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

IPtr<IServiceSMSEnvoyeOV> DonnerServiceSMSEnvoye(const TBaseXiOV& ABase)
{
    return DonnerServiceOV<IServiceSMSEnvoyeOV>(ABase.ListeProxies());
}

bool CreerSMSEnvoye(TBaseXiOV& ABase, const TypeSMSEnvoye& ASMS, uint32_t& ANumeroCree)
{
    ANumeroCree = 0;
    try {
        uint32_t n = 0;
        DonnerServiceSMSEnvoye(ABase)->Creer(
            ASMS.PNSMID, ASMS.DateEnvoi, EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMS._GenreCible), ASMS.NomCible,
            ASMS.NomClasseCible, ASMS.NumeroCible, EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMS._GenreDestinataire),
            ASMS.NomDestinataire, ASMS.TelDestinataire, ASMS.NumeroDestinataire, ASMS.LibelleSMSType, ASMS.NumeroSMSType,
            ASMS.Texte, n);
        TXiSMSEnvoyeOV* table = ABase.XiSMSEnvoye();
        TGestionCourant_* curseur = table ? table->GestionCourant() : nullptr;
        if (!curseur || !curseur->Acceder(n))
            return false;
        ANumeroCree = n;
        return true;
    } catch (...) {
        return false;
    }
}

bool ModifierEtatSMSEnvoye(TBaseXiOV& ABase, uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                           double ACout)
{
    try {
        DonnerServiceSMSEnvoye(ABase)->ModifierEtat(ANumeroSMSEnvoye, ACodeStatut, AErreur, ACout);
        return true;
    } catch (...) {
        return false;
    }
}

bool SupprimerSMSEnvoyes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    if (ANumeros.empty())
        return true;
    try {
        const IPtr<IResultat> r = DonnerServiceSMSEnvoye(ABase)->SupprimerTableau(
            ANumeros, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return !r || !r->GetEstUneErreur();
    } catch (...) {
        return false;
    }
}

} // namespace orv
