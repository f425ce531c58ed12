// The personalised subjects print dialog over promotions 2nde A and 2nde B that disagree on Maths:
// the boxes write their options at once, the page box offered only with one list per
// promotion, the options saved with the dialog's settings; the preview prints "XXX" in the
// common list and each promotion's own in one list each; no promotion, nothing to print.

#include "screens/impression/listes/FicheImpMatierePerso.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/matieres/Matiere.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/impression/listes/ListeMatierePerso.h"
#include "screens/impression/listes/MondeImpressionMatierePerso.h"
#include "screens/impression/listes/OptionsMatierePerso.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <map>
#include <variant>

namespace orv {

namespace {

using TDMatPerso = TypeChoixDonneesImp;
constexpr uint32_t KFichePromoA = 10, KFichePromoB = 11;
constexpr uint32_t KFicheMaths = 1, KFicheAlgebre = 21, KFicheCalcul = 22;

// Stands in for the print's world with two promotions and one subject, Maths, that each promotion
// personalises differently: 2nde A (10) as Algèbre (21), 2nde B (11) as Calcul (22). The members
// are public and the overrides read them when called, so a test can change the data before it
// opens the dialog.
class TMondeImpressionMatierePersoEssai : public test::TServicesImpressionListeEssai<IMondeImpressionMatierePerso>
{
public:
    TMondeImpressionMatierePersoEssai()
    {
        // Each code is the first three letters of its label in capitals: "Algèbre" gives "ALG",
        // "Calcul" gives "CAL".
        for (const auto& [n, libelle] : std::map<uint32_t, QString>{{KFicheMaths, QStringLiteral("Maths")},
                                                                     {KFicheAlgebre, QStringLiteral("Algèbre")},
                                                                     {KFicheCalcul, QStringLiteral("Calcul")}}) {
            TypeMatiere m;
            m.Libelle = libelle;
            m.CodeMatiere = libelle.left(3).toUpper();
            Matieres[n] = m;
        }
        // Only the common subject is listed. Algèbre and Calcul can be reached only through
        // MatierePerso, so seeing them printed proves that the personalisation was followed.
        Contexte.MatieresOrdonnees = [] { return std::vector<uint32_t>{KFicheMaths}; };
        // The subject asked for is ignored, which is enough while Maths is the only one listed.
        // Any promotion other than 2nde A gets Calcul.
        Contexte.MatierePerso = [](uint32_t P, uint32_t) { return P == KFichePromoA ? KFicheAlgebre : KFicheCalcul; };
        Contexte.NomPromotion = [](uint32_t P) {
            return P == KFichePromoA ? QStringLiteral("2nde A") : QStringLiteral("2nde B");
        };
        // Captures this to read the Matieres of this very object, so the context must not be used
        // after the world is gone. An unknown number returns false and leaves AArticle untouched.
        Contexte.LireMatiere = [this](uint32_t M, TypeMatiere& AArticle) {
            const auto it = Matieres.find(M);
            if (it == Matieres.end())
                return false;
            AArticle = it->second;
            return true;
        };
    }

    const TContexteMatieresPerso& ContexteMatieresPerso() override { return Contexte; }
    // The same promotions answer for the selection, the extraction and all.
    std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp) override { return Promotions; }
    TypeDecompteDonneesImp DecomptePromotions() override
    {
        // The three choices get the same count, taken from Promotions at the time of the call: 2
        // each by default, 0 each once a test has emptied the list.
        TypeDecompteDonneesImp d;
        for (TDMatPerso c : {TDMatPerso::impSelection, TDMatPerso::impExtraction, TDMatPerso::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Promotions.size()));
        return d;
    }
    bool UniquementMatieresDesDiplomes() override { return false; }

    std::map<uint32_t, TypeMatiere> Matieres;
    TContexteMatieresPerso Contexte;
    std::vector<uint32_t> Promotions{KFichePromoA, KFichePromoB};
};

struct FicheImpMatierePersoEssai : test::TFicheImpListeEssai<TFicheImpMatierePerso, TMondeImpressionMatierePersoEssai>
{
    FicheImpMatierePersoEssai() : TFicheImpListeEssai({QStringLiteral("CLASSES"), QStringLiteral("MATIEREPERSO")}, QStringLiteral("ImpMatierePerso")) {}
};

} // namespace

TEST_F(FicheImpMatierePersoEssai, TheBoxesWriteTheirOptionsAndAreSaved)
{
    TFicheImpMatierePerso& fiche = Ouvrir();
    EXPECT_FALSE(fiche.CBListeParDiplome->Checked());
    EXPECT_FALSE(fiche.CBParPage->isEnabled()) << "one list per page only with one list per promotion";
    // The option is read straight after the tick, with no validation in between. This box must
    // come first, since it is what enables the page box.
    test::CocherCase(*fiche.CBListeParDiplome, true);
    EXPECT_TRUE(fiche.OptionsMatierePerso().FUneListeParDiplome);
    EXPECT_TRUE(fiche.CBParPage->isEnabled());
    test::CocherCase(*fiche.CBParPage, true);
    EXPECT_TRUE(fiche.OptionsMatierePerso().AutoriserSautPageAnticipe);
    test::CocherCase(*fiche.CBMatPerso, true);
    EXPECT_TRUE(fiche.OptionsMatierePerso().FUniquementMatieresPerso);
    // Closing and then running the pending events completes the first dialog before a second one
    // opens. The reference fiche is not used after this point.
    fiche.close();
    QApplication::processEvents();

    // Nobody clicks in the reopened dialog, so its ticks can only come from what was saved. The
    // page box must also be enabled again, which shows that its state follows the restored option
    // and not just a click.
    TFicheImpMatierePerso& rouverte = Ouvrir();
    EXPECT_TRUE(rouverte.CBListeParDiplome->Checked());
    EXPECT_TRUE(rouverte.CBParPage->Checked());
    EXPECT_TRUE(rouverte.CBParPage->isEnabled());
    EXPECT_TRUE(rouverte.CBMatPerso->Checked());
}

TEST_F(FicheImpMatierePersoEssai, ThePreviewPrintsTheCommonListOrOneEach)
{
    Ouvrir();
    // The boxes are still unticked, so both promotions share one list, headed "2nde A, 2nde B".
    // Maths is Algèbre for one and Calcul for the other: no single name fits, and "XXX" is
    // printed.
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("XXX"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("2nde A, 2nde B")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Matières personnalisées par promotion")));
    // The dialog stays open and the second preview must follow the new option. With one list per
    // promotion nothing is in disagreement any more, so "XXX" goes and both personalised names
    // appear.
    test::CocherCase(*Fiche->CBListeParDiplome, true);
    Apercu();
    EXPECT_FALSE(Textes.contains(QStringLiteral("XXX")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Algèbre")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Calcul")));
}

TEST_F(FicheImpMatierePersoEssai, ImageDeLaFiche)
{
    TFicheImpMatierePerso& fiche = Ouvrir();
    // The skin is set and the pending events run before the grab, so that the image compared is
    // the skinned dialog.
    fiche.SetSXSkinData(&Skin);
    QApplication::processEvents();
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Impression des matières personnalisées par promotion"));
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche-impression-matieres-perso")));
}

TEST_F(FicheImpMatierePersoEssai, NoPromotionNothingToPrint)
{
    // The list is emptied before the dialog opens, so every count it is given is 0.
    Monde.Promotions.clear();
    Ouvrir();
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

} // namespace orv
