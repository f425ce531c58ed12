#pragma once
// Saved canvas tools: a routine that changes the canvas's font (or pen, or brush) for its own
// drawing saves it at its start in one of these guards, which puts it back when the routine
// leaves, also when the drawing raised.
//
//   {
//       TFontSauvegarde sauvegarde(canevas.Police);
//       canevas.Police.Orientation = 900;
//       canevas.TextOut(x, y, texte);
//   }   // the font is back, whatever TextOut did

#include "printing/plateforme/OutilsCanevas.h"
#include "printing/plateforme/PoliceCanevas.h"

namespace orv {

template <class TOutil>
class TSauvegardeOutilCanevas
{
public:
    explicit TSauvegardeOutilCanevas(TOutil& AOutil) : FReference(&AOutil), FSauvegarde(AOutil) {}
    ~TSauvegardeOutilCanevas()
    {
        if (FReference)
            *FReference = FSauvegarde;
    }
    TSauvegardeOutilCanevas(const TSauvegardeOutilCanevas&) = delete;
    TSauvegardeOutilCanevas& operator=(const TSauvegardeOutilCanevas&) = delete;

    const TOutil& Sauvegarde() const { return FSauvegarde; }

private:
    TOutil* FReference;
    TOutil FSauvegarde;
};

using TFontSauvegarde = TSauvegardeOutilCanevas<TPoliceCanevas>;
using TStyloSauvegarde = TSauvegardeOutilCanevas<TStylo>;
using TPinceauSauvegarde = TSauvegardeOutilCanevas<TPinceau>;

} // namespace orv
