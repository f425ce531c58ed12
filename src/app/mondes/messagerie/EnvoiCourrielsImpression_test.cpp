// The printouts' mails sent by the program's sender to a real SMTP server started on the
// loopback (aiosmtpd): the pages as body images, the printable MHTML version and the PDF read
// back by Python's mail reader; an address a header cannot carry fails its own mail, not the
// batch; cancelled settings send nothing. The timetables of several teachers mailed by the
// e-mail target with its page pictures made on one thread and on several: the same messages
// received, byte for byte but for their date and batch stamp, and a refused mail told the same.

#include "app/mondes/messagerie/EnvoiCourrielsImpression.h"

#include "controls/testing/MessagesEssai.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "domain/ressources/Ressource.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/rapport/AccesRapport.h"
#include "values/conteneurs/TableauIndices.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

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

    // A server of the test's own, which refuses one teacher's address, the one the sender uses;
    // a server that cannot start fails the test.
    test::TServeurAiosmtpdEssai& ServeurRefusantProf2()
    {
        test::TServeurAiosmtpdEssai::TOptions options;
        options.AdressesRefusees = {QStringLiteral("prof2@lycee.fr")};
        ServeurRefusant = FairePossede<test::TServeurAiosmtpdEssai>(options);
        QString erreur;
        EXPECT_TRUE(ServeurRefusant->Demarrer(DossierRefusant.path(), &erreur)) << erreur.toStdString();
        Demande.Parametres.PortIpServeur = ServeurRefusant->Port();
        return *ServeurRefusant;
    }

    QTemporaryDir Dossier;
    Possede<test::TServeurAiosmtpdEssai> Serveur;
    QTemporaryDir DossierRefusant;
    Possede<test::TServeurAiosmtpdEssai> ServeurRefusant;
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

// A received message without what changes from one batch to the next: its date, and the time
// stamp its boundaries and its identifier are made from.
QByteArray SansDateNiHorodatage(const QByteArray& AContenu)
{
    QString texte = QString::fromLatin1(AContenu);
    texte.remove(QRegularExpression(QStringLiteral("^Date: [^\r\n]*\r?\n"), QRegularExpression::MultilineOption));
    texte.replace(QRegularExpression(QStringLiteral("NouvelleSection\\d{14}")), QStringLiteral("NouvelleSection#"));
    texte.replace(QRegularExpression(QStringLiteral("^Message-ID: <\\d{14}"), QRegularExpression::MultilineOption),
                  QStringLiteral("Message-ID: <#"));
    return texte.toLatin1();
}

// Five teachers Prof0 to Prof4 with an address prof<i>@lycee.fr, two hours of maths each over the
// first three weeks.
struct TCinqProfesseursEssai
{
    Possede<test::TBaseGrillesEssai> F = FairePossede<test::TBaseGrillesEssai>();
    std::vector<uint32_t> Profs;
    std::vector<uint32_t> Rangs;

    TCinqProfesseursEssai()
    {
        for (int32_t i = 0; i < 5; ++i) {
            const uint32_t prof = F->RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(i));
            TypeRessource r = F->Base->XiRessource()->Get(prof);
            r.Email = QStringLiteral("prof%1@lycee.fr").arg(i);
            F->Base->XiRessource()->ModifierCS(prof, r);
            F->CoursDe(F->Maths, TypeEtatCours::Pose, uint32_t(1 + 3 * i), 2, test::TRemplissageBaseEssai::Semaines(1, 3),
                       {prof});
            Profs.push_back(prof);
            Rangs.push_back(F->Rang(prof));
        }
    }
};

TEST_F(EnvoiCourrielsImpressionEssai, EmploisDuTempsLesMemesMessagesSurUnFilQueSurPlusieurs)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TServeurAiosmtpdEssai& serveur = ServeurRefusantProf2();

    const TCinqProfesseursEssai cinq;
    test::TBaseGrillesEssai& f = *cinq.F;
    const std::vector<uint32_t>& rangs = cinq.Rangs;
    test::TImprimanteEssai imprimante;
    imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    test::TDialoguesCibleEssai dialogues;

    struct TEnvoi
    {
        std::vector<QByteArray> Messages;
        QStringList Pour;
        QStringList Resultat;
    };
    const auto envoyer = [&](const TypeLimitesImagesPages& ALimites) {
        Messages.Messages.clear();
        const qsizetype avant = serveur.Messages().size();
        test::TRapportEmploiEssai e(*f.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, rangs);
        e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
        e.Emploi.OptionsEmploi().SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 3));
        TOptionsCibleImprimante optionsImprimante(imprimante);
        TCibleMailImprimanteOVEmploi mail(e.Rapport, imprimante, *f.Base, &Envoi, imprimante, dialogues);
        mail.SetOptionsImprimante(optionsImprimante);
        mail.SetLimitesImagesPages(ALimites);
        TOptionsEmailOV& o = mail.OptionsEmailOV();
        o.SetDestinataires(BitDestinataire(impDestProfesseur));
        o.Mode = TypeModeEmail::impMail;
        o.ApercuDansEditeur = true;
        // No PDF: it is made on the calling thread as before, and ciphered under a fresh key at
        // each generation, so no two of its texts are alike.
        o.Documents = impTypeMHTML;
        e.Rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
        EXPECT_TRUE(mail.Lancer());
        TEnvoi r;
        const QList<test::TMessageAiosmtpd> recus = serveur.Messages();
        for (qsizetype i = avant; i < recus.size(); ++i) {
            r.Messages.push_back(SansDateNiHorodatage(recus[i].Contenu));
            r.Pour << recus[i].Pour;
        }
        for (const test::TMessageEnregistre& m : Messages.Messages)
            r.Resultat << m.Message;
        return r;
    };
    const TEnvoi unFil = envoyer(TypeLimitesImagesPages{1, 1});
    // The refused teacher's mail fails alone, and the batch's result says so once.
    EXPECT_EQ(unFil.Pour, (QStringList{QStringLiteral("prof0@lycee.fr"), QStringLiteral("prof1@lycee.fr"),
                                       QStringLiteral("prof3@lycee.fr"), QStringLiteral("prof4@lycee.fr")}));
    ASSERT_EQ(unFil.Resultat.size(), 1);
    EXPECT_TRUE(unFil.Resultat[0].contains(QStringLiteral("n'a pas pu être envoyé"))) << unFil.Resultat[0].toStdString();
    ASSERT_EQ(unFil.Messages.size(), 4u);
    const QJsonObject lu = test::LireCourrierAvecPython(unFil.Messages[0]);
    int32_t png = 0;
    for (const QJsonValue v : lu[QStringLiteral("parties")].toArray())
        png += v.toObject()[QStringLiteral("type")].toString() == QStringLiteral("image/png");
    // Three weeks, a grid a page, in the body; the printable version is one part more.
    EXPECT_EQ(png, 3);
    for (const TypeLimitesImagesPages limites : {TypeLimitesImagesPages{4, 2}, TypeLimitesImagesPages{8, 0}}) {
        const TEnvoi plusieurs = envoyer(limites);
        const std::string nom = std::to_string(limites.NombreFils) + " fils";
        EXPECT_EQ(plusieurs.Pour, unFil.Pour) << nom;
        EXPECT_EQ(plusieurs.Resultat, unFil.Resultat) << nom;
        ASSERT_EQ(plusieurs.Messages.size(), unFil.Messages.size()) << nom;
        for (size_t i = 0; i < unFil.Messages.size(); ++i) {
            // The first line that differs, to read.
            const QList<QByteArray> a = unFil.Messages[i].split('\n'), b = plusieurs.Messages[i].split('\n');
            qsizetype l = 0;
            while (l < a.size() && l < b.size() && a[l] == b[l])
                ++l;
            EXPECT_TRUE(plusieurs.Messages[i] == unFil.Messages[i])
                << nom << ", message " << i << ", line " << l << ": " << a.value(l).left(120).toStdString() << " / "
                << b.value(l).left(120).toStdString();
        }
    }
}


// The names of a message's parts (body pictures, printable version, PDF) and its captions, in the
// order the message carries them: what tells one teacher's pages and their numbers.
QStringList PartiesDuMessageEssai(const QByteArray& AMessage)
{
    QStringList r;
    const QJsonObject lu = test::LireCourrierAvecPython(AMessage);
    for (const QJsonValue v : lu[QStringLiteral("parties")].toArray()) {
        const QJsonObject partie = v.toObject();
        const QString nom = partie[QStringLiteral("nom")].toString();
        if (!nom.isEmpty())
            r << nom;
    }
    return r;
}

// The five teachers' timetables over three weeks (a grid a page), mailed
// by the e-mail target through the program's sender to the teachers and to one other address,
// with the body pictures, the printable version and a PDF.
struct TEmploisCinqProfesseursEssai
{
    TCinqProfesseursEssai Cinq;
    test::TBaseGrillesEssai& F = *Cinq.F;
    const std::vector<uint32_t>& Profs = Cinq.Profs;
    const std::vector<uint32_t>& Rangs = Cinq.Rangs;
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    Possede<test::TRapportEmploiEssai> E;
    Possede<TOptionsCibleImprimante> OptionsImprimante;
    Possede<TCibleMailImprimanteOVEmploi> Mail;

    explicit TEmploisCinqProfesseursEssai(IEnvoiCourrielsImp& AEnvoi)
    {
        Imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        E = FairePossede<test::TRapportEmploiEssai>(*F.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, Rangs);
        E->Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
        E->Emploi.OptionsEmploi().SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 3));
        OptionsImprimante = FairePossede<TOptionsCibleImprimante>(Imprimante);
        Mail = FairePossede<TCibleMailImprimanteOVEmploi>(E->Rapport, Imprimante, *F.Base, &AEnvoi, Imprimante, Dialogues);
        Mail->SetOptionsImprimante(*OptionsImprimante);
        Mail->SetCarnetAdresses({{QStringLiteral("chef@lycee.fr"), QStringLiteral("Chef")}});
        TOptionsEmailOV& o = Mail->OptionsEmailOV();
        o.SetDestinataires(BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre));
        o.SetAdressesParType(TypeDestinataireEmailImp::Direct, QStringLiteral("chef@lycee.fr"));
        o.Mode = TypeModeEmail::impMail;
        o.ApercuDansEditeur = true;
        o.Documents = impTypeMHTML | impTypePDF;
        E->Rapport.SetCibleRapport(Mail.get(), TypeCibleRapport::impCibleMail);
    }
    // The printout restricted to that teacher alone: the group being laid out is that teacher's.
    bool GroupeDe(int32_t AProf) const
    {
        const std::vector<uint32_t> sources = DonnerRessourcesGrilles(E->Rapport).GetInfosSources()->Items();
        return sources.size() == 1 && sources[0] == Rangs[size_t(AProf)];
    }
};

} // namespace

// Each teacher's pages made and sent as one group: the mails arrive in the order of the kinds
// (the teachers', then the other address's), each with its own pages under the page numbers that
// run on over the whole printout (a teacher without an address, who gets no mail of his own,
// still takes his pages' numbers); the first mail reaches the server while the last teacher's
// pages are laid out; no more mails are being made or waiting than the bound; a refused address
// fails its own mail and is told in the one result.
TEST_F(EnvoiCourrielsImpressionEssai, EmploisEnvoyesAuFilDesPagesDansLOrdreEtNumerotes)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TServeurAiosmtpdEssai& serveur = ServeurRefusantProf2();
    TEmploisCinqProfesseursEssai m(Envoi);
    m.Mail->SetLimitesImagesPages(TypeLimitesImagesPages{.NombreFils = 4, .CourrielsDAvance = 2});
    const uint32_t prof1 = m.Profs[1];
    TypeRessource sansAdresse = m.F.Base->XiRessource()->Get(prof1);
    sansAdresse.Email.clear();
    m.F.Base->XiRessource()->ModifierCS(prof1, sansAdresse);

    // While the last teacher's pages are laid out, the server is given time to receive the first
    // mail: sent as its pages were made, it is there; sent at the end, it never comes.
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    bool premierVuAvantLaFin = false;
    bool dernierAtteint = false;
    progression->EnProgressant = [&] {
        if (dernierAtteint || !m.GroupeDe(4))
            return;
        dernierAtteint = true;
        QElapsedTimer attente;
        attente.start();
        while (serveur.Messages().isEmpty() && attente.elapsed() < 20000)
            QThread::msleep(20);
        premierVuAvantLaFin = !serveur.Messages().isEmpty();
    };
    m.E->Rapport.SetProgression(IPtr<IProgression>(progression.get()));

    EXPECT_TRUE(m.Mail->Lancer());
    EXPECT_TRUE(premierVuAvantLaFin);
    // The pictures are handed back only when the queue is full: it fills to its bound, never more.
    EXPECT_EQ(m.Mail->PlusGrandeAttenteCourriels(), 2);
    QStringList pour;
    std::vector<QStringList> parties;
    for (const test::TMessageAiosmtpd& r : serveur.Messages()) {
        pour << r.Pour.join(u',');
        parties.push_back(PartiesDuMessageEssai(r.Contenu));
    }
    // Each teacher's pages under the numbers of the whole printout: three body pictures, the
    // PDF, the printable version named after its last page.
    const auto pages = [](int32_t AProf) {
        const QString nom = QStringLiteral("Prof%1").arg(AProf);
        const int32_t premiere = 1 + 3 * AProf;
        return QStringList{nom + QStringLiteral("_%1.png").arg(premiere), nom + QStringLiteral("_%1.png").arg(premiere + 1),
                           nom + QStringLiteral("_%1.png").arg(premiere + 2), nom + QStringLiteral(".pdf"),
                           nom + QStringLiteral("_%1.mhtml").arg(premiere + 2)};
    };
    const std::vector<QStringList> attendues{pages(0), pages(3), pages(4), pages(0),
                                             pages(1), pages(2), pages(3), pages(4)};
    EXPECT_EQ(parties, attendues);
    EXPECT_EQ(pour, (QStringList{QStringLiteral("prof0@lycee.fr"), QStringLiteral("prof3@lycee.fr"),
                                 QStringLiteral("prof4@lycee.fr"),
                                 QStringLiteral("chef@lycee.fr"), QStringLiteral("chef@lycee.fr"),
                                 QStringLiteral("chef@lycee.fr"), QStringLiteral("chef@lycee.fr"),
                                 QStringLiteral("chef@lycee.fr")}));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_TRUE(Messages.Messages[0].Message.startsWith(
        QStringLiteral("8 courriers électroniques sur 9 ont été envoyés avec succès.")))
        << Messages.Messages[0].Message.toStdString();
    EXPECT_TRUE(Messages.Messages[0].Message.contains(QStringLiteral("prof2@lycee.fr")));
    EXPECT_EQ(m.Mail->NombreCourriersEnvoyes(), 8);
}

// A server that cannot be reached stops the mailing before any page is laid out: its reason is
// told once, nothing is sent.
TEST_F(EnvoiCourrielsImpressionEssai, EmploisSansConnexionRienNEstMisEnPage)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    Demande.Parametres.PortIpServeur = ferme.serverPort();
    ferme.close();
    TEmploisCinqProfesseursEssai m(Envoi);
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    int32_t groupes = 0;
    progression->EnProgressant = [&] {
        for (int32_t p = 0; p < 5; ++p)
            groupes += m.GroupeDe(p);
    };
    m.E->Rapport.SetProgression(IPtr<IProgression>(progression.get()));
    EXPECT_FALSE(m.Mail->Lancer());
    EXPECT_EQ(groupes, 0);
    EXPECT_EQ(m.Mail->NombreCourriersEnvoyes(), 0);
    ASSERT_GE(Messages.Messages.size(), 1u);
    EXPECT_FALSE(Messages.Messages[0].Message.isEmpty());
    EXPECT_FALSE(Messages.Messages[0].Message.contains(QStringLiteral("envoyé avec succès")));
}

} // namespace orv
