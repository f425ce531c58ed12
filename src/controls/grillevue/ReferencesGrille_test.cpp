// The grid drawn as a whole, compared with reference pictures: a week of 5 days and 2 slices of
// 2 lanes with blocks sharing a cell in two lanes, blocks cut by the rows shown, break lines and
// unavailable cells; the same with slices as rows; a selected block.
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::PositionEssai;

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

class TInfoGrilleSemaine : public test::TInfoGrilleEssai
{
public:
    using TInfoGrilleEssai::TInfoGrilleEssai;
    TInfosLignesHoraires GetLignesHoraires() const override
    {
        return {{TypeCodeligneHoraire::cLigneRecreation, CelluleMaster(-1, 0, CouloirIndifferent, 4)},
                {TypeCodeligneHoraire::cLigneDemiPension, CelluleMaster(2, 2, CouloirIndifferent, 6)}};
    }
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override
    {
        return ACellule.Tranche == 2 && ACellule.Plage == 3 && ACellule.Horaire >= 5 ? 0 : -1;
    }
};

// Rows 0 to 7 of a 10-row day are shown: days start with their separator band, the last rows
// are cut off.
QImage Semaine(bool AVerticales, bool ASelection)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 10;
    commune.FNbPlagesMaster = 5;
    commune.FTailleSequenceMaster = 2;
    auto modele = FairePossede<TInfoGrilleSemaine>(&commune);
    TInfoGrilleSemaine* m = modele.get();
    m->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1, 2}, 8, 0);
    m->Cours = {{10, PositionEssai(0, 2, 2, {1}, Couloir(0))},
                {11, PositionEssai(0, 2, 3, {1}, Couloir(1))},
                {12, PositionEssai(1, 0, 3, {1, 2})},
                {13, PositionEssai(2, 6, 4, {2})},
                {14, PositionEssai(4, 3, 2, {2}, CouloirsDe({0, 1}))}};
    auto* a = InstallerActionneur<test::TActionneurGrilleEssai>(*m, TypeModeSelection::cSelecBloc);
    auto options = FairePossede<TOptionsGrille>();
    options->PaintTheme(TypeThemeGrille::cThemeStd).COULEURS_INDISPOS = {FaireAplat(0x8080FF, Qt::BDiagPattern)};
    QWidget parent;
    parent.resize(AVerticales ? QSize(360, 520) : QSize(560, 300));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(7);
    parent.setFont(police);
    auto* g = test::CreerEnfant<TSXGrille>(&parent, AVerticales, FairePossede<TRangeurBlocsParCliques>(), std::move(options),
                                           nullptr, std::move(modele));
    g->Reconstruire();
    if (ASelection) {
        for (TInfoBloc* b : m->Blocs())
            if (b->InfoCours->NumeroRef == 12 && b->Tranche == 2)
                a->SelectionnerBloc(b, false);
        g->Reconstruire();
    }
    // The legends are label widgets, drawn only when shown.
    parent.show();
    QImage image(g->size(), QImage::Format_RGB32);
    g->render(&image);
    m->Vider();
    return image;
}

TEST(ReferencesGrille, SemaineEnColonnesEnLignesEtBlocSelectionne)
{
    EXPECT_TRUE(test::ComparerAvecReference(Semaine(true, false), DossierReferences, QStringLiteral("semaine_colonnes")));
    EXPECT_TRUE(test::ComparerAvecReference(Semaine(false, false), DossierReferences, QStringLiteral("semaine_lignes")));
    EXPECT_TRUE(test::ComparerAvecReference(Semaine(true, true), DossierReferences, QStringLiteral("semaine_selection")));
}

} // namespace
} // namespace orv
