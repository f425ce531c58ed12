#pragma once
// What the program's SMS jobs are handed (TContexteEnvoiSMS): the open base, the installation's
// customer number kept among the session values, the connected user's ident and the name of his
// record in the base's users table, whether he administers the current server profile, and the
// gateway's alerts in a warning box.
//
//   TEnvoiSMS_OV job(ContexteEnvoiSMSProgramme(base), texte);
//
// Threads: the user-interface thread only.

#include "mail/sms/EnvoiSMSOV.h"

#include <QString>

namespace orv {

class TBaseXiOV;

// The installation's customer number with the maker (empty when none is kept).
QString NumeroClientSMS();

// ABase outlives the job the context is handed to.
TContexteEnvoiSMS ContexteEnvoiSMSProgramme(TBaseXiOV& ABase);

} // namespace orv
