#pragma once
// TSXGrilleCoursIndispoOZMCours: the view of a course's unavailability grid by day. Codes up to 8
// are the course's own colours; codes from 9 up are the cells where the single course's resources
// are unavailable: the colours of the code less 10, under one more layer, the fifth unavailability
// colour of the grid options (its colour and hatching).
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

namespace orv {

class TSXGrilleCoursIndispoOZMCours : public TSXGrilleCoursIndispo
{
public:
    using TSXGrilleCoursIndispo::TSXGrilleCoursIndispo;

    void GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const override;
};

} // namespace orv
