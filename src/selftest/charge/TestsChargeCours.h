#pragma once
// The load tests of the courses: creation of courses of two to six places over all weeks, each
// with a subject, a class and a teacher drawn among those the load tests created (ten times the
// window's count), and their deletion over all weeks; they have no modification test. The
// created courses are also what the placement test places.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TBaseXiOV;

class TTestDeChargeCreationCours : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationCours(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("cour")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationCours"); }
    // Ten times the window's count.
    int32_t GetNbreEntitesACreer() override;

protected:
    // Nothing when no subject, class or teacher was created.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionCoursCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionCoursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("cour")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionCoursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

// Deletes course ANumero over all weeks, without forcing rights, the locking of imposed courses
// applying: the course and booking-request suppressions share it.
void SupprimerCoursDeCharge(TBaseXiOV& ABase, uint32_t ANumero);

} // namespace orv
