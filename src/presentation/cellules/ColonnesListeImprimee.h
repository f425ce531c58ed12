#pragma once
// IColonnesListeImprimee: a list's columns as a print of the list reads them — the columns the
// list shows, in its order, with their titles, widths in screen pixels and text formats, and the
// text of every cell of the rows in the list's order. The screen (or the world) that opens a print
// hands its list's columns in this way, so the printed list's columns are the screen list's:
// the same titles, order, visibility and texts. The list model (ModeleListe.h) and a skinned
// list's columns (ColonnesListeSkinnee.h) are two; the list belongs to its screen and outlives
// the print it is handed to.
//
//   auto g = CreerPartage<TGestionnaireColonnesListe>(modele, panneau);   // the columns panel
//   rapport.CreerImprimable<TImprimableColonnesListe>(modele, panneau);
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace orv {

class IColonnesListeImprimee
{
public:
    // The stored names of the shown columns, in the list's order.
    virtual QStringList ColonnesMontrees() const = 0;
    // What the list's title reads, its width in pixels and its text format (DT_ flags) for a
    // shown column; empty, 0 and DT_LEFT for a name the list does not show.
    virtual QString TitreColonne(const QString& ANom) const = 0;
    virtual int32_t LargeurColonne(const QString& ANom) const = 0;
    virtual uint32_t AlignementColonne(const QString& ANom) const = 0;
    // The rows, and the text of a shown column in the row shown at that rank (from 1); empty
    // outside the rows or for a name the list does not show.
    virtual size_t NombreLignes() const = 0;
    virtual QString TexteCellule(const QString& ANom, int32_t ARang) const = 0;

protected:
    ~IColonnesListeImprimee() = default;
};

} // namespace orv
