#pragma once
// The footnotes of one printed grid: a course whose text does not fit its cell shows a number,
// and its text is printed under the grid, after the page or at the end, in a normal layout (a
// number column and a text column, wrapping over lines) or a compact one (all on one line).
// Identical course texts of one grid share one footnote; numbers are reserved from the store of
// the printable grid (TRenvoisCoursImp), so that they continue from grid to grid. The same
// footnotes are given as HTML table rows and as one-line tagged texts for publication; every
// text is escaped there.
//
//   const uint32_t n = renvois.AjouterRenvoi(infos);         // "(n)" in the cell
//   renvois.ImprimerNormal(n, bloc, options.Police, ligne);   // "(n) Mathématiques - M. Durand ; "

#include "printing/grille/InfosCours.h"
#include "printing/plateforme/Rect.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace orv {

class TBlocImpression;
class TCanevasImp;
class TPoliceImpression;
class TRenvoisCoursImp;

using TypeArrayNumerosRenvois = std::vector<uint32_t>;

class TRenvoisCoursGrille
{
public:
    TRenvoisCoursGrille(const QString& ATitreGrille, TRenvoisCoursImp& ACompteurRenvois);
    ~TRenvoisCoursGrille();
    TRenvoisCoursGrille(const TRenvoisCoursGrille&) = delete;
    TRenvoisCoursGrille& operator=(const TRenvoisCoursGrille&) = delete;

    const QString& TitreGrille() const { return FTitreGrille; }
    uint32_t NumeroPremierRenvoi() const { return FNumeroPremierRenvoi; }
    // Advanced by the printable grid as it prints the footnotes.
    uint32_t NumeroProchainRenvoiAImprimer() const { return FNumeroProchainRenvoiAImprimer; }
    void SetNumeroProchainRenvoiAImprimer(uint32_t AValeur) { FNumeroProchainRenvoiAImprimer = AValeur; }

    // The number of the footnote holding these pieces, added with a new number when none does.
    uint32_t AjouterRenvoi(const TypeInfosCours& AInfos);
    // Increasing.
    TypeArrayNumerosRenvois EnumererRenvois() const;
    // The stored pieces of a footnote, none for a number that is not one of the grid.
    TypeInfosCours* GetInfosRenvois(uint32_t ANumeroRenvoi);
    int32_t NombreRenvois() const { return int32_t(FRenvois.size()); }
    // The highest number of the grid, 0 without footnotes.
    uint32_t GetNumeroRenvoiMax() const;

    // The grid's title over its footnotes, cut into lines to the block's width, one block line
    // per line from ALigne (followed by "(suite)" when asked).
    int32_t GetNombreLignesTitre(const TBlocImpression& ABloc, bool AAvecLibelleSuite);
    void ImprimerTitreRenvoi(const TBlocImpression& ABloc, int32_t& ALigne, bool AConcatenerLibelleSuite);

    // A footnote on one line.
    int32_t LargeurRenvoiCompact(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas, const TPoliceImpression& APolice);
    void ImprimerCompact(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas, const TPoliceImpression& APolice,
                         const TRect& ARect);
    // A footnote over the block's two columns from line ALigneBloc, clipped to the block;
    // ALigneBloc receives the last line used.
    int32_t GetNombreLignesRenvoi(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc,
                                  const TPoliceImpression& APolice, int32_t ALigneBloc);
    void ImprimerNormal(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc, const TPoliceImpression& APolice,
                        int32_t& ALigneBloc);
    int32_t GetNombreLignesInsecables(uint32_t) const { return 1; }

    // A table row: the number in its first cell, the styled texts in the second.
    void GetRenvoiHTML(uint32_t ANumeroRenvoi, QString& AHTML) const;
    // The texts with their bold, italic and underline tags, without the number.
    QString GetLigneRenvoi(uint32_t ANumeroRenvoi) const;

private:
    using TTraitementPiece = std::function<void(TCanevasImp&, const TypeInfoCours&)>;

    void ParcourirRenvoi(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas, const TPoliceImpression& APolice,
                         const TTraitementPiece& ATraitement);
    void MesurerInfo(TCanevasImp& ACanvas, const TypeInfoCours& AInfo);
    void ImprimerInfoCompact(TCanevasImp& ACanvas, const TypeInfoCours& AInfo);
    void ImprimerInfoNormal(TCanevasImp& ACanvas, const TypeInfoCours& AInfo);
    void EcrireMorceauNormal(TCanevasImp& ACanvas, const QString& ATexte, TFontStyles AStyle,
                             TypePositionInfoCours APosition);
    void ImprimerNormalInterne(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc, const TPoliceImpression& APolice,
                               int32_t& ALigneBloc);

    std::map<uint32_t, TInfosCours> FRenvois;
    // Footnotes by a hash of their pieces, so that an identical text is found without
    // comparing it with every footnote.
    std::unordered_multimap<size_t, uint32_t> FRenvoisParEmpreinte;
    TRenvoisCoursImp& FCompteurRenvois;
    QString FTitreGrille;
    uint32_t FNumeroPremierRenvoi = 0;
    uint32_t FNumeroProchainRenvoiAImprimer = 1;
    bool FTestRenvoi = false;
    int32_t FCumulParcours = 0;
    TRect FRectParcours;
    const TBlocImpression* FBlocParcours = nullptr;
    int32_t FLigneParcours = 0;
};

} // namespace orv
