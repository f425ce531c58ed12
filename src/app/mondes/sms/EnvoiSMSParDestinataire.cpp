#include "app/mondes/sms/EnvoiSMSParDestinataire.h"

#include "mail/sms/TypesSMS.h"

#include <utility>
#include <vector>

namespace orv {

TResultatEnvoiSMS EnvoyerSMSParDestinataire(TContexteEnvoiSMS AContexte, const TDemandeEnvoiSMS& ADemande)
{
    TEnvoiSMS_OV job(std::move(AContexte), ADemande.Texte);
    // Each recipient's place in the job's table (0: no SMS was merged for him).
    std::vector<int32_t> positions;
    positions.reserve(ADemande.Destinataires.size());
    for (TDestinataire* d : ADemande.Destinataires)
        positions.push_back(job.PubliposterDestinataire(d, ADemande.ModelesPropres) ? job.NbSMS() : 0);
    TResultatEnvoiSMS r;
    r.Succes = job.EnvoyerLesSMS(ADemande.Categorie, ADemande.Libelle);
    r.NombreEnvoyes = job.NombreSMSCorrectementEnvoyes();
    // After the sending, the SMS the gateway took say "handed over", even when a later post
    // failed; the others never left.
    r.Acceptes.reserve(positions.size());
    for (const int32_t p : positions)
        r.Acceptes.push_back(p > 0 && job.TabSMS()[p].CodeStatut == KStatutSMSTransmis);
    return r;
}

} // namespace orv
