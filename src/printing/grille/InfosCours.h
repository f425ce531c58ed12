#pragma once
// The text of a course as styled pieces: the timetable layer makes them, the content formatter
// fits them into a cell and the footnotes print them when they do not fit. Each piece says how
// it joins the one before it: in its own cell (the footnote number), at the start of a line,
// after " - " (the first item of a kind), after ", " (the next items of the same kind), or as
// the end of a footnote.

#include "printing/plateforme/PoliceCanevas.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypePositionInfoCours : uint8_t
{
    impPosNumeroCours,
    impPosDebutLigne,
    impPosPremierDuGenre,
    impPosSuivantDuGenre,
    impPosFinRenvoi,
};

struct TypeInfoCours
{
    QString Texte;
    TFontStyles Style = 0;
    TypePositionInfoCours Position = TypePositionInfoCours::impPosDebutLigne;

    bool operator==(const TypeInfoCours&) const = default;
};
using TypeInfosCours = std::vector<TypeInfoCours>;

// A copy of a course's pieces, kept by a footnote.
class TInfosCours
{
public:
    explicit TInfosCours(TypeInfosCours AInfos) : Infos(std::move(AInfos)) {}

    // Same number of pieces, each with the same text, position and style.
    bool MemesInfosQue(const TypeInfosCours& AInfos) const { return Infos == AInfos; }

    TypeInfosCours Infos;
};

} // namespace orv
