/*
 * Implements the part of a typed parameter that does not depend on its value type: stream layout,
 * copying of attributes, tracing and registration. Descendants supply the value through
 * SerialiserElements, DeserialiserElements and TracerAttributs, which the methods here call at
 * fixed points. Registration ties two registry entries together: the class entry learns its value
 * type, and the type entry learns its first parameter class. CreerParametreDepuisType follows that
 * second link back to an instantiator to make a parameter from a type name.
 */
#include "platform/rtl/Possede.h"
#include "values/types/Parametre.h"

namespace orv {

TCustomParametre::~TCustomParametre() = default;

// The order of these writes is the stream format; DeserialiserTout must mirror any change made
// here.
void TCustomParametre::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    SerialiserEntete(AFormatter);
    AFormatter->WriteString(FNom);
    AFormatter->WriteBool(FLibererValeur);
    AFormatter->WriteInteger(FIndiceParcours);
    SerialiserElements(AFormatter, AFormat);
}

void TCustomParametre::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    DeserialiserEntete(AFormatter);
    FNom.clear();
    AFormatter->ReadString(FNom);
    AFormatter->ReadBool(FLibererValeur);
    AFormatter->ReadInteger(FIndiceParcours);
    DeserialiserElements(AFormatter, AFormat);
}

// FIndiceParcours and the trace switch stay those of the target. A null source changes nothing.
void TCustomParametre::Assign(TCustomParametre* ASrc)
{
    if (!ASrc)
        return;
    FNom = ASrc->FNom;
    FLibererValeur = ASrc->FLibererValeur;
}

// Made on first use, so a parameter that is never traced or asked for its switch carries no extra
// object. Creation takes no lock, which relies on a parameter being used by one thread at a time.
TCustomTracable* TCustomParametre::DelegueTracable()
{
    if (!FDelegueTracable)
        FDelegueTracable = Creer<TCustomTracable>(static_cast<IInterface*>(static_cast<ICustomParametre*>(this)));
    return FDelegueTracable.get();
}

bool TCustomParametre::GetTraceActive()
{
    return DelegueTracable()->GetTraceActive();
}

void TCustomParametre::SetTraceActive(bool AValeur)
{
    DelegueTracable()->SetTraceActive(AValeur);
}

QString TCustomParametre::TracerAttributs(TCustomTraceur*)
{
    return QString();
}

QString TCustomParametre::TracerElements(bool, TCustomTraceur*)
{
    return QString();
}

// Returns an empty string when tracing is off, before touching the tracer. Otherwise attributes
// and elements are written one indentation level deeper, and the level is put back before the
// closing paragraph so that nested traces line up.
QString TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur)
{
    if (!GetTraceActive())
        return QString();
    // TraceDebug passes null and so ends up on the default tracer.
    if (!ATraceur)
        ATraceur = TTraceurParDefaut::Traceur();
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("classe"), ClassType().Nom());
    ATraceur->SetIndentation(ATraceur->Indentation() + 1);
    r += TracerAttributs(ATraceur);
    r += TracerElements(AComplet, ATraceur);
    ATraceur->SetIndentation(ATraceur->Indentation() - 1);
    r += ATraceur->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TCustomParametre::TraceDebug()
{
    if (!GetTraceActive())
        return QString();
    return Tracer(false, nullptr);
}

void TCustomParametre::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    // Two separate instances are attached, one per interface identifier, so a lookup under either
    // one finds an instantiator.
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID, CreerPartage<TInstanciateurParametre>(AClasse));
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurParametre::IID, CreerPartage<TInstanciateurParametre>(AClasse));
}

IPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(TClasse AClasse, IMetaInfo* ATypeDonnee)
{
    // Held to the end, so that declaring the class and setting both links happen as one step for
    // other threads using the registry.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> entree = TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
    if (!entree || !ATypeDonnee)
        return entree;
    // A class that already has its type link is left alone, which makes repeated declarations
    // harmless. For a type T declared with class A and then B, A gets both links; B gets its link
    // to T, while T keeps pointing to A and is merely told of B.
    if (!Supports<IAvecMetaInfoTypeDonnee>(entree)) {
        AttacherInstanciateur(entree.get(), IAvecMetaInfoTypeDonnee::IID,
                              CreerPartage<TAvecMetaInfoTypeDonnee>(ATypeDonnee, entree.get()));
        if (IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(ATypeDonnee))
            lien->SignalerAutreClasseParametre(AClasse);
        else
            AttacherExtension(ATypeDonnee, IAvecClasseParametre::IID, CreerPartage<TAvecClasseParametre>(entree.get()));
    }
    return entree;
}

Possede<TObject> TInstanciateurParametre::Instancier()
{
    return FClasse ? FClasse->Creer() : nullptr;
}

IPtr<ICustomParametre> TInstanciateurParametre::InstancierParametre(const QString& ANom)
{
    // The created object may not be a TCustomParametre, or there may be no class at all; both give
    // an empty result.
    auto p = TranstyperPossession<TCustomParametre>(Instancier());
    if (!p)
        return {};
    p->SetNom(ANom);
    return IPtr<ICustomParametre>(Partager(std::move(p)));
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee()
{
    // The type must not keep pointing to the class entry being destroyed.
    if (IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee)) {
        if (auto* l = dynamic_cast<TAvecClasseParametre*>(lien.get())) {
            // Clears the link only if it still names this entry. When a second class of the same
            // type goes away, the type keeps its link to the first.
            if (l->ClasseBrute() == FEntreeClasse)
                l->SetMetaInfoClasseParametre(nullptr);
        }
    }
}

void AttacherExtension(IInterface* AEntree, const TGUID& AGuid, IPtr<TObjetInterfacable> AExtension)
{
    // The result is ignored on purpose: on refusal the extension already there stays in use.
    if (auto extensible = Supports<IInterfaceExtensible>(AEntree))
        (void)extensible->AssocierExtension(AGuid, AExtension.get());
    // Dropping AExtension frees a refused extension.
}

// Goes from type name to type entry, to linked class entry, to its instantiator. A missing link or
// instantiator gives an empty pointer, not an exception. The lock covers the whole walk because
// the type holds its class entry uncounted.
IPtr<ICustomParametre> CreerParametreDepuisType(const QString& ATypeNom, const QString& ANom)
{
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(ATypeNom);
    IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(type);
    if (!lien)
        return {};
    IPtr<IInstanciateurParametre> inst = Supports<IInstanciateurParametre>(lien->GetMetaInfoClasseParametre());
    if (!inst)
        return {};
    return inst->InstancierParametre(ANom);
}

// The meta-classes of the classes of Parametre.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomParametre, TObjetSerialisable)

} // namespace orv
