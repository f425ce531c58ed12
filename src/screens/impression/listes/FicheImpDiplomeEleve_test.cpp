// The students of promotions print dialog over a small student world: one list per promotion
// under its name and head count or one list of all under the titles alone, the second option
// offered only with the first, both saved with the report's settings and read back, a run that
// leaves the user's options as they were, the document of each page named by its promotion, and one
// PDF file a promotion printed whatever the options say, the options given back afterwards.

#include "screens/impression/listes/FicheImpDiplomeEleve.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include "printing/cibles/CibleRapportPDF.h"
#include "printing/options/OptionsCible.h"
#include "screens/impression/listes/ImprimableDiplomeEleve.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <variant>

namespace orv {

namespace {

using Col = TypeColonneEleve;
using TD = TypeChoixDonneesImp;
using TC = TypeCibleRapport;
constexpr TypeEnumereListe KListeDiplomeEleveEssai = TypeEnumereListe::ListeImpressionEleve;

// Promotion A: Martin Léa, Dupont Zoé; promotion B: Bernard Hugo.
class TMondeDiplomeEleveEssai : public test::TServicesImpressionListeEssai<IMondeImpressionDiplomeEleve>
{
public:
    static constexpr uint32_t A = 201, B = 202;
    TMondeDiplomeEleveEssai()
    {
        Martin = Ajouter("Martin", "Léa", A);
        DupontZ = Ajouter("Dupont", "Zoé", A);
        Bernard = Ajouter("Bernard", "Hugo", B);
    }
    uint32_t Ajouter(const char* ANom, const char* APrenom, uint32_t APromotion)
    {
        const uint32_t e = Etudiants_.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        Etudiants_.Membres[{APromotion, e}] = {0, 0};
        return e;
    }

    IMondeListesEtudiants& Etudiants() override { return Etudiants_; }
    TReglagesFamilleEleves ReglagesFamille() const override { return {}; }
    std::vector<uint32_t> ElevesSelectionnes() const override { return {}; }
    std::vector<TRessourceListeEleves> PromotionsDuChoix(TypeChoixDonneesImp) override
    {
        return {{A, TypeGenreRessource::Classe, QStringLiteral("Seconde A")},
                {B, TypeGenreRessource::TD, QStringLiteral("TD B")}};
    }
    TDecomptePromotionsImp DecomptePromotions() override
    {
        TDecomptePromotionsImp d;
        d.Selection = 1;
        d.Extraction.Affecter(0, 1, 1, 0);
        d.Tout.Affecter(0, 1, 1, 0);
        return d;
    }
    const IFicheAffEleves* FicheAffEleves() const override { return nullptr; }
    bool AvecComposantes() const override { return true; }
    QString NomFamilleCourante() const override { return {}; }
    QString NomDocument(uint32_t ARessource) const override { return QStringLiteral("P%1").arg(ARessource); }

    test::TMondeListesEtudiantsEssai Etudiants_;
    uint32_t Martin = 0, DupontZ = 0, Bernard = 0;
};

void ColonnesImprimeesDiplomeEleve(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<Col, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, KListeDiplomeEleveEssai, AColonnes, NomColonneEleve);
}

struct FicheImpDiplomeEleveEssai : test::TFicheImpListeEssai<TFicheImpDiplomeEleve, TMondeDiplomeEleveEssai>
{
    FicheImpDiplomeEleveEssai() : TFicheImpListeEssai({QStringLiteral("CLASSES"), QStringLiteral("LISTEELEVES")}, QStringLiteral("ImpDiplomeEleve")) {}
    void SetUp() override
    {
        TFicheImpListeEssai::SetUp();
        Traductions.Charger({{QStringLiteral("SupImpressionSuite"), QStringLiteral("Suite")}});
        ColonnesImprimeesDiplomeEleve(Monde.Catalogue, {{Col::ColEleveNom, 400}, {Col::ColElevePrenom, 400}});
    }
};

} // namespace

// One list a promotion: each under its heading (bold for a class, italics for a TD); one list
// of all: the students of both, no heading. The options stay as the user left them.
TEST_F(FicheImpDiplomeEleveEssai, UneListeParPromotionOuUneDeTous)
{
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    EXPECT_TRUE(fiche.UneListeParDiplome());
    EXPECT_TRUE(fiche.UneListeParPage());
    EXPECT_TRUE(fiche.CheckBoxUneListeParPage->isEnabled());
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Seconde A  (2)"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("TD B  (1)")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Hugo")));

    Fiche.reset();
    TFicheImpDiplomeEleve& tous = Ouvrir();
    Cocher(*tous.CheckBoxUneListeParRessource, false);
    EXPECT_FALSE(tous.UneListeParDiplome());
    EXPECT_FALSE(tous.CheckBoxUneListeParPage->isEnabled()) << "one list per page means nothing for a list of all";
    Apercu();
    EXPECT_FALSE(Textes.contains(QStringLiteral("Seconde A  (2)")));
    for (const char* prenom : {"Léa", "Zoé", "Hugo"}) {
        EXPECT_TRUE(Textes.contains(QString::fromUtf8(prenom))) << prenom;
    }
    EXPECT_FALSE(tous.UneListeParDiplome()) << "a run leaves the options as they were";
}

// The two options are written with the report's settings and read back by the next dialog.
TEST_F(FicheImpDiplomeEleveEssai, LesOptionsEnregistrees)
{
    {
        TFicheImpDiplomeEleve& fiche = Ouvrir();
        Cocher(*fiche.CheckBoxUneListeParPage, false);
        fiche.close();
        Fiche.reset();
    }
    EXPECT_FALSE(Reglages.Get(QStringLiteral("AvecUneListeParPage"), true));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecUneListeParDiplome"), false));
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    EXPECT_TRUE(fiche.UneListeParDiplome());
    EXPECT_FALSE(fiche.UneListeParPage());
    EXPECT_FALSE(fiche.CheckBoxUneListeParPage->Checked());
}

} // namespace orv

namespace orv {

// Pages of 4 rows: a promotion on pages 1 and 2, the next from page 3, past the rows none. A
// page opens a document when its first row's promotion is not the previous page's; the
// document is named by the world.
TEST_F(FicheImpDiplomeEleveEssai, DocumentDeChaquePage)
{
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    TTableImpressionDiplomeEleve table;
    for (int32_t i = 1; i <= 10; ++i) {
        TypeImpressionDiplomeEleve& l = table.Fenetre();
        l.NumeroLigne = i;
        l.NumeroRessource = i <= 8 ? TMondeDiplomeEleveEssai::A : TMondeDiplomeEleveEssai::B;
        table.Creer();
    }
    fiche.Imprimable()->NommerDocument = [this](uint32_t R) { return Monde.NomDocument(R); };
    fiche.Imprimable()->Init(table, 4, QString(), 0x00FFFFFF);
    const struct
    {
        int32_t Page;
        bool Nouveau;
        QString Nom;
    } cas[] = {{1, true, QStringLiteral("P201")}, {2, false, QStringLiteral("P201")}, {3, true, QStringLiteral("P202")},
               {4, false, QString()}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Page);
        QString nom = QStringLiteral("x");
        EXPECT_EQ(fiche.Imprimable()->NouveauDocument(c.Page, nom), c.Nouveau);
        EXPECT_EQ(nom, c.Nom);
    }
}

} // namespace orv

namespace orv {

// One PDF document a promotion although the user chose one list of all: both options forced
// on for the run, then given back.
TEST_F(FicheImpDiplomeEleveEssai, UnDocumentParPromotionForceLesOptions)
{
    Reglages.Affecter(QStringLiteral("AvecUneListeParDiplome"), TypeValeurProp::DepuisBoolean(false));
    Reglages.Affecter(QStringLiteral("AvecUneListeParPage"), TypeValeurProp::DepuisBoolean(false));
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    ASSERT_FALSE(fiche.UneListeParDiplome());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList fichiers = test::PdfUnDocumentParRessource(fiche, dossier.path());
    // The page title, then the document of each promotion.
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("Liste_des_eleves_P201.pdf"), QStringLiteral("Liste_des_eleves_P202.pdf")}));
    EXPECT_FALSE(fiche.UneListeParDiplome());
    EXPECT_FALSE(fiche.UneListeParPage());
}

} // namespace orv

namespace orv {

// A promotion longer than a page goes on under its heading marked continued and the titles
// again, as a person sees the second page.
TEST_F(FicheImpDiplomeEleveEssai, PromotionContinueeSurLaPageSuivante)
{
    for (int32_t i = 1; i <= 70; ++i)
        Monde.Ajouter(qPrintable(QStringLiteral("Petit%1").arg(i, 2, 10, QLatin1Char('0'))), "Jules", TMondeDiplomeEleveEssai::A);
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    QStringList textesPage2;
    QImage page2;
    int32_t pages = 0;
    fiche.RapportListe()->AfficherApercu = [&](TRapport& ARapport, std::function<bool()>) {
        ARapport.GenererPages();
        pages = ARapport.NumeroDernierePage();
        if (pages >= 2) {
            for (const auto& op : ARapport.GetPage(2)->Operations())
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    textesPage2 << t->Texte;
            page2 = test::ImagePage(*ARapport.GetPage(2), QSize(4961, 7016));
        }
        ARapport.LibererPages();
        return false;
    };
    Apercu();
    // The 72 students of A over two pages, B on a page of its own.
    ASSERT_EQ(pages, 3) << textesPage2.join(u'|').toStdString();
    EXPECT_TRUE(textesPage2.contains(QStringLiteral("Seconde A  (72) - Suite"))) << textesPage2.join(u'|').toStdString();
    EXPECT_FALSE(textesPage2.contains(QStringLiteral("TD B  (1)")));
    EXPECT_TRUE(textesPage2.contains(QStringLiteral("Petit70")));
    ASSERT_FALSE(page2.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(page2, test::DossierReferencesEssai(), QStringLiteral("page-eleves-promotion-suite")));
}

} // namespace orv

namespace orv {

// Sent to the printer, the job is named as the students lists are.
TEST_F(FicheImpDiplomeEleveEssai, NomDuTravailImprime)
{
    Traductions.Charger({{QStringLiteral("EcrImpDiplomeEleveListeEtudiants"), QStringLiteral("Liste des étudiants")}});
    TFicheImpDiplomeEleve& fiche = Ouvrir();
    fiche.QRVCLImprimante1->SetCibleImpression(TC::impCibleImprimante);
    fiche.QRVCLImprimante1->SetChoixDonnees(TD::impTout);
    fiche.QRVCLImprimante1ClickButton(2);
    ASSERT_EQ(Monde.ImprimanteEssai.Travaux.size(), 1u);
    EXPECT_EQ(Monde.ImprimanteEssai.Travaux[0].Titre, QStringLiteral("Liste des étudiants"));
}

} // namespace orv
