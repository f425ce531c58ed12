#pragma once
// IVerifiable: an object that offers a consistency check. A verifiable is active (checked in
// the background) until a check finds a problem, which switches it off; a check asked by the user
// (OV_InvocationManuelle) runs whatever the state. TCustomVerifiable is the base of such objects,
// and describes itself to tracers (its state and its background options).
//
// Threads: a verifiable belongs to the thread that owns what it checks; it takes no lock.

#include "core/objet/Delegue.h"
#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "core/trace/Tracable.h"
#include "data/verification/OptionsVerification.h"

#include <QString>

namespace orv {

struct IVerifiable : virtual IInterface
{
    ORV_INTERFACE("{4224CA00-9594-4D48-B05A-8A93D433A6B0}")
    // Called after a check that found problems.
    virtual void SignalerProblemes(IOptionsVerification* AOptions, IErreur* AResultat) = 0;
    virtual bool GetVerificationActive() = 0;
    virtual void SetVerificationActive(bool AValeur) = 0;
    // The problems found, none when there are none. Without options, the object's background
    // options are used.
    [[nodiscard]] virtual IPtr<IErreur> Verifier(IOptionsVerification* AOptions) = 0;
};

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable, public virtual ITracable
{
public:
    // Created active, with the options of its background checks; AConteneur (when given)
    // answers for its interfaces and carries its count.
    explicit TCustomVerifiable(TypeOptionsVerification AOptionsTacheDeFond, IInterface* AConteneur = nullptr);
    ORV_INTERFACES(TObjetInterfacable, IVerifiable, ITracable)

    // Switches background checking off.
    void SignalerProblemes(IOptionsVerification* AOptions, IErreur* AResultat) override;
    bool GetVerificationActive() override { return FVerificationActive; }
    // Fires OnVerificationActiveChange when the state changes.
    void SetVerificationActive(bool AValeur) override;
    // Nothing to check here.
    IPtr<IErreur> Verifier(IOptionsVerification* AOptions) override { return {}; }

    // ITracable: the attributes "VerificationActive" and "Options " while tracing is on.
    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override { return QString(); }
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    TypeOptionsVerification OptionsVerificationTacheDeFond() const { return FOptionsVerificationTacheDeFond; }
    TNotifyEvent OnVerificationActiveChange;

    // Whether the object offers a check; the check of an object (none when it offers none).
    static bool InstanceVerifiable(IInterface* AObjet);
    [[nodiscard]] static IPtr<IErreur> VerifierInstance(IInterface* AObjet, IOptionsVerification* AOptions);

private:
    bool FVerificationActive = true;
    bool FTraceActive = true;
    TypeOptionsVerification FOptionsVerificationTacheDeFond;
};

} // namespace orv
