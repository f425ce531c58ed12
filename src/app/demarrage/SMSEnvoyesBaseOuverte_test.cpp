// The SMS archive displays on a base the program opened (a copy of the reference base): the
// teachers', students' and parents' displays chosen through the main window's engine each show
// the page of SMS sent the registry makes under "TFicheOVSMSEnvoye" (not the placeholder), with
// the months of the base's year; while no gateway is named in the options nothing is loaded and
// the invoice button is disabled. With a gateway on the loopback (in a process of its own, which
// runs the embedded browser), each display's browser asks the gateway the page of the recipient
// kind of its tab over the base's year, at the view's height.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"
#include "mail/testing/ServeurHttpEssai.h"
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"
#include "screens/messagerie/sms/VuePageSMS.h"
#include "screens/messagerie/sms/testing/NavigateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class SMSEnvoyesBaseOuverte : public ::testing::Test
{
protected:
    SMSEnvoyesBaseOuverte() { OptionsCommunProduits() = {}; }
    ~SMSEnvoyesBaseOuverte() override { OptionsCommunProduits() = {}; }
};

TFicheOVSMSEnvoye* PageMontree(test::TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    TEcranPrincipalRiredivod* principal = AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr;
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!principal || !moteur)
        return nullptr;
    principal->resize(1280, 1024);
    principal->show();
    (void)moteur->PermuterSurAdresse(AAdresse, true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (QWidget* enfant : principal->findChildren<QWidget*>())
        if (auto* page = dynamic_cast<TFicheOVSMSEnvoye*>(enfant); page && page->isVisible())
            return page;
    return nullptr;
}

struct TCasArchive
{
    const char* Adresse;
    const char* Genre;
};
const TCasArchive KArchives[] = {{"COURRIERSSMS.PROFESSEURS.ARCHIVESMSTYPE", "100"},
                                 {"COURRIERSSMS.ETUDIANTS.ARCHIVESMSTYPE", "102"},
                                 {"COURRIERSSMS.PARENTS.ARCHIVESMSTYPE", "101"}};

TEST_F(SMSEnvoyesBaseOuverte, LesTroisArchivesDeSMSSurLaBaseDeReference)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(QString()));
    int32_t vus = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        const TPeriodesSMSEnvoyes periodes(ABase.ParametresTemps()->PremiereDate().VersQDate(),
                                           ABase.ParametresTemps()->DerniereDate().VersQDate());
        for (const TCasArchive& c : KArchives) {
            SCOPED_TRACE(c.Adresse);
            TFicheOVSMSEnvoye* page = PageMontree(programme, QString::fromLatin1(c.Adresse));
            ASSERT_NE(page, nullptr) << "the display shows the placeholder";
            EXPECT_EQ(page->ComboPeriode->count(), periodes.NombreEntrees());
            EXPECT_EQ(page->ComboPeriode->currentIndex(), 0);
            // No gateway named in the options: no address (never "http://:80/..."), nothing
            // loaded, no invoices to ask.
            EXPECT_EQ(page->AdresseAffichee(), QString());
            EXPECT_EQ(page->wbServeurSMS->Navigateur(), nullptr);
            EXPECT_FALSE(page->BtnAfficherFactureSMS->isEnabled());
            ++vus;
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vus, 3);
}

// Run by the test below in a process of its own (the embedded browser runs there): the gateway
// on the loopback, each archive display shown, the page it asks checked.
TEST_F(SMSEnvoyesBaseOuverte, DISABLED_PagesDeLaPasserelleSurLaBoucleLocale)
{
    test::PreparerNavigateurEssai();
    test::TServeurHttpEssai passerelle([](const test::TRequeteHttpEssai&) {
        return test::TReponseHttpEssai{200, "<html><body>SMS envoyés</body></html>"};
    });
    ASSERT_TRUE(passerelle.Demarrer());
    TypeOptionsSMS& o = OptionsCommunProduits().SMS;
    o.ModeTest = true;
    o.NomServeurTest = QStringLiteral("127.0.0.1");
    o.PortServeurTest = passerelle.Port();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(QString()));
    int32_t vus = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        const QString debut = ABase.ParametresTemps()->PremiereDate().VersQDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QString fin = ABase.ParametresTemps()->DerniereDate().VersQDate().toString(QStringLiteral("yyyy-MM-dd"));
        for (const TCasArchive& c : KArchives) {
            SCOPED_TRACE(c.Adresse);
            TFicheOVSMSEnvoye* page = PageMontree(programme, QString::fromLatin1(c.Adresse));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->BtnAfficherFactureSMS->isEnabled());
            ASSERT_NE(page->wbServeurSMS->Navigateur(), nullptr);
            const QString hauteur = QString::number(page->wbServeurSMS->height());
            const auto demandee = [&] {
                for (const test::TRequeteHttpEssai& r : passerelle.Requetes()) {
                    const QUrl url(QStringLiteral("http://passerelle") + QString::fromLatin1(r.Cible));
                    const QUrlQuery q(url);
                    if (url.path() == u"/index" && q.queryItemValue(QStringLiteral("genre")) == QLatin1String(c.Genre)
                        && q.queryItemValue(QStringLiteral("datedebut")) == debut
                        && q.queryItemValue(QStringLiteral("datefin")) == fin
                        && q.queryItemValue(QStringLiteral("hauteur")) == hauteur)
                        return true;
                }
                return false;
            };
            EXPECT_TRUE(test::Attendre(demandee)) << "genre " << c.Genre << ", height " << hauteur.toStdString();
            ++vus;
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vus, 3);
}

TEST_F(SMSEnvoyesBaseOuverte, LesPagesDeLaPasserelleDansLeNavigateurIntegre)
{
    QProcess enfant;
    enfant.setProcessEnvironment(test::EnvironnementNavigateurEssai());
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SMSEnvoyesBaseOuverte.DISABLED_PagesDeLaPasserelleSurLaBoucleLocale"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(enfant.waitForFinished(300000));
    const QByteArray sortie = enfant.readAllStandardOutput();
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

} // namespace
