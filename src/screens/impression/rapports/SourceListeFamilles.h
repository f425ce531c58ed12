#pragma once
// What a printed family-headed list reads (the modules, the cursus): its rows as the display
// shows them (a line type of the list's own, with a family heading or an element's texts by
// column), the printed columns in order with their widths in pixels, and the title of a column.
// The program fills it from the display and the dialog's column list; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

template <class TLigne, class TColonne>
struct TSourceListeFamilles
{
    std::function<std::vector<TLigne>()> Lignes;
    std::vector<std::pair<TColonne, int32_t>> Colonnes;
    std::function<QString(TColonne)> Titre;
};

} // namespace orv
