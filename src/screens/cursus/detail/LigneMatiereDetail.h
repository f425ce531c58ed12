#pragma once
// TypeLigneMatiereDetail: what a line of the cursus detail and a line of the module detail hold
// alike: the subject entries and choice labels it shows, the subject with its names, colour,
// nature and credits, whether it is a choice label's line or a subject chosen among others, and
// its hours by course type. Each detail's line adds what the subject is in (the cursus and their
// modules, or the modules). The helpers fill a line's subject and hours from the base and write
// its hours into a merge key.
//
//   TypeAffichageDetailModule L;
//   RenseignerMatiereDetail(base, L, entree.NumeroMatiere);
//   LireApportsDetail(base, L, numeroEntree);
//   cle += CleApportsDetail(L.Apports, false);
//
// Threads: the user-interface thread only.

#include "domain/cursus/GenreApport.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The hours of one course type on a line.
struct TypeApportTypologie
{
    QString Apport;            // the duration written as a clock time
    int32_t ValeurApport = 0;  // centi-hours
    uint32_t Typologie = 0;    // course type
};

struct TypeLigneMatiereDetail
{
    std::vector<uint32_t> NumerosMatiereCursus;  // entries shown (none on a label line)
    std::vector<uint32_t> NumerosLibelles;       // choice labels of the line
    TypeNomEtCouleur NomEtCouleurMatiere;
    TypeParametresAffichage ParamsAffMatiere;
    uint32_t NumeroMatiere = 0;                  // 0 on a label line
    QString NomMatiere;
    QString LibelleLongMatiere;
    QString CodeMatiere;
    QString Nature;
    TypeNatureApport NatureApport = TypeNatureApport::NA_Obligatoire;
    bool EstLigneLibelleAuChoix = false;
    bool EstMatiereAuChoix = false;
    QString LibelleMatiereCursus;
    QString ECTS;
    std::vector<TypeApportTypologie> Apports;

    // The hours of that course type; null when none.
    const TypeApportTypologie* ApportDeType(uint32_t ATypologie) const;
};

// The subject's name by the line's display settings (ParamsAffMatiere), colour, name, code and
// long name, when the subject still exists.
void RenseignerMatiereDetail(TBaseXiOV& ABase, TypeLigneMatiereDetail& ALigne, uint32_t AMatiere);
// Adds the hours of each course type of the subject entry to the line.
void LireApportsDetail(TBaseXiOV& ABase, TypeLigneMatiereDetail& ALigne, uint32_t AEntree);
// The hours of a line as a part of its merge key, in the order of course type and hours, so that
// two lines with the same hours get the same key; with their written durations when asked.
QString CleApportsDetail(const std::vector<TypeApportTypologie>& AApports, bool AAvecDurees);

} // namespace orv
