#pragma once
// TSXGrilleCoursAbsence: the course grid of absence screens: its blocks keep the colours of the
// cells they cover (TSXBlocAbsence), and the absence codes have their colours: not settled, settled,
// and a hatching for students that differ; any other code is not coloured.

#include "grid/vuestd/SXGrilleStd.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

// The colours of absences not settled and settled (blue-green-red).
struct TypeCouleursAbsences
{
    TypeCouleurGrille NonReglee = 0x9999FF;
    TypeCouleurGrille Reglee = 0x99FF99;
};

// The colours of an absence code in a grid of that skin data (none for a code that is not an
// absence's); the absence screens' views share it.
void CouleursCodeAbsence(int32_t ACode, const TypeCouleursAbsences& ACouleurs, const TSXbsSkinData* ASkin,
                         TypeCouleursIndispo& AResultat);

class TSXGrilleCoursAbsence : public TSXGrilleStd
{
public:
    TSXGrilleCoursAbsence(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                          Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                          Possede<TInfoGrille> AInfoGrille);
    ~TSXGrilleCoursAbsence() override;

    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;
    void GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const override;

    TypeCouleursAbsences CouleursAbsences;
};

} // namespace orv
