#pragma once
// The solver's diagnostics of a course of an XML test base on the base side: the course is
// evaluated at every place of the week on its evaluation weeks (its potential weeks), with the
// lock states and calculator weightings of the solver's environment (the connected user's
// settings once the program installs them), and the causes found at each place become the
// course-level and per-resource entries. A non-evaluable parent course is not evaluated.
// Writing the base writes nothing: diagnostics are computed, never stored.

#include "platform/rtl/Possede.h"
#include "selftest/basexml/ConteneurDiagnostic.h"
#include "values/temps/Domaine.h"

namespace orv {

class TDiagnostics;

class TConteneurDiagnosticOV : public TConteneurDiagnostic
{
public:
    // Out of line, as the destructor: the solver's diagnostics are only declared here.
    TConteneurDiagnosticOV(uint32_t ANumabs, TCorrespondance* ACorrespondant);
    ~TConteneurDiagnosticOV() override;

    // ANumero: the owner course's base number; the owner is read first.
    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;

protected:
    // The weeks of the evaluation: the owner course's.
    virtual TypeDomaine CopierDomaineEvaluation() const;
    // Evaluates course ACours of the base at every place of the week on ASemaines, into
    // FDiagnostics.
    virtual void EvaluerCours(uint32_t AIBase, uint32_t ACours, const TypeDomaine& ASemaines);
    // The 32-bit masks of the solver causes at place APlace on ASemaines: the course's, and
    // those of its resource of base number ARessource through relation ARelation.
    virtual uint32_t DiagnosticsDePlace(uint32_t APlace, const TypeDomaine& ASemaines) const;
    virtual uint32_t DiagnosticsRessourceDePlace(uint32_t APlace, const TypeDomaine& ASemaines, uint32_t ARelation,
                                                 uint32_t ARessource);

    // The diagnostics of the evaluation under way; freed once they are read.
    Possede<TDiagnostics> FDiagnostics;

private:
    // The kind positions of the causes in a 32-bit mask of solver causes, appended to AEchecs
    // at place APlace (day APlace div APlacesJour, AJours day sets).
    static void AjouterCauses(uint32_t AMasque, uint32_t APlace, uint32_t APlacesJour, uint32_t AJours,
                              TypeEchecsCours& AEchecs);
};

} // namespace orv
