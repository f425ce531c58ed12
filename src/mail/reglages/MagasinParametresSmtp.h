#pragma once
// The mail and Internet settings in the settings store, under the user's root: they belong to
// the user, never to the machine or a base.
//
//   TypeParametresSmtp p = LireParametresSmtp();     // the program's own, else an older version's
//   if (ParametresSmtpIncomplets(p)) ...             // the dialog completes them
//   if (TStatut s = EcrireParametresSmtp(p); !s) ...
//
// Layout: the key "Software\Sarvex\Parametres SMTP" holds "NomServeur", "PortIpServeur",
// "NomExpediteur", "AdresseExpediteur", "AdresseReponse", "ConserverUneCopie", "AdresseDesCopies",
// "TousEnCopieCachee", "AvecAuthentification", "Identifiant", "MotDePasseCrypte" (the password
// through the program's cipher), "TLSImplicite", "IgnorerStartTls", "TimeOut", and the proxy's
// "UtiliserProxy", "NomProxy", "PortIpProxy". Booleans are integers 0 and 1. The older version's
// key "Software\Sarvex\Internet" is read when the program has none of its own.
//
// The cipher only keeps the password unreadable at a glance: the file is the user's alone (mode
// 0600), and the password is never traced.
//
// Threads: any (the store serialises its own accesses); nothing is cached between calls.

#include "mail/reglages/ParametresSmtp.h"
#include "platform/rtl/Statut.h"

namespace orv {

// The key of the program's own settings.
QString CleParametresSmtp();
// The key of an older version's Internet settings.
QString CleParametresInternet();

// The settings to use, from the first source that has them: the program's own (a key whose
// reading fails, a required value missing or of the wrong type, or neither password value,
// counts as none), then the older version's; the defaults when neither has them. The other
// mail programs of Windows offer nothing here.
TypeParametresSmtp LireParametresSmtp();

// Stores the settings as the program's own. `Confirmes` is not written: the key stands for it.
TStatut EcrireParametresSmtp(const TypeParametresSmtp& AParametres);

// The proxy settings: the program's own key when it holds "UtiliserProxy", else the older
// version's; the defaults otherwise and on any failure.
TypeParametresProxy LireParametresProxy();

// Size of the enciphered password: 16 bytes up to 6 characters, else two bytes a character and
// four more.
uint32_t TailleMotDePasseCrypte(const QString& AMotDePasse);

} // namespace orv
