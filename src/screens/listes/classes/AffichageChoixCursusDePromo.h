#pragma once
// The lines of the dialog that gives promotions sharing a calendar their cursus: one line for
// the whole year, then one per period of the calendar that holds weeks, each telling which
// cursus the promotions follow there (a cursus with the promotions that follow it).
//
//   TAffichageChoixCursusDePromo t(contexte);
//   t.Initialiser({promoA, promoB}, calendrier);
//   t.ModifierCursusDePeriodeNumero(2, licence);   // licence on period 2, off the year
//   t.GetArticleDePeriode(2)->CursusDesRessources;  // {licence: {promoA, promoB}}
//
// Choosing a cursus for the whole year empties every period, choosing one for a period empties
// the whole year, and a cursus stands on one period only. Cursus 0 stands for "none": the line
// then holds 0 with all the promotions, which the dialog sends as no cursus for that period.
// The base is never changed here.
//
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orv {

struct TContexteCursus;

// Cursus number -> the promotions that follow it on the line's period.
using TCursusDesRessources = std::map<uint32_t, std::set<uint32_t>>;

struct TypeAffChoixCursusDePromo
{
    QString Periode;       // "Toute l'année" or the period's label
    uint32_t NoPeriode = 0; // 0 the whole year, 1 to 5 the calendar's periods
    QString Cursus;        // the names of the line's cursus, empty when none
    TCursusDesRessources CursusDesRessources;
};

class TAffichageChoixCursusDePromo
{
public:
    explicit TAffichageChoixCursusDePromo(const TContexteCursus& AContexte);
    ~TAffichageChoixCursusDePromo();
    TAffichageChoixCursusDePromo(const TAffichageChoixCursusDePromo&) = delete;
    TAffichageChoixCursusDePromo& operator=(const TAffichageChoixCursusDePromo&) = delete;

    // Rebuilds the lines for these promotions over that calendar (0: the whole year only).
    void Initialiser(const std::set<uint32_t>& ARessources, uint32_t ANumeroCalendrier);

    // The line at that rank (from 1, by period); ALigne unchanged when there is none.
    void GetArticleDeLigne(uint32_t ALigne, TypeAffChoixCursusDePromo& AArticle);
    // The line of that period; none when the calendar has no such line.
    const TypeAffChoixCursusDePromo* GetArticleDePeriode(uint32_t ANoPeriode);
    uint32_t NombreLignes();

    // Gives the cursus (0: none) to every promotion on that period, and takes it off the lines
    // it can no longer stand on.
    void ModifierCursusDePeriodeNumero(uint32_t ANoPeriode, uint32_t ANumeroCursus);

    static std::set<uint32_t> CursusDeLaLigne(const TypeAffChoixCursusDePromo& ALigne);
    // The line holds exactly one cursus and exactly these promotions follow it.
    static bool CursusCommunATousLesRessources(const TypeAffChoixCursusDePromo& ALigne,
                                               const std::set<uint32_t>& ARessources);
    // For each existing cursus the promotions follow on that period (0: the whole year).
    TCursusDesRessources CursusDesRessourcesSurPeriode(uint32_t ANoPeriode) const;

    const std::set<uint32_t>& Ressources() const { return FTabRessources; }
    uint32_t NumeroCalendrier() const { return FNumeroCalendrier; }

private:
    void AjouterLigne(uint32_t ANoPeriode, const QString& APeriode);
    QString NomsCursus(const TCursusDesRessources& ACursus) const;

    const TContexteCursus& C;
    Table<TypeAffChoixCursusDePromo> FTable;
    TIndexTable<TypeAffChoixCursusDePromo>* FIndexTri = nullptr;
    std::set<uint32_t> FTabRessources;
    uint32_t FNumeroCalendrier = 0;
};

} // namespace orv
