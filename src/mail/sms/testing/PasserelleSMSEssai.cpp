/*
 * Plays the SMS gateway for tests: a posted body is unscrambled and parsed, handed to the test's
 * function, and the text that returns is scrambled into the reply. A raw body, once set, takes the
 * place of that whole path. FVerrou guards the choice between the two.
 */
#include "mail/sms/testing/PasserelleSMSEssai.h"

#include "mail/sms/BrouilleurSMS.h"

#include <QDomElement>

#include <utility>

namespace orv::test {

QDomDocument LireRequeteSMS(const QByteArray& ACorps)
{
    QDomDocument d;
    if (ACorps.startsWith("xml="))
        (void)d.setContent(BrouilleurSMSProgramme().Debrouiller(ACorps.mid(4)));
    return d;
}

QByteArray RepondreSMS(const QString& AXml)
{
    // Latin-1 bytes, to agree with the encoding that ReponseSMSSimple declares.
    return "xml=" + BrouilleurSMSProgramme().Brouiller(AXml.toLatin1());
}

QString ReponseSMSSimple(const QString& AVersion, const QString& AReponse, const QString& AMessage, const QString& ASMS)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><QSMS VERSION=\"%1\"><REPONSE>%2</REPONSE>"
                          "<MESSAGE>%3</MESSAGE>%4</QSMS>")
        .arg(AVersion, AReponse, AMessage, ASMS);
}

int32_t NombreElementsSMS(const QDomElement& AParent)
{
    int32_t n = 0;
    for (QDomElement e = AParent.firstChildElement(QStringLiteral("SMS")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SMS")))
        ++n;
    return n;
}

TPasserelleSMSEssai::TPasserelleSMSEssai(TReponse AReponse)
    : FReponse(std::move(AReponse)), FServeur([this](const TRequeteHttpEssai& R) {
          // Held while the test's function runs, so that function must not call DefinirBrut: it
          // would wait for itself.
          std::lock_guard<std::mutex> l(FVerrou);
          // Null, not empty: an empty but non-null array is answered as an empty body.
          if (!FBrut.isNull())
              return TReponseHttpEssai{200, FBrut};
          return TReponseHttpEssai{200, RepondreSMS(FReponse(LireRequeteSMS(R.Corps)))};
      })
{
}

void TPasserelleSMSEssai::DefinirBrut(const QByteArray& A)
{
    std::lock_guard<std::mutex> l(FVerrou);
    FBrut = A;
}

} // namespace orv::test
