#include "grid/blocs/SXGrilleCoursAbsence.h"

#include "grid/blocs/SXBlocAbsence.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"

namespace orv {

TSXGrilleCoursAbsence::TSXGrilleCoursAbsence(QWidget* AParent, bool ATranchesVerticales, std::unique_ptr<TRangeurBlocs> ARangeur,
                                             std::unique_ptr<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                             std::unique_ptr<TInfoGrille> AInfoGrille)
    : TSXGrilleStd(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille, std::move(AInfoGrille))
{
}

TSXGrilleCoursAbsence::~TSXGrilleCoursAbsence() = default;

std::unique_ptr<TSXBloc> TSXGrilleCoursAbsence::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return std::make_unique<TSXBlocAbsence>(this, AInfoBloc, AGroupe);
}

void TSXGrilleCoursAbsence::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    ACouleurs.clear();
    switch (ACodeIndispo) {
    case 0:
        ACouleurs.push_back(FaireAplat(CouleursAbsences.NonReglee, Qt::SolidPattern));
        break;
    case 1:
        ACouleurs.push_back(FaireAplat(CouleursAbsences.Reglee, Qt::SolidPattern));
        break;
    case 2: {
        // Students that differ: hatched in the skin's medium colour.
        const TSXbsSkinData* skin = GetSXSkinData();
        const TJeuxCouleurs& jeu = skin ? skin->SkinJeuxCouleurs() : JeuxCouleursReference();
        ACouleurs.push_back(FaireAplat(TypeCouleurGrille(jeu.CouleurMoyen1), Qt::DiagCrossPattern));
        break;
    }
    default:
        break;
    }
}

} // namespace orv
