#pragma once
// The stored names of a list kind's columns as one table, a name per value of the kind's column
// enumeration in its order (the first usually the kind's placeholder): the name of a column,
// and the column of a name.
//
//   constexpr const char* NomsColonnesSuivi[] = {"ColBidonSD", "ColDateSD", ...};
//   QString NomColonneSuivi(TypeColonneSuiviDeDemandes C) { return NomDeColonne(NomsColonnesSuivi, C); }

#include <QLatin1StringView>
#include <QString>

#include <cstddef>
#include <span>

namespace orv {

// The name of that column; none past the table.
template <class TCol>
QString NomDeColonne(std::span<const char* const> ANoms, TCol AColonne)
{
    const size_t i = size_t(AColonne);
    return i < ANoms.size() ? QString(QLatin1StringView(ANoms[i])) : QString();
}

// The column of that name, searched from APremiere on (the placeholder before it is never a
// name to find); false, AColonne left, when none bears it.
template <class TCol>
bool ColonneDeNomDans(std::span<const char* const> ANoms, const QString& ANom, TCol& AColonne, size_t APremiere = 1)
{
    for (size_t i = APremiere; i < ANoms.size(); ++i)
        if (ANom == QLatin1StringView(ANoms[i])) {
            AColonne = TCol(i);
            return true;
        }
    return false;
}

} // namespace orv
