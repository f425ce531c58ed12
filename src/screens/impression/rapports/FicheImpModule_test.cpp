// The print dialog of the modules over fixed rows: no module at all answers "nothing to print";
// each mode keeps its own options under its own key and comes back with them, the mode itself
// comes back at the next opening, the options and the columns tab follow the mode, the
// placeholder column is offered only with the apprenticeship centre; the list and the subjects
// print to PDF with what they read, the subjects' first page against its reference picture.

#include "screens/impression/rapports/FicheImpModule.h"
#include "screens/impression/rapports/ImprimableListeModules.h"
#include "screens/impression/rapports/ImprimableModules.h"
#include "screens/impression/rapports/MondeImpressionModules.h"
#include "screens/impression/rapports/OptionsListeModules.h"
#include "screens/impression/rapports/SourceModulesImp.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"

#include "screens/impression/rapports/testing/FicheRapportEssai.h"
#include "screens/impression/rapports/testing/MatieresParTypeEssai.h"
#include "screens/impression/rapports/testing/MondeListeOuDetailEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;
using TD = TypeChoixDonneesImp;

// A world of fixed data, one family with one module and two subjects, whose answers do not depend
// on the data choice. The count, the centre's flag, the catalogue and the settings trees that the
// tests use come from the base class.
class TMondeImpressionModulesEssai : public test::TMondeListeOuDetailEssai<IMondeImpressionModules>
{
public:
    TMondeImpressionModulesEssai() : TMondeListeOuDetailEssai(TypeEnumereListe::ListeImpressionModule)
    {
        Lignes = test::FamilleEtElementEssai<TLigneListeModuleImp, ColM>(
            QStringLiteral("Sciences"), {{ColM::ColModuleCode, QStringLiteral("MAT1")},
                                         {ColM::ColModuleLibelle, QStringLiteral("Mathématiques")},
                                         {ColM::ColModuleDuree, QStringLiteral("42h30")}});

        // The numbers paired with durations are those of Types below: Algèbre has 12h00 of type 1
        // and nothing for type 2, while Analyse has 9h30 of type 1 and 3h00 of type 2. One subject
        // thus leaves a type without a value.
        const auto algebre = test::LigneMatiereEssai<TLigneMatiereModuleImp>(7, QStringLiteral("Algèbre"), QStringLiteral("Obligatoire"),
                                                                             {{1, QStringLiteral("12h00")}});
        const auto analyse = test::LigneMatiereEssai<TLigneMatiereModuleImp>(
            8, QStringLiteral("Analyse"), QStringLiteral("Obligatoire"), {{1, QStringLiteral("9h30")}, {2, QStringLiteral("3h00")}});
        // The rows are captured by copy, since the two locals are gone once the constructor
        // returns. The ids asked for are ignored.
        Matieres.Lignes = [algebre, analyse](const std::vector<uint32_t>&) {
            return std::vector<TLigneMatiereModuleImp>{algebre, analyse};
        };
        Matieres.LibelleModule = [](uint32_t) { return QStringLiteral("Mathématiques"); };
        Matieres.Types = {{1, QStringLiteral("Cours"), 0x000000FF}, {2, QStringLiteral("TD"), 0x0000FF00}};
    }

    std::vector<TLigneListeModuleImp> LignesListe(TD) override { return Lignes; }
    // The label column alone gets a readable title, which the PDF test looks for; the others
    // answer with their column name.
    QString TitreColonne(ColM AColonne) override
    {
        return AColonne == ColM::ColModuleLibelle ? QStringLiteral("Libellé") : NomColonneModuleImp(AColonne);
    }
    std::vector<uint32_t> ModulesAImprimer(TD) override { return {1}; }
    const TSourceMatieresModules& SourceMatieres() override { return Matieres; }

    std::vector<TLigneListeModuleImp> Lignes;
    TSourceMatieresModules Matieres;
};

class FicheImpModule : public test::TFicheRapportEssai<TFicheImpModule>
{
protected:
    TFicheImpModule& Ouvrir()
    {
        return OuvrirFiche(Monde, {QStringLiteral("MODULESCURSUS"), QStringLiteral("MODULES")}, QStringLiteral("ImpChoixModule"));
    }
    // Closed as the user closes it: the modes' settings written back.
    void TearDown() override
    {
        // Some tests close the dialog themselves, hence the check. Otherwise it must be closed
        // here, while Monde still exists: a member of this derived fixture is destroyed before the
        // members of its base.
        if (Fiche)
            Fermer();
    }
    // Reads the world's catalogue rather than the dialog. False either when the column is not
    // found or when it is found without the ColAutorise attribute.
    bool BidonAutorisee() const
    {
        TypeInfosColonne infos;
        return TInfosColonneImp::GetByNom(Monde.Catalogue, TypeEnumereListe::ListeImpressionModule,
                                          QStringLiteral("ColModuleBidon"), infos) &&
               infos.Attributs.Contient(TypeAttributColonne::ColAutorise);
    }

    TMondeImpressionModulesEssai Monde;
};

} // namespace

TEST_F(FicheImpModule, SansModuleRienAImprimer)
{
    // Set before opening, because the dialog counts its elements in its constructor.
    Monde.Nombre = 0;
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpModule, ColonneBidonOffertePourLeCFASeulement)
{
    for (const bool cfa : {false, true}) {
        SCOPED_TRACE(cfa);
        // The flag is read when the column manager is made, so it has to be set before the dialog
        // opens.
        Monde.CFA = cfa;
        (void)Ouvrir();
        EXPECT_EQ(BidonAutorisee(), cfa);
        // Closed within the loop so that the second pass opens a new dialog, which reads the new
        // flag.
        Fermer();
    }
}

TEST_F(FicheImpModule, ChaqueModeGardeSesOptionsSousSaCle)
{
    TFicheImpModule& fiche = Ouvrir();
    // The choice of the print stands above the data choice.
    EXPECT_TRUE(fiche.RBFiche->isVisible());
    EXPECT_GT(fiche.GBChoix->height(), 0);
    // No mode has been stored yet, so the dialog starts on the list.
    ASSERT_FALSE(fiche.EstDetail());
    ASSERT_NE(fiche.ImprimableListe(), nullptr);
    EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
    EXPECT_FALSE(fiche.SXSkinListeParametrable->isHidden());
    // Marks the list's options with a value that the subjects' options must not show, and that
    // must be back after the return to the list.
    fiche.Options()->AutoriserSautPageAnticipe = true;

    test::CliquerCase(*fiche.RBFiche);
    ASSERT_TRUE(fiche.EstDetail());
    ASSERT_NE(fiche.ImprimableDetail(), nullptr);
    EXPECT_EQ(fiche.ImprimableListe(), nullptr);
    EXPECT_FALSE(fiche.GroupBoxOption->isHidden());
    EXPECT_TRUE(fiche.SXSkinListeParametrable->isHidden());
    // The subjects' options are their own: nothing of the list's.
    EXPECT_FALSE(fiche.Options()->AutoriserSautPageAnticipe);
    // "Une liste par page" waits for "Une liste par module".
    EXPECT_FALSE(fiche.CheckBoxUneListeParPage->isEnabled());
    test::CliquerCase(*fiche.CheckBoxUneListeParElement);
    EXPECT_TRUE(fiche.CheckBoxUneListeParPage->isEnabled());
    EXPECT_TRUE(fiche.Options()->FUneListeParModule);

    // The return makes a new report, so the values checked next come from the settings kept under
    // the list's key and not from the former options object.
    test::CliquerCase(*fiche.RBListe);
    ASSERT_FALSE(fiche.EstDetail());
    EXPECT_TRUE(fiche.Options()->AutoriserSautPageAnticipe);
    // Ticked in the subjects' mode alone, so it must not have reached the list's options, although
    // both modes use the same options type.
    EXPECT_FALSE(fiche.Options()->FUneListeParModule);

    // Each mode's settings under its own key, the dialog's own tree holding the mode only.
    EXPECT_GT(Monde.Arbres[QStringLiteral("ImpListeModule")].NbProprietes(), 0);
    EXPECT_GT(Monde.Arbres[QStringLiteral("ImpModule")].NbProprietes(), 0);
    // The single property is the mode, written by EcrireOptionsFiche. More would mean that a
    // report's settings had gone into the dialog's own tree.
    EXPECT_EQ(Reglages.NbProprietes(), 1);
}

TEST_F(FicheImpModule, LeModeEtSesOptionsReviennentALaProchaineOuverture)
{
    {
        // The reference lives in its own block because Fermer ends the dialog it refers to.
        TFicheImpModule& fiche = Ouvrir();
        test::CliquerCase(*fiche.RBFiche);
        test::CliquerCase(*fiche.CheckBoxUneListeParElement);
        // This box can be clicked because the click before it enabled it; the two clicks cannot
        // change places.
        test::CliquerCase(*fiche.CheckBoxUneListeParPage);
        Fermer();
    }
    EXPECT_TRUE(Reglages.ProprieteExiste(QStringLiteral("ImpModule")));
    // The new dialog reads the mode first, then the settings under that mode's key, and fills the
    // boxes from them. The page box is enabled because the module box came back ticked.
    TFicheImpModule& fiche = Ouvrir();
    EXPECT_TRUE(fiche.EstDetail());
    EXPECT_TRUE(fiche.RBFiche->Checked());
    EXPECT_TRUE(fiche.CheckBoxUneListeParElement->Checked());
    EXPECT_TRUE(fiche.CheckBoxUneListeParPage->Checked());
    EXPECT_TRUE(fiche.CheckBoxUneListeParPage->isEnabled());
}

TEST_F(FicheImpModule, ListeEtMatieresEnPdfEtLaPremierePage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct TCas
    {
        // Says both which mode to print and whether the page is compared with the picture.
        bool Matieres;
        const char* Fichier;
        QStringList Attendus;
    } cas[] = {
        {false, "liste.pdf", {QStringLiteral("Liste des modules"), QStringLiteral("Sciences"), QStringLiteral("MAT1"),
                              QStringLiteral("Mathématiques"), QStringLiteral("42h30"), QStringLiteral("Libellé")}},
        {true, "matieres.pdf", {QStringLiteral("Modules"), QStringLiteral("Mathématiques"), QStringLiteral("Algèbre"),
                                QStringLiteral("Analyse"), QStringLiteral("9h30"), QStringLiteral("3h00"), QStringLiteral("TD")}},
    };
    // The order of the cases matters. Closing stores the mode, so with the subjects first the next
    // dialog would open on them, and the list case makes no click to leave them.
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Fichier);
        TFicheImpModule& fiche = Ouvrir();
        if (c.Matieres)
            test::CliquerCase(*fiche.RBFiche);
        // Done after the click, since changing mode replaces the report and its options. A printed
        // date would change from day to day and spoil the comparison with the reference picture.
        fiche.RapportListe()->Options().AvecDate = false;
        const QString pdf = dossier.filePath(QString::fromLatin1(c.Fichier));
        ASSERT_TRUE(fiche.ImprimerVersPdf(pdf));
        // Runs of white space become single blanks, so an expected text of several words is found
        // even where the extraction breaks the line.
        const QString texte = test::TexteDuPdf(pdf).simplified();
        for (const QString& attendu : c.Attendus)
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " / " << texte.toStdString();
        if (c.Matieres) {
            const QImage page = test::PremierePagePdf(pdf, dossier.path());
            // Stops the test here when no picture was made, as comparing an empty image would tell
            // nothing.
            ASSERT_FALSE(page.isNull()) << "pdftoppm renders the first page";
            EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-modules")));
        }
        Fermer();
    }
}

} // namespace orv
