// The apprenticeship-centre teacher print dialogs over two teachers of a small base, their pages
// recorded through the real report: the headings spanning both lines and the columns under them,
// the figures in red where the displays mark them, the data choice, the message of a base without
// teacher, the PDF file read back, a reference picture of a recap page, and the unused-time print
// driven through the report as its dialog drives it.

#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"
#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"
#include "screens/impression/cfa/testing/MondeImpressionCFAEssai.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "rules/ressources/ControleCFA.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
constexpr TColor KSilverCFA = 0x00C0C0C0;
constexpr TColor KRougeEssaiCFA = 0x000000FF;
constexpr int32_t HeuresFicheCFA(int32_t h) { return h * 60; }

class FicheImpressionCFAEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        Reglages.Vider();
        test::TMondeListesProfesseursCFAEssai& L = M.Listes_;
        // Dupont: 610 h of T1 placed over a T1 of 600 h.
        TEntreesControleCFA& d = L.Entrees[L.Dupont];
        d.QuotiteService = 100000;
        d.QuotiteT1 = 60000;
        d.QuotiteT3 = 10000;
        d.HebdoT1.SetValeur(2, HeuresFicheCFA(610));
        L.Entrees[L.Martin].QuotiteT1 = 150;
        L.Modifier(L.Dupont, [](TypeRessource& R) {
            R.QuotiteService = 100000;
            R.QuotiteT1 = 60000;
            R.QuotiteT3 = 10000;
            R.NombreMoisDeTravail = 10;
        });
        // 150 centi-hours: one hour and 30 minutes.
        L.Modifier(L.Martin, [](TypeRessource& R) { R.QuotiteT1 = 150; });
    }
    void TearDown() override { Fiche.reset(); }

    template <class TFiche>
    TFiche& Ouvrir(const QString& AAffichage, const QString& ACle)
    {
        auto fiche = FairePossede<TFiche>(M);
        TFiche& f = *fiche;
        Fiche = std::move(fiche);
        f.Init({QStringLiteral("PROFESSEURS"), AAffichage}, &Reglages, nullptr, ACle);
        f.show();
        QApplication::processEvents();
        f.RapportListe()->Options().AvecDate = false;
        f.RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Textes.clear();
            Fonds.clear();
            Pages = ARapport.NumeroDernierePage();
            for (const auto& op : ARapport.GetPage(1)->Operations()) {
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    Textes.push_back(*t);
                if (const auto* r = std::get_if<TOpRemplissage>(&op); r && r->Couleur == KSilverCFA)
                    Fonds.push_back(r->Rect);
            }
            PremierePage = test::ImagePage(*ARapport.GetPage(1), QSize(4961, 7016));
            ARapport.LibererPages();
            return false;
        };
        return f;
    }
    void Apercu(TD AChoix)
    {
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1->SetChoixDonnees(AChoix);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    const TOpTexte* Texte(const QString& ATexte) const
    {
        const auto it = std::find_if(Textes.begin(), Textes.end(), [&](const TOpTexte& T) { return T.Texte == ATexte; });
        return it == Textes.end() ? nullptr : &*it;
    }
    bool Imprime(const QString& ATexte) const { return Texte(ATexte) != nullptr; }
    // The heading cells: the silver fills of the page, the widest first.
    std::vector<TRect> Entetes() const
    {
        std::vector<TRect> r = Fonds;
        std::stable_sort(r.begin(), r.end(), [](const TRect& A, const TRect& B) { return A.Largeur() > B.Largeur(); });
        return r;
    }
    // Where the heading of the page starts, and the second heading line.
    int32_t Haut() const
    {
        int32_t h = Fonds.empty() ? 0 : Fonds.front().Top;
        for (const TRect& r : Fonds)
            h = std::min(h, r.Top);
        return h;
    }

    TSXbsSkinData Skin;
    test::TMondeImpressionCFAEssai M;
    TProprietes Reglages;
    Possede<TFicheImpressionSansColonnes> Fiche;
    std::vector<TOpTexte> Textes;
    std::vector<TRect> Fonds;
    int32_t Pages = 0;
    QImage PremierePage;
};

TEST_F(FicheImpressionCFAEssai, BaseStatutaireEnTetesSurDeuxLignes)
{
    auto& fiche = Ouvrir<TFicheImpEnseignantBaseAnnuStat>(QStringLiteral("CFABASESTATUTAIRE"),
                                                          QStringLiteral("ImpEnseignantBaseAnnuStat"));
    EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impTout).Total(), 2u);
    Apercu(TD::impTout);
    // The rows are freed once printed.
    EXPECT_EQ(fiche.Table(), nullptr);
    ASSERT_EQ(Pages, 1);
    EXPECT_TRUE(Imprime(QStringLiteral("Dupont")) && Imprime(QStringLiteral("Martin")));
    EXPECT_TRUE(Imprime(QStringLiteral("600h00")));
    EXPECT_TRUE(Imprime(QStringLiteral("1h30"))) << "150 centi-hours";
    EXPECT_TRUE(Imprime(QStringLiteral("Base annuelle statutaire")));
    // Three titles over both lines, the quota heading over eleven titles on the second line.
    ASSERT_EQ(Fonds.size(), 15u);
    const std::vector<TRect> e = Entetes();
    const int32_t haut = Haut();
    const TRect groupe = e.front();
    EXPECT_EQ(groupe.Top, haut);
    int32_t gauche = groupe.Right, droite = groupe.Left, couvrants = 0;
    for (const TRect& r : Fonds) {
        if (r.Top == haut && r.Bottom > groupe.Bottom) {
            // Over both lines: twice a line high.
            EXPECT_NEAR(r.Bottom - r.Top, 2 * (groupe.Bottom - groupe.Top), 2);
            ++couvrants;
        } else if (r.Top >= groupe.Bottom - 1) {
            gauche = std::min(gauche, r.Left);
            droite = std::max(droite, r.Right);
        }
    }
    EXPECT_EQ(couvrants, 3);
    EXPECT_NEAR(gauche, groupe.Left, 1);
    EXPECT_NEAR(droite, groupe.Right, 1);
}

TEST_F(FicheImpressionCFAEssai, BaseStatutaireDeLaSelectionSeule)
{
    M.Selection = {M.Listes_.Martin};
    Ouvrir<TFicheImpEnseignantBaseAnnuStat>(QStringLiteral("CFABASESTATUTAIRE"), QStringLiteral("ImpEnseignantBaseAnnuStat"));
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impSelection).Total(), 1u);
    Apercu(TD::impSelection);
    EXPECT_TRUE(Imprime(QStringLiteral("Martin")));
    EXPECT_FALSE(Imprime(QStringLiteral("Dupont")));
}

TEST_F(FicheImpressionCFAEssai, SansEnseignantLeMessageRemplaceLaFiche)
{
    M.Tous = std::vector<uint32_t>{};
    TFicheImpEnseignantRecapitulatifAnnuel fiche(M);
    EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpressionCFAEssai, RecapitulatifEnRougeEtSansAffichageCourant)
{
    // The recap printed from another display still holds its figures.
    M.Listes_.Affichage = QStringLiteral("CFASUIVIHEBDO");
    M.Listes_.Recap = BitSet{0};
    Ouvrir<TFicheImpEnseignantRecapitulatifAnnuel>(QStringLiteral("CFARECAPANNUEL"),
                                                   QStringLiteral("ImpEnseignantRecapitulatifAnnuel"));
    Apercu(TD::impTout);
    const TOpTexte* t1 = Texte(QStringLiteral("610h00"));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->Couleur, KRougeEssaiCFA);
    const TOpTexte* dispo = Texte(QStringLiteral("-10h00"));
    ASSERT_NE(dispo, nullptr);
    EXPECT_EQ(dispo->Couleur, KRougeEssaiCFA);
    // Martin has 1h30 of T1 left, written in black.
    const TOpTexte* reste = Texte(QStringLiteral("1h30"));
    ASSERT_NE(reste, nullptr);
    EXPECT_NE(reste->Couleur, KRougeEssaiCFA);
    // Names over both lines; the base over four titles and the recap over seven.
    EXPECT_EQ(Fonds.size(), 2u + 1u + 4u + 1u + 7u);
    EXPECT_TRUE(Imprime(QStringLiteral("Récapitulatif annuel")));
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(), QStringLiteral("page-recapitulatif-annuel-cfa")));
}

TEST_F(FicheImpressionCFAEssai, RecapitulatifEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("recap.pdf"));
    M.Listes_.Recap = BitSet{0};
    auto& fiche = Ouvrir<TFicheImpEnseignantRecapitulatifAnnuel>(QStringLiteral("CFARECAPANNUEL"),
                                                                  QStringLiteral("ImpEnseignantRecapitulatifAnnuel"));
    fiche.QRVCLImprimante1->SetChoixDonnees(TD::impTout);
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    for (const QString& attendu : {QStringLiteral("Dupont"), QStringLiteral("Martin"), QStringLiteral("610h00"),
                                   QStringLiteral("-10h00"), QStringLiteral("1000h00")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString();
}

// The unused-time print through its dialog over the real report: its caption and page title, the
// row table made, the rows built, the printable laid out, the rows freed after the print.
TEST_F(FicheImpressionCFAEssai, TempsNonUtiliseParLeRapport)
{
    test::TMondeListesProfesseursCFAEssai& L = M.Listes_;
    // Martin: 90 min of conventional T2 over the realised weeks, none real.
    L.Entrees[L.Martin].HebdoT2Th.SetValeur(3, 90);
    L.Entrees[L.Martin].DomaineRealise = TypeDomaine(TypeDomaine::BitsIntervalle(1, 10));
    L.Entrees[L.Dupont].DomaineRealise = L.Entrees[L.Martin].DomaineRealise;
    L.Volume = TypeGenreAffichageVolumeRestant::VolumeRestantTheorique;
    auto& fiche = Ouvrir<TFicheImpEnseignantVisualisationTempsNonUtilise>(
        QStringLiteral("CFAECARTST3"), QStringLiteral("ImpEnseignantVisualisationTempsNonUtilise"));
    EXPECT_EQ(fiche.objectName(), QStringLiteral("FicheImpEnseignantVisualisationTempsNonUtilise"));
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Impression du temps non utilisé des enseignants"));
    Apercu(TD::impTout);
    // The rows are freed once printed.
    EXPECT_EQ(fiche.Table(), nullptr);
    EXPECT_TRUE(Imprime(QStringLiteral("Temps non utilisé des enseignants")));
    EXPECT_TRUE(Imprime(QStringLiteral("Martin")));
    EXPECT_TRUE(Imprime(QStringLiteral("- 1h30")));
    EXPECT_TRUE(Imprime(QStringLiteral("610h00")));
    // Dupont's theoretical T1 left is negative: nothing printed for it; Martin's 150 centi-hours
    // of T1 are left whole.
    EXPECT_FALSE(Imprime(QStringLiteral("-10h00")));
    EXPECT_TRUE(Imprime(QStringLiteral("1h30")));
    // Real T2 over minus conventional T2 (shortened to its cell).
    EXPECT_TRUE(Imprime(QStringLiteral("T2 réal.")));
    EXPECT_TRUE(std::any_of(Textes.begin(), Textes.end(),
                            [](const TOpTexte& T) { return T.Texte.startsWith(QStringLiteral("- T2")); }));
}

} // namespace

} // namespace orv
