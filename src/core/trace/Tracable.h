#pragma once
// ITracable: an object that describes itself to a tracer, as a paragraph named after its class
// holding its attributes and its elements. TCustomTracable gives the frame; descendants (and
// objects that delegate their tracing to one) fill in TracerAttributs and TracerElements.

#include "core/objet/ObjetInterfacable.h"
#include "core/trace/Trace.h"

#include <QString>

namespace orv {

struct ITracable : virtual IInterface
{
    ORV_INTERFACE("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}")
    virtual bool GetTraceActive() = 0;
    virtual void SetTraceActive(bool AValeur) = 0;
    virtual QString TracerAttributs(TCustomTraceur* ATraceur) = 0;
    virtual QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual QString Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual QString TraceDebug() = 0;
};

class TCustomTracable : public TObjetInterfacable, public virtual ITracable
{
public:
    // Owned: freed by its owner, never by its reference count. AConteneur is not attached, so
    // the object stays outside its owner's counting.
    explicit TCustomTracable(IInterface* AConteneur = nullptr);
    ORV_INTERFACES(TObjetInterfacable, ITracable)

    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }

    // Empty here.
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    // The paragraph "classe" named after the class, with the attributes and elements one level
    // deeper; the default tracer when none is given; empty while the trace is off.
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;

    static bool IsTracable(TObject* AInstance);
    // The object's own Tracer when it is tracable, else an empty text.
    static QString TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur);

private:
    bool FTraceActive = true;
};

// The class name of an object as the program names it ("TCours"), namespaces left out.
QString NomDeClasse(const TObject* AInstance);

} // namespace orv
