#pragma once
// The program's per-article rules over the timetable base, with their three ready-made
// corrections:
//   - TVerificationArticleOV: reports only, unless the rule brings its own Corriger;
//   - TVerificationArticleOVCorrectionSuppression: the article is deleted and its other rules
//     are skipped;
//   - TVerificationArticleOVCorrectionModification: CorrigerArticle mends a copy of the article,
//     which is written and tested again; a written copy that did not cure ends in the deletion
//     of the article at the next round. A write the table refuses stays reported and the
//     article is kept (deleting it would lose data over a refusal).
//
//   class TEtatCours : public TVerificationArticleOVCorrectionModification
//   {
//       IPtr<IErreur> Tester(uint32_t n, TOptionsVerificationArticle*) override;
//       void CorrigerArticle(void* AContenu) override;
//   };
//
// Threads: the user-interface thread, on the open base's in-memory tables.

#include "data/verification/VerificationUnitaire.h"

namespace orv {

class TBaseXiOV;

class TVerificationArticleOV : public TVerificationArticle
{
public:
    void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) override;
    // The verified base as the timetable base (none for another kind of base).
    TBaseXiOV* GetBaseXiOV() const { return FBaseXiOV; }

protected:
    TBaseXiOV* FBaseXiOV = nullptr;
};

class TVerificationArticleOVCorrectionSuppression : public TVerificationArticleOV
{
public:
    // Deletes the article through its table and stops the article's other rules.
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

class TVerificationArticleOVCorrectionModificationAvecNumero : public TVerificationArticleOV
{
public:
    // First round: the mended copy is written and the article tested again. A later round (the
    // written copy did not cure), or a copy CorrigerContenu leaves unchanged: the article is
    // deleted and its other rules stopped. A refused write ends the rule's rounds, the article
    // kept.
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    // Mends the copy AContenu of article ANumero; true when it is to be written.
    virtual bool CorrigerContenu(void* AContenu, uint32_t ANumero) = 0;
    // Copies the stored article into ACopie (a temporary buffer of the table's record type).
    virtual void CopierArticle(uint32_t ANumero, void* ACopie);
};

class TVerificationArticleOVCorrectionModification : public TVerificationArticleOVCorrectionModificationAvecNumero
{
protected:
    bool CorrigerContenu(void* AContenu, uint32_t ANumero) override
    {
        CorrigerArticle(AContenu);
        return true;
    }
    virtual void CorrigerArticle(void* AContenu) = 0;
};

} // namespace orv
