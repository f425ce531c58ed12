#pragma once
// EnvoyerSMSParDestinataire: one sending of the SMS dialog through the program's SMS job, with,
// for each recipient of the request, whether the gateway accepted his SMS. A post that fails
// after others were accepted leaves those SMS sent (the job keeps their records), so the answer
// names them one by one rather than only the sending's overall outcome.
//
//   const TResultatEnvoiSMS r = EnvoyerSMSParDestinataire(ContexteEnvoiSMSProgramme(base), demande);
//   ... r.Acceptes[i] for demande.Destinataires[i] ...
//
// Threads: the user-interface thread (the job's posts block it).

#include "mail/sms/EnvoiSMSOV.h"
#include "screens/messagerie/sms/MondeSMS.h"

namespace orv {

TResultatEnvoiSMS EnvoyerSMSParDestinataire(TContexteEnvoiSMS AContexte, const TDemandeEnvoiSMS& ADemande);

} // namespace orv
