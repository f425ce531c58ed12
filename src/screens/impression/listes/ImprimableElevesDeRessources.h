#pragma once
// TImprimableElevesDeRessources: what the printables of the students of resources (promotions,
// groups) share over their row table: the rows of the next run laid out a number of rows a page
// with the family headings' background, a new document wherever the resource changes from one
// page to the next (named by NommerDocument), the row read, a resource's heading over its band,
// and the cells' colours, frame and alignments.
//
//   class TImprimableGroupeEleve : public TImprimableElevesDeRessources { ... };
//   imp.Init(table, 40, colonnes, couleur);   // the kind's Init calls InitLignes
//
// Threads: the user-interface thread only.

#include "controls/socle/Canevas.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TCatalogueColonnes;

class TImprimableElevesDeRessources : public TImprimableOldListe
{
public:
    // The catalogue outlives the printable.
    TImprimableElevesDeRessources(TRapport& ARapport, const TCatalogueColonnes& ACatalogue);

    // The name of a resource's document (the screen asks its world; unset: none is named).
    std::function<QString(uint32_t ARessource)> NommerDocument;

    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

protected:
    static constexpr TColor KFondTitre = 0x00C0C0C0;
    static constexpr TColor KBlanc = 0x00FFFFFF;
    static constexpr uint8_t KCadreComplet = 15;
    static constexpr uint32_t KGauche = DT_LEFT | DT_VCENTER;
    static constexpr uint32_t KCentre = DT_CENTER | DT_VCENTER;
    // Where a value too long for its cell is cut.
    static QString Coupure() { return QStringLiteral("."); }

    // The rows of the next run (the table outlives it), ALignesParPage rows a page (1 at least),
    // the family headings on ACouleurRubrique.
    void InitLignes(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage, TColor ACouleurRubrique);
    bool Lire(int32_t APosition) override;
    // A resource's name over the band and the blank row under it, unframed on white, in AStyle a
    // point larger than the list's font.
    void ImprimerEntete(TCanevasImp& ACanvas, const TRect& ARect, int32_t ALigne, const QString& ANom, TFontStyles AStyle);

    const TCatalogueColonnes& FCatalogue;
    const TTableImpressionDiplomeEleve* FTable = nullptr;
    int32_t FLignesParPage = 1;
    TColor FCouleurRubrique = 0x00FFFFFF;
    // The row read last.
    int32_t FRang = 0;
};

} // namespace orv
