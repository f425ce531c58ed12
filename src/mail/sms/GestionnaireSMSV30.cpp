/*
 * Extends the base client for protocol 3.0: it adds attributes to the request's root and to each
 * SMS element, and gives the reply's REPONSE number back as the error code. Attributes are written
 * in the order they are added, so the order of calls here is the protocol's.
 */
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
    // The base call comes first: it makes the new root with the attributes of both versions, and
    // those below must follow them.
    TGestionnaireSMS::CreerEntete(AEntete);
    FRequete.AjouterAttribut(QStringLiteral("IDENTUTILISATEUR"), QString::number(AEntete.IdentUtilConnecte));
    FRequete.AjouterAttribut(QStringLiteral("NOMUTILISATEUR"), AEntete.NomUtilConnecte);
    FRequete.AjouterAttribut(QStringLiteral("CATEGORIESMSTYPE"), AEntete.NomCategorieSMSType);
    FRequete.AjouterAttribut(QStringLiteral("IPLOCALE"), AEntete.IpLocale);
    FRequete.AjouterAttribut(QStringLiteral("NOMSMSTYPE"), AEntete.LibelleSMSType);
}

void TGestionnaireSMSV30::CompleterSMSEnvoi(TElementRequeteSMS& ASMS, const TypeEnteteSMS& AEntete,
                                            const TypeSMS& AElement)
{
    ASMS.AjouterAttribut(QStringLiteral("CODEGENREDESTINATAIRE"), QString::number(AElement.GenreRessourceInt));
    ASMS.AjouterAttribut(QStringLiteral("GENREDESTINATAIRE"), AElement.GenreRessourceStr);
    // The recipient's and the person's names are not sent.
    ASMS.AjouterAttribut(QStringLiteral("NOMDESTINATAIRE"), QString());
    ASMS.AjouterAttribut(QStringLiteral("CLASSECIBLE"), QString());
    ASMS.AjouterAttribut(QStringLiteral("NOMCIBLE"), QString());
    // An SMS names its template only when it differs from the job's: with "Retard" for both
    // nothing is added, while "Absence" in a "Retard" job adds NOMMODELESMS.
    if (AElement.LibelleSMSType != AEntete.LibelleSMSType)
        ASMS.AjouterAttribut(QStringLiteral("NOMMODELESMS"), AElement.LibelleSMSType);
    if (AElement.NomCategorieSMSType != AEntete.NomCategorieSMSType)
        ASMS.AjouterAttribut(QStringLiteral("CATEGORIEMODELESMS"), AElement.NomCategorieSMSType);
}

bool TGestionnaireSMSV30::LaReponseEstOK(TErreurSMS& AErreur)
{
    int32_t reponse = -1;
    const bool ok = JugerReponse(AErreur, reponse);
    // Without a REPONSE element the code stays as JugerReponse left it; REPONSE 7 gives 7, and a
    // text that is no number gives -1.
    if (FDocumentActif && !Racine().firstChildElement(QStringLiteral("REPONSE")).isNull())
        AErreur.Code = reponse;
    return ok;
}

} // namespace orv
