// The teachers' timetables mailed from the program, on a copy of the reference base (whose own
// teacher has no row in the teachers' list: two teachers are made there by the resources
// service, as the list's creation row makes them) and on a copy of the school-size base: the
// timetable print dialog on the e-mail target opens "Imprimer/Mailer", and after OK each teacher
// with an address receives his own pages at a real SMTP server on the loopback (aiosmtpd): one
// PNG image a page in the body and the printable MHTML version, read back by Python's mail
// reader. The e-mail options are found again when the dialog opens once more.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/ressources/RessourceRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/objet/InformationApplication.h"
#include "core/objet/TypeVersion.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/ressources/Ressource.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "platform/system/MagasinReglages.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cibleemail/CibleMailImprimanteOV.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/messagerie/impression/FicheEmailEmploi.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "app/mondes/impression/GrilleCoursProgramme.h"
#include "timetable/base/BaseXiOV.h"

#include "controls/testing/ClicsEssai.h"
#include <QHostInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCatalogueEmploisEmail(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        TContexteDefinitionImpression contexte;
        contexte.RessourcesGrilleCours = [] { return RessourcesGrilleCoursAffichee(); };
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(std::move(contexte)).get());
    };
}

TCibleMailImprimanteOV* CibleMailEmploisEmail(TFicheImpressionEmploi& AFiche)
{
    return dynamic_cast<TCibleMailImprimanteOV*>(AFiche.Cibles()->GetCible(TypeCibleRapport::impCibleMail));
}

class ImpressionEmploiEmailBaseOuverte : public ::testing::Test
{
protected:
    QTemporaryDir FReglages;
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }
};

// The teachers' timetables of the base file ASource (empty: the reference base), with that many
// teachers made first, mailed and checked at the server.
void EnvoyerEmploisDesEnseignants(const QString& ASource, int32_t ANouveauxEnseignants)
{
    QTemporaryDir boite;
    test::TServeurAiosmtpdEssai serveur({});
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("127.0.0.1");
    p.PortIpServeur = serveur.Port();
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    p.IgnorerStartTls = true;
    p.TimeOut = 20000;
    ASSERT_TRUE(EcrireParametresSmtp(p));

    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ASource));
    InstallerCatalogueEmploisEmail(programme);
    bool fiche = false, email = false, dialogue = false, rouverte = false;
    uint32_t extraits = 0;
    QString titreDialogue;
    TypeExtensionsDocument documentsRelus = 0;
    bool apercuRelu = false;
    TypeModeEmail modeRelu = TypeModeEmail::impImprimerDoubleMail;
    // The application's name and four-part version, as the program registered them.
    QString nomApplication, version;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        if (const IPtr<IInformationApplicationOV> information = DonnerInformationApplicationOV()) {
            nomApplication = information->GetNomApplication();
            version = information->GetVersion().EnChaine(false, 4, QString());
        }
        for (int32_t i = 1; i <= ANouveauxEnseignants; ++i) {
            ASSERT_NE(CreerProfesseurViaService(ABase, QStringLiteral("PM%1").arg(i), QStringLiteral("MAIL%1").arg(i), QString(), 0).Valeur(), 0u);
        }
        // Every teacher gets an address of his own.
        std::vector<uint32_t> enseignants;
        ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, enseignants);
        for (const uint32_t n : enseignants) {
            TypeRessource r = ABase.XiRessource()->Get(n);
            r.Email = QStringLiteral("prof%1@lycee.fr").arg(n);
            ABase.XiRessource()->ModifierCS(n, r);
        }
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"), false);
        QCoreApplication::sendPostedEvents();
        {
            // The first opening: its pilot gone before the second.
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(120000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
                fiche = emplois != nullptr;
                TCibleMailImprimanteOV* mail = emplois ? CibleMailEmploisEmail(*emplois) : nullptr;
                email = mail != nullptr && emplois->FrameCible()->RBCibleEmail != nullptr;
                if (!email) {
                    ABoite.close();
                    return;
                }
                // The extracted teachers are printed.
                const TFrameImpGrilleChoixDonnees& choix = *emplois->FrameChoixDonnees();
                extraits = choix.Decompte().GetDecompteChoix(choix.ChoixDonnees()).Total();
                test::CliquerCase(*emplois->FrameCible()->RBCibleEmail);
                EXPECT_TRUE(emplois->FrameCible()->RBCibleEmail->Checked());
                mail->OptionsEmailOV().ApercuDansEditeur = true;
                mail->OptionsEmailOV().Documents = impTypeMHTML;
                // "Imprimer/Mailer" opens inside the click; the run's waiting box is left alone.
                test::TPiloteBoites confirmation;
                confirmation.DefinirDelaiEchap(120000);
                std::function<void(QWidget&)> repondre = [&](QWidget& ADialogue) {
                    auto* f = dynamic_cast<TFicheEmailEmploi*>(&ADialogue);
                    if (!f) {
                        confirmation.Puis(repondre);
                        return;
                    }
                    dialogue = true;
                    titreDialogue = f->windowTitle();
                    test::CliquerCase(*f->RBMail);
                    EXPECT_TRUE(f->RBMail->Checked());
                    test::CliquerBouton(*f->ButtonValider);
                };
                confirmation.Puis(repondre);
                test::CliquerBouton(*emplois->ButtonImprimer);
                if (emplois->isVisible())
                    ABoite.close();
            });
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        }

        // Opened again: the e-mail target and its options as they were left.
        test::TPiloteBoites encore;
        encore.DefinirDelaiEchap(120000);
        encore.Puis([&](QWidget& ABoite) {
            auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            TCibleMailImprimanteOV* mail = emplois ? CibleMailEmploisEmail(*emplois) : nullptr;
            rouverte = mail != nullptr;
            if (mail) {
                documentsRelus = mail->OptionsEmailOV().Documents;
                apercuRelu = mail->OptionsEmailOV().ApercuDansEditeur;
                modeRelu = mail->OptionsEmailOV().Mode;
            }
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(fiche) << "\"Imprimer\" opens the timetable print dialog";
    ASSERT_TRUE(email) << "the dialog offers the e-mail target";
    EXPECT_TRUE(dialogue) << "the e-mail target asks \"Imprimer/Mailer\"";
    EXPECT_TRUE(titreDialogue.contains(QStringLiteral("Mailer"))) << titreDialogue.toStdString();
    ASSERT_GT(extraits, 0u);
    const QList<test::TMessageAiosmtpd> recus = serveur.Messages();
    ASSERT_EQ(uint32_t(recus.size()), extraits) << programme.Messages.join(u'|').toStdString();
    QStringList destinataires;
    for (const test::TMessageAiosmtpd& m : recus) {
        ASSERT_EQ(m.Pour.size(), 1);
        destinataires << m.Pour.front();
        const QJsonObject lu = test::LireCourrierAvecPython(m.Contenu);
        ASSERT_TRUE(lu.value(QStringLiteral("erreur")).toString().isEmpty());
        // Named as the program's other mails: the mailer with the version, the identifier with
        // the application's name and the host.
        ASSERT_FALSE(nomApplication.isEmpty());
        ASSERT_FALSE(version.isEmpty());
        EXPECT_EQ(lu.value(QStringLiteral("mailer")).toString(), nomApplication + QStringLiteral(" Version ") + version);
        const QString identifiant = lu.value(QStringLiteral("identifiant")).toString();
        EXPECT_TRUE(identifiant.endsWith(QLatin1Char('.') + QString(nomApplication).replace(QLatin1Char(' '), QLatin1Char('_'))
                                         + QLatin1Char('@') + QHostInfo::localHostName() + QLatin1Char('>')))
            << identifiant.toStdString();
        int32_t png = 0, mhtml = 0;
        for (const QJsonValue v : lu.value(QStringLiteral("parties")).toArray()) {
            const QJsonObject partie = v.toObject();
            const QByteArray octets = QByteArray::fromBase64(partie.value(QStringLiteral("octets")).toString().toLatin1());
            if (partie.value(QStringLiteral("type")).toString() == QStringLiteral("image/png")) {
                ++png;
                EXPECT_TRUE(octets.startsWith("\x89PNG"));
            } else if (partie.value(QStringLiteral("nom")).toString().endsWith(QStringLiteral(".mhtml"))) {
                ++mhtml;
                EXPECT_TRUE(octets.contains("image/png"));
            }
        }
        // One image a page in the body (a teacher's timetable takes at least one), and the
        // printable version with its own images.
        EXPECT_GE(png, 1) << m.Pour.front().toStdString();
        EXPECT_EQ(png, lu.value(QStringLiteral("html")).toObject().value(QStringLiteral("img")).toArray().size());
        EXPECT_EQ(mhtml, 1) << m.Pour.front().toStdString();
    }
    destinataires.removeDuplicates();
    EXPECT_EQ(uint32_t(destinataires.size()), extraits) << "each teacher receives his own mail";
    // The user was told how the batch went.
    EXPECT_FALSE(programme.Messages.filter(QStringLiteral("envoy")).isEmpty()) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(rouverte);
    EXPECT_EQ(documentsRelus, TypeExtensionsDocument(impTypeMHTML));
    EXPECT_TRUE(apercuRelu);
    EXPECT_EQ(modeRelu, TypeModeEmail::impMail);
}

TEST_F(ImpressionEmploiEmailBaseOuverte, LesEnseignantsRecoiventLeursPagesAuServeur)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    struct TCas
    {
        const char* Nom;
        // Empty: the reference base.
        QString Source;
        // Teachers made by the resources service before printing.
        int32_t NouveauxEnseignants;
    };
    const TCas cas[] = {
        {"base de référence", QString(), 2},
        {"base de taille réelle", ecole, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EnvoyerEmploisDesEnseignants(c.Source, c.NouveauxEnseignants);
    }
}

} // namespace
