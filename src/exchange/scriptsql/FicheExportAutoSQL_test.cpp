// The dialog of the automatic SQL export, offscreen on its real controls: the settings shown and
// kept (a generic dialect stays generic), the dialect and moment offered only while the export
// is on, a folder that is gone shown as the base's, the file chosen through "...", an active
// export towards a missing folder refused with its message, an inactive one kept off, and the
// picture of the dialog.

#include "exchange/scriptsql/FicheExportAutoSQL.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

using namespace orv;

namespace {

using F = TypeFormatSpecifiqueSQL;
using M = TypeFrequenceImportExport;

class FicheExportAutoSQL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("base"))));
        ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("export"))));
        FFiche.SetDossierBase(FDossier.filePath(QStringLiteral("base")));
    }

    TParametresExportAutoSQL Reglages(bool AActif, F AFormat, M AFrequence, const QString& ADossier) const
    {
        TParametresExportAutoSQL p;
        p.Actif = AActif;
        p.Format = AFormat;
        p.Frequence = AFrequence;
        p.Repertoire = FDossier.filePath(ADossier) + QLatin1Char('/');
        p.NomFichier = QStringLiteral("_OV_SQL.sql");
        p.Heure = 0.75;
        p.Intervalle = 12;
        return p;
    }
    QString Chemin(const QString& AFichier) const { return QDir::toNativeSeparators(FDossier.filePath(AFichier)); }

    QTemporaryDir FDossier;
    test::TEnregistreurMessages FMessages;
    TFicheExportAutoSQL FFiche;
};

} // namespace

// The dialect shown is the one stored, and validating keeps it: generic SQL stays generic.
TEST_F(FicheExportAutoSQL, LeDialecteStockeEstMontreEtGarde)
{
    const struct
    {
        F Format;
        int Index;
    } cas[] = {{F::FSSQL_Aucun, 0}, {F::FSSQL_MySQL, 1}, {F::FSSQL_Oracle, 2}};
    for (const auto& c : cas) {
        TFicheExportAutoSQL f;
        f.SetDossierBase(FDossier.filePath(QStringLiteral("base")));
        f.SetParametres(Reglages(true, c.Format, M::FE_Enregistrement, QStringLiteral("export")));
        EXPECT_TRUE(f.ParametresInitialises());
        EXPECT_EQ(f.CBFormat->ItemIndex(), c.Index) << c.Index;
        f.show();
        test::CliquerBouton(*f.BtnValider);
        EXPECT_EQ(f.ResultatModal(), mrOk);
        EXPECT_EQ(f.Parametres().Format, c.Format) << c.Index;
    }
    TFicheExportAutoSQL f;
    ASSERT_EQ(f.CBFormat->count(), 3);
    EXPECT_EQ(f.CBFormat->itemText(0), QStringLiteral("SQL générique"));
    EXPECT_EQ(f.CBFormat->itemText(1), QStringLiteral("MySQL"));
    EXPECT_EQ(f.CBFormat->itemText(2), QStringLiteral("Oracle"));
}

// What the controls show, and what "Valider" makes of them; the fixed time and the interval,
// which the dialog does not show, are kept.
TEST_F(FicheExportAutoSQL, LesReglagesMontresEtValides)
{
    FFiche.SetParametres(Reglages(true, F::FSSQL_MySQL, M::FE_Enregistrement, QStringLiteral("export")));
    EXPECT_TRUE(FFiche.CheckBoxActiver->Checked());
    EXPECT_TRUE(FFiche.RadioSave->Checked());
    EXPECT_FALSE(FFiche.RadioFermeture->Checked());
    EXPECT_EQ(FFiche.EditChemin1Etab->text(), Chemin(QStringLiteral("export/_OV_SQL.sql")));
    EXPECT_TRUE(FFiche.EditChemin1Etab->isReadOnly());

    // Changed on show by clicks, as a user does.
    FFiche.show();
    QApplication::processEvents();
    test::CocherCase(*FFiche.RadioFermeture, true);
    test::ChoisirDansLaListe(*FFiche.CBFormat, 2);
    EXPECT_EQ(FFiche.CBFormat->ItemIndex(), 2);
    test::CliquerBouton(*FFiche.BtnValider);
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    const TParametresExportAutoSQL& p = FFiche.Parametres();
    EXPECT_TRUE(p.Actif);
    EXPECT_EQ(p.Frequence, M::FE_Fermeture);
    EXPECT_EQ(p.Format, F::FSSQL_Oracle);
    EXPECT_EQ(p.Repertoire, FDossier.filePath(QStringLiteral("export")) + QLatin1Char('/'));
    EXPECT_EQ(p.NomFichier, QStringLiteral("_OV_SQL.sql"));
    EXPECT_EQ(double(p.Heure), 0.75);
    EXPECT_EQ(p.Intervalle, 12);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

// The dialect and the moments are offered while the export is on; the file always.
TEST_F(FicheExportAutoSQL, LeFormatEtLeMomentSuiventLActivation)
{
    FFiche.SetParametres(Reglages(false, F::FSSQL_Aucun, M::FE_Fermeture, QStringLiteral("export")));
    for (QWidget* w : std::initializer_list<QWidget*>{FFiche.LabelFormat, FFiche.CBFormat, FFiche.RadioFermeture, FFiche.RadioSave})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(FFiche.EditChemin1Etab->isEnabled());
    EXPECT_TRUE(FFiche.ParcourirOne->isEnabled());
    FFiche.show();
    test::CliquerCase(*FFiche.CheckBoxActiver);
    EXPECT_TRUE(FFiche.CheckBoxActiver->Checked());
    for (QWidget* w : std::initializer_list<QWidget*>{FFiche.LabelFormat, FFiche.CBFormat, FFiche.RadioFermeture, FFiche.RadioSave})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    test::CliquerCase(*FFiche.CheckBoxActiver);
    EXPECT_FALSE(FFiche.CBFormat->isEnabled());
}

// An export off whose stored moment is a timed one is shown at the closing.
TEST_F(FicheExportAutoSQL, UnExportArreteSansMomentVisibleMontreLaFermeture)
{
    FFiche.SetParametres(Reglages(false, F::FSSQL_Aucun, M::FE_HeureFixe, QStringLiteral("export")));
    EXPECT_TRUE(FFiche.RadioFermeture->Checked());
    EXPECT_FALSE(FFiche.RadioSave->Checked());
}

// A folder that is gone (or none, as in a new base) shows as the base's folder.
TEST_F(FicheExportAutoSQL, UnRepertoireDisparuDevientCeluiDeLaBase)
{
    TParametresExportAutoSQL p = Reglages(true, F::FSSQL_MySQL, M::FE_Fermeture, QStringLiteral("disparu"));
    FFiche.SetParametres(p);
    EXPECT_EQ(FFiche.EditChemin1Etab->text(), Chemin(QStringLiteral("base/_OV_SQL.sql")));
    FFiche.show();
    test::CliquerBouton(*FFiche.BtnValider);
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_EQ(FFiche.Parametres().Repertoire, FDossier.filePath(QStringLiteral("base")) + QLatin1Char('/'));

    TParametresParametresTaches taches;
    taches.InitialiserExportAutoSQL();
    TFicheExportAutoSQL f;
    f.SetDossierBase(FDossier.filePath(QStringLiteral("base")));
    f.SetParametres(taches.ExportAutoSQL());
    EXPECT_EQ(f.EditChemin1Etab->text(), Chemin(QStringLiteral("base/_OV_SQL.sql")));
    EXPECT_TRUE(f.RadioFermeture->Checked());
    EXPECT_EQ(f.CBFormat->ItemIndex(), 0);
}

// "..." opens the save dialog on the current file; the file chosen is the script's.
TEST_F(FicheExportAutoSQL, LeFichierChoisiParLeBoutonDevientCeluiDuScript)
{
    FFiche.SetParametres(Reglages(true, F::FSSQL_MySQL, M::FE_Fermeture, QStringLiteral("export")));
    QString propose;
    FFiche.ChoisirFichier = [&](QString& AChemin) {
        propose = AChemin;
        AChemin = FDossier.filePath(QStringLiteral("base/lycee.sql"));
        return true;
    };
    FFiche.show();
    test::CliquerBouton(*FFiche.ParcourirOne);
    EXPECT_EQ(propose, FDossier.filePath(QStringLiteral("export/_OV_SQL.sql")));
    EXPECT_EQ(FFiche.EditChemin1Etab->text(), Chemin(QStringLiteral("base/lycee.sql")));
    // Cancelled, the dialog changes nothing.
    FFiche.ChoisirFichier = [](QString&) { return false; };
    test::CliquerBouton(*FFiche.ParcourirOne);
    EXPECT_EQ(FFiche.EditChemin1Etab->text(), Chemin(QStringLiteral("base/lycee.sql")));
    test::CliquerBouton(*FFiche.BtnValider);
    EXPECT_EQ(FFiche.Parametres().Repertoire, FDossier.filePath(QStringLiteral("base")) + QLatin1Char('/'));
    EXPECT_EQ(FFiche.Parametres().NomFichier, QStringLiteral("lycee.sql"));
}

// An active export towards a folder that is not there is refused, the dialog stays; off, it is
// kept off with the folder it had.
TEST_F(FicheExportAutoSQL, UnRepertoireInexistantRefuseUnExportActif)
{
    FFiche.SetParametres(Reglages(true, F::FSSQL_MySQL, M::FE_Fermeture, QStringLiteral("export")));
    FFiche.ChoisirFichier = [&](QString& AChemin) {
        AChemin = FDossier.filePath(QStringLiteral("export/_OV_SQL.sql"));
        return true;
    };
    FFiche.show();
    test::CliquerBouton(*FFiche.ParcourirOne);
    ASSERT_TRUE(QDir(FDossier.filePath(QStringLiteral("export"))).removeRecursively());
    test::CliquerBouton(*FFiche.BtnValider);
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_EQ(FMessages.Messages[0].Message,
              QStringLiteral("Le répertoire %1 n'existe pas !").arg(Chemin(QStringLiteral("export"))));
    EXPECT_EQ(FMessages.Messages[0].Titre, QStringLiteral("Configuration incomplète"));
    EXPECT_TRUE(FFiche.isVisible());
    EXPECT_NE(FFiche.ResultatModal(), mrOk);

    test::CliquerCase(*FFiche.CheckBoxActiver);
    test::CliquerBouton(*FFiche.BtnValider);
    EXPECT_FALSE(FFiche.isVisible());
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_FALSE(FFiche.Parametres().Actif);
    EXPECT_EQ(FFiche.Parametres().Repertoire, FDossier.filePath(QStringLiteral("export")) + QLatin1Char('/'));
    EXPECT_EQ(FMessages.Messages.size(), 1);
}

TEST_F(FicheExportAutoSQL, AnnulerNeRendRien)
{
    FFiche.SetParametres(Reglages(true, F::FSSQL_Oracle, M::FE_Fermeture, QStringLiteral("export")));
    FFiche.show();
    test::CliquerCase(*FFiche.CheckBoxActiver);
    test::CliquerBouton(*FFiche.BtnFermer);
    EXPECT_EQ(FFiche.ResultatModal(), mrCancel);
    EXPECT_TRUE(FFiche.Parametres().Actif);
}

// Made by the program's skin manager, as the menu command makes it.
TEST_F(FicheExportAutoSQL, Image)
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    const IPtr<IGestionSkin> gestion = InstallerGestionSkinApplication(nullptr);
    ASSERT_TRUE(gestion);
    {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheExportAutoSQL>(), forme);
        Possede<QWidget> possede(forme);
        auto* fiche = dynamic_cast<TFicheExportAutoSQL*>(forme);
        ASSERT_TRUE(fiche);
        TParametresExportAutoSQL p = Reglages(true, F::FSSQL_MySQL, M::FE_Enregistrement, QStringLiteral("export"));
        fiche->SetDossierBase(QStringLiteral("/partage/lycee"));
        p.Repertoire = QStringLiteral("/partage/lycee/disparu/");
        fiche->SetParametres(p);
        fiche->show();
        QApplication::processEvents();
        EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("fiche_export_auto_sql")));
        fiche->hide();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}
