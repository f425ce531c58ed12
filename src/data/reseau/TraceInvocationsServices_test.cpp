// The invocation trace of a service list: every service of the list, whatever the order it was
// registered in, in GUID order with its proxy's class; a file written whole, and a file that
// cannot be written answered false.

#include "data/reseau/TraceInvocationsServices.h"

#include "core/serialisation/Stream.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/testing/PetitDisqueEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const TGUID KGuidTraceA = TGUID::Parse("{0A000000-0000-4000-8000-00000000000A}");
const TGUID KGuidTraceB = TGUID::Parse("{0B000000-0000-4000-8000-00000000000B}");

void DefinirProxyTrace(TListeProxiesServicesInvocables& AListe, const TGUID& AService, int32_t AVisibilite)
{
    IPtr<TProxyServiceLocal> p(CreerPartage<TProxyServiceLocal>());
    p->SetService(AService);
    p->SetVisibilite(AVisibilite);
    AListe.DefinirProxy(AService, p.get());
}

QString TraceDe(const TListeProxiesServicesInvocables& AListe, int32_t ATypeDeClient)
{
    TMemoryStream flux;
    EcrireTraceInvocationsXML(AListe, &flux, ATypeDeClient);
    return QString::fromUtf8(flux.Donnees());
}

} // namespace

TEST(TraceInvocationsServices, ChaqueServiceDansLOrdreDeSonGuid)
{
    TListeProxiesServicesInvocables liste;
    DefinirProxyTrace(liste, KGuidTraceB, 4);
    DefinirProxyTrace(liste, KGuidTraceA, 1);
    const QString tous = TraceDe(liste, -1);
    const qsizetype a = tous.indexOf(KGuidTraceA.ToString(), 0, Qt::CaseInsensitive);
    const qsizetype b = tous.indexOf(KGuidTraceB.ToString(), 0, Qt::CaseInsensitive);
    EXPECT_TRUE(tous.contains(QStringLiteral("<Services><Proxy>"))) << tous.toStdString();
    EXPECT_TRUE(tous.contains(QStringLiteral("TProxyServiceLocal"))) << tous.toStdString();
    ASSERT_GE(a, 0) << tous.toStdString();
    EXPECT_GT(b, a);
    EXPECT_EQ(tous.count(QStringLiteral("<Proxy>")), 2);
    // Only the services offered to that kind of client.
    const QString donnees = TraceDe(liste, 4);
    EXPECT_EQ(donnees.count(QStringLiteral("<Proxy>")), 1);
    EXPECT_FALSE(donnees.contains(KGuidTraceA.ToString(), Qt::CaseInsensitive));
}

TEST(TraceInvocationsServices, FichierEcritEntierOuPasDuTout)
{
    TListeProxiesServicesInvocables liste;
    DefinirProxyTrace(liste, KGuidTraceA, 1);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("TraceInvocationServices.xml"));
    {
        QFile ancien(fichier);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write(QByteArray(5000, 'x'));
    }
    ASSERT_TRUE(EcrireFichierTraceInvocationsXML(liste, fichier));
    QFile lu(fichier);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const QByteArray contenu = lu.readAll();
    // The file emptied first: nothing of the old content is left after the trace.
    EXPECT_EQ(QString::fromUtf8(contenu), TraceDe(liste, -1));
    EXPECT_FALSE(EcrireFichierTraceInvocationsXML(liste, dossier.filePath(QStringLiteral("absent/trace.xml"))));

    // A disk that refuses the trace's last bytes: false, and the earlier trace as it was.
    test::TPetitDisqueEssai disque(dossier.filePath(QStringLiteral("disque")), 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString petit = disque.Chemin(QStringLiteral("TraceInvocationServices.xml"));
    ASSERT_TRUE(QFile::copy(fichier, petit));
    for (uint32_t i = 0; i < 200; ++i)
        DefinirProxyTrace(liste, TGUID::Nouveau(), 1);
    ASSERT_GT(TraceDe(liste, -1).size(), 8192);
    disque.Remplir(QStringLiteral("remplissage"), 4096);
    EXPECT_FALSE(EcrireFichierTraceInvocationsXML(liste, petit));
    QFile relu(petit);
    ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
    EXPECT_EQ(relu.readAll(), contenu);
    EXPECT_EQ(disque.Entrees(), (QStringList{"TraceInvocationServices.xml", "remplissage"}));
}
