#pragma once
// TAffichageAppelsNonFaits: every occurrence of a compulsory-attendance course over a period whose
// call was not recorded, grouped by teacher ("Sans enseignant" first) or by day, each group
// under a head line that expands or collapses it. Only the current period counts, not today's
// date: an occurrence still to come is listed as well. Visible ranks count from 1 (a collapsed
// group shows only its head line).
//
//   TAffichageAppelsNonFaits t({base, parametres});
//   t.Initialiser(domaine, debut.Place, fin.Place);   // from place debut of the first week
//   for (int32_t r = 1; r <= t.NombreArticlesVisibles(); ++r) ... t.GetElementDeRang(r, ligne) ...
//
// Threads: the user-interface thread only.

#include "screens/appels/tables/AppelsNonFaits.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TBaseXiOV;
class TStrCours;
struct IParametresUtilisateurClient;

struct TContexteAppelsNonFaits
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
};

class TAffichageAppelsNonFaits
{
public:
    explicit TAffichageAppelsNonFaits(TContexteAppelsNonFaits AContexte);

    // The grouping; set it before Initialiser.
    TypeColonCumulAppelsNonFaits ColonCumul() const { return FColonCumul; }
    void SetColonCumul(TypeColonCumulAppelsNonFaits AValeur) { FColonCumul = AValeur; }

    // Rebuilds the rows over the weeks of ADomaine, from place APlaceDebut of its first week to
    // place APlaceFin of its last; every group expanded.
    void Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin);
    void Vider();

    int32_t NombreArticlesVisibles() const { return int32_t(FVisibles.size()); }
    // The occurrence rows, expanded or not.
    int32_t NombreAppelsNonFaits() const;
    // The visible row of that rank, its texts computed first; AResultat untouched when none.
    bool GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat);
    // The visible row of that rank, texts as they are; nullptr when none.
    const TypeAffichageAppelsNonFaits* Ligne(int32_t ARang) const;
    uint32_t NumeroDuRang(int32_t ARang) const;
    void ChangerDeployementTous(bool AValDeploy);
    // On a group line, expands or collapses its rows; on another row nothing.
    void PloyerOuDeployerArticleDeRang(int32_t ARang);
    int32_t GetRangPourParseur(const QString& /*AChaine*/) const { return -1; }
    // For a group line, the visible ranks of its rows, ascending, once (a row of a collapsed
    // group has rank 0); for another row AResultat is left as it is.
    void GetRangArticlesPourRangCumul(int32_t ARang, std::vector<int32_t>& AResultat) const;

    // The text of a course without teacher, which heads the grouping by teacher.
    static QString SansEnseignant();

private:
    void AjouterSeance(const TStrCours& ATextes, uint32_t ASemaine, uint32_t ACours);
    void AjouterLignesCumul();
    void Trier();
    void IndexerVisibles();
    void CalculerLigne(TypeAffichageAppelsNonFaits& ALigne) const;
    // <0, 0, >0: the order of both sort orders over the rows' keys; equal rows keep their
    // making order.
    struct TCleTri;
    int ComparerCles(const TCleTri& A, const TCleTri& B) const;

    TContexteAppelsNonFaits FContexte;
    TypeColonCumulAppelsNonFaits FColonCumul = TypeColonCumulAppelsNonFaits::ccEnseignant;
    // Every row in display order (groups with their rows), and the visible ones among them.
    std::vector<TypeAffichageAppelsNonFaits> FLignes;
    std::vector<size_t> FVisibles;
    std::vector<int32_t> FRangsVisibles; // per row of FLignes: its visible rank, 0 when hidden
};

} // namespace orv
