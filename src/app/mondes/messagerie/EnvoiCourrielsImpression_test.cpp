// The printouts' mails sent by the program's sender to a real SMTP server started on the
// loopback (aiosmtpd): the pages as body images, the printable MHTML version and the PDF read
// back by Python's mail reader; an address a header cannot carry fails its own mail, not the
// batch; cancelled settings send nothing.

#include "app/mondes/messagerie/EnvoiCourrielsImpression.h"

#include "controls/testing/MessagesEssai.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

class TDemandeEnvoiImpressionEssai : public IDemandeParametresSmtp
{
public:
    TypeParametresSmtp Parametres;
    bool Accepter = true;
    int Appels = 0;
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        ++Appels;
        AParametres = Parametres;
        return Accepter;
    }
};

QByteArray PngEnvoiImpressionEssai(QRgb ACouleur)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(ACouleur);
    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    image.save(&flux, "PNG");
    return flux.data();
}

TCourrielImp CourrierEnvoiImpressionEssai(const QString& AAdresse)
{
    TCourrielImp c;
    c.Destinataires.push_back({QStringLiteral("Hélène"), QStringLiteral("Durand"), AAdresse, TypeDestinataireEmailImp::Direct});
    c.Sujet = QStringLiteral("Emploi du temps de Durand");
    c.IntroductionHtml = QStringLiteral("Bonjour,<br>\r\nvoici votre emploi du temps.");
    c.ImagesCorps.push_back({PngEnvoiImpressionEssai(qRgb(255, 0, 0)), QStringLiteral("Durand_1.png"), QStringLiteral("Semaine 1"), true});
    c.ImagesCorps.push_back({PngEnvoiImpressionEssai(qRgb(0, 255, 0)), QStringLiteral("Durand_2.png"), QString(), true});
    c.NomVersionImprimable = QStringLiteral("Emploi du temps Durand.mhtml");
    c.ImagesImprimables.push_back({PngEnvoiImpressionEssai(qRgb(0, 0, 255)), QStringLiteral("Durand_1.mhtml"), {}, false});
    c.Pieces.push_back({QStringLiteral("Durand.pdf"), QStringLiteral("application/pdf"), QByteArray("%PDF-1.4 essai")});
    return c;
}

class EnvoiCourrielsImpressionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Serveur = FairePossede<test::TServeurAiosmtpdEssai>(test::TServeurAiosmtpdEssai::TOptions{});
        QString erreur;
        ASSERT_TRUE(Serveur->Demarrer(Dossier.path(), &erreur)) << erreur.toStdString();
        TypeParametresSmtp& p = Demande.Parametres;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("127.0.0.1");
        p.PortIpServeur = Serveur->Port();
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
        p.IgnorerStartTls = true;
        p.TimeOut = 10000;
        p.TousEnCopieCachee = false;
    }

    QTemporaryDir Dossier;
    Possede<test::TServeurAiosmtpdEssai> Serveur;
    TDemandeEnvoiImpressionEssai Demande;
    test::TEnregistreurMessages Messages;
    TEnvoiCourrielsImpression Envoi{Demande, QStringLiteral("Orvanel Essai"), QStringLiteral("Orvanel Essai 1.0")};
};

TEST_F(EnvoiCourrielsImpressionEssai, PagesVersionImprimableEtPdfRelus)
{
    EXPECT_EQ(Envoi.TousEnCopieCachee(), std::optional<bool>(false));
    ASSERT_EQ(Envoi.Envoyer({CourrierEnvoiImpressionEssai(QStringLiteral("durand@lycee.fr"))}), std::optional<int32_t>(1));
    const QList<test::TMessageAiosmtpd> recus = Serveur->Messages();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].Pour, QStringList{QStringLiteral("durand@lycee.fr")});
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value(QStringLiteral("erreur")).toString().isEmpty()) << lu.value(QStringLiteral("erreur")).toString().toStdString();
    EXPECT_EQ(lu[QStringLiteral("sujet")].toString(), QStringLiteral("Emploi du temps de Durand"));
    EXPECT_TRUE(lu[QStringLiteral("defauts")].toArray().isEmpty());
    int32_t png = 0, mhtml = 0, pdf = 0;
    for (const QJsonValue v : lu[QStringLiteral("parties")].toArray()) {
        const QJsonObject partie = v.toObject();
        const QString type = partie[QStringLiteral("type")].toString();
        const QByteArray octets = QByteArray::fromBase64(partie[QStringLiteral("octets")].toString().toLatin1());
        if (type == QStringLiteral("image/png")) {
            ++png;
            EXPECT_TRUE(octets.startsWith("\x89PNG"));
        } else if (partie[QStringLiteral("nom")].toString().endsWith(QStringLiteral(".mhtml"))) {
            ++mhtml;
            // The printable version holds its page as an image part of its own.
            EXPECT_TRUE(octets.contains("image/png")) << octets.left(400).toStdString();
        } else if (partie[QStringLiteral("nom")].toString() == QStringLiteral("Durand.pdf")) {
            ++pdf;
            EXPECT_EQ(octets, QByteArray("%PDF-1.4 essai"));
        }
    }
    EXPECT_EQ(png, 2);
    EXPECT_EQ(mhtml, 1);
    EXPECT_EQ(pdf, 1);
    const QJsonObject html = lu[QStringLiteral("html")].toObject();
    EXPECT_EQ(html[QStringLiteral("img")].toArray().size(), 2);
    // The batch's result was told to the user once.
    EXPECT_EQ(Messages.Messages.size(), 1);
}

TEST_F(EnvoiCourrielsImpressionEssai, AdresseInjectableEchoueSansArreterLeLot)
{
    for (const QString& mauvaise : {QStringLiteral("x@lycee.fr\r\nBcc: espion@ailleurs.fr"), QStringLiteral("x@lycee.fr>, <espion@ailleurs.fr"),
                                    QStringLiteral("x@lycee.fr\nRCPT TO:<espion@ailleurs.fr>")}) {
        Messages.Messages.clear();
        const int32_t avant = int32_t(Serveur->Messages().size());
        const std::optional<int32_t> envoyes = Envoi.Envoyer(
            {CourrierEnvoiImpressionEssai(mauvaise), CourrierEnvoiImpressionEssai(QStringLiteral("durand@lycee.fr"))});
        ASSERT_EQ(envoyes, std::optional<int32_t>(1)) << mauvaise.toStdString();
        const QList<test::TMessageAiosmtpd> recus = Serveur->Messages();
        ASSERT_EQ(recus.size(), avant + 1);
        EXPECT_EQ(recus.back().Pour, QStringList{QStringLiteral("durand@lycee.fr")});
        EXPECT_FALSE(recus.back().Contenu.contains("espion"));
        // The failure is told, naming the mail that did not leave.
        ASSERT_EQ(Messages.Messages.size(), 1);
        EXPECT_TRUE(Messages.Messages[0].Message.contains(QStringLiteral("n'a pas pu être envoyé")))
            << Messages.Messages[0].Message.toStdString();
    }
}

TEST_F(EnvoiCourrielsImpressionEssai, ReglagesAnnulesRienNEstEnvoye)
{
    Demande.Accepter = false;
    EXPECT_EQ(Envoi.TousEnCopieCachee(), std::nullopt);
    EXPECT_EQ(Envoi.Envoyer({CourrierEnvoiImpressionEssai(QStringLiteral("durand@lycee.fr"))}), std::nullopt);
    EXPECT_TRUE(Serveur->Messages().isEmpty());
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

} // namespace
} // namespace orv
