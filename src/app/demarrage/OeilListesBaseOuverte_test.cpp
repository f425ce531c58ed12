// The eye of the user's data filter on every list screen that shows one, in the program on a copy
// of the base of school size, each list chosen through the main window's engine as a user
// chooses it: the eye stands in the list's bottom bar, its picture and hint follow the data filter
// ("FiltrageDonnees") as it is turned on and off, and a click on it opens the display preferences.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/planning/preferences/FichePreference.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace orv;

// A namespace of its own: the program's tests are compiled in batches of several files.
namespace oeillistes {

// The display at that address in the program's main window.
TSXCompositionAffichage* Afficher(test::TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    return test::MontrerAdresseProgrammeEssai(AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr,
                                              AAdresse);
}

bool Montre(const QWidget* AWidget)
{
    return AWidget && AWidget->isVisible() && AWidget->width() > 0 && AWidget->height() > 0;
}

// The eye shown by the display's primary list or frame, and the skinned list it stands on. The
// program's controls carry no meta-object of their own: the eye is found by the name its button
// carries, its list by the language.
TSXFlatBoutonImage* Oeil(TSXCompositionAffichage& AComposition, TSXSkinListe** AListe = nullptr)
{
    for (QWidget* ecran : {dynamic_cast<QWidget*>(AComposition.ListePrimaire()), dynamic_cast<QWidget*>(AComposition.AffichageCourant())}) {
        if (!ecran)
            continue;
        for (QWidget* w : ecran->findChildren<QWidget*>(QStringLiteral("BtnOeil")))
            if (auto* bouton = dynamic_cast<TSXFlatBoutonImage*>(w); bouton && Montre(bouton)) {
                if (AListe) {
                    *AListe = nullptr;
                    for (QWidget* p = bouton->parentWidget(); p && !*AListe; p = p->parentWidget())
                        *AListe = dynamic_cast<TSXSkinListe*>(p);
                }
                return bouton;
            }
    }
    return nullptr;
}

TFichePreference* PreferencesOuvertes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFichePreference*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// What one list showed of its eye.
struct TOeilVu
{
    bool Present = false;
    // In the bottom bar of its list: below the list's rows, within its width.
    bool EnBas = false;
    // The button's width, and that of the picture each of its states shows.
    int32_t Largeur = 0, LargeurImage = 0;
    QString HintInactif, HintActif, HintRetour;
    QImage ImageInactive, ImageActive, ImageRetour;
    // The widget under the eye's centre in its window is the eye.
    bool Atteignable = false;
    // The address of the preferences window its click opened ("" when none opened).
    QString Preferences;
};

class OeilListesBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source = test::CheminBaseEcole();
        ASSERT_FALSE(Source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
        ASSERT_TRUE(QFile::exists(Source)) << Source.toStdString() << ": build orv_base_ecole_fichier";
        // The French module, whose hint the eye shows, is loaded for the whole process: the
        // next tests find the texts they expect only when it is unloaded again.
        test::ReinitialiserLangueProgrammeEssai();
        Module = qEnvironmentVariable("ORV_DOSSIER_MODULE_FRANCAIS");
        ASSERT_FALSE(Module.isEmpty()) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    }
    void TearDown() override { test::ReinitialiserLangueProgrammeEssai(); }

    QString Source;
    QString Module;
};

} // namespace oeillistes

using oeillistes::OeilListesBaseOuverte;

TEST_F(OeilListesBaseOuverte, ChaqueListeMontreLOeilDuFiltrageEtOuvreLesPreferences)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    TChangementDeLangue::DefinirDossierProgramme(Module);
    programme.Environnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    // The course, room, teacher, student, promotion, group, subject, cursus and module lists.
    const QStringList adresses{QStringLiteral("PLANNINGS.COURS.LISTE"),     QStringLiteral("PLANNINGS.SALLES.LISTE"),
                               QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"),
                               QStringLiteral("PLANNINGS.CLASSES.LISTE"),   QStringLiteral("PLANNINGS.GROUPES.LISTE"),
                               QStringLiteral("PLANNINGS.MATIERES.LISTE"),  QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"),
                               QStringLiteral("PLANNINGS.MODULESCURSUS.MODULES")};
    std::map<QString, oeillistes::TOeilVu> vus;
    bool filtreAuDepart = true;
    QString hintActif;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        filtreAuDepart = parametres->FiltrageDonneesActif();
        hintActif = Txt_(u"SupConstReductionContenuListesActive");
        const IPtr<IMoteurAffichageParametresPref> moteurPreferences = DonnerMoteurAffichageParametresPref();
        ASSERT_TRUE(moteurPreferences);
        for (const QString& adresse : adresses) {
            oeillistes::TOeilVu& vu = vus[adresse];
            TSXCompositionAffichage* composition = oeillistes::Afficher(programme, adresse);
            ASSERT_NE(composition, nullptr) << adresse.toStdString();
            TSXSkinListe* liste = nullptr;
            TSXFlatBoutonImage* oeil = oeillistes::Oeil(*composition, &liste);
            if (!oeil || !liste)
                continue;
            vu.Present = true;
            const QRect rect(oeil->mapTo(liste, QPoint(0, 0)), oeil->size());
            vu.EnBas = rect.top() >= liste->height() / 2 && rect.bottom() < liste->height() && rect.left() >= 0
                       && rect.right() < liste->width();
            vu.HintInactif = oeil->toolTip();
            vu.ImageInactive = oeil->Strip();
            vu.Largeur = oeil->width();
            vu.LargeurImage = oeil->Strip().width() / 6;

            // The filter turned on, then off: the eye put again after each change.
            parametres->SetFiltrageDonneesActif(true);
            QCoreApplication::processEvents();
            if (TSXFlatBoutonImage* o = oeillistes::Oeil(*composition)) {
                vu.HintActif = o->toolTip();
                vu.ImageActive = o->Strip();
            }
            parametres->SetFiltrageDonneesActif(false);
            QCoreApplication::processEvents();
            oeil = oeillistes::Oeil(*composition);
            if (!oeil)
                continue;
            vu.HintRetour = oeil->toolTip();
            vu.ImageRetour = oeil->Strip();

            // A click at the eye's place opens the preferences on the display page.
            QWidget* fenetre = oeil->window();
            const QPoint centre = oeil->rect().center();
            vu.Atteignable = fenetre->childAt(oeil->mapTo(fenetre, centre)) == oeil;
            QTimer minuterie;
            minuterie.setInterval(20);
            QObject::connect(&minuterie, &QTimer::timeout, [&] {
                TFichePreference* f = oeillistes::PreferencesOuvertes();
                if (!f)
                    return;
                for (int i = 0; i < 4; ++i)
                    QApplication::processEvents();
                vu.Preferences = moteurPreferences->DonnerAdresseAffichageCourant();
                minuterie.stop();
                test::CliquerBouton(*f->BtnFermer1());
            });
            minuterie.start();
            QTest::mouseClick(oeil, Qt::LeftButton, {}, centre);
            QCoreApplication::processEvents();
            minuterie.stop();
            if (TFichePreference* f = oeillistes::PreferencesOuvertes())
                test::CliquerBouton(*f->BtnFermer1());
        }
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(filtreAuDepart) << "the guest starts with the data filter off";
    ASSERT_FALSE(hintActif.isEmpty()) << "the hint of the filter on, in French";
    for (const QString& adresse : adresses) {
        SCOPED_TRACE(adresse.toStdString());
        const oeillistes::TOeilVu& vu = vus[adresse];
        ASSERT_TRUE(vu.Present) << "no eye on the list";
        EXPECT_TRUE(vu.EnBas) << "the eye is not in the list's bottom bar";
        // Each state shows the whole eye (16 pixels), not a sixth of it, on a button as square
        // as the bar is high.
        EXPECT_GE(vu.LargeurImage, 16);
        EXPECT_GE(vu.Largeur, 12) << "the eye shows a sliver of its picture";
        EXPECT_TRUE(vu.HintInactif.isEmpty()) << "filter off: no hint";
        EXPECT_EQ(vu.HintActif, hintActif) << "filter on";
        EXPECT_TRUE(vu.HintRetour.isEmpty()) << "filter off again";
        EXPECT_FALSE(vu.ImageInactive.isNull());
        EXPECT_FALSE(vu.ImageActive.isNull());
        EXPECT_NE(vu.ImageActive, vu.ImageInactive) << "the eye's picture did not follow the filter";
        EXPECT_EQ(vu.ImageRetour, vu.ImageInactive) << "the greyed eye is back once the filter is off";
        EXPECT_TRUE(vu.Atteignable) << "another control covers the eye";
        EXPECT_TRUE(vu.Preferences.startsWith(QLatin1String("PRFAFF.PRFAFFAFFICHAGE")))
            << "the click opened " << vu.Preferences.toStdString();
    }
}
