#pragma once
// The user's column catalogue over a skinned list of a screen: its columns applied to the list
// for the main window's screen-size class, and the list's order and widths reported to it once
// the user moved or resized a column. Without a catalogue (between bases, a settings file
// without one) the list keeps its columns and nothing is reported.
//
//   const QString tri = AppliquerCatalogueSurListe(CatalogueMatieres(FBase), AListe,
//                                                  TypeEnumereListe::ListeAffichageMatiere, triStocke, "Libelle");
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;
enum class TypeEnumereListe : uint8_t;

// The sort column stored while shown (ATri), else ANom, the list's name column: the sort column
// set, which the caller keeps in the user's settings; empty without a catalogue.
QString AppliquerCatalogueSurListe(TCatalogueColonnes* ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre,
                                   const QString& ATri, const QString& ANom);
void ReporterListeAuCatalogue(TCatalogueColonnes* ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre);

} // namespace orv
