/*
 * Carries the sent-SMS calls of the SMS jobs to the service taken from the base's proxy list.
 * Creation, status change and deletion each hand a lambda with the service call to an enveloppes
 * helper. Creation alone adds a step after the call, moving the cursor of the sent-SMS table to
 * the new record. Nothing is kept between calls: the base passed in is all the routines share.
 */
#include "mail/sms/ClientSMSEnvoyes.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesOV.h"
#include "data/xi/XiCourant.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSEnvoye.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

IPtr<IServiceSMSEnvoyeOV> DonnerServiceSMSEnvoye(const TBaseXiOV& ABase)
{
    return DonnerServiceOV<IServiceSMSEnvoyeOV>(ABase.ListeProxies());
}

TStatutOu<uint32_t> CreerSMSEnvoye(TBaseXiOV& ABase, const TypeSMSEnvoye& ASMS)
{
    TStatutOu<uint32_t> cree = enveloppes::Creer<IServiceSMSEnvoyeOV>(ABase, [&](IServiceSMSEnvoyeOV& S, uint32_t& n) {
        // The two kinds are held as integers in the record and turned back into the enumeration
        // for the service. The last argument, n, is the output that receives the new record's
        // number.
        S.Creer(ASMS.PNSMID, ASMS.DateEnvoi, EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMS._GenreCible), ASMS.NomCible,
                ASMS.NomClasseCible, ASMS.NumeroCible,
                EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMS._GenreDestinataire), ASMS.NomDestinataire,
                ASMS.TelDestinataire, ASMS.NumeroDestinataire, ASMS.LibelleSMSType, ASMS.NumeroSMSType, ASMS.Texte, n);
    });
    if (!cree)
        return cree;
    TXiSMSEnvoyeOV* table = ABase.XiSMSEnvoye();
    // A base without sent-SMS table leaves the cursor null, and the next test answers the same
    // failure as for a record the cursor cannot reach.
    TGestionCourant_* curseur = table ? table->GestionCourant() : nullptr;
    if (!curseur || !curseur->Acceder(cree.Valeur()))
        return TStatutOu<uint32_t>::Echec(acces::MsgCreeIntrouvable());
    return cree;
}

TStatut ModifierEtatSMSEnvoye(TBaseXiOV& ABase, uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                              double ACout)
{
    return enveloppes::Modifier<IServiceSMSEnvoyeOV>(
        ABase, [&](IServiceSMSEnvoyeOV& S) { S.ModifierEtat(ANumeroSMSEnvoye, ACodeStatut, AErreur, ACout); });
}

TStatut SupprimerSMSEnvoyes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    return enveloppes::Tableau<IServiceSMSEnvoyeOV>(ABase, ANumeros, [&](IServiceSMSEnvoyeOV& S, TypeOptionOperationTableau AOption) {
        return S.SupprimerTableau(ANumeros, AOption);
    });
}

} // namespace orv
