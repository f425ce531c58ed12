/*
 * Gives absence grids their blocks and the colours of their cells. The grid's painting and its
 * blocks' repainting both get their colours from GetCouleurIndispo, which hands over to a free
 * function that needs no grid, so other views can colour the same codes alike.
 */
#include "grid/blocs/SXGrilleCoursAbsence.h"

#include "grid/blocs/SXBlocAbsence.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

namespace orv {

TSXGrilleCoursAbsence::TSXGrilleCoursAbsence(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                             Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                             Possede<TInfoGrille> AInfoGrille)
    : TSXGrilleStd(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille, std::move(AInfoGrille))
{
}

TSXGrilleCoursAbsence::~TSXGrilleCoursAbsence() = default;

Possede<TSXBloc> TSXGrilleCoursAbsence::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return FairePossede<TSXBlocAbsence>(this, AInfoBloc, AGroupe);
}

void CouleursCodeAbsence(int32_t ACode, const TypeCouleursAbsences& ACouleurs, const TSXbsSkinData* ASkin,
                         TypeCouleursIndispo& AResultat)
{
    // The result replaces what the caller's list held; codes such as -1 or 5 leave it empty, which
    // means no colour.
    AResultat.clear();
    switch (ACode) {
    case 0:
        // Colours are blue-green-red: the default 0x9999FF is red 255, green 153, blue 153, a pale
        // red.
        AResultat.push_back(FaireAplat(ACouleurs.NonReglee, Qt::SolidPattern));
        break;
    case 1:
        AResultat.push_back(FaireAplat(ACouleurs.Reglee, Qt::SolidPattern));
        break;
    case 2: {
        // Students that differ: hatched in the skin's medium colour.
        const TJeuxCouleurs& jeu = ASkin ? ASkin->SkinJeuxCouleurs() : JeuxCouleursReference();
        AResultat.push_back(FaireAplat(TypeCouleurGrille(jeu.CouleurMoyen1), Qt::DiagCrossPattern));
        break;
    }
    default:
        break;
    }
}

void TSXGrilleCoursAbsence::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    // CouleursAbsences is read at each call, so a change shows at the next painting.
    CouleursCodeAbsence(ACodeIndispo, CouleursAbsences, GetSXSkinData(), ACouleurs);
}

} // namespace orv
