#pragma once
// The three standard kinds of load test, which the per-entity tests specialise:
//   - creation: creates articles one by one until the target count is reached, remembering the
//     identity of each one it created (a later run only tops the list up);
//   - modification: modifies, last first, the articles one or more creation tests remember;
//   - suppression: deletes, last first, the articles one creation test remembers, forgetting
//     each one deleted or no longer found, so that its list keeps exactly those whose deletion
//     failed.
// A failing article never stops a run: a service's refusal (EResultat) is written word for word,
// any other exception as "??ERR : Exception " and its message, and the run goes on.
// A creation whose articles the connected user could not delete again creates none: its reason
// is written, and the verdict is that of a creation that made nothing, so that a pass never
// leaves behind what its suppressions cannot take away.

#include "selftest/charge/TestDeCharge.h"

namespace orv {

class TXiClientServeur_;

class TTestDeChargeCreation : public TTestDeCharge
{
public:
    using TTestDeCharge::TTestDeCharge;
    TypeModeTestDeCharge GetMode() override { return TypeModeTestDeCharge::eMTDC_EnModification; }
    TypeGenreTestDeCharge GetGenre() override { return TypeGenreTestDeCharge::eGTDC_Creation; }
    QString GetDescriptif() override;

protected:
    // The verdict over the remembered count against the target, its line, then Terminer; true
    // for eCTDC_Ok and eCTDC_Bof.
    bool ConclureCreation(const QString& ANomEntite, int32_t ACible);
};

class TTestDeChargeCreationStd : public TTestDeChargeCreation
{
public:
    using TTestDeChargeCreation::TTestDeChargeCreation;
    QString GetDescriptif() override;
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;

protected:
    // Creates one article: its identity and a summary of its content (starting empty).
    virtual void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) = 0;
    // Why the connected user may not run this creation (he could not delete what it makes), as
    // its detail line; empty when he may, as by default.
    virtual QString RaisonRefusCreation() { return {}; }
};

class TTestDeChargeModification : public TTestDeCharge
{
public:
    using TTestDeCharge::TTestDeCharge;
    TypeModeTestDeCharge GetMode() override { return TypeModeTestDeCharge::eMTDC_EnModification; }
    TypeGenreTestDeCharge GetGenre() override { return TypeGenreTestDeCharge::eGTDC_Modification; }
    QString GetDescriptif() override;
};

class TTestDeChargeModificationStd : public TTestDeChargeModification
{
public:
    using TTestDeChargeModification::TTestDeChargeModification;
    QString GetDescriptif() override;
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;

protected:
    // The entity's table and the class names of the creation tests whose articles are modified.
    virtual void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) = 0;
    // Modifies the article of that number; a summary of the change.
    virtual void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) = 0;
};

class TTestDeChargeSuppression : public TTestDeCharge
{
public:
    using TTestDeCharge::TTestDeCharge;
    TypeModeTestDeCharge GetMode() override { return TypeModeTestDeCharge::eMTDC_EnModification; }
    TypeGenreTestDeCharge GetGenre() override { return TypeGenreTestDeCharge::eGTDC_Suppression; }
    QString GetDescriptif() override;
};

class TTestDeChargeSuppressionStd : public TTestDeChargeSuppression
{
public:
    using TTestDeChargeSuppression::TTestDeChargeSuppression;
    QString GetDescriptif() override;
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;

protected:
    // The entity's table and the class name of the creation test whose articles are deleted.
    virtual void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) = 0;
    virtual void Supprimer(uint32_t ANumero) = 0;
};

} // namespace orv
