#pragma once
// TLigneMatiereImp: what a printed list of subjects shows on one line (the subjects of modules,
// the detail of cursus): a subject with its nature, whether it is chosen among others (and the
// heading line of such a choice), its credits and its contribution by course type. Each list's
// line adds what it groups the subjects under and says when two lines are one subject's.
//
//   TLigneMatiereImp l;  l.Matiere = "Algèbre";  l.Apports = {{1, "12h00"}};
//   l.Apport(1);   // "12h00"
//
// Threads: any; a plain value.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

struct TLigneMatiereImp
{
    QString Matiere;
    uint32_t NumeroMatiere = 0;
    QString Nature;
    // A subject chosen among others, and the heading line of such a choice.
    bool EstMatiereAuChoix = false;
    bool EstLigneLibelleAuChoix = false;
    QString ECTS;
    // Course type, contribution text.
    std::vector<std::pair<uint32_t, QString>> Apports;

    // The contribution text of a course type, empty when the line has none.
    QString Apport(uint32_t ATypologie) const;
};

} // namespace orv
