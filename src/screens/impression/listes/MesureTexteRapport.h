#pragma once
// TMesureTexteRapport: the report's measuring surface (its target's, in the list font) held for
// the time an older-style list print measures its texts while making its rows, in one font
// style, and freed whatever the run ends with.
//
//   const TMesureTexteRapport mesure(*RapportListe(), fsBold);
//   const long double largeur = mesure.Largeur(texte);   // tenths of a millimetre
//
// Threads: the user-interface thread only.

#include "printing/plateforme/PoliceCanevas.h"

#include <QString>

namespace orv {

class TRapportOldListeOV;

class TMesureTexteRapport
{
public:
    // ARapport outlives the measure.
    TMesureTexteRapport(TRapportOldListeOV& ARapport, TFontStyles AStyle);
    ~TMesureTexteRapport();
    TMesureTexteRapport(const TMesureTexteRapport&) = delete;
    TMesureTexteRapport& operator=(const TMesureTexteRapport&) = delete;

    // In tenths of a millimetre; 0 without a surface.
    long double Largeur(const QString& ATexte) const;

private:
    TRapportOldListeOV& FRapport;
};

} // namespace orv
