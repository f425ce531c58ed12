// The students of groups print dialog over a small student world: one list per group under its
// name and head count, the students' full names, the fixed columns sharing the band by weights
// (the groups column only in one list of all, TD, options and e-mail as ticked), the five
// options saved and read back, and one PDF file a group whatever the options say, the options
// given back afterwards.

#include "screens/impression/listes/FicheImpGroupeEleve.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/ImprimableGroupeEleve.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using ColG = TypeColonneGroupeEleve;

// Group G1: Martin Léa, Dupont Zoé; class C2: Bernard Hugo.
class TMondeGroupeEleveEssai : public test::TServicesImpressionListeEssai<IMondeImpressionDiplomeEleve>
{
public:
    static constexpr uint32_t G1 = 301, C2 = 302;
    TMondeGroupeEleveEssai()
    {
        Ajouter("Martin", "Léa", G1);
        Ajouter("Dupont", "Zoé", G1);
        Ajouter("Bernard", "Hugo", C2);
    }
    void Ajouter(const char* ANom, const char* APrenom, uint32_t AGroupe)
    {
        const uint32_t e = Etudiants_.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        Etudiants_.Membres[{AGroupe, e}] = {0, 0};
    }

    IMondeListesEtudiants& Etudiants() override { return Etudiants_; }
    TReglagesFamilleEleves ReglagesFamille() const override { return {}; }
    std::vector<uint32_t> ElevesSelectionnes() const override { return {}; }
    std::vector<TRessourceListeEleves> PromotionsDuChoix(TypeChoixDonneesImp) override
    {
        return {{G1, TypeGenreRessource::Groupe, QStringLiteral("Latinistes")},
                {C2, TypeGenreRessource::Classe, QStringLiteral("Seconde B")}};
    }
    TDecomptePromotionsImp DecomptePromotions() override
    {
        TDecomptePromotionsImp d;
        d.Extraction.Affecter(1, 1, 0, 0);
        d.Tout.Affecter(1, 1, 0, 0);
        return d;
    }
    const IFicheAffEleves* FicheAffEleves() const override { return nullptr; }
    bool AvecComposantes() const override { return false; }
    QString NomFamilleCourante() const override { return {}; }
    QString NomDocument(uint32_t ARessource) const override { return QStringLiteral("G%1").arg(ARessource); }

    test::TMondeListesEtudiantsEssai Etudiants_;
};

struct FicheImpGroupeEleveEssai : test::TFicheImpListeEssai<TFicheImpGroupeEleve, TMondeGroupeEleveEssai>
{
    FicheImpGroupeEleveEssai() : TFicheImpListeEssai({QStringLiteral("GROUPES"), QStringLiteral("LISTEELEVES")}, QStringLiteral("ImpGroupeEleve")) {}
    void SetUp() override
    {
        TFicheImpListeEssai::SetUp();
        Traductions.Charger({{QStringLiteral("SupImpressionSuite"), QStringLiteral("Suite")}});
    }

    std::vector<ColG> Colonnes() const
    {
        std::vector<ColG> r;
        for (const auto& [c, largeur] : Fiche->Imprimable()->ColonnesDefinies())
            r.push_back(c);
        return r;
    }
};

} // namespace

// One list a group under its heading, the students by their full names; no column list, no
// groups column. One list of all: no heading, the groups column.
TEST_F(FicheImpGroupeEleveEssai, UneListeParGroupeOuUneDeTous)
{
    TFicheImpGroupeEleve& fiche = Ouvrir();
    EXPECT_FALSE(fiche.SXSkinListeParametrable->isVisible()) << "the columns are the screen's";
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Latinistes  (2)"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Seconde B  (1)")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Martin Léa")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Options")));
    EXPECT_FALSE(Textes.contains(QStringLiteral("E-mail")));
    EXPECT_EQ(Colonnes(), (std::vector<ColG>{ColG::Nom, ColG::Naissance, ColG::Diplome, ColG::TD, ColG::Options}));

    Cocher(*fiche.CheckBoxUneListeParRessource, false);
    EXPECT_FALSE(fiche.CheckBoxUneListeParPage->isEnabled()) << "one list per page means nothing for a list of all";
    Apercu();
    EXPECT_FALSE(Textes.contains(QStringLiteral("Latinistes  (2)")));
    for (const char* nom : {"Martin Léa", "Dupont Zoé", "Bernard Hugo"}) {
        EXPECT_TRUE(Textes.contains(QString::fromUtf8(nom))) << nom;
    }
    EXPECT_EQ(Colonnes(),
              (std::vector<ColG>{ColG::Nom, ColG::Naissance, ColG::Groupes, ColG::Diplome, ColG::TD, ColG::Options}));
}

// The band shared by weights: the name two units, the birth date one, the e-mail three; the
// widths fill the band whatever columns are ticked.
TEST_F(FicheImpGroupeEleveEssai, LargeursParPoids)
{
    const struct
    {
        bool TD, Options, Email;
        int32_t Unites;
    } cas[] = {{false, false, false, 5}, {true, true, false, 9}, {true, true, true, 12}, {false, false, true, 8}};
    TFicheImpGroupeEleve& fiche = Ouvrir();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Unites);
        Cocher(*fiche.CheckBoxColTD, c.TD);
        Cocher(*fiche.CheckBoxColOption, c.Options);
        Cocher(*fiche.CheckBoxColEmail, c.Email);
        Apercu();
        const auto& colonnes = fiche.Imprimable()->ColonnesDefinies();
        ASSERT_FALSE(colonnes.empty());
        long double total = 0;
        for (const auto& [colonne, largeur] : colonnes)
            total += largeur;
        const long double unite = total / c.Unites;
        for (const auto& [colonne, largeur] : colonnes) {
            EXPECT_NEAR(double(largeur), double(unite * PoidsColonneGroupeEleve(colonne)), 0.01) << int(colonne);
        }
        EXPECT_EQ(Textes.contains(QStringLiteral("E-mail")), c.Email);
        EXPECT_EQ(Textes.contains(QStringLiteral("TD")), c.TD);
    }
}

// The five options are written with the report's settings and read back by the next dialog;
// the e-mail column is off by default.
TEST_F(FicheImpGroupeEleveEssai, LesOptionsEnregistrees)
{
    {
        TFicheImpGroupeEleve& fiche = Ouvrir();
        EXPECT_FALSE(fiche.CheckBoxColEmail->Checked());
        Cocher(*fiche.CheckBoxUneListeParPage, false);
        Cocher(*fiche.CheckBoxColTD, false);
        Cocher(*fiche.CheckBoxColEmail, true);
        fiche.close();
        Fiche.reset();
    }
    EXPECT_FALSE(Reglages.Get(QStringLiteral("AvecUneListeParPage"), true));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecUneListeParGroupe"), false));
    EXPECT_FALSE(Reglages.Get(QStringLiteral("AvecColTD"), true));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecColOption"), false));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecColEmail"), false));
    TFicheImpGroupeEleve& fiche = Ouvrir();
    EXPECT_TRUE(fiche.UneListeParGroupe());
    EXPECT_FALSE(fiche.UneListeParPage());
    EXPECT_FALSE(fiche.CheckBoxColTD->Checked());
    EXPECT_TRUE(fiche.CheckBoxColEmail->Checked());
}

// One PDF document a group although the user chose one list of all: both layout options forced
// on for the run, then given back.
TEST_F(FicheImpGroupeEleveEssai, UnDocumentParGroupeForceLesOptions)
{
    Reglages.Affecter(QStringLiteral("AvecUneListeParGroupe"), TypeValeurProp::DepuisBoolean(false));
    Reglages.Affecter(QStringLiteral("AvecUneListeParPage"), TypeValeurProp::DepuisBoolean(false));
    TFicheImpGroupeEleve& fiche = Ouvrir();
    ASSERT_FALSE(fiche.UneListeParGroupe());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList fichiers = test::PdfUnDocumentParRessource(fiche, dossier.path());
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("Liste_des_eleves_G301.pdf"), QStringLiteral("Liste_des_eleves_G302.pdf")}));
    EXPECT_FALSE(fiche.UneListeParGroupe());
    EXPECT_FALSE(fiche.UneListeParPage());
}

} // namespace orv
