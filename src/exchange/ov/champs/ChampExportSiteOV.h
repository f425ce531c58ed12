#pragma once
// TChampExportSiteOV: a site by its name, or the site of a course over weeks: the course's own
// site, else the one site of its rooms (a room without a site counting on the default site of
// the rooms); a course whose rooms lie on several sites writes "<<", its rooms, ">>"; a course
// without any site the text of "EcrCoursAffSiteAucunAvecIncohérence".

#include "exchange/champs/ChampExportString.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportSiteOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportSiteOV() override;

    // Empty for 0 or a site the base lacks.
    void SetValeur(const TBaseXiOV& ABase, uint32_t ASite);
    // Empty for a course the base lacks.
    void SetValeur(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines);
};

} // namespace orv
