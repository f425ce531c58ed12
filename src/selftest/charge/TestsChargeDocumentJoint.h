#pragma once
// The load tests of the attached documents: creation of a small picture named by the test and
// attached to a teacher drawn among the resources, its renaming, new content and attachment to a
// content of the teacher's programmes (taken off again), and their deletion, through the
// attached-document service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationDocumentJoint : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationDocumentJoint(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("documentjoint")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationDocumentJoint"); }

protected:
    // An iteration whose draw finds no teacher after 1,000 tries fails with an error.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationDocumentJointCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationDocumentJointCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("documentjoint")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationDocumentJointCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionDocumentJointCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionDocumentJointCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("documentjoint")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionDocumentJointCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
