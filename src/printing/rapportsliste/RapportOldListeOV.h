#pragma once
// The report of the list print dialogs whose printable is an older-style list of bands: the
// same road as TRapportListeOV, with the rows per page measured on the current target before
// printing, the page of a row, and the list prepared for that many rows.
//
//   TRapportOldListeOV rapport(identite, services);
//   rapport.CreerImprimable<TImprimableAbsences>(...);
//   rapport.LancementImpression(false, lignes);

#include "printing/moteur/CibleRapport.h"
#include "printing/rapportsliste/RapportListeOV.h"

#include <cstdint>

namespace orv {

class TCanevasImp;
class TConvertisseurUnitesImp;
class TImprimableOldListe;
class TOptionsImprimableOldListe;

class TRapportOldListeOV : public TRapportListeOV
{
public:
    TRapportOldListeOV(const TIdentiteRapportOV& AIdentite, TServicesRapportListe AServices);
    ~TRapportOldListeOV() override;
    using TRapportListeOV::LancementImpression;

    TImprimableOldListe& GetImprimableOldListe() const;
    TOptionsImprimableOldListe& GetOptionsOldImprimable() const;
    // The page of an absolute row: 0 for row 0, else the row divided by the rows a page,
    // rounded up.
    int32_t NumeroPage(int32_t ANumeroLigneAbsolue) const;
    // The rows a page measured on the current target's first page, even when it fails: nothing
    // stays generated, no printable stays current, the target's settings are put back.
    void RecupereInfosBande();
    // "Aucune donnée à imprimer !" for no row; otherwise the rows a page measured and the list
    // prepared for that many rows.
    bool CreerEtat(int32_t ANombreLignes);
    bool LancementImpression(bool AViaApercu, int32_t ANombreLignesAbsolues);

    // A drawing surface of the current target, in the list font, on which the screens measure
    // their texts before printing; absent until prepared, freed by LibererCanvasTest.
    void PreparerCanvasTest();
    TCanevasImp* GetCanvasTest() const;
    TConvertisseurUnitesImp* GetConvertisseurTest() const { return FConvertTest.get(); }
    // The text's width on the surface in tenths of a millimetre (0 before it is prepared).
    long double LargeurTexteTest(const QString& ATexte) const;
    void LibererCanvasTest();

private:
    TPageEtCanevas FMetafileTest;
    Possede<TConvertisseurUnitesImp> FConvertTest;
};

} // namespace orv
