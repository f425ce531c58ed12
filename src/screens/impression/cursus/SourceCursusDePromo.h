#pragma once
// What the print of the cursus of promotions reads: for a promotion, its rows (a heading for
// each cursus and period, then its subjects with nature, credits and the contribution by course
// type, each with its green tick when complete), its title (name and calendar) and the course
// types that get a column (the empty type left out, in name order); the colour of the headings
// (the middle colour of the current skin). The program fills it from the display of the cursus
// of a promotion; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TApportPromoImp
{
    uint32_t Typologie = 0;
    QString Texte;
    bool EstCocheVerte = false;
};

struct TLigneCursusDePromoImp
{
    // A heading of a cursus and period, its text in CursusEtPeriode.
    bool EstEntete = false;
    QString CursusEtPeriode;
    QString Matiere;
    QString Nature;
    bool EstMatiereAuChoix = false;
    bool EstLigneLibelleAuChoix = false;
    QString ECTS;
    std::vector<TApportPromoImp> Apports;

    const TApportPromoImp* Apport(uint32_t ATypologie) const;
};

struct TSourceCursusDePromo
{
    std::function<std::vector<TLigneCursusDePromoImp>(uint32_t APromotion)> Lignes;
    // "3A (Année)": the promotion's name and the label of its calendar.
    std::function<QString(uint32_t APromotion)> Titre;
    std::vector<TTypeCoursImp> Types;
    TColor CouleurEntete = 0x00C0C0C0;
};

} // namespace orv
