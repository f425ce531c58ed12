#pragma once
// ITableAppelsNonFaits: what the print of the calls not made reads of the display's rows: the
// visible rows by rank from 1 (group lines and course rows), the ranks a group line covers, the
// grouping and the texts of the period's two dates. The dialog hands the display table through
// it; the page tests hand fixed rows.

#include "screens/appels/tables/AppelsNonFaits.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ITableAppelsNonFaits
{
public:
    ITableAppelsNonFaits() = default;
    virtual ~ITableAppelsNonFaits() = default;
    ITableAppelsNonFaits(const ITableAppelsNonFaits&) = delete;
    ITableAppelsNonFaits& operator=(const ITableAppelsNonFaits&) = delete;

    virtual TypeColonCumulAppelsNonFaits ColonCumul() const = 0;
    virtual int32_t NombreArticlesVisibles() const = 0;
    // The row of that rank with its texts; false (AResultat untouched) outside the rows.
    virtual bool GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat) = 0;
    // The ranks of the course rows under the group line of that rank, ascending.
    virtual std::vector<int32_t> RangsArticlesDuCumul(int32_t ARang) const = 0;
    // The period's first and last dates as the display writes them.
    virtual QString TexteDateDebut() const = 0;
    virtual QString TexteDateFin() const = 0;
};

} // namespace orv
