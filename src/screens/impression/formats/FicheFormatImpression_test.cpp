// The print format dialog, offscreen on its real controls over a test base whose print-format
// service keeps the files in memory and a print catalogue of two prints: a non-administrator
// without template sees only the disabled apply panel and the no-template label; a template
// without the dialog's print offers all prints only; applying to this print or to all replaces
// the catalogue's trees and hands a list print its columns; "Modele1" created twice is refused
// the second time, so is an empty name; enriching keeps the other prints the template holds; a
// template that cannot be read is not offered; a refusal of the base is told once.

#include "screens/impression/formats/FicheFormatImpression.h"

#include "screens/impression/formats/Module.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/documents/FormatImpression.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The two print keys of the catalogue. They are also the first segment of the paths given to
// Document, so "ImpSalleListe.Orientation" is the setting "Orientation" of the CleSalles print.
const QString CleSalles = QStringLiteral("ImpSalleListe");
const QString CleCours = QStringLiteral("ImpCoursListe");

// Builds a template's stored content from dotted paths and integers: {"ImpCoursListe.Marge", 25}
// puts 25 under "Marge" of the CleCours print. The tree goes through
// TFormatsImpression::DocumentFormat, the same class the dialog reads templates with, so the tests
// do not spell out the stored form themselves.
QByteArray Document(std::initializer_list<std::pair<const char*, int32_t>> AValeurs)
{
    TProprietes arbre;
    for (const auto& [chemin, valeur] : AValeurs)
        arbre.Affecter(QString::fromLatin1(chemin), TypeValeurProp::DepuisInteger(valeur));
    return TFormatsImpression::DocumentFormat(arbre);
}

// Holds what one dialog needs: a test base, the in-memory format service, a catalogue of two
// prints and the recorded message boxes. A test first puts its templates into Service, then calls
// Ouvrir, then checks the catalogue, the stored templates or the messages.
class FicheFormatImpressionEssai : public ::testing::Test
{
protected:
    // The dialog's texts must be registered before a caption or message is compared.
    static void SetUpTestSuite() { InitialiserModule_screens_impression_formats(); }

    // Gives each print one known value, Orientation 1 and Marge 10. The tests compare against
    // these to tell a replaced tree from one left alone.
    void SetUp() override
    {
        Catalogue = CreerPartage<TDefinitionImpressionOV>();
        ASSERT_TRUE(Catalogue->DeclarerCleProprietes(CleSalles));
        ASSERT_TRUE(Catalogue->DeclarerCleProprietes(CleCours));
        Catalogue->GetProprietes(CleSalles)->Affecter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(1));
        Catalogue->GetProprietes(CleCours)->Affecter(QStringLiteral("Marge"), TypeValeurProp::DepuisInteger(10));
    }

    // Opens a new dialog on CleSalles. Showing it fills the lists, so templates must be in Service
    // before this call. A second call replaces FFiche and destroys the former dialog, after which
    // the reference returned earlier must no longer be used.
    TFicheFormatImpression& Ouvrir(bool AAdministrateur, bool AListe = false)
    {
        TContexteFicheFormatImpression c;
        c.Formats = &Formats;
        c.Table = F.Base->XiFormatImpression();
        c.Catalogue = Catalogue.get();
        c.Administrateur = AAdministrateur;
        // Stands for the catalogue of columns with a single integer, whatever the list kind:
        // storing copies ColonnesCatalogue into the tree, applying copies it back.
        c.ColonnesVersReglages = [this](TypeEnumereListe, TProprietes& AReglages) {
            AReglages.Affecter(QStringLiteral("Colonnes"), TypeValeurProp::DepuisInteger(ColonnesCatalogue));
        };
        // A tree without "Colonnes" would leave -1 here, which differs from both the initial 3 and
        // the 7 a test applies.
        c.ReglagesVersColonnes = [this](TypeEnumereListe, const TProprietes& AReglages) {
            ColonnesCatalogue = AReglages.Get(QStringLiteral("Colonnes"), int32_t(-1));
        };
        FFiche = FairePossede<TFicheFormatImpression>(std::move(c));
        FFiche->SetCleProprietes(CleSalles);
        // Without this call the dialog is that of a print without list columns.
        if (AListe)
            FFiche->SetColEnumereListe(TypeEnumereListe(0));
        FFiche->show();
        QApplication::processEvents();
        return *FFiche;
    }

    // Reads one integer of the catalogue's tree: -1 when the key is known but lacks the setting,
    // -2 when the key itself has no tree, so a failed check shows which one is missing.
    int32_t Valeur(const QString& ACle, const char* AChemin) const
    {
        const TProprietes* arbre = Catalogue->GetProprietes(ACle);
        return arbre ? arbre->Get(QString::fromLatin1(AChemin), int32_t(-1)) : -2;
    }

    // The order of these members matters: Service is built on F's base and Formats on Service, and
    // FFiche comes last so that it is destroyed first, while the objects its context points to
    // still exist.
    test::TBaseEssaiVide F;
    IPtr<test::TServiceFormatsEssai> Service = CreerPartage<test::TServiceFormatsEssai>(*F.Base);
    TFormatsImpression Formats{Service->Contexte(1, 42)};
    IPtr<TDefinitionImpressionOV> Catalogue;
    test::TEnregistreurMessages Messages;
    // The value the printed columns start from; it is expected in a created template, and replaced
    // when a template is applied to a list print.
    int32_t ColonnesCatalogue = 3;
    Possede<TFicheFormatImpression> FFiche;
};

} // namespace

TEST_F(FicheFormatImpressionEssai, SansModeleNiDroitLePanneauEstInactif)
{
    TFicheFormatImpression& fiche = Ouvrir(false);
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Gestion des paramètres d'impression"));
    EXPECT_FALSE(fiche.PanelAdminModele->isVisible());
    EXPECT_TRUE(fiche.LabelAucunModele->isVisible());
    EXPECT_FALSE(fiche.CBModeleAAppliquer->isEnabled());
    EXPECT_FALSE(fiche.ButtonAppliquer->isEnabled());
    // The width inside the two borders is what is fixed; the borders come on top.
    EXPECT_EQ(fiche.width() - 2 * fiche.BorderWidth(), 500);
    // No click reaches the disabled button: its handler is run in code to show it still refuses.
    fiche.ButtonAppliquerClick();
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Choisissez le modèle"));
    EXPECT_TRUE(fiche.isVisible());
}

TEST_F(FicheFormatImpressionEssai, ModeleSansLImpressionCourante)
{
    (void)Service->Format(QStringLiteral("Cours seuls"), Document({{"ImpCoursListe.Marge", 25}}));
    // The only template holds CleCours alone while the dialog stands on CleSalles, so the choice
    // for the current print is disabled and the one for all prints is taken instead.
    TFicheFormatImpression& fiche = Ouvrir(false);
    ASSERT_EQ(fiche.CBModeleAAppliquer->count(), 1);
    EXPECT_TRUE(fiche.CBModeleAAppliquer->itemText(0).startsWith(QStringLiteral("Cours seuls du ")));
    EXPECT_FALSE(fiche.RBPersoImpCourante->isEnabled());
    EXPECT_FALSE(fiche.RBPersoImpCourante->Checked());
    EXPECT_TRUE(fiche.RBPersoImpToutes->Checked());
    test::CliquerBouton(*fiche.ButtonAppliquer);
    EXPECT_TRUE(fiche.EstParametresRecharges());
    EXPECT_EQ(Valeur(CleCours, "Marge"), 25);
    EXPECT_EQ(Valeur(CleSalles, "Orientation"), 1) << "a print the template lacks keeps its settings";
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(FicheFormatImpressionEssai, AppliquerALImpressionCouranteEtSesColonnes)
{
    (void)Service->Format(QStringLiteral("Conseil"),
                          Document({{"ImpSalleListe.Orientation", 2}, {"ImpSalleListe.Colonnes", 7},
                                    {"ImpCoursListe.Marge", 30}}));
    // Opened as a list dialog, so the columns of the applied tree must also reach
    // ReglagesVersColonnes.
    TFicheFormatImpression& fiche = Ouvrir(false, true);
    EXPECT_TRUE(fiche.RBPersoImpCourante->isEnabled());
    EXPECT_TRUE(fiche.RBPersoImpCourante->Checked());
    test::CliquerBouton(*fiche.ButtonAppliquer);
    EXPECT_TRUE(fiche.EstParametresRecharges());
    EXPECT_EQ(Valeur(CleSalles, "Orientation"), 2);
    EXPECT_EQ(Valeur(CleCours, "Marge"), 10) << "only the current print";
    EXPECT_EQ(ColonnesCatalogue, 7) << "the list print shows the template's columns";
    // Same pointer, not equal content: the calling dialog reads its settings again from the
    // catalogue's own tree.
    EXPECT_EQ(fiche.GetOptionFiche(), Catalogue->GetProprietes(CleSalles));
}

TEST_F(FicheFormatImpressionEssai, CreerDeuxFoisModele1EstRefuse)
{
    TFicheFormatImpression& fiche = Ouvrir(true, true);
    EXPECT_TRUE(fiche.PanelAdminModele->isVisible());
    EXPECT_FALSE(fiche.ButtonEnrichir->isEnabled()) << "nothing to enrich yet";
    EXPECT_EQ(fiche.EditNomModele->text(), QStringLiteral("Modele1"));
    test::CliquerBouton(*fiche.ButtonCreer);
    const uint32_t modele = F.Base->XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Modele1"));
    ASSERT_NE(modele, 0u);
    QStringList impressions;
    Formats.ListerImpressionsDuFormat(modele, impressions);
    // The catalogue holds two prints, but the default choice stores the current one only.
    EXPECT_EQ(impressions, QStringList{CleSalles});
    EXPECT_EQ(Formats.LireSousProprietesFormatImpression(modele, CleSalles)->Get(QStringLiteral("Colonnes"), 0), 3)
        << "the printed columns stored with the settings";
    EXPECT_FALSE(fiche.isVisible());

    // The first dialog is destroyed here. The new one proposes "Modele1" again, so creating
    // without typing meets the existing name.
    TFicheFormatImpression& seconde = Ouvrir(true);
    test::CliquerBouton(*seconde.ButtonCreer);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Ce nom de modèle existe déjà dans la base"));
    EXPECT_TRUE(seconde.isVisible());
    // A name made of blanks counts as no name.
    test::TaperDansLaZone(*seconde.EditNomModele, QStringLiteral("  "));
    test::CliquerBouton(*seconde.ButtonCreer);
    ASSERT_EQ(Messages.Messages.size(), 2);
    EXPECT_EQ(Messages.Messages[1].Message, QStringLiteral("Le nom du modele est obligatoire"));
    // With every print's settings.
    test::TaperDansLaZone(*seconde.EditNomModele, QStringLiteral("Tout"));
    test::CliquerCase(*seconde.RBCreerImpToutes);
    test::CliquerBouton(*seconde.ButtonCreer);
    const uint32_t tout = F.Base->XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Tout"));
    ASSERT_NE(tout, 0u);
    // The two keys expected are those SetUp declares, against one for the template created above.
    Formats.ListerImpressionsDuFormat(tout, impressions);
    EXPECT_EQ(impressions.size(), 2);
}

TEST_F(FicheFormatImpressionEssai, EnrichirGardeLesAutresImpressions)
{
    (void)Service->Format(QStringLiteral("Conseil"), Document({{"ImpCoursListe.Marge", 30}, {"ImpSalleListe.Orientation", 9}}));
    // The template's Orientation is 9 and the catalogue's is 1; its Marge is 30 and the
    // catalogue's is 10. Enriching for the current print must therefore give 1 and keep 30.
    TFicheFormatImpression& fiche = Ouvrir(true);
    ASSERT_TRUE(fiche.ButtonEnrichir->isEnabled());
    test::CliquerBouton(*fiche.ButtonEnrichir);
    const uint32_t modele = F.Base->XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Conseil"));
    EXPECT_EQ(Formats.LireSousProprietesFormatImpression(modele, CleSalles)->Get(QStringLiteral("Orientation"), 0), 1);
    EXPECT_EQ(Formats.LireSousProprietesFormatImpression(modele, CleCours)->Get(QStringLiteral("Marge"), 0), 30);
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(FicheFormatImpressionEssai, ModeleIllisibleNonOffertEtRefusDeLaBase)
{
    // The template stays listed in the table, but its content is marked as absent from the
    // service, so only "Lisible" may be offered.
    const uint32_t absent = Service->Format(QStringLiteral("Perdu"), Document({{"ImpSalleListe.Orientation", 4}}));
    Service->Absents.insert(absent);
    (void)Service->Format(QStringLiteral("Lisible"), Document({{"ImpSalleListe.Orientation", 5}}));
    TFicheFormatImpression& fiche = Ouvrir(true);
    ASSERT_EQ(fiche.CBModeleAAppliquer->count(), 1);
    EXPECT_TRUE(fiche.CBModeleAAppliquer->itemText(0).startsWith(QStringLiteral("Lisible du ")));
    // Set once the dialog is open, so that the refusal meets the writing of the new template and
    // not the filling of the lists.
    Service->Refus = true;
    test::TaperDansLaZone(*fiche.EditNomModele, QStringLiteral("Nouveau"));
    test::CliquerBouton(*fiche.ButtonCreer);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Le modèle \"Nouveau\" n'a pas pu être enregistré dans la base."));
}
