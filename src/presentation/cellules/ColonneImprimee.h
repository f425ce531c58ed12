#pragma once
// IColonneImprimee: what a print of a list reads of one of its columns — the title it shows, the
// text format of its cells (DT_ flags) and the text of its cell in the row shown at a rank (from
// 1). A list kind's column gives them from its descriptor table, as it paints them; the list's
// columns then print through the list print panel (TColonnesListeSkinnee). A column that does
// not say them is not printed.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TInfoColonne;
struct TypeInfosColonne;

class IColonneImprimee
{
public:
    virtual QString TitreImprime() const = 0;
    virtual uint32_t FormatImprime() const = 0;
    // Empty for a row the list lacks, a family header or a column painted without text.
    virtual QString TexteImprime(int32_t ARang) const = 0;

protected:
    ~IColonneImprimee() = default;
};

// IColonneImprimeeDe<TLigne>: the text a column of a list kind whose rows are TLigne prints for
// any row of the kind, whether its list shows that row or not: a print of the extracted or of all
// the rows gathers rows of the kind itself and reads their cells through the columns of the list
// on screen, so that the paper says what the list says. Empty for a family header or a column
// painted without text.
template <class TLigne>
class IColonneImprimeeDe
{
public:
    virtual QString TexteImprimeDe(const TLigne& ALigne) const = 0;

protected:
    ~IColonneImprimeeDe() = default;
};

// The catalogue's title the column's header shows at its width: the long one, or the short one
// when the long one does not fit in bold in the list's font; the column's name without a title.
QString TitreImprimeDeColonne(const TInfoColonne& AColonne, const TypeInfosColonne& AInfos);

} // namespace orv
