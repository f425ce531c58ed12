#pragma once
// Pickers of a course property over the selection dialog handed in (the program's, made at
// start-up): a weighting, a course type, a site, a course grouping. Each re-initialises the dialog, gives it its caption and one column, shows it against
// the main window and reads the chosen line; false when the dialog was left without a choice.
//
//   uint32_t ponderation = 0;
//   if (ChoisirPonderationDansFicheSelection(selection, Txt_(u"SupConstPondérations2"), ponderation,
//                                            CataloguePonderations(base))) ...
//   uint32_t site = 0;   // 0: the "none" line
//   if (ChoisirSiteDansFicheSelection(selection, true, site, CatalogueSites(base))) ...
//
// What is offered is the catalogue handed in: the caller's base's (Catalogue...(base)), or the
// tests' own.
// Threads: the user-interface thread.

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TFicheSelection;

// The values a picker offers, in their order, and the text of each.
struct TCatalogueChoixCours
{
    std::function<std::vector<uint32_t>()> Numeros;
    std::function<QString(uint32_t ANumero)> Texte;
};

// The catalogues of a base, which outlives them: its weightings in the order of their values,
// its course types' names, its sites in name order, its course groupings in name order.
TCatalogueChoixCours CataloguePonderations(TBaseXiOV& ABase);
TCatalogueChoixCours CatalogueTypologies(TBaseXiOV& ABase);
TCatalogueChoixCours CatalogueSites(TBaseXiOV& ABase);
TCatalogueChoixCours CatalogueRegroupements(TBaseXiOV& ABase);

// A weighting, in the order of their values; APonderation receives its number.
bool ChoisirPonderationDansFicheSelection(TFicheSelection& AFiche, const QString& ACaption, uint32_t& APonderation,
                                         const TCatalogueChoixCours& ACatalogue);

// A course type among those the selection offers (by name, or the cursus' adequate ones when
// that filter is on); only the catalogue's Texte is read.
bool ChoisirTypologieDansFicheSelection(TFicheSelection& AFiche, uint32_t& ATypologie, const TCatalogueChoixCours& ACatalogue);

// A site in name order; with AAvecAucun a first line "none" gives 0.
bool ChoisirSiteDansFicheSelection(TFicheSelection& AFiche, bool AAvecAucun, uint32_t& ASite, const TCatalogueChoixCours& ACatalogue);

// A course grouping in name order, the first line "aucune" giving 0; the dialog shows beside
// ARect (screen coordinates of the edit it fills; empty: against the main window).
bool ChoisirRegroupementCoursDansFicheSelection(TFicheSelection& AFiche, uint32_t& ARegroupement, const QRect& ARect,
                                                const TCatalogueChoixCours& ACatalogue);

} // namespace orv
