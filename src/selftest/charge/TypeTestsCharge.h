#pragma once
// The vocabulary of the load tests: their access modes, kinds, counters and run requests; one
// load test (ITestDeCharge), the runner as the tests see it (ITesteurDeCharge, the load-test
// window) and the hooks through which tests and window ask the edition what depends on it
// (IGestionnaireTestsCharge).
//
// A load test drives the data services of the open base with many generated articles; the
// window runs the tests of the connected user's access mode one after the other, once or every
// few minutes, and shows each one's counter, start, duration and detail lines.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TTacheTestsCharge;

// The access mode a test may run in; selects the window's list.
enum class TypeModeTestDeCharge : uint8_t { eMTDC_EnModification, eMTDC_EnExclusif, eMTDC_EnConsultation };
inline constexpr int NombreModesTestDeCharge = 3;

enum class TypeGenreTestDeCharge : uint8_t { eGTDC_Creation, eGTDC_Autre, eGTDC_Modification, eGTDC_Suppression };

// Switched off, ready to run, finished well, failed, finished with warnings.
enum class TypeCptrTestDeCharge : uint8_t { eCTDC_Off, eCTDC_Pret, eCTDC_Ok, eCTDC_Nok, eCTDC_Bof };

// What a call of RunExec asks: reset the test, or run it.
enum class TypeRunExecTestDeCharge : uint8_t { eRETDC_Init, eRETDC_Exec };

// The identities of the articles a creation test created, in creation order.
using TListeIdentsTraites = QList<uint32_t>;

struct ITestDeCharge : virtual IInterface
{
    ORV_INTERFACE("{1D77A93C-80EC-4630-A7AA-3272C99D7B26}")
    virtual TypeModeTestDeCharge GetMode() = 0;
    virtual TypeGenreTestDeCharge GetGenre() = 0;
    // The text shown in the list.
    virtual QString GetDescriptif() = 0;
    // True when the run went well or with warnings.
    virtual bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) = 0;
    // The counter is not eCTDC_Off.
    virtual bool GetOn() = 0;
    virtual void SetOn(bool AbOn) = 0;
    // The number the runner gave the test when it registered it.
    virtual int32_t GetReference() = 0;
    virtual TDateTime GetDateDepart() = 0;
    virtual TDateTime GetDateArrivee() = 0;
    // The last run's duration as a fraction of a day.
    virtual TDateTime GetDuree() = 0;
    virtual TypeCptrTestDeCharge GetCptr() = 0;
    // The detail lines of the last run.
    virtual const QStringList& GetCptrDetails() = 0;
    virtual TListeIdentsTraites GetListeDesTraites() = 0;
    // The list of the test registered under that class name; empty when there is none.
    virtual TListeIdentsTraites GetListeDesTraites(const QString& AClassName) = 0;
    // APos < 0 empties the list; otherwise the entry at APos goes.
    virtual void VideListeDesTraites(int32_t APos) = 0;
    virtual void VideListeDesTraites(const QString& AClassName, int32_t APos) = 0;
};

struct ITesteurDeCharge : virtual IInterface
{
    ORV_INTERFACE("{222A95CD-FC34-4B77-A6E9-810B4840FA5E}")
    // Registers the test under its class name; its reference.
    virtual int32_t AddTest(ITestDeCharge* AITestDeCharge, const QString& AClassName) = 0;
    virtual IPtr<ITestDeCharge> GetTest(const QString& AClassName) = 0;
    virtual int32_t GetNbreEntitesACreerParDefaut() = 0;
    virtual bool ExecPossible(bool AbLancementManuel) = 0;
    virtual void Exec(bool AbLancementManuel, bool AbReprise) = 0;
    // True once the user asked to stop the current run.
    virtual bool DemandeArret() = 0;
};

struct IGestionnaireTestsCharge : virtual IInterface
{
    ORV_INTERFACE("{3CA00A40-044C-433E-AC6C-FB22D1AC1B42}")
    virtual void MettreEnAttenteTachesAuto(bool AValeur) = 0;
    virtual void GestionDeconnexionAutomatique(bool AActiver) = 0;
    virtual bool BaseChargee(uint32_t AIBase) = 0;
    virtual bool BaseAutorisee() = 0;
    // False when the connected user has no access mode to test now.
    virtual bool GetCurModeDeTest(TypeModeTestDeCharge& AModeTestDeCharge) = 0;
    // The periodic task of the runner, owned by the caller.
    virtual Possede<TTacheTestsCharge> CreateTacheTestsCharge(ITesteurDeCharge* AITesteurDeCharge) = 0;
};

} // namespace orv
