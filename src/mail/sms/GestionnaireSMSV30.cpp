#include "mail/sms/GestionnaireSMSV30.h"

#include <QDomElement>

namespace orv {

TGestionnaireSMSV30::TGestionnaireSMSV30(bool AModeTest, const IBrouilleurSMS* ABrouilleur, TLimitesSMS ALimites)
    : TGestionnaireSMS(AModeTest, ABrouilleur, ALimites)
{
    TGestionnaireSMSV30::Initialiser();
}

void TGestionnaireSMSV30::Initialiser()
{
    TGestionnaireSMS::Initialiser();
    FVersionQSMS = QStringLiteral("3.0");
    FRequeteEtatsSMS = QStringLiteral("/index");
}

void TGestionnaireSMSV30::CreerEntete(const TypeEnteteSMS& AEntete)
{
    TGestionnaireSMS::CreerEntete(AEntete);
    QDomElement racine = Racine();
    racine.setAttribute(QStringLiteral("IDENTUTILISATEUR"), QString::number(AEntete.IdentUtilConnecte));
    racine.setAttribute(QStringLiteral("NOMUTILISATEUR"), AEntete.NomUtilConnecte);
    racine.setAttribute(QStringLiteral("CATEGORIESMSTYPE"), AEntete.NomCategorieSMSType);
    racine.setAttribute(QStringLiteral("IPLOCALE"), AEntete.IpLocale);
    racine.setAttribute(QStringLiteral("NOMSMSTYPE"), AEntete.LibelleSMSType);
}

void TGestionnaireSMSV30::CompleterSMSEnvoi(QDomElement& ASMS, const TypeEnteteSMS& AEntete, const TypeSMS& AElement)
{
    ASMS.setAttribute(QStringLiteral("CODEGENREDESTINATAIRE"), QString::number(AElement.GenreRessourceInt));
    ASMS.setAttribute(QStringLiteral("GENREDESTINATAIRE"), AElement.GenreRessourceStr);
    // The recipient's and the person's names are not sent.
    ASMS.setAttribute(QStringLiteral("NOMDESTINATAIRE"), QString());
    ASMS.setAttribute(QStringLiteral("CLASSECIBLE"), QString());
    ASMS.setAttribute(QStringLiteral("NOMCIBLE"), QString());
    if (AElement.LibelleSMSType != AEntete.LibelleSMSType)
        ASMS.setAttribute(QStringLiteral("NOMMODELESMS"), AElement.LibelleSMSType);
    if (AElement.NomCategorieSMSType != AEntete.NomCategorieSMSType)
        ASMS.setAttribute(QStringLiteral("CATEGORIEMODELESMS"), AElement.NomCategorieSMSType);
}

bool TGestionnaireSMSV30::LaReponseEstOK(TErreurSMS& AErreur)
{
    int32_t reponse = -1;
    const bool ok = JugerReponse(AErreur, reponse);
    if (FDocumentActif && !Racine().firstChildElement(QStringLiteral("REPONSE")).isNull())
        AErreur.Code = reponse;
    return ok;
}

} // namespace orv
