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

// Booleen
int32_t TMethodesBooleen::Comparer(bool A, bool B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesBooleen::Tracer(bool AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("BOOLEAN"), AValeur ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), ATraceur);
}
void TMethodesBooleen::Serialiser(bool AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteBool(AValeur); }
bool TMethodesBooleen::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    bool v = false;
    F->ReadBool(v);
    return v;
}
IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoBoolean, QStringLiteral("BOOLEAN"));
}

// Cardinal
int32_t TMethodesCardinal::Comparer(uint32_t A, uint32_t B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesCardinal::Tracer(uint32_t AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("CARDINAL"), QString::number(AValeur), ATraceur);
}
void TMethodesCardinal::Serialiser(uint32_t AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteCardinal(AValeur); }
uint32_t TMethodesCardinal::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    uint32_t v = 0;
    F->ReadCardinal(v);
    return v;
}
IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoCardinal, QStringLiteral("CARDINAL"),
                                           {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}

// Integer
int32_t TMethodesInteger::Comparer(int32_t A, int32_t B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesInteger::Tracer(int32_t AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("INTEGER"), QString::number(AValeur), ATraceur);
}
void TMethodesInteger::Serialiser(int32_t AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteInteger(AValeur); }
int32_t TMethodesInteger::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    int32_t v = 0;
    F->ReadInteger(v);
    return v;
}
IPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoInteger, QStringLiteral("INTEGER"), {QStringLiteral("LONGINT")});
}

// Int64
int32_t TMethodesInt64::Comparer(int64_t A, int64_t B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesInt64::Tracer(int64_t AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("INT64"), QString::number(AValeur), ATraceur);
}
void TMethodesInt64::Serialiser(int64_t AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteInt64(AValeur); }
int64_t TMethodesInt64::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    int64_t v = 0;
    F->ReadInt64(v);
    return v;
}
IPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoInt64, QStringLiteral("INT64"));
}

// Single
bool TMethodesSingle::EstValeurNulle(float AValeur) { return std::isnan(AValeur); }
int32_t TMethodesSingle::Comparer(float A, float B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesSingle::Tracer(float AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("SINGLE"), FloatToStr(AValeur, Reglages()), ATraceur);
}
void TMethodesSingle::Serialiser(float AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteDouble(AValeur); }
float TMethodesSingle::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    double v = 0;
    F->ReadDouble(v);
    return static_cast<float>(v);
}
IPtr<IMetaInfo> TMethodesSingle::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoSingle, QStringLiteral("SINGLE"));
}

// Real
bool TMethodesReal::EstValeurNulle(double AValeur) { return std::isnan(AValeur); }
int32_t TMethodesReal::Comparer(double A, double B, int32_t AMode, TObject*) { return AppliquerMode(Trois(A, B), AMode); }
QString TMethodesReal::Tracer(double AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("REAL"), FloatToStr(AValeur, Reglages()), ATraceur);
}
void TMethodesReal::Serialiser(double AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteDouble(AValeur); }
double TMethodesReal::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    double v = 0;
    F->ReadDouble(v);
    return v;
}
IPtr<IMetaInfo> TMethodesReal::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoReal, QStringLiteral("REAL"), {QStringLiteral("DOUBLE")});
}

// DateTime
bool TMethodesDateTime::EstValeurNulle(TDateTime AValeur) { return std::isnan(double(AValeur)); }
int32_t TMethodesDateTime::Comparer(TDateTime A, TDateTime B, int32_t AMode, TObject*)
{
    return AppliquerMode(Trois(double(A), double(B)), AMode);
}
QString TMethodesDateTime::Tracer(TDateTime AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("TDateTime"), DateTimeToStr(AValeur, Reglages()), ATraceur);
}
void TMethodesDateTime::Serialiser(TDateTime AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteTDateTime(AValeur); }
TDateTime TMethodesDateTime::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    TDateTime v;
    F->ReadTDateTime(v);
    return v;
}
IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoTDateTime, QStringLiteral("TDateTime"));
}

// String
int32_t TMethodesString::Comparer(const QString& A, const QString& B, int32_t AMode, TObject*)
{
    return AppliquerMode(TBaseComparer::ComparerTextesLocale(A, B, false), AMode);
}
QString TMethodesString::Tracer(const QString& AValeur, bool, TCustomTraceur* ATraceur)
{
    return TracerDonnee(QStringLiteral("STRING"), AValeur, ATraceur);
}
void TMethodesString::Serialiser(const QString& AValeur, IFormatter* F, TypeClasseFormatSerialisation) { F->WriteString(AValeur); }
QString TMethodesString::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
{
    QString v;
    F->ReadString(v);
    return v;
}
IPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoString, QStringLiteral("STRING"));
}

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
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoTClass, QStringLiteral("TCLASS"));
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
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoIInterface, QStringLiteral("IINTERFACE"));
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
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoTypeDuree, QStringLiteral("TypeDuree"));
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
    return TSingletonMetaInfo::GetMetaInfo(GuidMetaInfoTypeDomaine, QStringLiteral("TypeDomaine"));
}

} // namespace orv
