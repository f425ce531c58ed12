#include "screens/personnes/identite/TextesIdentite.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <QFontMetrics>

namespace orv::identite {

QString MsgIdentite() { return TxtOuDefaut(u"EcrAffInfosIdentiteTitre", QStringLiteral("Identité")); }
QString MsgIdentiteDe() { return TxtOuDefaut(u"EcrAffInfosEleveIdentIdentiteDe", QStringLiteral("Identité")); }
QString MsgAucunEnseignantSelectionne()
{
    return TxtOuDefaut(u"EcrAffInfosProfIdentAucuneSelection",
                       QStringLiteral("Sélectionnez un enseignant pour afficher sa fiche enseignant"));
}
QString MsgEnseignantsSelectionnes()
{
    return TxtOuDefaut(u"EcrAffInfosProfIdentEnseignantsSelectionnes", QStringLiteral("enseignants sélectionnés"));
}
QString MsgNeLe() { return TxtOuDefaut(u"EcrAffInfosProfIdentNeLe", QStringLiteral("Né(e) le")); }
QString MsgAcceptentSMS() { return TxtOuDefaut(u"EcrAffInfosIdentiteAcceptentSMS", QStringLiteral("Acceptent les SMS")); }
QString MsgSMSImpossible()
{
    return TxtOuDefaut(u"EcrAffInfosIdentiteSMSImpossible",
                       QStringLiteral("Envoi de SMS impossible, aucun numéro de téléphone portable saisi"));
}
QString MsgSMSAutorise() { return TxtOuDefaut(u"EcrAffInfosIdentiteSMSAutorise", QStringLiteral("Envoi de SMS autorisé")); }
QString MsgSMSInterdit() { return TxtOuDefaut(u"EcrAffInfosIdentiteSMSInterdit", QStringLiteral("Envoi de SMS interdit")); }
QString MsgMailImpossible()
{
    return TxtOuDefaut(u"EcrAffInfosProfIdentMailImpossible",
                       QStringLiteral("Envoi de courriers électroniques de la part des étudiants impossible, aucune "
                                      "adresse e-mail saisie"));
}
QString MsgMailAutorise()
{
    return TxtOuDefaut(u"EcrAffInfosProfIdentMailAutorise",
                       QStringLiteral("Envoi de courriers électroniques de la part des étudiants autorisé"));
}
QString MsgMailInterdit()
{
    return TxtOuDefaut(u"EcrAffInfosProfIdentMailInterdit",
                       QStringLiteral("Envoi de courriers électroniques de la part des étudiants interdit"));
}
QString MsgEnvoyerCourrier() { return TxtOuDefaut(u"EcrAffInfosIdentiteEnvoyerCourrier", QStringLiteral("Envoyer un courrier")); }
QString MsgEnvoyerSMS() { return TxtOuDefaut(u"EcrAffInfosIdentiteEnvoyerSMS", QStringLiteral("Envoyer un SMS")); }
QString MsgEnvoyerEMail() { return TxtOuDefaut(u"EcrAffInfosIdentiteEnvoyerEMail", QStringLiteral("Envoyer un e-mail")); }
QString MsgModificationImpossible()
{
    return TxtOuDefaut(u"SupEditeModificationImpossible", QStringLiteral("Modification impossible"));
}
QString MsgModificationPartielle()
{
    return TxtOuDefaut(u"SupRessourceModificationPartielle", QStringLiteral("Modification partielle"));
}

QString MsgEtudiantsSelectionnes()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentEtudiantsSelectionnes", QStringLiteral("étudiants sélectionnés"));
}
QString MsgCourrierAutorise()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentCourrierAutorise", QStringLiteral("Envoi de courrier autorisé"));
}
QString MsgCourrierInterdit()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentCourrierInterdit", QStringLiteral("Envoi de courrier interdit"));
}

QString TexteCoupe(const QString& ATexte, const QFontMetrics& AMetriques, int ALargeur)
{
    if (AMetriques.horizontalAdvance(ATexte) <= ALargeur)
        return ATexte;
    QString texte = ATexte;
    while (!texte.isEmpty() && AMetriques.horizontalAdvance(texte) > ALargeur)
        texte.chop(1);
    texte.chop(1);
    return texte + QStringLiteral("...");
}

} // namespace orv::identite
