/*
 * Lets creation, modification and deletion load tests run on a table held in memory, so no open
 * base is needed. The three room tests keep a reference to the same kind of table, and they work
 * on each other's rows only when built over one TXiSalleChargeEssai, which must outlive them.
 * Modification and deletion name the creation test by its class name, so it has to be registered
 * under that name for GetTest to find it. Each step takes its iteration number, calls the optional
 * Avant hook, then touches the table; a hook that throws therefore leaves the rows as they were.
 */
#pragma once
// For the tests and the bench of the load tests: a runner that only registers (class name ->
// test), and the three standard kinds over an in-memory table of rooms whose elementary steps a
// test can make fail.

#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/xi/XiClientServeurType.h"
#include "values/types/DescripteurType.h"
#include "selftest/charge/TestsChargeStd.h"

#include <QHash>
#include <QVector>

#include <functional>

namespace orv::test {

class TTesteurDeChargeEssai : public ITesteurDeCharge
{
public:
    // AObjet is written on both paths, null for an unknown interface, so a caller can test either
    // the pointer or the result. No reference is taken, as counting does nothing here.
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        if (AIID == ITesteurDeCharge::IID || AIID == IInterface::IID) {
            *AObjet = static_cast<ITesteurDeCharge*>(this);
            return S_OK;
        }
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    // Not counted: the fixture owns it and outlives its tests.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // Returns the position of the test, 0 for the first. Registering a name twice keeps both tests
    // in Tests, but the name then leads to the later one: after two calls with the same name,
    // GetTest gives the test at position 1.
    int32_t AddTest(ITestDeCharge* AITestDeCharge, const QString& AClassName) override
    {
        Tests.append(IPtr<ITestDeCharge>(AITestDeCharge));
        // Must follow the append, since the position is read from the new size.
        Positions.insert(AClassName, int32_t(Tests.size() - 1));
        return int32_t(Tests.size() - 1);
    }
    IPtr<ITestDeCharge> GetTest(const QString& AClassName) override
    {
        // The default is -1 because 0 is a valid position; an unknown name gives an empty pointer,
        // which the caller has to check.
        const int32_t p = Positions.value(AClassName, -1);
        return p < 0 ? IPtr<ITestDeCharge>() : Tests.at(p);
    }
    int32_t GetNbreEntitesACreerParDefaut() override { return NbreEntites; }
    bool ExecPossible(bool) override { return true; }
    // Runs nothing, so registered tests have to be driven by the fixture itself.
    void Exec(bool, bool) override {}
    bool DemandeArret() override { return Arret; }

    // Public so that a fixture can set a smaller or larger count before it runs a creation.
    int32_t NbreEntites = 40;
    // The user's stop request, as the window's stop button sets it.
    bool Arret = false;
    QVector<IPtr<ITestDeCharge>> Tests;
    QHash<QString, int32_t> Positions;
};

struct TypeSalleChargeEssai
{
    uint32_t ident;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        // Built once, on the first call, and kept until the program ends, so the returned pointer
        // can be stored. A field added to the record has to be listed here too, or the type
        // information will not describe it.
        static const TTypeInfo ti = ORV_RECORD(TypeSalleChargeEssai, 8, ORV_CHAMP(TypeSalleChargeEssai, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeSalleChargeEssai, Nom, TypeInfoString()));
        return &ti;
    }
};

// Rooms whose idents a stand-alone persistence numbers, as a stored table does.
class TXiSalleChargeEssai : public TXiClientServeur<TypeSalleChargeEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiSalleChargeEssai, TXiClientServeur<TypeSalleChargeEssai>)
    TXiSalleChargeEssai() { SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(this)); }
};

// What an elementary step does before its work: nothing, or raise.
using TAvantEtape = std::function<void(uint32_t AIteration)>;

class TCreationSallesEssai : public TTestDeChargeCreationStd
{
public:
    TCreationSallesEssai(ITesteurDeCharge* ATesteur, TXiSalleChargeEssai& ASalles)
        : TTestDeChargeCreationStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TCreationSallesEssai"); }
    // Empty by default, which the step tests before calling, as calling an empty std::function
    // throws.
    TAvantEtape Avant;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override
    {
        // Counted before the hook runs, so a failed step still uses up its number. A hook that
        // throws on 2 fails the third step alone, and the next one receives 3.
        const uint32_t iteration = FIteration++;
        if (Avant)
            Avant(iteration);
        // The name follows the number of rooms, not the iteration: from an empty table, iteration
        // 0 makes S1, and if iteration 1 throws, iteration 2 makes S2. The ident starts at 0 and
        // is left for the persistence to number.
        TypeSalleChargeEssai salle{0, QStringLiteral("S%1").arg(FSalles.NombreArticles() + 1)};
        const uint32_t numero = FSalles.CreerCS(salle);
        // CreerCS gives the room's numero in the table, while the caller expects its ident, hence
        // the conversion.
        AIdent = FSalles.NumeroEnIdent(numero);
        AResumeContenu = salle.Nom;
    }

private:
    TXiSalleChargeEssai& FSalles;
    uint32_t FIteration = 0;
};

class TModificationSallesEssai : public TTestDeChargeModificationStd
{
public:
    TModificationSallesEssai(ITesteurDeCharge* ATesteur, TXiSalleChargeEssai& ASalles)
        : TTestDeChargeModificationStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TModificationSallesEssai"); }
    TAvantEtape Avant;

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override
    {
        // The ANumero passed to RunExecElementaire is used as a numero of this table, so both must
        // refer to the same FSalles.
        AXi = &FSalles;
        ATabClassNameCreation = {QStringLiteral("TCreationSallesEssai")};
    }
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override
    {
        const uint32_t iteration = FIteration++;
        if (Avant)
            Avant(iteration);
        // Works on a local record and writes it back with ModifierCS; changing the local alone
        // would not alter the table. Each pass adds one letter, so S1 becomes S1m, then S1mm, and
        // every pass is a real change of content.
        TypeSalleChargeEssai salle = FSalles.Get(ANumero);
        salle.Nom += QLatin1Char('m');
        FSalles.ModifierCS(ANumero, salle);
        AResumeContenu = salle.Nom;
    }

private:
    TXiSalleChargeEssai& FSalles;
    uint32_t FIteration = 0;
};

class TSuppressionSallesEssai : public TTestDeChargeSuppressionStd
{
public:
    TSuppressionSallesEssai(ITesteurDeCharge* ATesteur, TXiSalleChargeEssai& ASalles)
        : TTestDeChargeSuppressionStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TSuppressionSallesEssai"); }
    TAvantEtape Avant;

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override
    {
        AXi = &FSalles;
        AClassNameCreation = QStringLiteral("TCreationSallesEssai");
    }
    // The hook comes before the deletion, so a step made to fail leaves its room in the table.
    void Supprimer(uint32_t ANumero) override
    {
        const uint32_t iteration = FIteration++;
        if (Avant)
            Avant(iteration);
        FSalles.DetruireCS(ANumero);
    }

private:
    TXiSalleChargeEssai& FSalles;
    uint32_t FIteration = 0;
};

} // namespace orv::test
