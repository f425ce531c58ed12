#pragma once
// TAffichageListeCoursManques: the lessons students missed over a period. For every absence that
// meets the period it lists each occurrence of the student's courses the absence covers (weeks
// of the period only; on the first and last week, only from the start day and up to the end
// day), with the part of the lesson missed and its duration, all lessons and compulsory-
// attendance ones; the rows are grouped under up to four cumulation levels with their totals.
// Justified and unjustified absences count alike.
//
//   TAffichageListeCoursManques t({base, parametres, visible});
//   t.Initialiser(domaine, debut.Place, fin.Place, {Etudiant, Matiere}, 1);  // students only shown
//   t.PloyerOuDeployerArticleDeRang(1);                                      // unfold the first
//   for (uint32_t r = 1; r <= t.NombreArticlesVisibles(); ++r) ... t.GetElementDeRang(r, true) ...
//
// Ranks are 1-based positions among the rows shown, in display order. N, the current level:
// 1 shows the outermost groups, k the levels 1..k, number of levels + 1 every row.
// The date text and the keys that are no level are computed when a row is first read for
// display. The printed report and the export build their own table with the screen's period,
// levels and current level.
//
// Threads: the user-interface thread only.
//
// Missed courses:
// `screens/coursmanques/calcul` holds what the missed courses and a student's absence report
// compute without widgets. `TAffichageListeCoursManques` lists, for every absence meeting a period,
// each lesson of the student's courses the absence covers, with the part missed and its duration,
// grouped under one to four cumulation levels (student, subject, course type, teacher, promotion)
// with their totals; `TAffichageListeAbsenceEleveMatiere` sums one student's missed and planned
// time per subject, for the selected absences and for all those of the period.

#include "screens/coursmanques/calcul/CoursManques.h"
#include "values/temps/Domaine.h"

#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

struct TContexteCoursManques
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // Whether the user may see the student while his data filtering is on (empty: every one).
    std::function<bool(uint32_t AEleve)> EleveVisible;
};

class TAffichageListeCoursManques
{
public:
    explicit TAffichageListeCoursManques(TContexteCoursManques AContexte);

    // Rebuilds the rows over the weeks of ADomaine, from place APlaceDebut of its first week to
    // place APlaceFin of its last, grouped by AColonnesCumul (none: every detail row by date),
    // shown up to level ANiveauCumulCourant (at least 1).
    void Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                     const TColonnesCumulCoursManques& AColonnesCumul, int32_t ANiveauCumulCourant);
    void Clear();

    const TColonnesCumulCoursManques& ColonnesCumul() const { return FColonnesCumul; }
    int32_t NiveauCumul() const { return FNiveauCumulCourant; }

    uint32_t NombreArticlesVisibles() const { return uint32_t(FVisibles.size()); }
    // Every row, shown or not.
    uint32_t NombreArticles() const { return uint32_t(FLignes.size()); }
    // The row at a rank, completed first when asked; AResultat untouched when the rank has none.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, TypeAffichageListeCoursManques& AResultat);
    TypeAffichageListeCoursManques GetElementDeRang(uint32_t ARang, bool ACompleterAffichage);
    // The promotion text of the row for the column "ColCoursManqPromotion"; empty elsewhere.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne);
    // The absence of the row (0 on a cumulation row or a rank without a row).
    int32_t NumeroDuRang(uint32_t ARang) const;
    // On a cumulation row: unfolds its direct children, or folds its whole group.
    void PloyerOuDeployerArticleDeRang(uint32_t ARang);
    // The ranks, ascending, of the shown rows of the group of the cumulation row at ARang; empty
    // for a detail row.
    std::vector<uint32_t> GetRangArticlesPourRangCumul(uint32_t ARang) const;
    // The 0-based position of a level; the number of levels when it is none.
    int32_t IndexOfColonneCumul(TypeColonneCoursManques AColonneCumul) const;
    // The row's text at a level; it is also the group key (exact comparison).
    static QString StrCumulDeTypeNiveau(const TypeAffichageListeCoursManques& AContenu,
                                        TypeColonneCoursManques ANiveau);
    // The rank of the first shown row whose outermost level text does not sort before the typed
    // text; on the student and subject levels (ordered by rank, not by name) the first shown row
    // whose text begins with it. -1 when none or without levels.
    int32_t GetRangPourParseur(const QString& AChaine) const;
    static bool EstLigneDeCumul(const TypeAffichageListeCoursManques& AContenu);

    // The text of a course without teacher in the week, which sorts before every teacher.
    static QString SansEnseignant();
    // A duration in days as hours and minutes, the hours counted past 24 ("30h00").
    static QString DureeEnTexte(TDateTime ADuree);

private:
    void AjouterDetail(uint32_t AAbsence, const TypeAbsenceEleve& AContenu, const TypeSeance& ASeance);
    void CalculerIntervalAbsence(TypeAffichageListeCoursManques& ALigne) const;
    void CalculerColonne(TypeColonneCoursManques AColonne, TypeAffichageListeCoursManques& ALigne) const;
    void CompleterAffichage(TypeAffichageListeCoursManques& ALigne) const;
    TDateTime DureeManquee(const TypeIntervalSemaineEtPlace& AIntervalle) const;
    void AjouterLignesCumul();
    void AjouterLigneCumul(size_t APosition, const TypeAffichageListeCoursManques& ASource);
    void CalculerTotauxCumul();
    bool EstDeployeParDefaut(TypeColonneCoursManques ANiveau) const;
    void Trier();
    void IndexerVisibles();
    int32_t PositionNiveau(const TypeAffichageListeCoursManques& ALigne) const
    {
        return IndexOfColonneCumul(ALigne.NiveauCumul);
    }
    int ComparerSelonColonne(TypeColonneCoursManques AColonne, const TypeAffichageListeCoursManques& A,
                             const TypeAffichageListeCoursManques& B) const;
    int ComparerCumul(const TypeAffichageListeCoursManques& A, const TypeAffichageListeCoursManques& B) const;
    // The row of FLignes at a rank; nullptr when none.
    const TypeAffichageListeCoursManques* Ligne(uint32_t ARang) const;

    TContexteCoursManques FContexte;
    TColonnesCumulCoursManques FColonnesCumul;
    int32_t FNiveauCumulCourant = 1;
    // Every row in display order, the shown ones among them, and per row its shown rank (0 when
    // hidden).
    std::vector<TypeAffichageListeCoursManques> FLignes;
    std::vector<size_t> FVisibles;
    std::vector<uint32_t> FRangsVisibles;
    // The students' ranks by name, first name and birth date, read once per Initialiser.
    std::vector<int32_t> FRangsEleves;
};

} // namespace orv
