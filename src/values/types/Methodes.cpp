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

template <class T>
int32_t Trois(const T& A, const T& B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

const TFormatSettings& Reglages()
{
    static const TFormatSettings r;
    return r;
}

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
    ATraceur = TCustomMethodes::TraceurOuDefaut(ATraceur);
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), ALibelle);
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), Pointeur(APointeur));
    if (!APointeur) {
        r += ATraceur->TracerChaine(QStringLiteral("NIL"));
    } else if (AObjet && TCustomTracable::IsTracable(AObjet)) {
        r += TCustomTracable::TraceInstance(AObjet, AComplet, ATraceur);
    } else if (IPtr<ITracable> t = Supports<ITracable>(AInterface)) {
        r += t->Tracer(AComplet, ATraceur);
    } else {
        r += ATraceur->TracerChaine(ANonTracable);
    }
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

} // namespace

TCustomTraceur* TCustomMethodes::TraceurOuDefaut(TCustomTraceur* ATraceur)
{
    return ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
}

QString TCustomMethodes::TracerDonnee(const QString& ALibelle, const QString& AValeur, TCustomTraceur* ATraceur)
{
    ATraceur = TraceurOuDefaut(ATraceur);
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), ALibelle);
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), AValeur);
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

// --- simple types ----------------------------------------------------------------------------

template <class Traits>
bool TMethodesSimples<Traits>::EstValeurNulle(const T& AValeur)
{
    if constexpr (requires { Traits::EstValeurNulle(AValeur); })
        return Traits::EstValeurNulle(AValeur);
    else
        return false;
}

template <class Traits>
int32_t TMethodesSimples<Traits>::Comparer(const T& A, const T& B, int32_t AMode, TObject*)
{
    if constexpr (requires { Traits::Ordre(A, B); })
        return TCustomMethodes::AppliquerMode(Traits::Ordre(A, B), AMode);
    else
        return TCustomMethodes::AppliquerMode(Trois(A, B), AMode);
}

template <class Traits>
QString TMethodesSimples<Traits>::Tracer(const T& AValeur, bool, TCustomTraceur* ATraceur)
{
    return TCustomMethodes::TracerDonnee(NomMetaInfoFixe(Traits::Guid()), Traits::Texte(AValeur), ATraceur);
}

template <class Traits>
void TMethodesSimples<Traits>::Serialiser(const T& AValeur, IFormatter* F, TypeClasseFormatSerialisation)
{
    Traits::Ecrire(F, AValeur);
}

template <class Traits>
typename TMethodesSimples<Traits>::T TMethodesSimples<Traits>::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    T v = TMethodes<T>::ValeurVide();
    Traits::Lire(F, v);
    return v;
}

template <class Traits>
IPtr<IMetaInfo> TMethodesSimples<Traits>::DeclarerMetaInfo()
{
    return DeclarerMetaInfoFixe(Traits::Guid());
}

const TGUID& TraitsBooleen::Guid() { return GuidMetaInfoBoolean; }
QString TraitsBooleen::Texte(bool AValeur) { return AValeur ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
void TraitsBooleen::Ecrire(IFormatter* F, bool AValeur) { F->WriteBool(AValeur); }
void TraitsBooleen::Lire(IFormatter* F, bool& AValeur) { F->ReadBool(AValeur); }

const TGUID& TraitsCardinal::Guid() { return GuidMetaInfoCardinal; }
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
bool TraitsSingle::EstValeurNulle(float AValeur) { return std::isnan(AValeur); }
QString TraitsSingle::Texte(float AValeur) { return FloatToStr(AValeur, Reglages()); }
void TraitsSingle::Ecrire(IFormatter* F, float AValeur) { F->WriteDouble(AValeur); }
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
int32_t TraitsDateTime::Ordre(TDateTime A, TDateTime B) { return Trois(double(A), double(B)); }
QString TraitsDateTime::Texte(TDateTime AValeur) { return DateTimeToStr(AValeur, Reglages()); }
void TraitsDateTime::Ecrire(IFormatter* F, TDateTime AValeur) { F->WriteTDateTime(AValeur); }
void TraitsDateTime::Lire(IFormatter* F, TDateTime& AValeur) { F->ReadTDateTime(AValeur); }

const TGUID& TraitsString::Guid() { return GuidMetaInfoString; }
int32_t TraitsString::Ordre(const QString& A, const QString& B) { return TBaseComparer::ComparerTextesLocale(A, B, false); }
void TraitsString::Ecrire(IFormatter* F, const QString& AValeur) { F->WriteString(AValeur); }
void TraitsString::Lire(IFormatter* F, QString& AValeur) { F->ReadString(AValeur); }

template class TMethodesSimples<TraitsBooleen>;
template class TMethodesSimples<TraitsCardinal>;
template class TMethodesSimples<TraitsInteger>;
template class TMethodesSimples<TraitsInt64>;
template class TMethodesSimples<TraitsSingle>;
template class TMethodesSimples<TraitsReal>;
template class TMethodesSimples<TraitsDateTime>;
template class TMethodesSimples<TraitsString>;

// Class
int32_t TMethodesClass::Comparer(TClasse A, TClasse B, int32_t AMode, TObject*)
{
    return AppliquerMode(TBaseComparer::ComparerTextesLocale(A ? A->Nom() : QString(), B ? B->Nom() : QString(), false),
                         AMode);
}
QString TMethodesClass::Tracer(TClasse AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("TClass"), AValeur ? AValeur->Nom() : QStringLiteral("nil"), ATraceur);
}
void TMethodesClass::Serialiser(TClasse AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteTClass(AValeur); }
TClasse TMethodesClass::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    TClasse v = nullptr;
    F->ReadTClass(v);
    return v;
}
IPtr<IMetaInfo> TMethodesClass::DeclarerMetaInfo()
{
    return DeclarerMetaInfoFixe(GuidMetaInfoTClass);
}

// Interface
int32_t TMethodesInterface::Comparer(const IPtr<IInterface>& A, const IPtr<IInterface>& B, int32_t AMode, TObject*)
{
    return AppliquerMode(Trois(reinterpret_cast<quintptr>(A.get()), reinterpret_cast<quintptr>(B.get())), AMode);
}
QString TMethodesInterface::Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur)
{
    return TracerReference(QStringLiteral("IINTERFACE"), AValeur.get(), nullptr, AValeur.get(),
                           QStringLiteral("Interface non traçable"), AComplet, ATraceur);
}
void TMethodesInterface::Serialiser(const IPtr<IInterface>& AValeur, IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    F->SerialiserInterface(AValeur.get(), AFormat);
}
IPtr<IInterface> TMethodesInterface::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    return F->DeserialiserInterface(AFormat);
}
IPtr<IMetaInfo> TMethodesInterface::DeclarerMetaInfo()
{
    return DeclarerMetaInfoFixe(GuidMetaInfoIInterface);
}

// Object
void TMethodesObject::Vider(TObject*& AValeur, bool ALiberer)
{
    TObject* o = std::exchange(AValeur, nullptr);
    if (ALiberer)
        delete o;
}
int32_t TMethodesObject::Comparer(TObject* A, TObject* B, int32_t AMode, TObject*)
{
    return TCustomComparable::ComparerInstances(A, B, AMode);
}
QString TMethodesObject::Tracer(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur)
{
    return TracerReference(QStringLiteral("TOBJECT"), AValeur, AValeur, nullptr,
                           QStringLiteral("Objet non traçable"), AComplet, ATraceur);
}
void TMethodesObject::Serialiser(TObject* AValeur, IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    F->SerialiserObjet(AValeur, AFormat);
}
TObject* TMethodesObject::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // The slot that receives it owns it as its LibererValeur / LibererElements flag says.
    return F->DeserialiserObjet(AFormat).release();
}
IPtr<IMetaInfo> TMethodesObject::DeclarerMetaInfo()
{
    return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(MetaClasseDe<TObject>()));
}

// Duree
bool TMethodesDuree::EstValeurNulle(const TypeDuree& AValeur) { return std::isnan(AValeur.FValeur); }
int32_t TMethodesDuree::Comparer(const TypeDuree& A, const TypeDuree& B, int32_t, TObject*)
{
    return AppliquerMode(TComparerDuree::ComparerDurees(A, B), 0);
}
QString TMethodesDuree::Tracer(const TypeDuree& AValeur, bool, TCustomTraceur* ATraceur)
{
    static const TFormateurDureePourDebogage formateur;
    return TracerDonnee(QStringLiteral("TypeDuree"), formateur.DureeEnChaine(AValeur), ATraceur);
}
void TMethodesDuree::Serialiser(const TypeDuree& AValeur, IFormatter* F, TypeClasseFormatSerialisation)
{
    F->WriteDouble(AValeur.FValeur);
}
TypeDuree TMethodesDuree::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    double v = 0;
    F->ReadDouble(v);
    return TypeDuree(v);
}
IPtr<IMetaInfo> TMethodesDuree::DeclarerMetaInfo()
{
    return DeclarerMetaInfoFixe(GuidMetaInfoTypeDuree);
}

// Week sets
int32_t TMethodesTypeDomaine::Comparer(const TypeDomaine& A, const TypeDomaine& B, int32_t AMode, TObject*)
{
    return -TMethodesInt64::Comparer(int64_t(A.FValeur), int64_t(B.FValeur), AMode);
}
QString TMethodesTypeDomaine::Tracer(const TypeDomaine& AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("TypeDomaine"), AValeur.EnChaine(), ATraceur);
}
void TMethodesTypeDomaine::Serialiser(const TypeDomaine& AValeur, IFormatter* F, TypeClasseFormatSerialisation)
{
    F->WriteInt64(int64_t(AValeur.FValeur));
}
TypeDomaine TMethodesTypeDomaine::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    int64_t v = 0;
    F->ReadInt64(v);
    return TypeDomaine(uint64_t(v));
}
IPtr<IMetaInfo> TMethodesTypeDomaine::DeclarerMetaInfo()
{
    return DeclarerMetaInfoFixe(GuidMetaInfoTypeDomaine);
}

} // namespace orv
