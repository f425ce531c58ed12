// The batch of mails against a real SMTP server (aiosmtpd on the loopback, which refuses one
// recipient): the counted result of a batch with a refused mail, the copies' box in every
// envelope and in no header, the boundaries and identifiers of one batch, an unreachable server,
// and the refusals raised before any connection.

#include "mail/envoi/EnvoiCourriersHtml.h"

#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/envoi/EnvoiCourriersImagesHtmlMhtml.h"
#include "mail/envoi/ResultatEnvoiCourriersHtml.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "mail/testing/ServeurSmtpEssai.h"
#include "printing/dessin/ExceptionsImpression.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orv;
using test::TServeurAiosmtpdEssai;
using TD = TCourrierHtml::TypeDestinataire;

namespace {

class TDemandeEssai : public IDemandeParametresSmtp
{
public:
    TypeParametresSmtp Parametres;
    bool Accepter = true;
    int Appels = 0;
    std::function<void()> Pendant;
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        ++Appels;
        if (Pendant)
            Pendant();
        AParametres = Parametres;
        return Accepter;
    }
};

class EnvoiCourriersHtml : public ::testing::Test
{
protected:
    QTemporaryDir FDossier;
    Possede<TServeurAiosmtpdEssai> FServeur;
    TDemandeEssai FDemande;

    void SetUp() override
    {
        FServeur = FairePossede<TServeurAiosmtpdEssai>(TServeurAiosmtpdEssai::TOptions{
            TServeurAiosmtpdEssai::TypeMode::Clair, {}, {}, {}, {}, {QStringLiteral("refuse@lycee.fr")}});
        QString erreur;
        ASSERT_TRUE(FServeur->Demarrer(FDossier.path(), &erreur)) << erreur.toStdString();
        TypeParametresSmtp& p = FDemande.Parametres;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("127.0.0.1");
        p.PortIpServeur = FServeur->Port();
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
        p.IgnorerStartTls = true;
        p.TimeOut = 10000;
    }

    // A session that sends a@, is lost (APerdre), then is handed b@ and c@: both fail, each told
    // among the failures, the session keeping its first reason.
    static TStatutOu<TResultatEnvoiCourriersHtml> PerdreLaSessionApresUnCourrier(TEnvoiCourriersHtml& ALot,
                                                                                const std::function<void()>& APerdre)
    {
        EXPECT_TRUE(ALot.Ouvrir().EstSucces());
        Ajouter(ALot, QStringLiteral("a@lycee.fr"));
        EXPECT_TRUE(ALot.EnvoyerAjoutes().EstSucces());
        APerdre();
        Ajouter(ALot, QStringLiteral("b@lycee.fr"));
        const TStatut s = ALot.EnvoyerAjoutes();
        EXPECT_FALSE(s.EstSucces());
        EXPECT_FALSE(s.Message().isEmpty());
        Ajouter(ALot, QStringLiteral("c@lycee.fr"));
        EXPECT_EQ(ALot.EnvoyerAjoutes().Message(), s.Message());
        TStatutOu<TResultatEnvoiCourriersHtml> r = ALot.Fermer();
        EXPECT_TRUE(r.EstSucces());
        if (r) {
            EXPECT_EQ(r.Valeur().Message(), QStringLiteral("Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
                                                         "2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\n"
                                                         "Les destinataires concernés sont :\r\n\tb@lycee.fr\r\n\tc@lycee.fr"));
            EXPECT_TRUE(r.Valeur().EstAccepte(0));
            EXPECT_FALSE(r.Valeur().EstAccepte(1));
            EXPECT_FALSE(r.Valeur().EstAccepte(2));
        }
        return r;
    }

    static TCourrierHtml* Ajouter(TEnvoiCourriersHtml& ALot, const QString& AAdresse)
    {
        TCourrierHtml* c = ALot.AjouterCourrierHtml();
        c->SetTitre(QStringLiteral("Emploi du temps"));
        c->AjouterDestinataire(QLatin1Char('<') + AAdresse + QLatin1Char('>'), TD::Direct);
        c->SetContenuHtml(TCourrierHtml::DebutHTML(c->Titre()) + QStringLiteral("<p>Bonjour</p>") + TCourrierHtml::FinHTML());
        return c;
    }
};

TEST_F(EnvoiCourriersHtml, UnCourrierRefuseEstCompteEtSonDestinataireNomme)
{
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel Essai"), QStringLiteral("Orvanel Essai Version 1.2.3.4"), FDemande);
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    Ajouter(lot, QStringLiteral("refuse@lycee.fr"));
    Ajouter(lot, QStringLiteral("c@lycee.fr"));
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_TRUE(r.Valeur().EstUneErreur());
    EXPECT_TRUE(EnvoiCourriersEnErreur(r));
    EXPECT_EQ(r.Valeur().Message(), QStringLiteral("2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
                                                 "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
                                                 "Le destinataire concerné est refuse@lycee.fr."));
    ASSERT_EQ(r.Valeur().Echecs().size(), 1);
    EXPECT_TRUE(r.Valeur().Echecs()[0].contains(QStringLiteral("refuse@lycee.fr")));
    // The text told: the message, then the refused mail's own under "Détail :".
    EXPECT_EQ(TexteEnvoiCourriers(r), r.Valeur().Message() + QStringLiteral("\r\n\r\nDétail :\r\n\r\n") +
                                          r.Valeur().Echecs()[0]);
    EXPECT_EQ(TexteEnvoiCourriers(r, QStringLiteral("\n")),
              r.Valeur().Message() + QStringLiteral("\n\nDétail :\n") + r.Valeur().Echecs()[0]);
    // Which mails went, by their place in the batch.
    const TResultatEnvoiCourriersHtml* resultat = &r.Valeur();
    EXPECT_TRUE(resultat->EstAccepte(0));
    EXPECT_FALSE(resultat->EstAccepte(1));
    EXPECT_TRUE(resultat->EstAccepte(2));
    EXPECT_FALSE(resultat->EstAccepte(3));
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 2);
    EXPECT_EQ(recus[0].Pour, QStringList{"a@lycee.fr"});
    EXPECT_EQ(recus[1].Pour, QStringList{"c@lycee.fr"});
    EXPECT_EQ(lot.NombreCourriersHtml(), 0);
    EXPECT_EQ(FDemande.Appels, 1);
}

TEST_F(EnvoiCourriersHtml, LaBoiteDesCopiesEstDansChaqueEnveloppeEtDansAucunEntete)
{
    FDemande.Parametres.ConserverUneCopie = true;
    FDemande.Parametres.AdresseDesCopies = QStringLiteral("copies@lycee.fr");
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1.2.3.4"), FDemande);
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    Ajouter(lot, QStringLiteral("b@lycee.fr"))->AjouterDestinataire(QStringLiteral("<cc@lycee.fr>"), TD::EnCopie);
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_FALSE(r.Valeur().EstUneErreur()) << r.Valeur().Message().toStdString();
    EXPECT_EQ(r.Valeur().Message(), QStringLiteral("Les 2 courriers électroniques ont été envoyés avec succès."));
    EXPECT_EQ(TexteEnvoiCourriers(r), r.Valeur().Message());
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 2);
    EXPECT_EQ(recus[0].Pour, (QStringList{"a@lycee.fr", "copies@lycee.fr"}));
    EXPECT_EQ(recus[1].Pour, (QStringList{"b@lycee.fr", "cc@lycee.fr", "copies@lycee.fr"}));
    for (const auto& m : recus) {
        EXPECT_FALSE(m.Contenu.contains("copies@lycee.fr")) << m.Contenu.left(400).toStdString();
        EXPECT_EQ(m.De, "vs@lycee.fr");
    }
}

TEST_F(EnvoiCourriersHtml, DeuxCourriersDUnLotPartagentLaDateEtDifferentParLeurNumero)
{
    TEnvoiCourriersImagesHtmlMhtml lot(QStringLiteral("Orvanel Essai"), QStringLiteral("Orvanel Essai Version 1.2.3.4"),
                                       FDemande);
    for (const char* a : {"a@lycee.fr", "b@lycee.fr"}) {
        TCourrierImagesHtmlMhtml* c = lot.AjouterCourrierImagesHtmlMhtml();
        c->SetTitre(QStringLiteral("Emploi du temps"));
        c->AjouterDestinataire(QString::fromLatin1(a), TD::Direct);
        QByteArray png("\x89PNG\r\n\x1a\nimage", 13);
        QBuffer image(&png);
        c->AjouterImageCorpsEMail(&image, "image/png", "page1", "Page 1", {}, true);
        c->AjouterImageVersionImprimable(&image, "image/png", "impression1", "Page 1", {}, false);
    }
    const QString stamp = lot.PartieVariable();
    EXPECT_EQ(lot.SuffixeMessageId().left(15), QStringLiteral(".Orvanel_Essai@"));
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_FALSE(r.Valeur().EstUneErreur()) << r.Valeur().Message().toStdString();
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 2);
    QStringList dates;
    for (int n = 0; n < 2; ++n) {
        const QString texte = QString::fromLatin1(recus[n].Contenu);
        const QRegularExpression id(QStringLiteral("Message-ID: <([^>]*)>"));
        const QRegularExpression date(QStringLiteral("\r\nDate: ([^\r\n]*)"));
        EXPECT_EQ(id.match(texte).captured(1), stamp + QString::number(n) + lot.SuffixeMessageId());
        EXPECT_TRUE(texte.contains(QStringLiteral("boundary=\"CorpsEMailNouvelleSection%1%2\"").arg(stamp).arg(n)))
            << texte.left(600).toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("X-Mailer: Orvanel Essai Version 1.2.3.4")));
        dates << date.match(texte).captured(1);
        // The image variant leads the boundary with "CorpsEMail"; the printable version travels,
        // finished by the batch.
        const QJsonObject lu = test::LireCourrierAvecPython(recus[n].Contenu);
        ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
        bool piece = false;
        for (const QJsonValue& p : lu.value("parties").toArray())
            piece = piece || p.toObject().value("nom").toString() == QStringLiteral("Version imprimable.mhtml");
        EXPECT_TRUE(piece);
    }
    EXPECT_EQ(dates[0], dates[1]);
    EXPECT_FALSE(dates[0].isEmpty());
}

// A quoted accented name, the sender's or a recipient's, reaches a reader as the name alone: the
// encoded word stands in place of the quoted string, never inside it with its quotes.
TEST_F(EnvoiCourriersHtml, UnNomAccentueEntreGuillemetsSeLitSansSesGuillemets)
{
    FDemande.Parametres.NomExpediteur = QStringLiteral("Vie scolaire Lycée");
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1.2.3.4"), FDemande);
    TCourrierHtml* c = Ajouter(lot, QStringLiteral("a@lycee.fr"));
    c->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(QStringLiteral("Hélène"), QStringLiteral("Noël"),
                                                             QStringLiteral("h.noel@lycee.fr")),
                           TD::EnCopie);
    c->AjouterDestinataire(QStringLiteral("\"Dupont, Jean\" <j.dupont@lycee.fr>"), TD::EnCopie);
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_FALSE(r.Valeur().EstUneErreur()) << r.Valeur().Message().toStdString();
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_FALSE(recus[0].Contenu.contains("=22")) << recus[0].Contenu.left(600).toStdString();
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
    const QJsonArray de = lu.value("de").toArray();
    const QJsonArray cc = lu.value("cc").toArray();
    ASSERT_EQ(de.size(), 1);
    ASSERT_EQ(cc.size(), 2);
    EXPECT_EQ(de[0].toArray(), (QJsonArray{QStringLiteral("Vie scolaire Lycée"), "vs@lycee.fr"}));
    EXPECT_EQ(cc[0].toArray(), (QJsonArray{QStringLiteral("Hélène Noël"), "h.noel@lycee.fr"}));
    EXPECT_EQ(cc[1].toArray(), (QJsonArray{QStringLiteral("Dupont, Jean"), "j.dupont@lycee.fr"}));
    EXPECT_TRUE(lu.value("defauts").toArray().isEmpty()) << QJsonDocument(lu.value("defauts").toArray()).toJson().toStdString();
}

// A display name holding double quotes or a backslash, accented or not, reads back as it was
// given, its address untouched.
TEST_F(EnvoiCourriersHtml, UnNomAvecDesGuillemetsSeLitTelQuel)
{
    const QStringList noms = {QStringLiteral("Collège \"Les Tilleuls\""), QStringLiteral("Le \"Bon\" Coin"),
                              QStringLiteral("Barre \\ oblique")};
    FDemande.Parametres.NomExpediteur = noms[0];
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1.2.3.4"), FDemande);
    TCourrierHtml* c = Ajouter(lot, QStringLiteral("a@lycee.fr"));
    for (qsizetype i = 1; i < noms.size(); ++i)
        c->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(QString(), noms[i], QStringLiteral("c%1@lycee.fr").arg(i)),
                               TD::EnCopie);
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_FALSE(r.Valeur().EstUneErreur()) << r.Valeur().Message().toStdString();
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].Pour, (QStringList{"a@lycee.fr", "c1@lycee.fr", "c2@lycee.fr"}));
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
    const QJsonArray de = lu.value("de").toArray();
    const QJsonArray cc = lu.value("cc").toArray();
    ASSERT_EQ(de.size(), 1);
    ASSERT_EQ(cc.size(), 2) << recus[0].Contenu.left(900).toStdString();
    EXPECT_EQ(de[0].toArray(), (QJsonArray{noms[0], "vs@lycee.fr"}));
    EXPECT_EQ(cc[0].toArray(), (QJsonArray{noms[1], "c1@lycee.fr"}));
    EXPECT_EQ(cc[1].toArray(), (QJsonArray{noms[2], "c2@lycee.fr"}));
    EXPECT_TRUE(lu.value("defauts").toArray().isEmpty()) << QJsonDocument(lu.value("defauts").toArray()).toJson().toStdString();
}

TEST_F(EnvoiCourriersHtml, UnServeurInjoignableDonneLErreurDeLaConnexion)
{
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    FDemande.Parametres.PortIpServeur = ferme.serverPort();
    ferme.close();
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1"), FDemande);
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
    ASSERT_FALSE(r.EstSucces());
    EXPECT_TRUE(EnvoiCourriersEnErreur(r));
    EXPECT_FALSE(lot.Interrompu());
    EXPECT_FALSE(r.Message().isEmpty());
    EXPECT_NE(r.Message(), QStringLiteral("Aucun courrier électronique n'a été envoyé"));
    // Told as before: the connection's reason, then the detail that nothing was sent.
    EXPECT_EQ(TexteEnvoiCourriers(r),
              r.Message() + QStringLiteral("\r\n\r\nDétail :\r\n\r\nAucun courrier électronique n'a été envoyé"));
    EXPECT_EQ(lot.NombreCourriersHtml(), 0);
}

// The batch as a session: each mail reaches the server as soon as it is handed, numbered on from
// the ones before, and the result counts and names them as the whole batch's would.
TEST_F(EnvoiCourriersHtml, UneSessionEnvoieChaqueCourrierAussitotEtRepondCommeLeLot)
{
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel Essai"), QStringLiteral("Orvanel Essai Version 1.2.3.4"), FDemande);
    ASSERT_TRUE(lot.Ouvrir().EstSucces());
    EXPECT_TRUE(lot.SessionOuverte());
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    ASSERT_TRUE(lot.EnvoyerAjoutes().EstSucces());
    EXPECT_EQ(FServeur->Messages().size(), 1);
    Ajouter(lot, QStringLiteral("refuse@lycee.fr"));
    Ajouter(lot, QStringLiteral("c@lycee.fr"));
    EXPECT_EQ(lot.NombreCourriersHtml(), 3);
    // A refused mail does not end the session.
    ASSERT_TRUE(lot.EnvoyerAjoutes().EstSucces());
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.Fermer();
    ASSERT_TRUE(r.EstSucces()) << r.Message().toStdString();
    EXPECT_EQ(r.Valeur().Message(), QStringLiteral("2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
                                                 "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
                                                 "Le destinataire concerné est refuse@lycee.fr."));
    const TResultatEnvoiCourriersHtml* resultat = &r.Valeur();
    EXPECT_TRUE(resultat->EstAccepte(0));
    EXPECT_FALSE(resultat->EstAccepte(1));
    EXPECT_TRUE(resultat->EstAccepte(2));
    const auto recus = FServeur->Messages();
    ASSERT_EQ(recus.size(), 2);
    const QRegularExpression id(QStringLiteral("Message-ID: <([^>]*)>"));
    EXPECT_EQ(id.match(QString::fromLatin1(recus[1].Contenu)).captured(1),
              lot.PartieVariable() + QStringLiteral("2") + lot.SuffixeMessageId());
    EXPECT_FALSE(lot.SessionOuverte());
    EXPECT_EQ(lot.NombreCourriersHtml(), 0);
    EXPECT_EQ(FDemande.Appels, 1);
}

// A cancelled session goes no further: the mails handed after it fail with the cancellation and
// the session answers it; a connection never made is answered by Ouvrir and by every send.
TEST_F(EnvoiCourriersHtml, UneSessionInterrompueOuSansConnexionNEnvoiePlusRien)
{
    {
        TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1"), FDemande);
        // The mails handed in after the cancel are told among the failures, never left out.
        ASSERT_TRUE(PerdreLaSessionApresUnCourrier(lot, [&lot] { lot.Interrompre(); }).EstSucces());
        EXPECT_TRUE(lot.Interrompu());
        ASSERT_EQ(FServeur->Messages().size(), 1);
    }
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    FDemande.Parametres.PortIpServeur = ferme.serverPort();
    ferme.close();
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1"), FDemande);
    const TStatut ouverture = lot.Ouvrir();
    ASSERT_FALSE(ouverture.EstSucces());
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    EXPECT_EQ(lot.EnvoyerAjoutes().Message(), ouverture.Message());
    const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.Fermer();
    ASSERT_FALSE(r.EstSucces());
    EXPECT_EQ(r.Message(), ouverture.Message());
}

TEST_F(EnvoiCourriersHtml, LesRefusAvantToutEnvoi)
{
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1"), FDemande);
    // An empty batch: the print engine's announced failure, the settings never asked.
    try {
        (void)lot.EnvoyerTout();
        ADD_FAILURE() << "lot vide envoyé";
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Il n'y a aucun courrier électronique à envoyer."));
    }
    EXPECT_EQ(FDemande.Appels, 0);

    // A second send while the first is asking for the settings.
    Ajouter(lot, QStringLiteral("a@lycee.fr"));
    QString reentrance;
    FDemande.Pendant = [&] {
        try {
            (void)lot.EnvoyerTout();
        } catch (const EInvalidOperation& e) {
            reentrance = e.Message();
        }
    };
    FDemande.Accepter = false;
    // The settings given up: nothing sent, the batch emptied.
    try {
        (void)lot.EnvoyerTout();
        ADD_FAILURE() << "envoi sans paramètres";
    } catch (const EEnvoiCourriersAnnule& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Les paramètres internet sont incomplets."));
    }
    EXPECT_EQ(reentrance, QStringLiteral("Erreur interne (réentrance)"));
    EXPECT_TRUE(FServeur->Messages().isEmpty());
    EXPECT_EQ(lot.NombreCourriersHtml(), 0);
}

TEST(ResultatEnvoiCourriersHtml, Messages)
{
    struct TCas
    {
        int Succes;
        QStringList Echecs;  // one recipient per failed mail
        QString Attendu;
    };
    const TCas cas[] = {
        {0, {}, "Aucun courrier électronique n'a été envoyé"},
        {1, {}, "Le courrier électronique a été envoyé avec succès."},
        {4, {}, "Les 4 courriers électroniques ont été envoyés avec succès."},
        {0, {"x@l.fr"}, "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est x@l.fr."},
        {0, {"y@l.fr", "x@l.fr"},
         "Aucun courrier électronique sur 2 n'a pu être envoyé.\r\nLes destinataires concernés sont :\r\n\tx@l.fr\r\n\ty@l.fr"},
        {1, {"x@l.fr"},
         "Un courrier électronique sur 2 a été envoyé avec succès.\r\nUn courrier électronique sur 2 n'a pas pu être "
         "envoyé.\r\nLe destinataire concerné est x@l.fr."},
        {3, {"x@l.fr", "x@l.fr"},
         "3 courriers électroniques sur 5 ont été envoyés avec succès.\r\n2 courriers électroniques sur 5 n'ont pas pu "
         "être envoyés.\r\nLe destinataire concerné est x@l.fr."},
    };
    for (const TCas& c : cas) {
        auto r = std::make_unique<TResultatEnvoiCourriersHtml>();
        for (int i = 0; i < c.Succes; ++i)
            r->NouveauSucces();
        for (const QString& d : c.Echecs)
            r->NouvelEchec(QStringLiteral("refusé"), {d});
        EXPECT_EQ(r->Message(), c.Attendu);
        EXPECT_EQ(r->EstUneErreur(), !c.Echecs.isEmpty());
        EXPECT_EQ(r->Echecs().size(), c.Echecs.size());
    }
}

} // namespace

// A server that drops the line after the first mail of a session: the mails handed in after are
// each told among the failures, with the closed connection, and none is said sent.
TEST_F(EnvoiCourriersHtml, LesCourriersApresUneLigneCoupeeSontComptesEnEchec)
{
    test::TServeurSmtpEssai coupe([](test::TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        for (const char* reponse : {"250 mx.lycee.fr\r\n", "250 2.1.0 Ok\r\n", "250 2.1.5 Ok\r\n", "354 Go ahead\r\n"}) {
            (void)c.LireLigne();
            c.Envoyer(reponse);
        }
        (void)c.LireDonnees();
        c.Envoyer("250 2.0.0 Ok: queued\r\n");
        c.Fermer();
    });
    ASSERT_TRUE(coupe.Demarrer());
    FDemande.Parametres.PortIpServeur = coupe.Port();
    TEnvoiCourriersHtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1"), FDemande);
    const TStatutOu<TResultatEnvoiCourriersHtml> r =
        PerdreLaSessionApresUnCourrier(lot, [&coupe] { ASSERT_TRUE(coupe.Attendre()); });
    ASSERT_TRUE(r.EstSucces());
    EXPECT_FALSE(lot.Interrompu());
    ASSERT_EQ(r.Valeur().Echecs().size(), 2);
    EXPECT_TRUE(r.Valeur().Echecs()[1].startsWith(QStringLiteral("Le courrier électronique n'a pas pu être délivré à c@lycee.fr.")))
        << r.Valeur().Echecs()[1].toStdString();
    EXPECT_TRUE(r.Valeur().Echecs()[1].contains(QStringLiteral("fermé la connexion"))) << r.Valeur().Echecs()[1].toStdString();
    EXPECT_EQ(coupe.Messages().size(), 1);
}
