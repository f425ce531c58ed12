/*
 * Ties the report's test canvas to an object's lifetime: the constructor prepares it and sets the
 * font style, Largeur measures on it, and the destructor releases it, even during exception
 * unwinding.
 */
#include "screens/impression/listes/MesureTexteRapport.h"

#include "printing/plateforme/CanevasImp.h"
#include "printing/rapportsliste/RapportOldListeOV.h"

namespace orv {

TMesureTexteRapport::TMesureTexteRapport(TRapportOldListeOV& ARapport, TFontStyles AStyle) : FRapport(ARapport)
{
    FRapport.PreparerCanvasTest();
    if (TCanevasImp* canevas = FRapport.GetCanvasTest())
        canevas->Police.Style = AStyle;
}

TMesureTexteRapport::~TMesureTexteRapport()
{
    FRapport.LibererCanvasTest();
}

long double TMesureTexteRapport::Largeur(const QString& ATexte) const
{
    return FRapport.LargeurTexteTest(ATexte);
}

} // namespace orv
