#include "core/objet/DictionnaireExtensions.h"

#include "core/objet/Messages.h"
#include "platform/rtl/Exception.h"

#include <utility>

namespace orv {

TDictionnaireExtensions::~TDictionnaireExtensions()
{
    ViderExtensions();
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface)
{
    if (FExtensions.contains(AGuid))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    FExtensions.insert(AGuid, AInterface);
}

void TDictionnaireExtensions::AjouterExtension(const QList<TGUID>& AGuids, const IPtr<IInterface>& AInterface)
{
    for (const TGUID& g : AGuids)
        AjouterExtension(g, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const
{
    return FExtensions.value(AGuid);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid)
{
    // Keep the interface alive until every GUID is gone: its release may reach this registry.
    const IPtr<IInterface> extension = FExtensions.take(AGuid);
    if (!extension)
        return;
    QList<TGUID> autres;
    for (auto it = FExtensions.cbegin(); it != FExtensions.cend(); ++it)
        if (it.value() == extension)
            autres.append(it.key());
    for (const TGUID& g : autres)
        FExtensions.remove(g);
}

void TDictionnaireExtensions::ViderExtensions()
{
    // Released outside the table: a release that reaches the registry finds it consistent.
    QHash<TGUID, IPtr<IInterface>> extensions;
    extensions.swap(FExtensions);
}

namespace {
TDictionnaireExtensions* GDictionnaire = nullptr;

TDictionnaireExtensions& Dictionnaire()
{
    if (!GDictionnaire) {
        GDictionnaire = new TDictionnaireExtensions;
        TClasseFinalisable::AjouterClasse<TSingletonDictionnaireExtensions>();
    }
    return *GDictionnaire;
}
} // namespace

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface)
{
    Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(const QList<TGUID>& AGuids,
                                                        const IPtr<IInterface>& AInterface)
{
    Dictionnaire().AjouterExtension(AGuids, AInterface);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid)
{
    return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid)
{
    Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions()
{
    Dictionnaire().ViderExtensions();
}

void TSingletonDictionnaireExtensions::FinaliserClasse()
{
    delete std::exchange(GDictionnaire, nullptr);
}

} // namespace orv
