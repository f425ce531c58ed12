/*
 * Gives typed values their common operations: emptying, null test, comparison, trace,
 * serialisation and registration. Each member of TMethodesType asks at compile time whether the
 * traits record supplies its own version and otherwise takes a shared path, so the traits
 * functions below hold just what is particular to a type. Simple values are traced through
 * TracerDonnee, objects and interfaces through TracerReference, and both fall back on the default
 * tracer when given none. The explicit instantiations at the end produce the code that the header
 * declares as extern.
 */
#include "values/types/Methodes.h"

#include "core/objet/MetaInfoTypes.h"
#include "core/serialisation/BaseComparer.h"
#include "core/trace/Tracable.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "values/temps/FormateurDuree.h"

#include <cmath>

namespace orv {

namespace {

// Uses only <, so there is no subtraction that could overflow. Two values of which neither is less
// give 0; that includes a NaN set against any number.
template <class T>
int32_t Trois(const T& A, const T& B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// One set of default settings, built at first use and shared by the texts of floats, doubles and
// dates so that they are formatted alike.
const TFormatSettings& Reglages()
{
    static const TFormatSettings r;
    return r;
}

// Eight hexadecimal digits at least, padded with zeros: 0x1a2b gives "$00001A2B" and null
// "$00000000". The width is a minimum, so a longer address is written in full.
QString Pointeur(const void* p)
{
    return QStringLiteral("$%1").arg(static_cast<qulonglong>(reinterpret_cast<quintptr>(p)), 8, 16,
                                     QLatin1Char('0')).toUpper();
}

// Objects and interfaces: the paragraph "Donnee" with the pointer, then the value's own trace,
// "NIL", or the line saying it cannot be traced.
QString TracerReference(const QString& ALibelle, const void* APointeur, TObject* AObjet, IInterface* AInterface,
                        const QString& ANonTracable, bool AComplet, TCustomTraceur* ATraceur)
{
    // Resolved before the first use, and the same tracer is then handed to the nested trace, so
    // that the value's own lines come from the tracer that opened the paragraph.
    ATraceur = TCustomMethodes::TraceurOuDefaut(ATraceur);
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), ALibelle);
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), Pointeur(APointeur));
    // Tested first, so the branches below deal with a real reference. The "Valeur" attribute has
    // already been written, with a zero address.
    if (!APointeur) {
        r += ATraceur->TracerChaine(QStringLiteral("NIL"));
    } else if (AObjet && TCustomTracable::IsTracable(AObjet)) {
        r += TCustomTracable::TraceInstance(AObjet, AComplet, ATraceur);
    } else if (IPtr<ITracable> t = Supports<ITracable>(AInterface)) {
        r += t->Tracer(AComplet, ATraceur);
    } else {
        r += ATraceur->TracerChaine(ANonTracable);
    }
    // Reached from all four branches, so the paragraph opened above is closed whatever was traced.
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

} // namespace

TCustomTraceur* TCustomMethodes::TraceurOuDefaut(TCustomTraceur* ATraceur)
{
    return ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
}

// The pieces are joined in the order they are asked for: opening, attribute, closing. Keep the
// paragraph name the same at both ends.
QString TCustomMethodes::TracerDonnee(const QString& ALibelle, const QString& AValeur, TCustomTraceur* ATraceur)
{
    ATraceur = TraceurOuDefaut(ATraceur);
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), ALibelle);
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), AValeur);
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

// --- the class over a traits record ----------------------------------------------------------

template <class Traits>
void TMethodesType<Traits>::Vider(T& AValeur, bool ALiberer)
{
    // The test is made at compile time and the branch not taken is discarded, so a traits record
    // may lack the function. The reverse also holds: a Vider whose signature does not accept these
    // arguments raises no error here, and the general emptying is used instead. TraitsObject is
    // the one that has its own.
    if constexpr (requires { Traits::Vider(AValeur, ALiberer); })
        Traits::Vider(AValeur, ALiberer);
    else
        TMethodes<T>::Vider(AValeur, ALiberer);
}

// Booleans and the integer types supply no test, so their zero is an ordinary value and not a
// null.
template <class Traits>
bool TMethodesType<Traits>::EstValeurNulle(const T& AValeur)
{
    if constexpr (requires { Traits::EstValeurNulle(AValeur); })
        return Traits::EstValeurNulle(AValeur);
    else
        return false;
}

// The order of the tests sets the priority. Objects, durations and week sets have their own
// Comparer and deal with the mode themselves; dates, texts, classes and interfaces give an Ordre
// to which the mode is applied; the remaining types are compared with <. The last parameter is not
// used.
template <class Traits>
int32_t TMethodesType<Traits>::Comparer(const T& A, const T& B, int32_t AMode, TObject*)
{
    if constexpr (requires { Traits::Comparer(A, B, AMode); })
        return Traits::Comparer(A, B, AMode);
    else if constexpr (requires { Traits::Ordre(A, B); })
        return TCustomMethodes::AppliquerMode(Traits::Ordre(A, B), AMode);
    else
        return TCustomMethodes::AppliquerMode(Trois(A, B), AMode);
}

// Interfaces and objects take the first branch, and TraitsObject has to, having neither Texte nor
// Guid. Class references supply their own label; the other types are labelled with the name of
// their registry entry.
template <class Traits>
QString TMethodesType<Traits>::Tracer(const T& AValeur, bool AComplet, TCustomTraceur* ATraceur)
{
    if constexpr (requires { Traits::Tracer(AValeur, AComplet, ATraceur); })
        return Traits::Tracer(AValeur, AComplet, ATraceur);
    else if constexpr (requires { Traits::Libelle(); })
        return TCustomMethodes::TracerDonnee(Traits::Libelle(), Traits::Texte(AValeur), ATraceur);
    else
        return TCustomMethodes::TracerDonnee(NomMetaInfoFixe(Traits::Guid()), Traits::Texte(AValeur), ATraceur);
}

// Interfaces and objects receive the format; for the other types it is dropped. Whichever form
// Ecrire takes, Lire must read back the same kind of value.
template <class Traits>
void TMethodesType<Traits>::Serialiser(const T& AValeur, IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    if constexpr (requires { Traits::Ecrire(F, AValeur, AFormat); })
        Traits::Ecrire(F, AValeur, AFormat);
    else
        Traits::Ecrire(F, AValeur);
}

template <class Traits>
typename TMethodesType<Traits>::T TMethodesType<Traits>::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // Lire fills a variable it receives by reference, so it starts from the type's empty value
    // rather than from an uninitialised one.
    T v = TMethodes<T>::ValeurVide();
    if constexpr (requires { Traits::Lire(F, v, AFormat); })
        Traits::Lire(F, v, AFormat);
    else
        Traits::Lire(F, v);
    return v;
}

// TraitsObject takes the first branch, as it has no Guid. A traits record must offer one or the
// other to compile.
template <class Traits>
IPtr<IMetaInfo> TMethodesType<Traits>::DeclarerMetaInfo()
{
    if constexpr (requires { Traits::DeclarerMetaInfo(); })
        return Traits::DeclarerMetaInfo();
    else
        return DeclarerMetaInfoFixe(Traits::Guid());
}

// --- simple types ----------------------------------------------------------------------------

const TGUID& TraitsBooleen::Guid() { return GuidMetaInfoBoolean; }
QString TraitsBooleen::Texte(bool AValeur) { return AValeur ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
void TraitsBooleen::Ecrire(IFormatter* F, bool AValeur) { F->WriteBool(AValeur); }
void TraitsBooleen::Lire(IFormatter* F, bool& AValeur) { F->ReadBool(AValeur); }

const TGUID& TraitsCardinal::Guid() { return GuidMetaInfoCardinal; }
// QString::number ignores the locale, so integers are traced without digit grouping.
QString TraitsCardinal::Texte(uint32_t AValeur) { return QString::number(AValeur); }
void TraitsCardinal::Ecrire(IFormatter* F, uint32_t AValeur) { F->WriteCardinal(AValeur); }
void TraitsCardinal::Lire(IFormatter* F, uint32_t& AValeur) { F->ReadCardinal(AValeur); }

const TGUID& TraitsInteger::Guid() { return GuidMetaInfoInteger; }
QString TraitsInteger::Texte(int32_t AValeur) { return QString::number(AValeur); }
void TraitsInteger::Ecrire(IFormatter* F, int32_t AValeur) { F->WriteInteger(AValeur); }
void TraitsInteger::Lire(IFormatter* F, int32_t& AValeur) { F->ReadInteger(AValeur); }

const TGUID& TraitsInt64::Guid() { return GuidMetaInfoInt64; }
QString TraitsInt64::Texte(int64_t AValeur) { return QString::number(AValeur); }
void TraitsInt64::Ecrire(IFormatter* F, int64_t AValeur) { F->WriteInt64(AValeur); }
void TraitsInt64::Lire(IFormatter* F, int64_t& AValeur) { F->ReadInt64(AValeur); }

const TGUID& TraitsSingle::Guid() { return GuidMetaInfoSingle; }
// Only NaN is null; 0.0 is an ordinary value.
bool TraitsSingle::EstValeurNulle(float AValeur) { return std::isnan(AValeur); }
QString TraitsSingle::Texte(float AValeur) { return FloatToStr(AValeur, Reglages()); }
void TraitsSingle::Ecrire(IFormatter* F, float AValeur) { F->WriteDouble(AValeur); }
// ReadDouble needs a double to write into, hence the local variable. Every float is exactly
// representable as a double, so narrowing gives back the number that Ecrire widened.
void TraitsSingle::Lire(IFormatter* F, float& AValeur)
{
    double v = 0;
    F->ReadDouble(v);
    AValeur = static_cast<float>(v);
}

const TGUID& TraitsReal::Guid() { return GuidMetaInfoReal; }
bool TraitsReal::EstValeurNulle(double AValeur) { return std::isnan(AValeur); }
QString TraitsReal::Texte(double AValeur) { return FloatToStr(AValeur, Reglages()); }
void TraitsReal::Ecrire(IFormatter* F, double AValeur) { F->WriteDouble(AValeur); }
void TraitsReal::Lire(IFormatter* F, double& AValeur) { F->ReadDouble(AValeur); }

const TGUID& TraitsDateTime::Guid() { return GuidMetaInfoTDateTime; }
bool TraitsDateTime::EstValeurNulle(TDateTime AValeur) { return std::isnan(double(AValeur)); }
// Compared as plain doubles, so a NaN date gives 0 against any other, as in Trois.
int32_t TraitsDateTime::Ordre(TDateTime A, TDateTime B) { return Trois(double(A), double(B)); }
QString TraitsDateTime::Texte(TDateTime AValeur) { return DateTimeToStr(AValeur, Reglages()); }
void TraitsDateTime::Ecrire(IFormatter* F, TDateTime AValeur) { F->WriteTDateTime(AValeur); }
void TraitsDateTime::Lire(IFormatter* F, TDateTime& AValeur) { F->ReadTDateTime(AValeur); }

const TGUID& TraitsString::Guid() { return GuidMetaInfoString; }
int32_t TraitsString::Ordre(const QString& A, const QString& B) { return TBaseComparer::ComparerTextesLocale(A, B, false); }
void TraitsString::Ecrire(IFormatter* F, const QString& AValeur) { F->WriteString(AValeur); }
void TraitsString::Lire(IFormatter* F, QString& AValeur) { F->ReadString(AValeur); }

// --- references and compound values ----------------------------------------------------------

const TGUID& TraitsClass::Guid() { return GuidMetaInfoTClass; }
// A missing class counts as an empty name, not as the "nil" shown by Texte, so it comes before the
// named classes instead of among the N. Two classes of the same name compare as equal.
int32_t TraitsClass::Ordre(TClasse A, TClasse B)
{
    return TBaseComparer::ComparerTextesLocale(A ? A->Nom() : QString(), B ? B->Nom() : QString(), false);
}
QString TraitsClass::Texte(TClasse AValeur) { return AValeur ? AValeur->Nom() : QStringLiteral("nil"); }
void TraitsClass::Ecrire(IFormatter* F, TClasse AValeur) { F->WriteTClass(AValeur); }
void TraitsClass::Lire(IFormatter* F, TClasse& AValeur) { F->ReadTClass(AValeur); }

const TGUID& TraitsInterface::Guid() { return GuidMetaInfoIInterface; }
// Goes through integers because < between unrelated pointers has no specified result in C++. The
// order depends on where the objects lie in memory, so it may change from one run to the next.
int32_t TraitsInterface::Ordre(const IPtr<IInterface>& A, const IPtr<IInterface>& B)
{
    return Trois(reinterpret_cast<quintptr>(A.get()), reinterpret_cast<quintptr>(B.get()));
}
// Passes no object, so TracerReference can use only the ITracable route.
QString TraitsInterface::Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur)
{
    return TracerReference(QStringLiteral("IINTERFACE"), AValeur.get(), nullptr, AValeur.get(),
                           QStringLiteral("Interface non traçable"), AComplet, ATraceur);
}
void TraitsInterface::Ecrire(IFormatter* F, const IPtr<IInterface>& AValeur, TypeClasseFormatSerialisation AFormat)
{
    F->SerialiserInterface(AValeur.get(), AFormat);
}
void TraitsInterface::Lire(IFormatter* F, IPtr<IInterface>& AValeur, TypeClasseFormatSerialisation AFormat)
{
    AValeur = F->DeserialiserInterface(AFormat);
}

// Objects register through the metaclass of TObject rather than through a fixed identifier.
IPtr<IMetaInfo> TraitsObject::DeclarerMetaInfo()
{
    return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(MetaClasseDe<TObject>()));
}
void TraitsObject::Vider(TObject*& AValeur, bool ALiberer)
{
    // The slot is set to null before the delete, so a destructor that looks at it does not find a
    // dying object. Without ALiberer the object lives on and someone else must hold it. An empty
    // slot is harmless, since deleting null does nothing.
    TObject* o = std::exchange(AValeur, nullptr);
    if (ALiberer)
        delete o;
}
int32_t TraitsObject::Comparer(TObject* A, TObject* B, int32_t AMode)
{
    // The mode goes along with the call; applying AppliquerMode to the result as well would count
    // it twice.
    return TCustomComparable::ComparerInstances(A, B, AMode);
}
QString TraitsObject::Tracer(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur)
{
    return TracerReference(QStringLiteral("TOBJECT"), AValeur, AValeur, nullptr,
                           QStringLiteral("Objet non traçable"), AComplet, ATraceur);
}
void TraitsObject::Ecrire(IFormatter* F, TObject* AValeur, TypeClasseFormatSerialisation AFormat)
{
    F->SerialiserObjet(AValeur, AFormat);
}
void TraitsObject::Lire(IFormatter* F, TObject*& AValeur, TypeClasseFormatSerialisation AFormat)
{
    // The slot that receives it owns it as its LibererValeur / LibererElements flag says.
    AValeur = F->DeserialiserObjet(AFormat).release();
}

const TGUID& TraitsDuree::Guid() { return GuidMetaInfoTypeDuree; }
bool TraitsDuree::EstValeurNulle(const TypeDuree& AValeur) { return std::isnan(AValeur.FValeur); }
int32_t TraitsDuree::Comparer(const TypeDuree& A, const TypeDuree& B, int32_t)
{
    // The caller's mode is unnamed and 0 is passed in its place, so the result is the same for
    // every mode.
    return TCustomMethodes::AppliquerMode(TComparerDuree::ComparerDurees(A, B), 0);
}
QString TraitsDuree::Texte(const TypeDuree& AValeur)
{
    // One formatter, built at the first trace and reused for the later ones.
    static const TFormateurDureePourDebogage formateur;
    return formateur.DureeEnChaine(AValeur);
}
void TraitsDuree::Ecrire(IFormatter* F, const TypeDuree& AValeur) { F->WriteDouble(AValeur.FValeur); }
void TraitsDuree::Lire(IFormatter* F, TypeDuree& AValeur)
{
    double v = 0;
    F->ReadDouble(v);
    AValeur = TypeDuree(v);
}

const TGUID& TraitsDomaine::Guid() { return GuidMetaInfoTypeDomaine; }
int32_t TraitsDomaine::Comparer(const TypeDomaine& A, const TypeDomaine& B, int32_t AMode)
{
    // The mode is applied inside the call, before the sign changes. With images 5 and 3 and a mode
    // that leaves the order alone, Int64 gives 1 and this returns -1: the first set goes ahead.
    // The images are compared as signed numbers, so one with its top bit set counts as negative.
    return -TMethodesInt64::Comparer(int64_t(A.FValeur), int64_t(B.FValeur), AMode);
}
// The casts to signed and back keep all 64 bits: an image with only its top bit set travels as the
// lowest Int64 and is read back unchanged.
void TraitsDomaine::Ecrire(IFormatter* F, const TypeDomaine& AValeur) { F->WriteInt64(int64_t(AValeur.FValeur)); }
void TraitsDomaine::Lire(IFormatter* F, TypeDomaine& AValeur)
{
    int64_t v = 0;
    F->ReadInt64(v);
    AValeur = TypeDomaine(uint64_t(v));
}

// These lines must stay below the member definitions, since only members already defined are
// instantiated. A new traits record needs a line here and its extern twin in the header; without
// this one, code using the type does not link.
template class TMethodesType<TraitsBooleen>;
template class TMethodesType<TraitsCardinal>;
template class TMethodesType<TraitsInteger>;
template class TMethodesType<TraitsInt64>;
template class TMethodesType<TraitsSingle>;
template class TMethodesType<TraitsReal>;
template class TMethodesType<TraitsDateTime>;
template class TMethodesType<TraitsString>;
template class TMethodesType<TraitsClass>;
template class TMethodesType<TraitsInterface>;
template class TMethodesType<TraitsObject>;
template class TMethodesType<TraitsDuree>;
template class TMethodesType<TraitsDomaine>;

} // namespace orv
