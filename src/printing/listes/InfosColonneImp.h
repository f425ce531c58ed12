#pragma once
// TInfosColonneImp: the list-column catalogue as printing uses it. The columns a printed list
// shows, their order, printed widths and which are printed come from the catalogue's records of
// the list's print kind (ListeImpressionMatiere…, apart from the display kinds). These class
// operations list a kind's columns by rank, find one by name, give the printed columns with
// their widths in pixels of the current target, and move a print kind's column settings and
// sort columns between the catalogue and the saved settings tree of one print dialog:
//
//   "impListeColonne"
//       <NomColonne>  "rangCol" (cardinal), "tailleCol" (tenths of a millimetre), "visibleCol"
//       "colonneTri1", "colonneTri2"  (column numbers; -1 for none)
//
//   TInfosColonneImp::ColonnesDeProprietesVersTable(catalogue, tris, ListeImpressionProf, *reglages);
//   ... the dialog ...
//   TInfosColonneImp::ColonnesDeTableVersProprietes(catalogue, tris, ListeImpressionProf, *reglages);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TProprietes;
class TTrisImpression;

// One printed column of a print: its name and its printed width in pixels of the target.
struct TypeInfosTailleColonneImp
{
    QString NomColonne;
    int32_t TailleEnPixels = 0;
};

class TInfosColonneImp
{
public:
    TInfosColonneImp() = delete;

    // The kind's columns ordered by rank, equal ranks in the catalogue's order.
    static std::vector<uint32_t> ListeParRang(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere);
    // The record of that article; an empty one (false) when absent.
    static TypeInfosColonne Get(const TCatalogueColonnes& ACatalogue, uint32_t ANumero);
    static bool Get(const TCatalogueColonnes& ACatalogue, uint32_t ANumero, TypeInfosColonne& AInfosColonne);
    // The column of that kind and name (the catalogue compares names without regard to case);
    // ANumeroArticle is 0 when there is none.
    static bool GetByNom(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere, const QString& ANomColonne,
                         TypeInfosColonne& AInfosColonne, uint32_t& ANumeroArticle);
    static bool GetByNom(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere, const QString& ANomColonne,
                         TypeInfosColonne& AInfosColonne);
    // The printed columns in rank order (allowed and visible), with their printed width in pixels
    // of the pages being generated, or of the screen outside a generation.
    static std::vector<TypeInfosTailleColonneImp> InfosColonnesImpression(const TCatalogueColonnes& ACatalogue,
                                                                           TypeEnumereListe AListeEnumere);

    // The saved settings into the catalogue and the sort columns. Settings without
    // "impListeColonne" change nothing; otherwise each column of the kind named there takes the
    // saved rank, width and visibility it has (a name the kind does not hold is ignored, a column
    // not saved keeps its record), the kind's sort columns take their defaults, then the saved
    // ones that are not negative.
    static void ColonnesDeProprietesVersTable(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                              TypeEnumereListe AListe, const TProprietes& AProps);
    // The catalogue and the sort columns into the settings: every column of the kind, in rank
    // order, added or replaced (never removed), then both sort columns (-1 where the kind has none).
    static void ColonnesDeTableVersProprietes(const TCatalogueColonnes& ACatalogue, const TTrisImpression& ATris,
                                              TypeEnumereListe AListe, TProprietes& AProps);
};

} // namespace orv
