#pragma once
// The text of a resource or subject in a printed course, as the user chose it in the print
// dialog: the choice (code, name, long label; a teacher's civility, name, first name, code) is
// turned into the display elements the display queries of the base understand, and their text is
// answered, its elements joined by " - ". Something always identifies the resource: without a
// code (or long label) asked for and present, its name is shown. A number that is no resource (or
// subject) gives an empty text.

#include "printing/aides/RenduCoursOV.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TImpChoixRendu
{
public:
    static QString StrEnseignantSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduProf ARendu);
    static QString StrDiplomeSelonRenduEtParams(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduDiplome ARendu,
                                                const TypeParametresAffichage& AParamAffichage);
    static QString StrDiplomeTDOptionSelonRenduEtParams(TBaseXiOV& ABase, uint32_t ANumero, const TRenduCoursOV& ARendu,
                                                        const TypeParametresAffichage& AParamAffichage);
    static QString StrRegroupementSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduGroupe ARendu);
    // ANumero is a subject number.
    static QString StrMatiereSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduMatiere ARendu);
    static QString StrSalleSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduSalle ARendu);
};

} // namespace orv
