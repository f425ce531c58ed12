// The missed-courses screen compared with its reference picture: two students, each absent a
// day, grouped by student and teacher, every row shown.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"

#include <memory>

namespace orv {
namespace {

class ReferencesCoursManques : public test::BaseAppelsEssai
{
};

TEST_F(ReferencesCoursManques, DeuxEtudiantsParEnseignant)
{
    Parametres.Semaines = Semaines(3, 3);
    const uint32_t martin = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
    const uint32_t zola = Eleve(QStringLiteral("Zola"), QStringLiteral("Emile"), TDateTime(35000), Classe);
    Cours(Prof, Classe, E::Pose, 2, 4, Semaines(3, 3));
    // This course passes 0 where the first one passes Prof, so grouping by teacher also meets a
    // course without one.
    Cours(0, Classe, E::Pose, 22, 2, Semaines(3, 3), false);
    // The bounds 0 to 19 take in the first course, at 2, and 20 to 39 the second, at 22, so each
    // student misses a different course.
    Absence(martin, 3, 0, 3, 19, false);
    Absence(zola, 3, 20, 3, 39, true);
    std::vector<uint8_t> cumuls{uint8_t(TypeColonneCoursManques::ColCoursManquesEtudiant),
                                uint8_t(TypeColonneCoursManques::ColCoursManquesEnseignant)};
    TMondeCoursManques monde{B, Parametres, {}, {}, {}, {}, {}, {}, {}, {}};
    // The lambda captures cumuls by reference; the vector is declared before the screen and so
    // outlives it.
    monde.Cumuls = [&] { return cumuls; };
    Possede<TFicheListeCoursManques> ecran(TImplFrameAffichage::Construire<TFicheListeCoursManques>(nullptr, monde));
    // The grabbed picture has the widget's size, so the size is fixed before it is shown and
    // compared.
    ecran->resize(900, 220);
    ecran->show();
    ecran->Rafraichir();
    EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("cours_manques")));
}

} // namespace
} // namespace orv
