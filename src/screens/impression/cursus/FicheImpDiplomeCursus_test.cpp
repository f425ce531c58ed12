// The print dialog of the cursus of promotions over fixed rows: "one promotion a page" offered
// only while the data choice holds more than one promotion and kept in the settings, the
// promotions printed to PDF with their cursus, and no promotion at all answers "nothing to
// print".

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/impression/cursus/ImprimableDiplomeCursus.h"
#include "screens/impression/cursus/MondeImpressionDiplomeCursus.h"
#include "screens/impression/cursus/SourceCursusDePromo.h"
#include "screens/impression/listes/testing/FicheImpRapportEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

// Two promotions in all, of which only the first is selected, so a change of data choice is enough
// to cross the "more than one" limit. Both promotions have the same rows and differ by their
// title.
class TMondeImpressionDiplomeCursusEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionDiplomeCursus>
{
public:
    TMondeImpressionDiplomeCursusEssai()
    {
        TLigneCursusDePromoImp entete;
        // A heading row carries the cursus and period; the subject's details go in the row after
        // it.
        entete.EstEntete = true;
        entete.CursusEtPeriode = QStringLiteral("Licence - Semestre 1");
        TLigneCursusDePromoImp matiere;
        matiere.Matiere = QStringLiteral("Graphes");
        matiere.Nature = QStringLiteral("Cours");
        matiere.ECTS = QStringLiteral("6");
        // The id 1 is that of the type "Magistral" declared below, which ties the 12h00 to it.
        matiere.Apports = {{1, QStringLiteral("12h00"), false}};
        S.Types = {{1, QStringLiteral("Magistral"), 0x000000FF}};
        S.Titre = [](uint32_t P) { return P == 1 ? QStringLiteral("3A (Année)") : QStringLiteral("3B (Année)"); };
        // Both rows are captured by value, as the locals end with the constructor. The heading
        // comes first, then its subject.
        S.Lignes = [entete, matiere](uint32_t) { return std::vector<TLigneCursusDePromoImp>{entete, matiere}; };
    }

    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        // The counts are taken from the lists themselves, here 1, 2 and 2, so a test that empties
        // a list changes the count with it.
        d.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(Selection.size()));
        d.GetDecompteChoix(TD::impExtraction).Initialiser(uint32_t(Toutes.size()));
        d.GetDecompteChoix(TD::impTout).Initialiser(uint32_t(Toutes.size()));
        return d;
    }
    // Extraction and everything both give Toutes, in agreement with the counts above.
    std::vector<uint32_t> PromotionsAImprimer(TD AChoix) override { return AChoix == TD::impSelection ? Selection : Toutes; }
    const TSourceCursusDePromo& Source() override { return S; }


    std::vector<uint32_t> Selection{1};
    std::vector<uint32_t> Toutes{1, 2};
    TSourceCursusDePromo S;
};

// Opens the dialog with the keys its header gives for Init. Monde can be altered before Ouvrir,
// and Reglages lasts from one opening to the next within a test.
class FicheImpDiplomeCursus : public test::TFicheImpRapportSurEssai<TFicheImpDiplomeCursus, TMondeImpressionDiplomeCursusEssai>
{
protected:
    FicheImpDiplomeCursus()
        : TFicheImpRapportSurEssai({QStringLiteral("CLASSES"), QStringLiteral("APPMATIERE")}, QStringLiteral("ImpDiplomeCursus"))
    {
    }
};

} // namespace

TEST_F(FicheImpDiplomeCursus, SansPromotionRienAImprimer)
{
    Monde.Selection.clear();
    // Toutes is the list that matters for the answer, since the dialog tests the count for
    // "everything". Both are emptied before Ouvrir because the counts are taken at construction.
    Monde.Toutes.clear();
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpDiplomeCursus, UnePromotionParPageSeulementAPlusieursEtGardee)
{
    {
        TFicheImpDiplomeCursus& fiche = Ouvrir();
        // Everything means two promotions, and 2 > 1 enables the box. It has to be enabled before
        // it can be ticked.
        test::CliquerCase(*fiche.QRVCLImprimante1->ChkBoxTout);
        ASSERT_EQ(fiche.QRVCLImprimante1->ChoixDonnees(), TD::impTout);
        EXPECT_TRUE(fiche.CheckBoxUnDiplomeParPage->isEnabled());
        test::CliquerCase(*fiche.CheckBoxUnDiplomeParPage);
        EXPECT_TRUE(fiche.CheckBoxUnDiplomeParPage->Checked());
        EXPECT_TRUE(fiche.Imprimable()->OptionsListe().AutoriserSautPageAnticipe);
        // A single selected promotion: nothing to separate.
        test::CliquerCase(*fiche.QRVCLImprimante1->ChkBoxSelection);
        ASSERT_EQ(fiche.QRVCLImprimante1->ChoixDonnees(), TD::impSelection);
        // The count is now 1, and 1 > 1 is false.
        EXPECT_FALSE(fiche.CheckBoxUnDiplomeParPage->isEnabled());
        // The dialog is closed with the box greyed but still ticked, so the reopening below also
        // shows that greying does not lose the choice.
        Fermer();
    }
    TFicheImpDiplomeCursus& fiche = Ouvrir();
    EXPECT_TRUE(fiche.CheckBoxUnDiplomeParPage->Checked());
    EXPECT_TRUE(fiche.Imprimable()->OptionsListe().AutoriserSautPageAnticipe);
}

TEST_F(FicheImpDiplomeCursus, LesPromotionsEnPdf)
{
    TFicheImpDiplomeCursus& fiche = Ouvrir();
    // The selection holds promotion 1 alone, so "3B (Année)" would be absent from the PDF without
    // this click.
    test::CliquerCase(*fiche.QRVCLImprimante1->ChkBoxTout);
    ASSERT_EQ(fiche.QRVCLImprimante1->ChoixDonnees(), TD::impTout);
    QString texte;
    // A fatal failure inside a helper only leaves that helper; the macro stops the test as well,
    // instead of searching an empty text.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte));
    // Line breaks in the PDF's text become single spaces, so that titles of several words can be
    // matched.
    texte = texte.simplified();
    for (const QString& attendu : {QStringLiteral("3A (Année)"), QStringLiteral("3B (Année)"),
                                   QStringLiteral("Licence - Semestre 1"), QStringLiteral("Graphes"),
                                   QStringLiteral("12h00")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " / " << texte.toStdString();
}

} // namespace orv
