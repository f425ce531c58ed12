#pragma once
// Property trees: the program's general container of settings. A tree holds named, typed values
// addressed by dotted paths ("ContenuMailCommun.ListeEtudiant.Objet"); each level keeps its
// names sorted and unique without regard to case. Savers (XML, type-length-value) derive from
// TSauvegardeur.
//
//   TProprietes p;
//   p.Affecter("Impression.Marges.Haut", TypeValeurProp::DepuisInteger(10));
//   int32_t haut = p.Get("impression.marges.haut", int32_t(0));   // 10
//
// Ownership: a tree owns its levels and values. A value built by a Depuis… conversion owns its
// sub-tree until a tree stores it (a value never stored frees it when its last copy goes);
// values handed out of a tree only borrow, and must not outlive the entry they come from.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace orv {

ORV_DECLARER_EXCEPTION(EExceptionPropriete, Exception)
ORV_DECLARER_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
ORV_DECLARER_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
ORV_DECLARER_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
ORV_DECLARER_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)

// The ordinal is what error messages print and what the savers store.
enum class TypeTypeProp : uint8_t {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvExtended = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
};
constexpr int NbTypesProp = 10;

// A set of byte values: 256 bits in 32 bytes, member n at bit (n mod 8) of byte (n div 8).
struct TypeByteSet
{
    std::array<uint8_t, 32> Octets{};

    bool Contient(int AMembre) const
    {
        return AMembre >= 0 && AMembre < 256 && (Octets[AMembre >> 3] >> (AMembre & 7)) & 1;
    }
    void Inclure(int AMembre) { Octets[AMembre >> 3] |= uint8_t(1u << (AMembre & 7)); }
    void Exclure(int AMembre) { Octets[AMembre >> 3] &= uint8_t(~(1u << (AMembre & 7))); }
    void Vider() { Octets.fill(0); }
    bool EstVide() const;
    bool operator==(const TypeByteSet&) const = default;

    static TypeByteSet De(std::initializer_list<int> AMembres);
};
using TypeSetOfByte = TypeByteSet;

enum class TypeSensLiaison : uint8_t { sLire = 0, sEcrire = 1 };

class TProprietes;

// One value. Copies are cheap. A value whose SeraFinalise is false owns its sub-tree (shared
// by its copies until a tree takes it over); a value with SeraFinalise true only borrows.
struct TypeValeurProp
{
    QByteArray VString;          // tvString, UTF-8
    bool SeraFinalise = true;
    TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
    int32_t VInteger = 0;
    uint32_t VCardinal = 0;
    int64_t VInt64 = 0;
    long double VExtended = 0;
    double VTDateTime = 0;       // days since 30/12/1899
    bool VBoolean = false;
    TypeByteSet VSet;
    TProprietes* VProprietes = nullptr;
    QByteArray VBuffer;          // tvBlob; VTaille is its size
    int32_t VTaille = 0;

    // Holds the sub-tree of a value built by DepuisProprietes until a tree takes it.
    struct TPossession;
    std::shared_ptr<TPossession> FPossession;

    static TypeValeurProp DepuisInteger(int32_t AVal);
    static TypeValeurProp DepuisCardinal(uint32_t AVal);
    static TypeValeurProp DepuisInt64(int64_t AVal);
    static TypeValeurProp DepuisExtended(long double AVal);
    static TypeValeurProp DepuisTDateTime(TDateTime AVal);
    static TypeValeurProp DepuisChaine(const QString& AVal);
    static TypeValeurProp DepuisBoolean(bool AVal);
    // The sub-tree (may be null) passes to whoever stores the value.
    static TypeValeurProp DepuisProprietes(TProprietes* AVal);
    static TypeValeurProp DepuisProprietes(Possede<TProprietes> AVal);

    // Raises EExceptionProprieteTypeMismatch when the kind is not AType.
    void VerifierTypeProp(TypeTypeProp AType) const;

    int32_t EnInteger() const;
    uint32_t EnCardinal() const;
    int64_t EnInt64() const;
    long double EnExtended() const;
    TDateTime EnTDateTime() const;
    QString EnChaine() const;
    bool EnBoolean() const;
    TProprietes* EnProprietes() const;
    TypeByteSet EnSet() const;
    QByteArray EnBlob() const;
    QList<int32_t> EnIntegers() const;
    QStringList EnStrings() const;

    // Takes the sub-tree over from a value that owns it (null when it does not).
    Possede<TProprietes> PrendreSousArbre();
};

// Same kind and equal values; a sub-tree equals only itself. Never consumes its operands.
bool ValeursEgales(const TypeValeurProp& A, const TypeValeurProp& B);

struct TypeCoupleEnumere
{
    QString PathProp;
    TypeValeurProp ValeurProp;
};

class TProprietes
{
public:
    class TValeurProp
    {
    public:
        // Takes over the sub-tree of a value that owns one; a borrowed sub-tree is copied so
        // that two trees never share a level.
        explicit TValeurProp(TypeValeurProp AVal);
        static Possede<TValeurProp> CreateIntegers(const QList<int32_t>& AValeurs);
        static Possede<TValeurProp> CreateStrings(const QStringList& AValeurs);
        static Possede<TValeurProp> CreateSet(int ATaille, const void* ASet);
        static Possede<TValeurProp> CreateBlob(const void* ABuffer, int32_t ATaille);
        static Possede<TValeurProp> CreateBlobFromStream(QIODevice& AStream);
        static Possede<TValeurProp> CreateBlobVide();
        ~TValeurProp();
        TValeurProp(const TValeurProp&) = delete;
        TValeurProp& operator=(const TValeurProp&) = delete;

        // A borrowing copy of the value.
        const TypeValeurProp& Valeur() const { return FValeur; }

    private:
        TValeurProp() = default;
        friend class TProprietes;
        TypeValeurProp FValeur;
        Possede<TProprietes> FSousArbre;
    };

    class TEnumerateurProprietes
    {
    public:
        TEnumerateurProprietes(const TProprietes* AProps, QString APrefixe);
        bool MoveNext();
        TypeCoupleEnumere Current() const;

    private:
        const TProprietes* Props;
        int Indice = -1;
        QString Prefixe;
        Possede<TEnumerateurProprietes> Fils;
    };

    TProprietes();
    ~TProprietes();
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    void Vider();
    Possede<TProprietes> CreerCopie() const;

    void Ajouter(const QString& APathProp, const TypeValeurProp& AVal);
    void Affecter(const QString& APathProp, const TypeValeurProp& AVal);
    void AjouterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs);
    void AffecterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs);
    void AjouterStrings(const QString& APathProp, const QStringList& AValeurs);
    void AffecterStrings(const QString& APathProp, const QStringList& AValeurs);
    void AjouterSet(const QString& APathProp, const void* ASet, int ATaille);
    void AffecterSet(const QString& APathProp, const void* ASet, int ATaille);
    void AjouterBlob(const QString& APathProp, const void* ABuffer, int32_t ATaille);
    void AffecterBlob(const QString& APathProp, const void* ABuffer, int32_t ATaille);
    void AjouterBlob(const QString& APathProp, QIODevice& AStream);
    void AffecterBlob(const QString& APathProp, QIODevice& AStream);
    // The common store: takes ownership of AValeur (freed on failure). AModifiable false adds,
    // true adds or replaces.
    void SetValeur(const QString& APathProp, Possede<TValeurProp> AValeur, bool AModifiable);

    void Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, long double& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode);
    // sEcrire hands the sub-tree to this tree (AVal is reset); sLire points AVal at the
    // tree's own sub-tree, which stays the tree's.
    void Lier(const QString& APathProp, TProprietes*& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, QList<int32_t>& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, QStringList& AVal, TypeSensLiaison AMode);
    void LierEnum(const QString& APathProp, uint8_t& AVal, TypeSensLiaison AMode);
    void LierSet(const QString& APathProp, void* AVal, int ATaille, TypeSensLiaison AMode);
    void LierBlob(const QString& APathProp, QIODevice& AVal, TypeSensLiaison AMode);

    int32_t Get(const QString& APathProp, int32_t ADefault) const;
    uint32_t Get(const QString& APathProp, uint32_t ADefault) const;
    int64_t Get(const QString& APathProp, int64_t ADefault) const;
    long double Get(const QString& APathProp, long double ADefault) const;
    TDateTime Get(const QString& APathProp, TDateTime ADefault) const;
    QString Get(const QString& APathProp, const QString& ADefault) const;
    QString Get(const QString& APathProp, const char* ADefault) const
    {
        return Get(APathProp, QString::fromUtf8(ADefault));
    }
    bool Get(const QString& APathProp, bool ADefault) const;
    TProprietes* Get(const QString& APathProp, TProprietes* ADefault) const;
    QList<int32_t> GetIntegers(const QString& APathProp, const QList<int32_t>& ADefaut) const;
    QStringList GetStrings(const QString& APathProp, const QStringList& ADefaut) const;
    bool GetSet(const QString& APathProp, void* ASet, int ATaille) const;
    QByteArray GetBlob(const QString& APathProp) const;
    void BlobToStream(const QString& APathProp, QIODevice& ACible) const;
    TypeValeurProp GetAvecException(const QString& APathProp) const;
    bool ProprieteExiste(const QString& APathProp) const;
    bool Supprimer(const QString& APathProp, bool ASupprimerPropsVide);
    Possede<TProprietes> DetacherSousPropriete(const QString& APathProp);

    int NbProprietes() const { return int(FProps.size()); }
    void GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const;
    void Update(TProprietes& ASource, bool APurgerSource);
    TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this, QString()); }

    // The name comparison of every level: case-insensitive, locale-aware (French collation,
    // the same on every machine).
    static int ComparerNoms(const QString& A, const QString& B);

    // Called after every change made through this tree: a value stored (at any depth of its
    // path), removed, detached, or the tree emptied. Changes made directly on a borrowed
    // sub-tree are not seen. Empty by default; TProprietesAvecEtats records its changes with it.
    using TNotificationChangement = std::function<void()>;
    void DefinirNotificationChangement(TNotificationChangement ANotification)
    {
        FNotificationChangement = std::move(ANotification);
    }

private:
    struct TEntree
    {
        QString Nom;
        Possede<TValeurProp> Valeur;
    };
    std::vector<TEntree> FProps;
    TNotificationChangement FNotificationChangement;

    void NotifierChangement() const
    {
        if (FNotificationChangement)
            FNotificationChangement();
    }

    // Position of the name, or -(insertion point) - 1 when absent.
    int Chercher(const QString& ANom) const;
    bool ChercherValeur(const QString& APathProp, TypeValeurProp& AValeur) const;
    // The common form of the simple Lier overloads: write the variable into the tree, or read
    // the tree's value (when present) back into it.
    template <class T, class Depuis, class En>
    void LierValeur(const QString& APathProp, T& AVal, TypeSensLiaison AMode, Depuis ADepuis, En AEn);
    const TValeurProp* ChercherEntree(const QString& APathProp) const;
};

using TValeurProp = TProprietes::TValeurProp;
using TEnumerateurProprietes = TProprietes::TEnumerateurProprietes;

// Abstract saver of a tree onto a medium.
class TSauvegardeur
{
public:
    virtual ~TSauvegardeur() = default;
    // Empties AProps and reads the medium into it; answers the number of entries it could not
    // understand.
    virtual int Lire(TProprietes& AProps) = 0;
    virtual void Ecrire(const TProprietes* AProps) = 0;
    virtual void Rewind() = 0;
    // The reference keeps its own paths and takes the stored values of those it knows; stored
    // values it does not know end in APropsInconnues when given.
    int MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};

// The depth of a tree as every reader counts it (TLV, XML, option files): the levels of nesting
// and the segments of dotted names together, counted no further than just beyond
// ProfondeurMaxArbres. A writer refuses a tree deeper than that limit: no file is written that
// the next reading would refuse.
int ProfondeurArbre(const TProprietes& AProps);
// Raises EExceptionSauvegardeur when the tree is deeper than ProfondeurMaxArbres.
void VerifierProfondeurEcriture(const TProprietes& AProps);

// Splits a dotted path at its first "." into head and rest; raises on a leading ".".
void DecouperPath(const QString& APathProp, QString& ATete, QString& AReste);

} // namespace orv
