// The print of the courses with a compulsory call over the small test base: a child selected
// alone prints its parent's line first, in italics and without day and hour; a column list
// wider than the page keeps the columns that fit, the last one shrunk; every course given is
// printed whatever its state.

#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "screens/impression/listecours/testing/FicheImpCoursEssai.h"
#include "screens/impression/listecours/testing/MondeImpressionCoursEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <variant>

namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
using F = TypeFamilleLigneCours;
constexpr TypeEnumereListe KListeObligatoireEssai = TypeEnumereListe::ListeImpressionCoursPourAbsences;

struct FicheImpCoursObligatoireEssai : test::TFicheImpCoursEssai<TFicheImpCoursObligatoire>
{
    void SetUp() override
    {
        TFicheImpCoursEssai::SetUp();
        test::ColonnesCoursImprimees(Monde.Catalogue, KListeObligatoireEssai,
                                     {{C::ColCoursDuree, 150}, {C::ColCoursJourHeure, 300}, {C::ColCoursProf, 300},
                                      {C::ColCoursClasse, 300}});
    }

    void Apercu(TDC AChoix)
    {
        Ouvrir();
        Lancer(AChoix, nullptr);
    }
    void Ouvrir()
    {
        (void)TFicheImpCoursEssai::Ouvrir({QStringLiteral("GESTIONAPPELS"), QStringLiteral("GESTIONAPPELS")},
                                          QStringLiteral("ImpAbsCoursObligatoire"));
    }
    bool Imprime(const QString& ATexte) const
    {
        return std::any_of(Textes.begin(), Textes.end(), [&](const TOpTexte& T) { return T.Texte == ATexte; });
    }
};

} // namespace

TEST_F(FicheImpCoursObligatoireEssai, UnFilsSeulApresSonPereEnItaliqueSansJourNiHeure)
{
    Monde.Selection = {Monde.B.EPSFils1};
    Apercu(TDC::impSelection);
    ASSERT_EQ(Lignes.size(), 2u);
    EXPECT_EQ(Lignes[0].Cours, F::Pere);
    EXPECT_TRUE(Lignes[0].TabColFontStyle[size_t(C::ColCoursProf)] & StyleItalique);
    EXPECT_NE(Lignes[1].Cours, F::Pere);
    // The parent's line draws no day and hour, its child's does: one text of each row in the
    // column, the parent's missing.
    const TypeCelluleCours pere = CelluleCoursObligatoire(Lignes[0], C::ColCoursJourHeure, false);
    EXPECT_TRUE(pere.Texte.isEmpty());
    // Both lines print their teacher, the parent's in italics.
    int32_t petit = 0;
    for (const TOpTexte& t : Textes)
        if (t.Texte == QStringLiteral("Petit"))
            ++petit;
    EXPECT_EQ(petit, 2);
}

TEST_F(FicheImpCoursObligatoireEssai, TousLesEtatsSontImprimes)
{
    Monde.Selection = {Monde.B.NonPlace, Monde.B.Mobile, Monde.B.MathsA};
    Apercu(TDC::impSelection);
    EXPECT_EQ(Lignes.size(), 3u);
}

TEST_F(FicheImpCoursObligatoireEssai, LesColonnesQuiTiennentLaDerniereReduite)
{
    // 1200 + 1200 + 150 tenths of a millimetre on a band of about 190 mm: the classes shrunk,
    // the duration left out.
    test::ColonnesCoursImprimees(Monde.Catalogue, KListeObligatoireEssai,
                                 {{C::ColCoursProf, 1200}, {C::ColCoursClasse, 1200}, {C::ColCoursDuree, 150}});
    Monde.Selection = {Monde.B.MathsA};
    Apercu(TDC::impSelection);
    EXPECT_TRUE(Imprime(QStringLiteral("Durand")));
    EXPECT_TRUE(Imprime(QStringLiteral("6A")));
    EXPECT_FALSE(Imprime(QStringLiteral(" 1h00")));
    test::ColonnesCoursImprimees(Monde.Catalogue, KListeObligatoireEssai,
                                 {{C::ColCoursProf, 600}, {C::ColCoursClasse, 600}, {C::ColCoursDuree, 150}});
    Apercu(TDC::impSelection);
    EXPECT_TRUE(Imprime(QStringLiteral(" 1h00"))) << "all three fit";
}

// Interrupted while the lines are gathered: no page, the waiting box gone, the dialog open.
TEST_F(FicheImpCoursObligatoireEssai, UneInterruptionPendantLesLignesNImprimeRien)
{
    Monde.Selection = {Monde.B.NonPlace, Monde.B.Mobile, Monde.B.MathsA};
    Ouvrir();
    auto progression = CreerPartage<test::TProgressionEssai>();
    progression->InterruptionApres = 1;
    Fiche->RapportListe()->CreerPatience = [&](TSXPatienceOptions) { return IPtr<IProgression>(progression.get()); };
    bool apercu = false;
    Fiche->RapportListe()->AfficherApercu = [&](TRapport&, std::function<bool()>) { return apercu = true; };
    Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
    Fiche->QRVCLImprimante1->SetChoixDonnees(TDC::impSelection);
    EXPECT_THROW(Fiche->QRVCLImprimante1ClickButton(1), EExceptionImpressionInterruption);
    EXPECT_FALSE(apercu);
    EXPECT_EQ(progression->Pas, 1);
    EXPECT_FALSE(progression->Visible);
    EXPECT_EQ(Fiche->Table(), nullptr);
    EXPECT_TRUE(Fiche->isVisible());
}

} // namespace orv
