// The SMS archive displays on a base the program opened (a copy of the reference base): the
// teachers', students' and parents' displays chosen through the main window's engine each show
// the page of SMS sent the registry makes under "TFicheOVSMSEnvoye" (not the placeholder), with
// the months of the base's year, the gateway's address for the recipient kind of its tab, and
// that address handed to the program's web opener on request (refused, with the page blank,
// while no gateway is named in the options).

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/information/OuvreurURL.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class SMSEnvoyesBaseOuverte : public ::testing::Test
{
protected:
    SMSEnvoyesBaseOuverte()
    {
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            Ouverts << AUrl.toString();
            return true;
        };
    }
    ~SMSEnvoyesBaseOuverte() override
    {
        HookOuvreurURL() = nullptr;
        OptionsCommunProduits() = {};
    }

    QStringList Ouverts;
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

TEST_F(SMSEnvoyesBaseOuverte, LesTroisArchivesDeSMSSurLaBaseDeReference)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(QString()));
    struct Cas
    {
        const char* Adresse;
        const char* Genre;
    };
    int32_t vus = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        const TPeriodesSMSEnvoyes periodes(ABase.ParametresTemps()->PremiereDate().VersQDate(),
                                           ABase.ParametresTemps()->DerniereDate().VersQDate());
        for (const Cas& c : {Cas{"COURRIERSSMS.PROFESSEURS.ARCHIVESMSTYPE", "genre=100"},
                             Cas{"COURRIERSSMS.ETUDIANTS.ARCHIVESMSTYPE", "genre=102"},
                             Cas{"COURRIERSSMS.PARENTS.ARCHIVESMSTYPE", "genre=101"}}) {
            SCOPED_TRACE(c.Adresse);
            TFicheOVSMSEnvoye* page = PageMontree(programme, QString::fromLatin1(c.Adresse));
            ASSERT_NE(page, nullptr) << "the display shows the placeholder";
            EXPECT_EQ(page->ComboPeriode->count(), periodes.NombreEntrees());
            EXPECT_EQ(page->ComboPeriode->currentIndex(), 0);
            const QString adresse = page->AdresseAffichee();
            EXPECT_TRUE(adresse.contains(QString::fromLatin1(c.Genre))) << adresse.toStdString();
            EXPECT_TRUE(adresse.contains(periodes.Premiere().toString(QStringLiteral("yyyy-MM-dd")))) << adresse.toStdString();
            // Without a gateway's host the address names none: the opener refuses it and the
            // page says so.
            OptionsCommunProduits().SMS.NomServeur.clear();
            page->ActualiserPage();
            page->BtnOuvrirPageClick();
            EXPECT_TRUE(Ouverts.isEmpty());
            EXPECT_EQ(page->AdresseAffichee(), QStringLiteral("about:blank"));
            // The gateway named: its page goes to the browser.
            OptionsCommunProduits().SMS.NomServeur = QStringLiteral("passerelle-sms.example");
            page->ActualiserPage();
            ASSERT_TRUE(page->AdresseAffichee().startsWith(QStringLiteral("http://passerelle-sms.example")))
                << page->AdresseAffichee().toStdString();
            page->BtnOuvrirPageClick();
            ASSERT_EQ(Ouverts.size(), 1);
            EXPECT_EQ(QUrl(Ouverts.back()), QUrl(page->AdresseAffichee()));
            Ouverts.clear();
            ++vus;
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vus, 3);
}

} // namespace
