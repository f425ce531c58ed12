#pragma once
// What the cell row draws on each week, apart from the drawing itself: the period colour carried
// from cell to cell, and the one mark a cell shows (the first that applies) with its text.

#include <QString>

#include <cstdint>
#include <vector>

class QFontMetrics;

namespace orv {

class TSXSkinCustomDomaine;

enum class TypeMarqueCellule : uint8_t {
    Aucune,
    Ferie,         // the letter "F" (and the padlock when due)
    ProblemeSalle, // a red "S"
    CroixDure,
    CroixSouple,
    Voeu,          // a green tick
    Rang,          // the week's rank in DomaineRonds
    Nombre,        // the padlock when due and, with Ocd_Nombres, the cell's value or week number
    Texte,         // the week's character of TexteDomaine
};

struct TypeDescriptionMarque
{
    TypeMarqueCellule Marque = TypeMarqueCellule::Aucune;
    QString Texte;
};

// The period colour of weeks 1..NombreSemaines (index 0 unused): green before the first cell,
// then the owner's answer, the palette entry of the period in mePeriode, red from a holiday on
// in meFrequence; a week without an answer keeps the colour of the week before.
std::vector<int32_t> CouleursPeriodesDomaine(TSXSkinCustomDomaine& AEditeur);

// The mark of a week: none with owner colours. A number that does not fit the cell's width
// (its text width plus 4), or any number with Sur1Chiffre, is cut to its last digit.
TypeDescriptionMarque DecrireMarqueCellule(TSXSkinCustomDomaine& AEditeur, int32_t ASemaine, bool ACadenasDu,
                                           int32_t ALargeurCellule, const QFontMetrics& AMetriques);

} // namespace orv
