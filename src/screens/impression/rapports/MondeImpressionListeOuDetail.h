#pragma once
// IMondeImpressionListeOuDetail: what a print dialog of a list or its detail asks of the program
// beside the services of every list print (IMondeImpressionListe): whether the base runs the
// apprenticeship centre, the counts of the three data choices and the saved settings of each
// mode under its own key. The worlds of the cursus and of the modules add their rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"

#include <QString>

namespace orv {

class TProprietes;

class IMondeImpressionListeOuDetail : public IMondeImpressionListe
{
public:
    virtual bool ActivationCFA() const = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // The catalogue's saved tree of that key ("ImpListeCursus", "ImpCursus"); null without one.
    virtual TProprietes* ReglagesDeCle(const QString& ACle) = 0;
};

} // namespace orv
