// The text of an HTML mail as the SMTP client sends it: a page, a subject of 200 accented words
// and one attached file of 1 MB or 10 MB, the attachment encoded (base64 in lines of 76) and the
// whole message written (headers folded and encoded, parts joined), set against Qt's
// QByteArray::toBase64 on the same bytes, the floor of what carrying them as seven-bit text costs.
//
// MB/s are megabytes of the attachment per second. Printed at the end: the mail's time over
// toBase64's for each size, and the growth of the mail's time from 1 MB to 10 MB, which should
// stay within x11 (the work is linear in the attachment).
//
// Measured in Release (GCC -O2) on 15 shared cores under a load of about 9 to 14 (rough figures):
//   mail 1 MB       5.1 ms  (195 MB/s)     toBase64 1.0 ms  (1,000 MB/s)    x4.7 in time
//   mail 10 MB     36 ms    (276 MB/s)     toBase64 10.2 ms (980 MB/s)      x3.2 in time
//   growth 1 MB -> 10 MB: x6.9
// Most of the mail's time beyond the encoding is the kernel giving fresh pages to the large texts
// (the allocator hands them back between two mails), which weighs more at 1 MB; the base64 is
// written straight into the text (one pass, one allocation), where toBase64, a copy with line
// ends and a conversion to text cost twice as much before.

#include "mail/mime/CourrierHtml.h"
#include "mail/reglages/ParametresSmtp.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>

#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace orv;

namespace {

constexpr int64_t KMo = 1024 * 1024;

std::map<int64_t, double> GCourrier; // seconds per iteration, by size in MB
std::map<int64_t, double> GBase64;

// Bytes that do not compress, as a PDF or a picture would be.
QByteArray Octets(int64_t ATaille)
{
    QByteArray r(qsizetype(ATaille), Qt::Uninitialized);
    uint32_t x = 2463534242u;
    for (char& c : r) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xFF);
    }
    return r;
}

QString Sujet()
{
    static const char* const mots[] = {"Réunion", "élèves", "été", "Noël", "première", "créneau", "déjà", "à"};
    QString s;
    for (int i = 0; i < 200; ++i)
        s += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(mots[i % 8]);
    return s;
}

TypeParametresSmtp Parametres()
{
    TypeParametresSmtp p;
    p.NomExpediteur = QStringLiteral("Vie scolaire du lycée");
    p.AdresseExpediteur = QStringLiteral("vie.scolaire@lycee.fr");
    return p;
}

void BM_TexteCourrier(benchmark::State& AState)
{
    const int64_t taille = AState.range(0) * KMo;
    QByteArray octets = Octets(taille);
    const QString sujet = Sujet();
    const TypeParametresSmtp parametres = Parametres();
    QElapsedTimer chrono;
    double secondes = 0;
    qsizetype longueur = 0;
    for (auto _ : AState) {
        chrono.start();
        TCourrierHtml c(QStringLiteral("Separateur-bench"));
        c.SetTitre(sujet);
        c.SetDateRfc822(QStringLiteral("Tue, 04 Jun 2024 14:05:09 +0200"));
        c.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail("Hélène", "Durand", "h.durand@lycee.fr"),
                              TCourrierHtml::TypeDestinataire::Direct);
        c.SetContenuHtml(TCourrierHtml::DebutHTML(sujet) + QStringLiteral("<p>Veuillez trouver ci-joint l'emploi du temps.</p>")
                         + TCourrierHtml::FinHTML());
        QBuffer flux(&octets);
        flux.open(QIODevice::ReadOnly);
        c.AjouterPieceJointe(&flux, QStringLiteral("Emploi du temps.pdf"));
        const QString texte = c.EntetesEtContenu(parametres).Valeur();
        longueur = texte.size();
        benchmark::DoNotOptimize(texte.constData());
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    if (longueur < taille * 4 / 3)
        AState.SkipWithError("texte incomplet");
    AState.SetBytesProcessed(taille * AState.iterations());
    if (AState.iterations() > 0)
        GCourrier[AState.range(0)] = secondes / double(AState.iterations());
}

void BM_ToBase64(benchmark::State& AState)
{
    const int64_t taille = AState.range(0) * KMo;
    const QByteArray octets = Octets(taille);
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        const QByteArray b64 = octets.toBase64();
        benchmark::DoNotOptimize(b64.constData());
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    AState.SetBytesProcessed(taille * AState.iterations());
    if (AState.iterations() > 0)
        GBase64[AState.range(0)] = secondes / double(AState.iterations());
}

} // namespace

BENCHMARK(BM_TexteCourrier)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ToBase64)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    const int r = bench::ExecuterBancs(argc, argv);
    for (const int64_t mo : {int64_t(1), int64_t(10)})
        if (GCourrier.count(mo) && GBase64.count(mo))
            std::printf("mail of %lld MB / toBase64: x%.1f in time\n", static_cast<long long>(mo),
                        GCourrier[mo] / GBase64[mo]);
    if (GCourrier.count(1) && GCourrier.count(10))
        std::printf("mail 1 MB -> 10 MB: x%.1f in time (at most x11)\n", GCourrier[10] / GCourrier[1]);
    return r;
}
