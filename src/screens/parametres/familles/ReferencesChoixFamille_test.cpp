// Reference picture (the committed PNG under references/): the family chooser in the test skin
// over two families, with a green tick (every element), a grey one (some) and an empty one, the
// user's current family's titles standing out. ORV_REFERENCES=ecrire writes it again for review.

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "domain/enums/Enumerations.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/familles/FicheChoixFamille.h"

#include <QApplication>

#include <set>
#include <utility>

namespace orv {

namespace {

// Fixed data for the picture, so that the tick states depend on nothing but EstClasse below. The
// calls that would change something do nothing here, or report success.
class TMondeReference : public IMondeChoixFamille
{
public:
    // The order is the order of the picture: Niveau has rank 1 and Pôle rank 2.
    std::vector<TypeFamilleChoix> Familles(TypeGenreFamilles) override
    {
        return {{1, QStringLiteral("Niveau"), {{11, QStringLiteral("Débutant")}, {12, QStringLiteral("Confirmé")},
                                               {13, QStringLiteral("Expert")}}},
                {2, QStringLiteral("Pôle"), {{21, QStringLiteral("Sciences")}, {22, QStringLiteral("Lettres")}}}};
    }
    bool EstClasse(TypeGenreFamilles, uint32_t AElement, uint32_t ASousFamille) override
    {
        // With the elements 100 and 200, sub-family 11 holds both (green tick), 21 holds only 100
        // (grey), and 12, 13 and 22 hold neither (empty). Removing {200, 11} would turn the green
        // tick grey and change the picture.
        static const std::set<std::pair<uint32_t, uint32_t>> classes{{100, 11}, {200, 11}, {100, 21}};
        return classes.count({AElement, ASousFamille}) != 0;
    }
    // Ranks count from 1, so 2 makes Pôle the family whose titles stand out.
    uint32_t RangFamilleCourante(TypeGenreFamilles) override { return 2; }
    TStatut Affecter(TypeGenreFamilles, const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                     const std::vector<uint32_t>&) override
    {
        return TStatut::Succes();
    }
    void EditerFamilles() override {}
    // The work must run before returning, as the caller gets nothing else to wait on.
    void AvecPatience(const QString&, const std::function<void()>& ATravail) override { ATravail(); }
    void Informer(const QString&, const QString&) override {}
};

TEST(ReferencesChoixFamille, CochesVerteGriseEtVide)
{
    // The skin, the texts and the world are declared before the window, so they are destroyed
    // after it.
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    test::TTraductionsEssai traductions;
    (void)traductions.Charger({{QStringLiteral("EcrChFamFamilleEnseignants"), QStringLiteral("Familles des enseignants")},
                               {QStringLiteral("SupConstValider"), QStringLiteral("Valider")},
                               {QStringLiteral("SupConstAnnuler1"), QStringLiteral("Annuler")},
                               {QStringLiteral("EcrChFamEditionDesFamilles"), QStringLiteral("Éditer les familles...")}});
    TMondeReference monde;
    // Two elements, none protected, two rows selected; the name of the current element stays empty
    // because it serves only the caption of a single element.
    TFicheChoixFamille fiche(monde, {TypeGenreFamilles::GF_Professeurs, {100, 200}, 0, 2, {}});
    fiche.SetSXSkinData(&skin);
    fiche.FormShow();
    fiche.move(40, 40);
    fiche.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("choix_famille")));
    // The last position is kept outside the window and outlives it; put back to "not placed", it
    // cannot carry over to a chooser opened later in the same process.
    TFicheChoixFamille::DernierePosition() =
        QPoint(TFicheChoixFamille::PositionNonPlacee, TFicheChoixFamille::PositionNonPlacee);
}

} // namespace

} // namespace orv
