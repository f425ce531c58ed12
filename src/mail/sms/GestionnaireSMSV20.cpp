/*
 * Adapts the base client to protocol 2.0: the constructor sets the paths and version text, and a
 * reply whose root carries another version is refused before its REPONSE is judged.
 */
#include "mail/sms/GestionnaireSMSV20.h"

#include "mail/sms/Messages.h"

#include <QDomElement>

namespace orv {

TGestionnaireSMSV20::TGestionnaireSMSV20(bool AModeTest, const IBrouilleurSMS* ABrouilleur, TLimitesSMS ALimites)
    : TGestionnaireSMS(AModeTest, ABrouilleur, ALimites)
{
    // Qualified because virtual dispatch during construction stops at this class.
    TGestionnaireSMSV20::Initialiser();
}

void TGestionnaireSMSV20::Initialiser()
{
    TGestionnaireSMS::Initialiser();
    FVersionQSMS = QStringLiteral("2.0");
}

bool TGestionnaireSMSV20::LaReponseEstOK(TErreurSMS& AErreur)
{
    if (FDocumentActif && !Racine().isNull() && Racine().attribute(QStringLiteral("VERSION")) != FVersionQSMS) {
        AErreur.Texte = sms::MsgIncidentServeur() + QStringLiteral("\r\n") + sms::MsgContacterAssistance();
        return false;
    }
    int32_t reponse = -1;
    return JugerReponse(AErreur, reponse);
}

} // namespace orv
