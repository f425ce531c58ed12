#pragma once
// The hint of a week cell of a course sheet line's own week editor: the week with its dates;
// for a line other than the subject's, while the sheet shows, " - Férié" for a week that holds a
// public holiday, otherwise, for a resource line (not a requested room), " - " and the line's
// resource's load that week. The program hands in where the texts come from.
//
//   const QString hint = InfoSemaineLigneFicheCours(TypeGenreRubrique::RubSalle, salle, 12, true, sources);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

enum class TypeGenreRubrique : uint8_t;

struct TSourcesInfoSemaineLigne
{
    // The week's text with its dates; none: the week's number.
    std::function<QString(uint32_t ASemaine)> TexteSemaine;
    // Whether the week holds a public holiday; none: never.
    std::function<bool(uint32_t ASemaine)> SemaineFeriee;
    // The resource's load that week (empty: nothing to add); none: nothing added.
    std::function<QString(uint32_t ASemaine, uint32_t ARessource)> ChargeRessource;
};

// Empty for a week outside 1 to 52.
QString InfoSemaineLigneFicheCours(TypeGenreRubrique AGenre, uint32_t ARessource, int32_t ASemaine, bool AFicheVisible,
                                   const TSourcesInfoSemaineLigne& ASources);

} // namespace orv
