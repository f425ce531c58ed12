#pragma once
// The solver's diagnostics of a course of an XML test base on the base side: the course is
// evaluated at every place of the week on its evaluation weeks (its potential weeks), with the
// lock states and calculator weightings of the solver's environment (the connected user's
// settings once the program installs them), and the causes found at each place become the
// course-level and per-resource entries. A non-evaluable parent course is not evaluated.
// Writing the base writes nothing: diagnostics are computed, never stored.

#include "selftest/basexml/ConteneurDiagnostic.h"
#include "values/temps/Domaine.h"

namespace orv {

class TDiagnostics;

class TConteneurDiagnosticOV : public TConteneurDiagnostic
{
public:
    using TConteneurDiagnostic::TConteneurDiagnostic;

    // ANumero: the owner course's base number; the owner is read first.
    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;

private:
    // The kind positions of the causes in a 32-bit mask of solver causes, appended to AEchecs
    // at place APlace (day APlace div APlacesJour, AJours day sets).
    static void AjouterCauses(uint32_t AMasque, uint32_t APlace, uint32_t APlacesJour, uint32_t AJours,
                              TypeEchecsCours& AEchecs);
};

} // namespace orv
