#pragma once
// The load tests of the booking requests: creation of requests of a teacher for one week, with a
// class and a room the load tests created (ten times the window's count), their decision
// (validated, the course then deleted, when it was placed; refused otherwise, the course the
// refusal lets go of deleted), and their deletion with their course, through the booking-request
// service of the open base. Only an administrator of the server profile deletes requests: for any
// other user the creation makes none, and says so, rather than leave them in the base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationDemandeReservation : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationDemandeReservation(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("demande reservation")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationDemandeReservation"); }
    // Ten times the window's count.
    int32_t GetNbreEntitesACreer() override;

protected:
    // An iteration fails with a range error when a list it draws from is empty.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
    // Refused unless the connected user administers the current server profile (the users base
    // tells; none open: nobody does).
    QString RaisonRefusCreation() override;
};

class TTestDeChargeModificationDemandeReservationCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationDemandeReservationCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("demande reservation")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationDemandeReservationCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionDemandeReservationCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionDemandeReservationCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("demande reservation")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionDemandeReservationCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
