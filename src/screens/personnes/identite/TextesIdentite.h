#pragma once
// The texts of the identity views and dialogs (the keys are in the program's strings table; the
// French text stands in when no language module answers) and the cutting of a long name.

#include <QString>

class QFontMetrics;

namespace orv::identite {

QString MsgIdentite();
// Title suffix after a person's name ("Identité").
QString MsgIdentiteDe();
QString MsgAucunEnseignantSelectionne();
QString MsgEnseignantsSelectionnes();
QString MsgNeLe();
QString MsgAcceptentSMS();
QString MsgSMSImpossible();
QString MsgSMSAutorise();
QString MsgSMSInterdit();
QString MsgMailImpossible();
QString MsgMailAutorise();
QString MsgMailInterdit();
QString MsgEnvoyerCourrier();
QString MsgEnvoyerSMS();
QString MsgEnvoyerEMail();
QString MsgModificationPartielle();
// The title of a refused change.
QString MsgModificationImpossible();
QString MsgEtudiantsSelectionnes();
QString MsgCourrierAutorise();
QString MsgCourrierInterdit();

// The text when it fits in ALargeur pixels; else cut until it fits, one more character taken
// off, and "..." appended.
QString TexteCoupe(const QString& ATexte, const QFontMetrics& AMetriques, int ALargeur);

} // namespace orv::identite
