#pragma once
// TSXGrilleCoursAbsence: the course grid of absence screens: its blocks keep the colours of the
// cells they cover (TSXBlocAbsence), and the absence codes have their colours: not settled, settled,
// and a hatching for students that differ; any other code is not coloured.

#include "grid/vuestd/SXGrilleStd.h"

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
    TSXGrilleCoursAbsence(QWidget* AParent, bool ATranchesVerticales, std::unique_ptr<TRangeurBlocs> ARangeur,
                          std::unique_ptr<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                          std::unique_ptr<TInfoGrille> AInfoGrille);
    ~TSXGrilleCoursAbsence() override;

    std::unique_ptr<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;
    void GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const override;

    TypeCouleursAbsences CouleursAbsences;
};

} // namespace orv
