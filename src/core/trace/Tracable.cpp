#include "core/trace/Tracable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace orv {

// The owner given is not attached: the tracable object stays outside its owner's counting and
// is freed by its owner.
TCustomTracable::TCustomTracable(IInterface*) {}

QString TCustomTracable::TracerAttributs(TCustomTraceur* ATraceur)
{
    return QString();
}

QString TCustomTracable::TracerElements(bool AComplet, TCustomTraceur* ATraceur)
{
    return QString();
}

QString TCustomTracable::TraceDebug()
{
    return QString();
}

QString TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur)
{
    if (!GetTraceActive())
        return QString();
    if (!ATraceur)
        ATraceur = TTraceurParDefaut::Traceur();
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("classe"), NomDeClasse(this));
    ATraceur->SetIndentation(ATraceur->Indentation() + 1);
    r += TracerAttributs(ATraceur);
    r += TracerElements(AComplet, ATraceur);
    ATraceur->SetIndentation(ATraceur->Indentation() - 1);
    r += ATraceur->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

namespace {

// The object's tracing interface: a class implementing it is found directly, without touching
// its reference count; an object delegating its tracing is asked through QueryInterface.
IPtr<ITracable> InterfaceTracable(TObject* AInstance, ITracable*& ADirect)
{
    ADirect = dynamic_cast<ITracable*>(AInstance);
    if (ADirect)
        return {};
    return Supports<ITracable>(dynamic_cast<IInterface*>(AInstance));
}

} // namespace

bool TCustomTracable::IsTracable(TObject* AInstance)
{
    ITracable* direct = nullptr;
    return InterfaceTracable(AInstance, direct) || direct;
}

QString TCustomTracable::TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur)
{
    ITracable* direct = nullptr;
    const IPtr<ITracable> delegue = InterfaceTracable(AInstance, direct);
    if (direct)
        return direct->Tracer(AComplet, ATraceur);
    if (delegue)
        return delegue->Tracer(AComplet, ATraceur);
    return QString();
}

QString NomDeClasse(const TObject* AInstance)
{
    if (!AInstance)
        return QString();
    const char* brut = typeid(*AInstance).name();
    int etat = 0;
    std::unique_ptr<char, void (*)(void*)> demele(abi::__cxa_demangle(brut, nullptr, nullptr, &etat),
                                                  std::free);
    QString nom = QString::fromLatin1(etat == 0 && demele ? demele.get() : brut);
    // Qualifiers before the class's own name go; template arguments keep their form.
    const qsizetype chevron = nom.indexOf(u'<');
    const qsizetype portee = nom.lastIndexOf(QStringLiteral("::"), chevron < 0 ? -1 : chevron);
    if (portee >= 0)
        nom.remove(0, portee + 2);
    return nom.remove(QStringLiteral("orv::"));
}

} // namespace orv
