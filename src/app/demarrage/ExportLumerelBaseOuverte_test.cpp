// The automatic export to Lumerel on a base the program opened (a copy of the reference base,
// the guest connected): set from its menu command through its dialog towards a folder, it writes
// the 25 files Lumerel reads at the next save (read back by dbfread) and journals one success;
// the hosted command stores the hosting number on the main establishment, and turning the hosted
// export off clears it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/etablissements/Etablissement.h"
#include "exchange/lumerel/dialogues/FicheExportationAutoLumerel.h"
#include "exchange/testing/DbfLuEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Runs a menu command whose dialog of the automatic export to Lumerel AValider fills and
// validates once it is shown.
void ExecuterAvecDialogue(TypeCommandeMenu ACommande, const std::function<void(TFicheExportationAutoLumerel&)>& AValider)
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->FicheMenus(), nullptr);
    QTimer attente;
    bool vu = false;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<TFicheExportationAutoLumerel*>(w);
            if (fiche && fiche->isVisible() && !vu) {
                vu = true;
                AValider(*fiche);
            }
        }
    });
    attente.start(20);
    QAction item;
    item.setProperty(ProprieteTagItem, 0);
    app->FicheMenus()->Executer(ACommande, &item);
    EXPECT_TRUE(vu) << "the dialog was not shown";
}

QString NumeroHebergement(TBaseXiOV& ABase)
{
    TXiEtablissement* e = ABase.XiEtablissement();
    return e->Get(e->FNumeroEtablissementPrincipal).NumeroHebergement;
}

} // namespace

TEST(ExportLumerelBaseOuverte, TheFolderExportSetFromItsCommandRunsAtTheNextSave)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("lumerel"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    TParametresExportAutoLumerel reglages;
    QStringList journal;
    QStringList avantEnregistrement;
    bool enregistree = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        test::TTraductionsEssai traductions;
        ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSuccesOperation"), QStringLiteral("Opération réussie")},
                                         {QStringLiteral("SupConstEchecOperation"), QStringLiteral("Échec")}}));
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);

        ExecuterAvecDialogue(TypeCommandeMenu::CmdExporterAutoVersLumerelClick, [&](TFicheExportationAutoLumerel& f) {
            f.CheckBoxActiver->SetChecked(true);
            f.RadioSave->SetChecked(true);
            f.RadioSupprimer->SetChecked(true);
            f.EditChemin1Etab->setText(dossier);
            f.Valider();
        });
        reglages = ABase.ParametresTaches()->ExportationAutoLumerel();
        avantEnregistrement = QDir(dossier).entryList(QDir::Files);
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        journal = (*enregistreur)->Traces.filter(QStringLiteral("LUMEREL"));
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(reglages.Actif);
    EXPECT_EQ(reglages.Frequence, TypeFrequenceImportExport::FE_Enregistrement);
    EXPECT_EQ(reglages.GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_Suppression);
    EXPECT_EQ(reglages.Repertoire, dossier + QLatin1Char('/'));
    EXPECT_TRUE(avantEnregistrement.isEmpty());
    EXPECT_TRUE(enregistree);
    EXPECT_EQ(journal, QStringList({QStringLiteral("Export automatique LUMEREL : Opération réussie")}))
        << programme.Messages.join(u'\n').toStdString();
    EXPECT_EQ(QDir(dossier).entryList({QStringLiteral("OZM_*.dbf")}, QDir::Files).size(), 25);
    // The base's establishments, teacher and class, as Lumerel reads them.
    for (const char* nom : {"OZM_ETAB.dbf", "OZM_PROFESSEUR.dbf", "OZM_CLASSE.dbf", "OZM_CONSTANTE.dbf"}) {
        QString erreur;
        const test::TDbfLu lu = test::LireAvecDbfread(QDir(dossier).filePath(QLatin1String(nom)), &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << nom << erreur.toStdString();
        EXPECT_FALSE(lu.Enregistrements.empty()) << nom;
    }
}

TEST(ExportLumerelBaseOuverte, TheHostedCommandStoresTheHostingNumberAndClearsItWhenTurnedOff)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString apresActivation, apresDesactivation;
    TParametresExportAutoLumerel reglages;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ExecuterAvecDialogue(TypeCommandeMenu::CmdExportAutoLumerelHebergeClick, [&](TFicheExportationAutoLumerel& f) {
            EXPECT_TRUE(f.ModeHeberge());
            f.CheckBoxActiver->SetChecked(true);
            f.EdtNumHeberge->setText(QStringLiteral("H2026"));
            f.Valider();
        });
        apresActivation = NumeroHebergement(ABase);
        reglages = ABase.ParametresTaches()->ExportationAutoLumerel();
        ExecuterAvecDialogue(TypeCommandeMenu::CmdExportAutoLumerelHebergeClick, [&](TFicheExportationAutoLumerel& f) {
            EXPECT_EQ(f.EdtNumHeberge->text(), QStringLiteral("H2026"));
            f.CheckBoxActiver->SetChecked(false);
            f.Valider();
        });
        apresDesactivation = NumeroHebergement(ABase);
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(apresActivation, QStringLiteral("H2026"));
    EXPECT_TRUE(reglages.Actif);
    EXPECT_TRUE(reglages.Repertoire.isEmpty());
    EXPECT_TRUE(apresDesactivation.isEmpty());
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'\n').toStdString();
}
