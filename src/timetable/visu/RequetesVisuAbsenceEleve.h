#pragma once
// The texts letters insert for student absences: the list of a set of absences, one line each
// with its interval and the course time it covers, and the subjects of the courses one absence
// made the student miss.
//
//   visu.ListerAbsencesNumeros({a1, a2}, TypeListingAbsence::LA_Toutes, texte);
//   // "\r\n - le 14/03 de 8h00 à 10h00, soit 2h00 de cours."

#include "data/basexi/BaseXi.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesElevesCours;
class TRequetesSeance;
class TRequetesVisuMatiere;
class TXiAbsenceEleve;
class TXiCours;

// Which absences a list shows.
enum class TypeListingAbsence : uint8_t { LA_Toutes, LA_Justifiees, LA_Injustifiees };

class TRequetesVisuAbsenceEleve : public TRequetesVisu
{
public:
    TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TXiCours* AXiCours,
                              TRequetesElevesCours* ARequetesElevesCours, TRequetesSeance* ARequetesSeance,
                              TRequetesVisuMatiere* ARequetesVisuMatiere, TParametresTemps* AParametresTemps);

    // One line per absence kept, in the order of their start: "\r\n - " interval, then
    // ", soit 2h00 de cours." when the absence covers course time; "\r\nAucune absence" when no
    // line is written. Unknown numbers are skipped; EExceptionArticleInexistant passes through
    // for a course or relation missing while the hours are counted.
    void ListerAbsencesNumeros(const std::vector<uint32_t>& ATableAbsences, TypeListingAbsence AListingAbs,
                               QString& AResultat) const;
    // The names of the subjects of the student's courses during the absence, one per course met
    // (a subject taught in two courses comes twice), in subject name order; empty for an unknown
    // absence or when no course is met.
    void ListerMatieresAbsenceNumero(uint32_t ANumeroAbsence, QString& AResultat) const;
    // "soit 27h05 de cours" for the course time the absence covers (no reduction to a day);
    // empty when it covers none.
    QString StrHeuresAbsence(uint32_t ANumeroAbsenceEleve) const;

private:
    TXiAbsenceEleve* FXiAbsenceEleve;
    TXiCours* FXiCours;
    TRequetesElevesCours* FRequetesElevesCours;
    TRequetesSeance* FRequetesSeance;
    TRequetesVisuMatiere* FRequetesVisuMatiere;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
