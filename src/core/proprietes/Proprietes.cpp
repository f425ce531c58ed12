/*
 * Stores named values in a tree whose levels are vectors sorted by ComparerNoms, and reaches them
 * by dotted paths. TypeValeurProp carries a value in and out, while TValeurProp is the stored form
 * and owns its sub-tree. Additions and replacements meet in SetValeur, which creates missing
 * levels; typed reads by path go through ChercherValeur and get copies whose sub-tree pointer is
 * only borrowed. The enumerator walks the leaf values, Update uses it to refresh known paths from
 * another tree, and TSauvegardeur::MettreAJour reads into a tree and then calls Update.
 */
#include "core/proprietes/Proprietes.h"

#include "core/proprietes/Messages.h"
#include "core/outils/LimitesLecture.h"

#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RechercheOrdonnee.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv {

namespace {

// The arguments pass through C varargs: each must match its placeholder, with enumerations cast to
// int and strings given as UTF-8 char pointers.
template <class E, class... A>
[[noreturn]] void Lever(const char* AFormat, A... AArgs)
{
    throw E(QString::asprintf(AFormat, AArgs...));
}

[[noreturn]] void LeverMismatch(TypeTypeProp AAttendu, TypeTypeProp ATrouve)
{
    Lever<EExceptionProprieteTypeMismatch>(MessagesProprietes::TypeMismatch, int(AAttendu),
                                           int(ATrouve));
}

constexpr int KProprietes = int(TypeTypeProp::tvProprietes);

// The 32-bit slot a one-byte enumeration is read back from, whatever the stored kind.
uint32_t Slot32(const TypeValeurProp& AVal)
{
    // A negative integer keeps its bit pattern, so -1 comes out as 0xFFFFFFFF and a cast back to
    // int32_t restores it. Other kinds give 0, not an error.
    switch (AVal.TypeProp) {
    case TypeTypeProp::tvInteger: return uint32_t(AVal.VInteger);
    case TypeTypeProp::tvCardinal: return AVal.VCardinal;
    default: return 0;
    }
}

} // namespace

// --- TypeByteSet -------------------------------------------------------------------------------

bool TypeByteSet::EstVide() const
{
    return std::all_of(Octets.begin(), Octets.end(), [](uint8_t o) { return o == 0; });
}

TypeByteSet TypeByteSet::De(std::initializer_list<int> AMembres)
{
    TypeByteSet s;
    // Members are folded into a byte, 256 onto 0 and -1 onto 255; nothing is refused.
    for (int m : AMembres)
        s.Inclure(m & 0xFF);
    return s;
}

// --- TypeValeurProp ----------------------------------------------------------------------------

struct TypeValeurProp::TPossession
{
    // The holder is shared by the copies of a value, so the sub-tree has one owner however often
    // the value is copied. The first copy that takes it empties the holder for the others, which
    // then merely point at the tree.
    Possede<TProprietes> Arbre;
};

static TypeValeurProp NouvelleValeur(TypeTypeProp AType)
{
    TypeValeurProp v;
    v.TypeProp = AType;
    // Turned to true once the sub-tree is taken or the value is stored.
    v.SeraFinalise = false;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisInteger(int32_t AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvInteger);
    v.VInteger = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisCardinal(uint32_t AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvCardinal);
    v.VCardinal = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisInt64(int64_t AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvInt64);
    v.VInt64 = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisExtended(long double AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvExtended);
    v.VExtended = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvTDateTime);
    v.VTDateTime = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisChaine(const QString& AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvString);
    v.VString = AVal.toUtf8();
    return v;
}

TypeValeurProp TypeValeurProp::DepuisBoolean(bool AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvBoolean);
    v.VBoolean = AVal;
    return v;
}

TypeValeurProp TypeValeurProp::DepuisProprietes(Possede<TProprietes> AVal)
{
    auto v = NouvelleValeur(TypeTypeProp::tvProprietes);
    // Read before AVal is moved into the holder; VProprietes stays a plain pointer to the tree
    // that the holder owns.
    v.VProprietes = AVal.get();
    v.FPossession = std::make_shared<TPossession>();
    v.FPossession->Arbre = std::move(AVal);
    return v;
}

// Takes ownership of the raw pointer: the caller must not delete it, nor pass it here twice, since
// each call makes a separate owner.
TypeValeurProp TypeValeurProp::DepuisProprietes(TProprietes* AVal)
{
    return DepuisProprietes(Possede<TProprietes>(AVal));
}

// Null means the value has nothing to give: it was read from a tree, for example, or another copy
// of it was already taken from. VProprietes is left as it is, so it still points at the tree now
// held by the caller.
Possede<TProprietes> TypeValeurProp::PrendreSousArbre()
{
    if (!FPossession)
        return nullptr;
    auto arbre = std::move(FPossession->Arbre);
    FPossession.reset();
    SeraFinalise = true;
    return arbre;
}

// Kinds must match exactly, with no conversion: a tvCardinal read through EnInteger raises even if
// its number would fit.
void TypeValeurProp::VerifierTypeProp(TypeTypeProp AType) const
{
    if (TypeProp != AType)
        LeverMismatch(AType, TypeProp);
}

int32_t TypeValeurProp::EnInteger() const
{
    VerifierTypeProp(TypeTypeProp::tvInteger);
    return VInteger;
}

uint32_t TypeValeurProp::EnCardinal() const
{
    VerifierTypeProp(TypeTypeProp::tvCardinal);
    return VCardinal;
}

int64_t TypeValeurProp::EnInt64() const
{
    VerifierTypeProp(TypeTypeProp::tvInt64);
    return VInt64;
}

long double TypeValeurProp::EnExtended() const
{
    VerifierTypeProp(TypeTypeProp::tvExtended);
    return VExtended;
}

TDateTime TypeValeurProp::EnTDateTime() const
{
    VerifierTypeProp(TypeTypeProp::tvTDateTime);
    return VTDateTime;
}

QString TypeValeurProp::EnChaine() const
{
    VerifierTypeProp(TypeTypeProp::tvString);
    return QString::fromUtf8(VString);
}

bool TypeValeurProp::EnBoolean() const
{
    VerifierTypeProp(TypeTypeProp::tvBoolean);
    return VBoolean;
}

// The pointer still belongs to the tree or holder behind the value and dies with it;
// PrendreSousArbre is what transfers ownership.
TProprietes* TypeValeurProp::EnProprietes() const
{
    VerifierTypeProp(TypeTypeProp::tvProprietes);
    return VProprietes;
}

TypeByteSet TypeValeurProp::EnSet() const
{
    VerifierTypeProp(TypeTypeProp::tvSet);
    return VSet;
}

QByteArray TypeValeurProp::EnBlob() const
{
    VerifierTypeProp(TypeTypeProp::tvBlob);
    return VBuffer;
}

QList<int32_t> TypeValeurProp::EnIntegers() const
{
    VerifierTypeProp(TypeTypeProp::tvProprietes);
    QList<int32_t> r;
    if (!VProprietes)
        return r;
    const int n = VProprietes->NbProprietes();
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Elements are fetched by name, not by position, because the level is sorted as text,
        // where "_10" can come before "_2". With only "_0" and "_2" present, n is 2, so "_0" is
        // read, "_1" gives 0 and "_2" is not reached.
        const QString nom = QStringLiteral("_%1").arg(i);
        // The kind of each element is not checked: arrays are only ever written by
        // CreateIntegers, and a foreign entry reads as its 32-bit slot.
        r.append(VProprietes->ProprieteExiste(nom) ? int32_t(Slot32(VProprietes->GetAvecException(nom)))
                                                  : 0);
    }
    return r;
}

QStringList TypeValeurProp::EnStrings() const
{
    VerifierTypeProp(TypeTypeProp::tvProprietes);
    QStringList r;
    if (!VProprietes)
        return r;
    const int n = VProprietes->NbProprietes();
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString nom = QStringLiteral("_%1").arg(i);
        // VString is read without a kind check, so an entry that is not a string reads as empty
        // text, like a missing one.
        r.append(VProprietes->ProprieteExiste(nom)
                     ? QString::fromUtf8(VProprietes->GetAvecException(nom).VString)
                     : QString());
    }
    return r;
}

bool ValeursEgales(const TypeValeurProp& A, const TypeValeurProp& B)
{
    if (A.TypeProp != B.TypeProp)
        return false;
    switch (A.TypeProp) {
    case TypeTypeProp::tvInteger: return A.VInteger == B.VInteger;
    case TypeTypeProp::tvCardinal: return A.VCardinal == B.VCardinal;
    // Sub-trees are equal only when they are the same object; two copies with the same content
    // differ.
    case TypeTypeProp::tvProprietes: return A.VProprietes == B.VProprietes;
    case TypeTypeProp::tvInt64: return A.VInt64 == B.VInt64;
    case TypeTypeProp::tvExtended: {
        const long double ecart = std::fabs(A.VExtended - B.VExtended);
        // The tolerance is absolute, 1e-16, up to a magnitude of 1, then grows with the smaller
        // value: around 1000 it is 1e-13, so a gap of 5e-14 counts as equal.
        const long double plusPetit = std::min(std::fabs(A.VExtended), std::fabs(B.VExtended));
        return ecart <= std::max(1e-16L, 1e-16L * plusPetit);
    }
    case TypeTypeProp::tvString: return A.VString == B.VString;
    case TypeTypeProp::tvBoolean: return A.VBoolean == B.VBoolean;
    case TypeTypeProp::tvSet: return A.VSet == B.VSet;
    case TypeTypeProp::tvBlob: return A.VBuffer == B.VBuffer;
    case TypeTypeProp::tvTDateTime: return A.VTDateTime == B.VTDateTime;
    }
    return false;
}

// --- TValeurProp -------------------------------------------------------------------------------

TProprietes::TValeurProp::TValeurProp(TypeValeurProp AVal)
{
    // A stored sub-tree must have one owner. An owned tree is taken over, a borrowed one is copied
    // and a null one becomes an empty tree, so FSousArbre is set for a stored tvProprietes value
    // and the path walks use it without a null check.
    if (AVal.TypeProp == TypeTypeProp::tvProprietes) {
        FSousArbre = AVal.PrendreSousArbre();
        // A borrowed sub-tree still belongs to its tree: copy it rather than share a level.
        if (!FSousArbre)
            FSousArbre = AVal.VProprietes ? AVal.VProprietes->CreerCopie()
                                          : FairePossede<TProprietes>();
        AVal.VProprietes = FSousArbre.get();
    }
    // The holder is dropped so that copies of FValeur given to readers own nothing and cannot take
    // the stored tree away.
    AVal.FPossession.reset();
    AVal.SeraFinalise = true;
    if (AVal.TypeProp == TypeTypeProp::tvBlob)
        AVal.VTaille = int32_t(AVal.VBuffer.size());
    FValeur = std::move(AVal);
}

TProprietes::TValeurProp::~TValeurProp() = default;

Possede<TValeurProp> TProprietes::TValeurProp::CreateIntegers(const QList<int32_t>& AValeurs)
{
    // A list is stored as a sub-tree with one entry per element, named "_0", "_1" and so on. An
    // empty list gives an empty sub-tree, which still exists as a property.
    auto arbre = FairePossede<TProprietes>();
    for (int i = 0; i < AValeurs.size(); ++i)
        arbre->Ajouter(QStringLiteral("_%1").arg(i), TypeValeurProp::DepuisInteger(AValeurs[i]));
    return FairePossede<TValeurProp>(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

Possede<TValeurProp> TProprietes::TValeurProp::CreateStrings(const QStringList& AValeurs)
{
    auto arbre = FairePossede<TProprietes>();
    for (int i = 0; i < AValeurs.size(); ++i)
        arbre->Ajouter(QStringLiteral("_%1").arg(i), TypeValeurProp::DepuisChaine(AValeurs[i]));
    return FairePossede<TValeurProp>(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

Possede<TValeurProp> TProprietes::TValeurProp::CreateSet(int ATaille, const void* ASet)
{
    Possede<TValeurProp> v(new TValeurProp());
    v->FValeur.TypeProp = TypeTypeProp::tvSet;
    // A set is 32 bytes, one bit per member: a longer size is cut to 32, and a shorter one leaves
    // the higher members out.
    const int n = std::clamp(ATaille, 0, 32);
    if (n > 0 && ASet)
        std::memcpy(v->FValeur.VSet.Octets.data(), ASet, size_t(n));
    return v;
}

Possede<TValeurProp> TProprietes::TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille)
{
    Possede<TValeurProp> v(new TValeurProp());
    v->FValeur.TypeProp = TypeTypeProp::tvBlob;
    if (ATaille > 0 && ABuffer)
        v->FValeur.VBuffer = QByteArray(static_cast<const char*>(ABuffer), ATaille);
    // Taken from the bytes really kept, so a null buffer with a size of 10 gives 0.
    v->FValeur.VTaille = int32_t(v->FValeur.VBuffer.size());
    return v;
}

Possede<TValeurProp> TProprietes::TValeurProp::CreateBlobFromStream(QIODevice& AStream)
{
    // Reads from the device's current position to its end, so the caller must rewind it first to
    // store the whole content.
    const QByteArray octets = AStream.readAll();
    return CreateBlob(octets.constData(), int32_t(octets.size()));
}

Possede<TValeurProp> TProprietes::TValeurProp::CreateBlobVide()
{
    return CreateBlob(nullptr, 0);
}

// --- TProprietes: names and paths --------------------------------------------------------------

int TProprietes::ComparerNoms(const QString& A, const QString& B)
{
    // The ordered search and the insertions both rely on this order. Names that compare equal here
    // are one and the same entry of a level.
    return AnsiCompareText(A, B);
}

namespace {

// The deepest level below AProps, AAuDessus levels lying above it; stops counting once beyond
// ALimite, so that a tree built deeper in memory costs no more than the limit to judge.
int ProfondeurSous(const TProprietes& AProps, int AAuDessus, int ALimite)
{
    int plusProfond = AAuDessus;
    for (int i = 0; i < AProps.NbProprietes() && plusProfond <= ALimite; ++i) {
        QString nom;
        TypeValeurProp v;
        AProps.GetPropNumero(i, nom, v);
        const int niveau = AAuDessus + NiveauxDuNom(nom);
        plusProfond = std::max(plusProfond, niveau);
        if (v.TypeProp == TypeTypeProp::tvProprietes && v.VProprietes && niveau <= ALimite)
            plusProfond = std::max(plusProfond, ProfondeurSous(*v.VProprietes, niveau, ALimite));
    }
    return plusProfond;
}

} // namespace

// Exact up to ProfondeurMaxArbres. Beyond it the walk stops once an entry passes the limit, so the
// result is good for a comparison with the limit but need not be the real depth.
int ProfondeurArbre(const TProprietes& AProps)
{
    return ProfondeurSous(AProps, 0, ProfondeurMaxArbres);
}

void VerifierProfondeurEcriture(const TProprietes& AProps)
{
    if (ProfondeurArbre(AProps) > ProfondeurMaxArbres)
        throw EExceptionSauvegardeur(QString::asprintf(MessagesProprietes::ArbreTropProfond, ProfondeurMaxArbres));
}

// "a.b.c" gives "a" and "b.c"; "a" and "a." both give "a" and an empty rest; ".a" raises. ATete is
// written before the rest is cut, so it must not be the same variable as APathProp, while AReste
// may be.
void DecouperPath(const QString& APathProp, QString& ATete, QString& AReste)
{
    const qsizetype p = APathProp.indexOf(QLatin1Char('.'));
    if (p == 0)
        Lever<EExceptionProprietePathInvalide>(MessagesProprietes::SeparateurMalPlace, ".",
                                               qUtf8Printable(APathProp));
    if (p < 0) {
        ATete = APathProp;
        AReste.clear();
    } else {
        ATete = APathProp.left(p);
        AReste = APathProp.mid(p + 1);
    }
}

namespace {

// The heads of a dotted path, level by level, as DecouperPath splits it at each level but
// without copying the rest of the path: a walk costs the length of the path, not its square,
// and takes no stack per level.
class TSegmentsChemin
{
public:
    explicit TSegmentsChemin(const QString& AChemin) : FChemin(AChemin) {}

    // The head of the next level. A rest that begins with "." raises the separator error (with
    // the rest as the level met it), or answers false when AVerifier is false.
    bool Suivant(QString& ATete, bool AVerifier = true)
    {
        // For "a..b" the first call gives "a" and leaves FPos on the second dot, which is caught
        // here by the next call.
        if (FPos < FChemin.size() && FChemin[FPos] == QLatin1Char('.')) {
            if (AVerifier)
                Lever<EExceptionProprietePathInvalide>(MessagesProprietes::SeparateurMalPlace, ".",
                                                       qUtf8Printable(FChemin.mid(FPos)));
            return false;
        }
        const qsizetype p = FChemin.indexOf(QLatin1Char('.'), FPos);
        // An empty path also lands here and gives one empty name, already the last.
        if (p < 0) {
            ATete = FChemin.mid(FPos);
            FPos = FChemin.size();
            FFini = true;
        } else {
            ATete = FChemin.mid(FPos, p - FPos);
            FPos = p + 1;
            // A trailing "." names the head itself.
            FFini = FPos == FChemin.size();
        }
        return true;
    }
    // True once the head given last is the last one.
    bool Fini() const { return FFini; }

private:
    // A reference, not a copy: the path must outlive the walker.
    const QString& FChemin;
    qsizetype FPos = 0;
    bool FFini = false;
};

} // namespace

TProprietes::TProprietes() = default;
TProprietes::~TProprietes() = default;

int TProprietes::Chercher(const QString& ANom) const
{
    const TResultatRecherche r = ChercherOrdonne(0, int32_t(FProps.size()), TypeRechercheOrdonnee::Quelconque,
                                                 [&](int32_t p) { return ComparerNoms(ANom, FProps[size_t(p)].Nom); });
    // A name not found answers a negative number that encodes its insertion point: with "b" and
    // "d" stored, "c" belongs at 1 and gives -2, and -(-2) - 1 gives 1 back. The extra 1 keeps an
    // insertion at 0 apart from a match at 0.
    return r.Trouve ? r.Position : -r.Position - 1;
}

// Null when a name is missing at some level; a path that goes on below a value which is not a
// sub-tree raises instead.
const TValeurProp* TProprietes::ChercherEntree(const QString& APathProp) const
{
    const TProprietes* niveau = this;
    TSegmentsChemin chemin(APathProp);
    QString tete;
    for (;;) {
        chemin.Suivant(tete);
        const int i = niveau->Chercher(tete);
        if (i < 0)
            return nullptr;
        const TValeurProp* v = niveau->FProps[size_t(i)].Valeur.get();
        if (chemin.Fini())
            return v;
        if (v->FValeur.TypeProp != TypeTypeProp::tvProprietes)
            Lever<EExceptionProprietePathInvalide>(MessagesProprietes::PathInvalideLecture,
                                                   int(v->FValeur.TypeProp), KProprietes);
        niveau = v->FSousArbre.get();
    }
}

bool TProprietes::ChercherValeur(const QString& APathProp, TypeValeurProp& AValeur) const
{
    const TValeurProp* v = ChercherEntree(APathProp);
    if (!v)
        return false;
    // The copy's VProprietes still points into this tree, so it is good only while the entry
    // stays.
    AValeur = v->FValeur;
    return true;
}

// --- TProprietes: storing ----------------------------------------------------------------------

void TProprietes::SetValeur(const QString& APathProp, Possede<TValeurProp> AValeur,
                            bool AModifiable)
{
    // A name deeper than any tree may be is refused before anything is created for it.
    if (NiveauxDuNom(APathProp) > ProfondeurMaxArbres)
        Lever<EExceptionProprietePathInvalide>(MessagesProprietes::PathTropProfond, ProfondeurMaxArbres);
    TProprietes* niveau = this;
    TSegmentsChemin chemin(APathProp);
    QString tete;
    for (;;) {
        chemin.Suivant(tete);
        const int i = niveau->Chercher(tete);
        if (chemin.Fini()) {
            if (i >= 0) {
                // A refused duplicate leaves the tree as it was, since a final name can exist only
                // if its levels did.
                if (!AModifiable)
                    throw EListError(QString::fromUtf8(MessagesProprietes::Doublons));
                // The old value is destroyed here with its sub-tree, so pointers obtained earlier
                // through EnProprietes or Get become invalid.
                niveau->FProps[size_t(i)].Valeur = std::move(AValeur);
                // Called on the tree that received the request, not on the level that changed.
                NotifierChangement();
                return;
            }
            // Inserting at the position given by Chercher keeps the level sorted, without which
            // later searches would miss names.
            niveau->FProps.insert(niveau->FProps.begin() + (-i - 1), TEntree{tete, std::move(AValeur)});
            NotifierChangement();
            return;
        }
        // Intermediate levels are created on demand, by additions and replacements alike.
        if (i >= 0) {
            const TValeurProp& existant = *niveau->FProps[size_t(i)].Valeur;
            if (existant.FValeur.TypeProp != TypeTypeProp::tvProprietes)
                Lever<EExceptionProprietePathInvalide>(MessagesProprietes::PathInvalideEcriture,
                                                       int(existant.FValeur.TypeProp), KProprietes);
            niveau = existant.FSousArbre.get();
        } else {
            auto nouveau = FairePossede<TValeurProp>(
                TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
            // Taken before the entry is moved into the vector; moving the owner does not move the
            // tree, so the pointer stays good.
            TProprietes* sous = nouveau->FSousArbre.get();
            niveau->FProps.insert(niveau->FProps.begin() + (-i - 1), TEntree{tete, std::move(nouveau)});
            niveau = sous;
        }
    }
}

void TProprietes::Ajouter(const QString& APathProp, const TypeValeurProp& AVal)
{
    // Building the stored value takes an owned sub-tree out of AVal's shared holder, const or not.
    // Adding the same value a second time elsewhere therefore copies the tree.
    SetValeur(APathProp, FairePossede<TValeurProp>(AVal), false);
}

void TProprietes::Affecter(const QString& APathProp, const TypeValeurProp& AVal)
{
    SetValeur(APathProp, FairePossede<TValeurProp>(AVal), true);
}

void TProprietes::AjouterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs)
{
    SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), false);
}

void TProprietes::AffecterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs)
{
    SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), true);
}

void TProprietes::AjouterStrings(const QString& APathProp, const QStringList& AValeurs)
{
    SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), false);
}

void TProprietes::AffecterStrings(const QString& APathProp, const QStringList& AValeurs)
{
    SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), true);
}

void TProprietes::AjouterSet(const QString& APathProp, const void* ASet, int ATaille)
{
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}

void TProprietes::AffecterSet(const QString& APathProp, const void* ASet, int ATaille)
{
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), true);
}

void TProprietes::AjouterBlob(const QString& APathProp, const void* ABuffer, int32_t ATaille)
{
    SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}

void TProprietes::AffecterBlob(const QString& APathProp, const void* ABuffer, int32_t ATaille)
{
    SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}

void TProprietes::AjouterBlob(const QString& APathProp, QIODevice& AStream)
{
    SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), false);
}

void TProprietes::AffecterBlob(const QString& APathProp, QIODevice& AStream)
{
    SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), true);
}

// --- TProprietes: binding ----------------------------------------------------------------------

template <class T, class Depuis, class En>
void TProprietes::LierValeur(const QString& APathProp, T& AVal, TypeSensLiaison AMode, Depuis ADepuis, En AEn)
{
    TypeValeurProp v;
    // Writing goes through Ajouter, so a path already present raises. Reading leaves AVal alone
    // when the path is missing, so a default set beforehand survives; a value of another kind
    // raises.
    if (AMode == TypeSensLiaison::sEcrire)
        Ajouter(APathProp, ADepuis(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = (v.*AEn)();
}

void TProprietes::Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisInteger, &TypeValeurProp::EnInteger);
}

void TProprietes::Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisCardinal, &TypeValeurProp::EnCardinal);
}

void TProprietes::Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisInt64, &TypeValeurProp::EnInt64);
}

void TProprietes::Lier(const QString& APathProp, long double& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisExtended, &TypeValeurProp::EnExtended);
}

void TProprietes::Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisTDateTime, &TypeValeurProp::EnTDateTime);
}

void TProprietes::Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisChaine, &TypeValeurProp::EnChaine);
}

void TProprietes::Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode)
{
    LierValeur(APathProp, AVal, AMode, &TypeValeurProp::DepuisBoolean, &TypeValeurProp::EnBoolean);
}

// Writing gives AVal's tree to this one, so the caller must no longer delete it. Reading lends a
// pointer to the stored sub-tree, whose owner does not change.
void TProprietes::Lier(const QString& APathProp, TProprietes*& AVal, TypeSensLiaison AMode)
{
    TypeValeurProp v;
    if (AMode == TypeSensLiaison::sEcrire)
        // The variable keeps pointing at the sub-tree, which the tree now owns.
        Ajouter(APathProp, TypeValeurProp::DepuisProprietes(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.EnProprietes();
}

void TProprietes::Lier(const QString& APathProp, QList<int32_t>& AVal, TypeSensLiaison AMode)
{
    TypeValeurProp v;
    if (AMode == TypeSensLiaison::sEcrire)
        AjouterIntegers(APathProp, AVal);
    else if (ChercherValeur(APathProp, v))
        AVal = v.EnIntegers();
}

void TProprietes::Lier(const QString& APathProp, QStringList& AVal, TypeSensLiaison AMode)
{
    TypeValeurProp v;
    if (AMode == TypeSensLiaison::sEcrire)
        AjouterStrings(APathProp, AVal);
    else if (ChercherValeur(APathProp, v))
        AVal = v.EnStrings();
}

void TProprietes::LierEnum(const QString& APathProp, uint8_t& AVal, TypeSensLiaison AMode)
{
    // Stored as tvInteger and read back without a kind check: only the low byte is kept, so a
    // stored 300 reads as 44, and a string reads as 0.
    TypeValeurProp v;
    if (AMode == TypeSensLiaison::sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = uint8_t(Slot32(v) & 0xFF);
}

void TProprietes::LierSet(const QString& APathProp, void* AVal, int ATaille, TypeSensLiaison AMode)
{
    if (AMode == TypeSensLiaison::sEcrire)
        AjouterSet(APathProp, AVal, ATaille);
    else
        GetSet(APathProp, AVal, ATaille);
}

void TProprietes::LierBlob(const QString& APathProp, QIODevice& AVal, TypeSensLiaison AMode)
{
    // Writing replaces an existing blob, where the other bindings add and so raise on a duplicate.
    if (AMode == TypeSensLiaison::sEcrire)
        AffecterBlob(APathProp, AVal);
    else
        BlobToStream(APathProp, AVal);
}

// --- TProprietes: reading ----------------------------------------------------------------------

int32_t TProprietes::Get(const QString& APathProp, int32_t ADefault) const
{
    // The default stands for a missing path only: a value of another kind raises through the
    // accessor. The other Get overloads, GetIntegers and GetStrings follow the same rule.
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnInteger() : ADefault;
}

uint32_t TProprietes::Get(const QString& APathProp, uint32_t ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnCardinal() : ADefault;
}

int64_t TProprietes::Get(const QString& APathProp, int64_t ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnInt64() : ADefault;
}

long double TProprietes::Get(const QString& APathProp, long double ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnExtended() : ADefault;
}

TDateTime TProprietes::Get(const QString& APathProp, TDateTime ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnTDateTime() : ADefault;
}

QString TProprietes::Get(const QString& APathProp, const QString& ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnChaine() : ADefault;
}

bool TProprietes::Get(const QString& APathProp, bool ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnBoolean() : ADefault;
}

// Lends the stored sub-tree; DetacherSousPropriete is the way to take it out.
TProprietes* TProprietes::Get(const QString& APathProp, TProprietes* ADefault) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnProprietes() : ADefault;
}

QList<int32_t> TProprietes::GetIntegers(const QString& APathProp, const QList<int32_t>& ADefaut) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnIntegers() : ADefaut;
}

QStringList TProprietes::GetStrings(const QString& APathProp, const QStringList& ADefaut) const
{
    TypeValeurProp v;
    return ChercherValeur(APathProp, v) ? v.EnStrings() : ADefaut;
}

bool TProprietes::GetSet(const QString& APathProp, void* ASet, int ATaille) const
{
    TypeValeurProp v;
    if (!ChercherValeur(APathProp, v))
        return false;
    // The kind is not checked, so a value that is not a set gives zeros and true. At most 32 bytes
    // are written; the rest of a larger buffer keeps its content.
    const int n = std::clamp(ATaille, 0, 32);
    if (n > 0 && ASet)
        std::memcpy(ASet, v.VSet.Octets.data(), size_t(n));
    return true;
}

QByteArray TProprietes::GetBlob(const QString& APathProp) const
{
    TypeValeurProp v;
    // A missing path and an empty blob look alike to the caller; ProprieteExiste tells them apart.
    if (!ChercherValeur(APathProp, v))
        return QByteArray();
    return v.VBuffer;
}

void TProprietes::BlobToStream(const QString& APathProp, QIODevice& ACible) const
{
    TypeValeurProp v;
    if (!ChercherValeur(APathProp, v))
        return;
    if (!v.VBuffer.isEmpty())
        ACible.write(v.VBuffer);
    // Rewound so that the caller can read from the start; a missing path returns earlier and
    // leaves the device where it was.
    ACible.seek(0);
}

TypeValeurProp TProprietes::GetAvecException(const QString& APathProp) const
{
    TypeValeurProp v;
    if (!ChercherValeur(APathProp, v))
        Lever<EExceptionProprieteInexistante>(MessagesProprietes::ProprieteNonTrouvee,
                                              qUtf8Printable(APathProp));
    return v;
}

bool TProprietes::ProprieteExiste(const QString& APathProp) const
{
    // A presence test never fails: a malformed path is simply not there.
    const TProprietes* niveau = this;
    TSegmentsChemin chemin(APathProp);
    QString tete;
    for (;;) {
        if (!chemin.Suivant(tete, false))
            return false;
        const int i = niveau->Chercher(tete);
        if (i < 0)
            return false;
        if (chemin.Fini())
            return true;
        const TValeurProp& v = *niveau->FProps[size_t(i)].Valeur;
        if (v.FValeur.TypeProp != TypeTypeProp::tvProprietes)
            return false;
        niveau = v.FSousArbre.get();
    }
}

bool TProprietes::Supprimer(const QString& APathProp, bool ASupprimerPropsVide)
{
    // The levels gone through, each with the position of the sub-tree taken there: emptied
    // branches are removed upward once the value is gone.
    std::vector<std::pair<TProprietes*, int>> parcours;
    TProprietes* niveau = this;
    TSegmentsChemin chemin(APathProp);
    QString tete;
    for (;;) {
        chemin.Suivant(tete);
        const int i = niveau->Chercher(tete);
        if (i < 0)
            return false;
        if (chemin.Fini()) {
            niveau->FProps.erase(niveau->FProps.begin() + i);
            NotifierChangement();
            break;
        }
        const TValeurProp& v = *niveau->FProps[size_t(i)].Valeur;
        if (v.FValeur.TypeProp != TypeTypeProp::tvProprietes)
            return false;
        parcours.emplace_back(niveau, i);
        niveau = v.FSousArbre.get();
    }
    if (ASupprimerPropsVide) {
        // Removing "a.b.c" when b held only c empties b, which is erased from a, then a is tested
        // in turn; the walk stops at the first branch that still holds something. Recorded
        // positions stay right because a level is changed only after the one below it.
        for (auto it = parcours.rbegin(); it != parcours.rend(); ++it) {
            auto& entrees = it->first->FProps;
            if (entrees[size_t(it->second)].Valeur->FSousArbre->NbProprietes() != 0)
                break;
            entrees.erase(entrees.begin() + it->second);
        }
    }
    return true;
}

// Null is returned both for a missing path and for a final entry that was not a sub-tree, although
// the latter has been removed. Emptied parent levels stay in place.
Possede<TProprietes> TProprietes::DetacherSousPropriete(const QString& APathProp)
{
    TProprietes* niveau = this;
    TSegmentsChemin chemin(APathProp);
    QString tete;
    for (;;) {
        chemin.Suivant(tete);
        const int i = niveau->Chercher(tete);
        if (i < 0)
            return nullptr;
        TValeurProp& v = *niveau->FProps[size_t(i)].Valeur;
        if (chemin.Fini()) {
            // A final entry that is not a sub-tree is removed all the same; there is nothing
            // to hand.
            Possede<TProprietes> sous = std::move(v.FSousArbre);
            niveau->FProps.erase(niveau->FProps.begin() + i);
            NotifierChangement();
            return sous;
        }
        if (v.FValeur.TypeProp != TypeTypeProp::tvProprietes)
            Lever<EExceptionProprietePathInvalide>(MessagesProprietes::PathInvalideLecture,
                                                   int(v.FValeur.TypeProp), KProprietes);
        niveau = v.FSousArbre.get();
    }
}

void TProprietes::GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const
{
    // Numbers follow the sorted order, so an addition or a removal shifts those after it; ANom is
    // the name within this level, without a path.
    if (ANumero < 0 || ANumero >= NbProprietes())
        Lever<EExceptionProprieteInexistante>(MessagesProprietes::IndiceHorsLimites, ANumero);
    const TEntree& e = FProps[size_t(ANumero)];
    ANom = e.Nom;
    AValeur = e.Valeur->FValeur;
}

void TProprietes::Vider()
{
    FProps.clear();
    NotifierChangement();
}

Possede<TProprietes> TProprietes::CreerCopie() const
{
    auto copie = FairePossede<TProprietes>();
    copie->FProps.reserve(FProps.size());
    // Entries are visited in their sorted order, so appending keeps the copy sorted without a
    // search.
    for (const TEntree& e : FProps) {
        // The constructor copies the borrowed sub-tree recursively; blobs are values.
        copie->FProps.push_back(TEntree{e.Nom, FairePossede<TValeurProp>(e.Valeur->FValeur)});
    }
    return copie;
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource)
{
    // The paths are gathered first: replacing values must not disturb the walk.
    QStringList chemins;
    // Candidates are the leaf values this tree already holds: with a and b here and b and c in the
    // source, b is replaced, a is kept and c is ignored.
    for (auto e = GetEnumerator(); e.MoveNext();)
        chemins.append(e.Current().PathProp);
    for (const QString& chemin : chemins) {
        if (!ASource.ProprieteExiste(chemin))
            continue;
        Affecter(chemin, ASource.GetAvecException(chemin));
        // What was used is removed together with the branches it empties, so the source ends up
        // holding the paths this tree does not know.
        if (APurgerSource)
            ASource.Supprimer(chemin, true);
    }
}

// --- TEnumerateurProprietes --------------------------------------------------------------------

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, QString APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe))
{
}

bool TProprietes::TEnumerateurProprietes::MoveNext()
{
    // While a sub-tree is being walked its own enumerator answers, and the position on this level
    // stays on the sub-tree's entry.
    if (Fils) {
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    while (Props && ++Indice < Props->NbProprietes()) {
        const TEntree& e = Props->FProps[size_t(Indice)];
        // Stops only on plain values: a sub-tree is entered rather than returned, and an empty one
        // is passed over.
        if (e.Valeur->FValeur.TypeProp != TypeTypeProp::tvProprietes)
            return true;
        const QString prefixe = Prefixe.isEmpty() ? e.Nom : Prefixe + QLatin1Char('.') + e.Nom;
        Fils = FairePossede<TEnumerateurProprietes>(e.Valeur->FSousArbre.get(), prefixe);
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    return false;
}

TypeCoupleEnumere TProprietes::TEnumerateurProprietes::Current() const
{
    // Valid only after MoveNext has returned true, and the tree must not change in between, since
    // the entry is looked up again by position.
    if (Fils)
        return Fils->Current();
    const TEntree& e = Props->FProps[size_t(Indice)];
    return TypeCoupleEnumere{Prefixe.isEmpty() ? e.Nom : Prefixe + QLatin1Char('.') + e.Nom,
                             e.Valeur->FValeur};
}

// --- TSauvegardeur -----------------------------------------------------------------------------

int TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues)
{
    TProprietes temporaire;
    TProprietes& cible = APropsInconnues ? *APropsInconnues : temporaire;
    // Emptied first, so that what it holds after Lire comes from this read alone.
    cible.Vider();
    const int resultat = Lire(cible);
    // Runs after Lire has returned, so a read that throws leaves APropsRef untouched. Purging is
    // asked for only when the caller receives the tree of unknown values; the temporary one is
    // thrown away.
    APropsRef.Update(cible, APropsInconnues != nullptr);
    return resultat;
}

} // namespace orv
