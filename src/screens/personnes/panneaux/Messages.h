/*
 * Gives the address, e-mail and telephone panels their French wording, one inline function a text,
 * so that several sources can include it without duplicate definitions. Most are ready to show,
 * but the telephone masks are patterns and one message has a place to fill in.
 */
#pragma once
// The texts the person panels show.

#include <QString>

namespace orv::panneaux {

// Address panels.
inline QString MsgAdresse() { return QStringLiteral("Adresse"); }
inline QString MsgCodePostal() { return QStringLiteral("Code Postal"); }
inline QString MsgVille() { return QStringLiteral("Ville"); }
inline QString MsgProvince() { return QStringLiteral("Province"); }
inline QString MsgDepartement() { return QStringLiteral("Département"); }
inline QString MsgPays() { return QStringLiteral("Pays"); }
inline QString MsgTroisPoints() { return QStringLiteral("..."); }
inline QString MsgAucuneAdresse() { return QStringLiteral("Aucune adresse renseignée"); }
// The value of a town or département list with nothing chosen, and of a country or province list.
inline QString MsgAucune() { return QStringLiteral("Aucune"); }
inline QString MsgAucun() { return QStringLiteral("Aucun"); }

// E-mail panel.
inline QString MsgEnvoyerEMail() { return QStringLiteral("Envoyer un e-mail"); }
// The e-mail panel's test expects this exact wording as the first line of the address label's
// tooltip, with the edit hint below it.
inline QString MsgClicDroitEMail() { return QStringLiteral("Clic droit pour envoyer un e-mail"); }
inline QString MsgAucunLogicielMessagerie()
{
    // The caller has to replace %1 with the recipient's address through arg(), otherwise the user
    // would read the marker itself.
    return QStringLiteral("Aucun logiciel de messagerie n'est configuré sur ce poste : le message à %1 n'a pas pu "
                          "être préparé.");
}
inline QString MsgTitreEnvoiEMail() { return QStringLiteral("Envoi d'un e-mail"); }

// Telephone panels.
inline QString MsgMasqueTelephone() { return QStringLiteral("!99 99 99 99 99 99;0;-"); }
// The doubled backslash is C++ escaping: the mask itself holds a single one, just before the plus
// sign.
inline QString MsgMasqueIndicatif() { return QStringLiteral("!\\+999;0;-;"); }
inline QString MsgTelephones() { return QStringLiteral("Téléphones"); }
inline QString MsgSMS() { return QStringLiteral("SMS"); }
inline QString MsgAucunTelephone() { return QStringLiteral("Aucun téléphone renseigné"); }
inline QString MsgEnvoyerSMS() { return QStringLiteral("Envoyer un SMS"); }
inline QString MsgClicDroitSMS() { return QStringLiteral("Clic droit pour envoyer un SMS"); }
inline QString MsgFixeComplet() { return QStringLiteral("Téléphone fixe :"); }
inline QString MsgPortableComplet() { return QStringLiteral("Téléphone portable :"); }
inline QString MsgBureauComplet() { return QStringLiteral("Téléphone bureau :"); }
// The three short labels are padded with blanks to eight characters, as long as "Bureau :", so
// that their colons line up in a fixed-pitch font. A changed label should keep that length.
inline QString MsgFixe() { return QStringLiteral("Fixe   :"); }
inline QString MsgPortable() { return QStringLiteral("Port.  :"); }
inline QString MsgBureau() { return QStringLiteral("Bureau :"); }

} // namespace orv::panneaux
