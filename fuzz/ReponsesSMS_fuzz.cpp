// Fuzz harness over the SMS gateway's replies. The input is
//   byte 0      bit 0: the 3.0 protocol (else 2.0); bit 1: the bytes are the answer as posted
//               back, unscrambled garbage included (else they are the reply's XML, scrambled
//               here and prefixed with "xml=" as the gateway sends it);
//   bytes 1..   the reply.
// The answer is read as the client reads it after a post, then judged, and its SMS read into a
// table already holding some, as a status request (at most 50) and as the request of every SMS
// of a period (up to the table's end). An answer without the prefix raises the client's format
// exception, the one refusal. A crash, a sanitizer report, another exception, a run that does not
// end, an SMS written outside the table or beyond what was asked, or an SMS neither read nor
// counted as ignored is a fault.

#include "mail/sms/BrouilleurSMS.h"
#include "mail/sms/GestionnaireSMSV20.h"
#include "mail/sms/GestionnaireSMSV30.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomElement>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

template<typename TGestionnaire>
class TGestionnaireSMSFuzz : public TGestionnaire
{
public:
    TGestionnaireSMSFuzz() : TGestionnaire(true) {}
    using TGestionnaire::LireSMSReponse;
    using TGestionnaire::Racine;
};

int32_t NombreSMSReponseFuzz(const QDomElement& ARacine)
{
    int32_t n = 0;
    for (QDomElement e = ARacine.firstChildElement(QStringLiteral("SMS")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SMS")))
        ++n;
    return n;
}

template<typename TGestionnaire>
void LireReponseSMSFuzz(const QByteArray& AReponse)
{
    TGestionnaireSMSFuzz<TGestionnaire> g;
    try {
        g.LireReponse(AReponse);
    } catch (const EMauvaisFormat&) {
        return;
    }
    TErreurSMS erreur;
    (void)g.LaReponseEstOK(erreur);
    const int32_t presents = g.DocumentActif() ? NombreSMSReponseFuzz(g.Racine()) : 0;
    static TypeTabSMS tab;
    struct TLecture
    {
        int32_t Deja;
        int32_t Maximum;
    };
    for (const TLecture l : {TLecture{0, 50}, TLecture{TypeTabSMS::Capacite - 3, TypeTabSMS::Capacite}}) {
        int32_t lus = l.Deja;
        int32_t ignores = 0;
        g.LireSMSReponse(tab, lus, l.Maximum, ignores);
        const int32_t ici = lus - l.Deja;
        if (lus > TypeTabSMS::Capacite || ici > l.Maximum || ici < 0 || ici + ignores != presents)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_reponses_sms";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const QByteArray octets(reinterpret_cast<const char*>(AData + 1), qsizetype(ATaille - 1));
    const QByteArray reponse =
        (AData[0] & 2) != 0 ? octets : QByteArrayLiteral("xml=") + BrouilleurSMSProgramme().Brouiller(octets);
    if ((AData[0] & 1) != 0)
        LireReponseSMSFuzz<TGestionnaireSMSV30>(reponse);
    else
        LireReponseSMSFuzz<TGestionnaireSMSV20>(reponse);
    return 0;
}
