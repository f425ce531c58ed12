// The print dialog of the cursus over fixed rows: each mode keeps its own options under its own
// key and comes back with them, the mode itself comes back at the next opening, the options
// shown follow the mode, the printed zone is the page's usable width (a PDF's where there is no
// printer), the list and the detail print to PDF with what they read, and no cursus at all
// answers "nothing to print".

#include "screens/impression/cursus/FicheImpCursus.h"

#include "controls/testing/ClicsEssai.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/Marges.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/cursus/MondeImpressionCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"
#include "screens/impression/cursus/SourceListeCursus.h"
#include "screens/impression/listes/testing/FicheImpRapportEssai.h"
#include "screens/impression/rapports/testing/MatieresParTypeEssai.h"
#include "screens/impression/rapports/testing/MondeListeOuDetailEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cmath>

#include <map>

namespace orv {

namespace {

using ColC = TypeColonneCursus;
using TD = TypeChoixDonneesImp;

// A world with fixed answers: the family "Licences" with the cursus LIC1, and a detail of one
// subject line. The PDF test searches for these same texts, so a text changed here must be changed
// there too.
class TMondeImpressionCursusEssai : public test::TMondeListeOuDetailEssai<IMondeImpressionCursus>
{
public:
    TMondeImpressionCursusEssai() : TMondeListeOuDetailEssai(TypeEnumereListe::ListeImpressionCursus)
    {
        Lignes = test::FamilleEtElementEssai<TLigneListeCursusImp, ColC>(
            QStringLiteral("Licences"), {{ColC::ColCursusCode, QStringLiteral("LIC1")},
                                         {ColC::ColCursusLibelle, QStringLiteral("Licence informatique")},
                                         {ColC::ColCursusDuree, QStringLiteral("120h00")}});

        // The 1 beside "12h00" is the id of the single type declared below, "TD", which ties the
        // hours to that type.
        auto ligne = test::LigneMatiereEssai<TLigneDetailCursusImp>(7, QStringLiteral("Graphes"), QStringLiteral("Cours"),
                                                                    {{1, QStringLiteral("12h00")}});
        ligne.Module = QStringLiteral("Algorithmique");
        // The line is captured by value, because the local variable is gone once the constructor
        // returns. The ids asked for are ignored.
        Detail.Lignes = [ligne](const std::vector<uint32_t>&) { return std::vector<TLigneDetailCursusImp>{ligne}; };
        Detail.LibelleCursus = [](uint32_t) { return QStringLiteral("Licence informatique"); };
        Detail.Types = {{1, QStringLiteral("TD"), clWhite}};
    }

    // The data choice is ignored: selection, extraction and everything give the same rows.
    std::vector<TLigneListeCursusImp> LignesListe(TD) override { return Lignes; }
    // Titles are the bare catalogue names, so they depend on no translation.
    QString TitreColonne(ColC AColonne) override { return QString::fromLatin1(NomColonneCursus(AColonne)); }
    std::vector<uint32_t> CursusAImprimer(TD) override { return {1}; }
    const TSourceDetailCursus& SourceDetail() override { return Detail; }

    std::vector<TLigneListeCursusImp> Lignes;
    TSourceDetailCursus Detail;
};

// Opens the dialog with the keys its header shows for Init. The tests act through the inherited
// Monde, Reglages, Ouvrir and Fermer, and whatever they change in Monde before Ouvrir is what the
// dialog finds.
class FicheImpCursus : public test::TFicheImpRapportSurEssai<TFicheImpCursus, TMondeImpressionCursusEssai>
{
protected:
    FicheImpCursus()
        : TFicheImpRapportSurEssai({QStringLiteral("MODULESCURSUS"), QStringLiteral("CURSUS")}, QStringLiteral("ImpChoixCursus"))
    {
    }
};

} // namespace

TEST_F(FicheImpCursus, SansCursusRienAImprimer)
{
    // Set before Ouvrir, since the dialog counts its cursus while it is being constructed.
    Monde.Nombre = 0;
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpCursus, ChaqueModeGardeSesOptionsSousSaCle)
{
    TFicheImpCursus& fiche = Ouvrir();
    // The choice between the list and the detail stands above the data choice, on screen.
    for (const QWidget* w : {static_cast<const QWidget*>(fiche.RBListe), static_cast<const QWidget*>(fiche.RBFiche)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        // isVisible() alone would also accept a button clipped away entirely by its parent, so
        // part of it must be left to paint.
        EXPECT_FALSE(w->visibleRegion().isEmpty());
    }
    ASSERT_FALSE(fiche.EstDetail());
    ASSERT_NE(fiche.ImprimableListe(), nullptr);
    // Each mode has its own option group, and the assertions come in pairs: one group shown, the
    // other hidden.
    EXPECT_FALSE(fiche.GroupBoxOptionUnePromotionParLigne->isHidden());
    EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
    // Ticked in list mode only. The rest of the test follows this one value through the switch to
    // the detail and back.
    test::CliquerCase(*fiche.CheckBoxUnePromotionParLigne);
    ASSERT_TRUE(fiche.CheckBoxUnePromotionParLigne->Checked());
    EXPECT_TRUE(fiche.Options()->FUnePromotionParLigne);

    test::CliquerCase(*fiche.RBFiche);
    ASSERT_TRUE(fiche.RBFiche->Checked());
    ASSERT_TRUE(fiche.EstDetail());
    ASSERT_NE(fiche.ImprimableDetail(), nullptr);
    // The switch replaces the printable instead of keeping both, so the list's option can only
    // come back from its stored settings.
    EXPECT_EQ(fiche.ImprimableListe(), nullptr);
    // The detail's options are its own: nothing of the list's.
    EXPECT_FALSE(fiche.Options()->FUnePromotionParLigne);
    EXPECT_FALSE(fiche.GroupBoxOption->isHidden());
    EXPECT_TRUE(fiche.GroupBoxOptionUnePromotionParLigne->isHidden());
    // "Une liste par page" waits for "Une liste par cursus".
    EXPECT_FALSE(fiche.CheckBoxUneListeParPage->isEnabled());
    // This second tick is made in the detail, to check in the other direction that it does not
    // reach the list.
    test::CliquerCase(*fiche.CheckBoxUneListeParElement);
    ASSERT_TRUE(fiche.CheckBoxUneListeParElement->Checked());
    EXPECT_TRUE(fiche.CheckBoxUneListeParPage->isEnabled());
    EXPECT_TRUE(fiche.Options()->FUneListeParCursus);

    test::CliquerCase(*fiche.RBListe);
    ASSERT_TRUE(fiche.RBListe->Checked());
    ASSERT_FALSE(fiche.EstDetail());
    // The list printable was dropped in between, so this proves that the option was saved on
    // leaving the list and read again on return, in the options as well as in the box.
    EXPECT_TRUE(fiche.Options()->FUnePromotionParLigne);
    EXPECT_TRUE(fiche.CheckBoxUnePromotionParLigne->Checked());
    EXPECT_FALSE(fiche.Options()->FUneListeParCursus);

    // Each mode's settings under its own key, the dialog's own tree holding the mode only.
    EXPECT_GT(Monde.Arbres[QStringLiteral("ImpListeCursus")].NbProprietes(), 0);
    EXPECT_GT(Monde.Arbres[QStringLiteral("ImpCursus")].NbProprietes(), 0);
    // An exact count, so that an option added to the dialog's own settings by mistake would make
    // the test fail.
    EXPECT_EQ(Reglages.NbProprietes(), 1);
}

TEST_F(FicheImpCursus, LaZoneImprimeeEstLaLargeurUtileDeLaPage)
{
    // With the printer's page; without a printer, the PDF's, the columns then given their width.
    for (const bool imprimante : {true, false}) {
        SCOPED_TRACE(imprimante);
        if (!imprimante)
            Monde.ImprimanteEssai.Imprimante.reset();
        TFicheImpCursus& fiche = Ouvrir();
        if (!imprimante) {
            // Without a printer the PDF output is picked by hand, so that the page measured is the
            // PDF's.
            test::CliquerCase(*fiche.QRVCLImprimante1->RBSortiePDF);
            ASSERT_TRUE(fiche.QRVCLImprimante1->RBSortiePDF->Checked());
        }
        const TRapport& rapport = *fiche.QRVCLImprimante1->Rapport();
        const TMarges& marges = rapport.Options().MargesPage;
        // The paper width is in tenths of a millimetre and the margins in millimetres. A width of
        // 2100 with margins of 10 on both sides gives 210 - 10 - 10 = 190.
        const double utile = rapport.TaillePapier().width() / 10.0 - double(marges.GaucheEnMillimetres()) -
                             double(marges.DroiteEnMillimetres());
        // Guards the comparisons that follow, which two widths of zero would also satisfy.
        EXPECT_GT(utile, 100);
        EXPECT_DOUBLE_EQ(fiche.SXSkinListeParametrable->LargeurPageMM(), utile);
        // The text shows whole millimetres, rounded to the nearest: 189.6 reads as 190.
        EXPECT_EQ(fiche.SXSkinListeParametrable->TexteZoneImprimee(),
                  QStringLiteral("Zone imprimée : %1 mm").arg(std::lround(utile)));
        const TOzMStringList& liste = *fiche.SXSkinListeParametrable->ListeInterieure();
        // Columns are numbered from 1, so the last one is TotalColCount() itself.
        for (int32_t n = 1; n <= liste.TotalColCount(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_GT(liste.LargeurColonne(n), 10);
        }
        // Closed inside the loop, so that the next round opens a dialog that sees the changed
        // printer.
        Fermer();
    }
}

TEST_F(FicheImpCursus, LeModeRevientALaProchaineOuverture)
{
    {
        // The inner scope ends this reference at Fermer(), and the second opening gets its own.
        TFicheImpCursus& fiche = Ouvrir();
        test::CliquerCase(*fiche.RBFiche);
        ASSERT_TRUE(fiche.RBFiche->Checked());
        test::CliquerCase(*fiche.CheckBoxUneListeParElement);
        ASSERT_TRUE(fiche.CheckBoxUneListeParElement->Checked());
        Fermer();
    }
    EXPECT_TRUE(Reglages.ProprieteExiste(QStringLiteral("ImpCursus")));
    TFicheImpCursus& fiche = Ouvrir();
    // Two stores are checked at this reopening: the mode comes from the dialog's own settings, the
    // ticked box from the detail's report settings.
    EXPECT_TRUE(fiche.EstDetail());
    EXPECT_TRUE(fiche.RBFiche->Checked());
    EXPECT_TRUE(fiche.CheckBoxUneListeParElement->Checked());
}

TEST_F(FicheImpCursus, ListeEtDetailEnPdf)
{
    // The folder and the PDFs in it are deleted when the test ends.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct TCas
    {
        bool Detail;
        const char* Fichier;
        QStringList Attendus;
    } cas[] = {
        {false, "liste.pdf", {QStringLiteral("Liste des cursus"), QStringLiteral("Licences"), QStringLiteral("LIC1"),
                              QStringLiteral("Licence informatique")}},
        {true, "detail.pdf", {QStringLiteral("Licence informatique"), QStringLiteral("Algorithmique"),
                              QStringLiteral("Graphes"), QStringLiteral("12h00")}},
    };
    // The list has to come before the detail. The mode is remembered between openings and only the
    // detail case clicks a mode, so a list case placed second would open on the detail.
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Fichier);
        TFicheImpCursus& fiche = Ouvrir();
        if (c.Detail) {
            test::CliquerCase(*fiche.RBFiche);
            ASSERT_TRUE(fiche.RBFiche->Checked());
        }
        const QString pdf = dossier.filePath(QString::fromLatin1(c.Fichier));
        ASSERT_TRUE(fiche.ImprimerVersPdf(pdf));
        // Runs of spaces and line breaks become single spaces, so a text of several words is found
        // even when the PDF breaks it over two lines.
        const QString texte = test::TexteDuPdf(pdf).simplified();
        for (const QString& attendu : c.Attendus)
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " / " << texte.toStdString();
        Fermer();
    }
}

} // namespace orv
