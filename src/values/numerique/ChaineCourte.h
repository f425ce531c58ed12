#pragma once
// Short strings: fixed-capacity text values that hold their length and their characters inline,
// so that a flat record holding them is copied and compared as one block of bytes. Each
// capacity N is its own type: TypeChaineCourte<N> holds UTF-16 code units (2 + 2N bytes),
// TypeChaineCourteAnsi<N> single bytes of Windows-1252 (1 + N bytes, N at most 255). The
// characters after the text are always zero, so two values holding the same text are equal byte
// for byte. Storing never fails: a longer text is cut at the capacity.
//
// Generic code reaches their comparer, serialiser and text through the registries by type:
//   TInfosGlobalesSerialiseurs::GetInfo(TypeInfoChaineCourte<30>(), 62)
//       (TypeModeSerialisation::mSerialise, &valeur, formatter);   // WriteString of the text
//
// Short strings (`TypeChaineCourteN`, `TypeChaineCourteNAnsi`) are a plain value type used in
// records of every layer: they stay in `values/numerique`.
//
// The stored parameter blocks read and write the layout of their format version
// (`TNetParametresBaseOV::VersionFormat`): the section reader gives them the version of the
// section's header, the writer the base's writing version, which it also puts in the header (the
// blocks and the header always agree). Writing an older branch serves the tests and the fuzz
// corpus. Readers of a parameter section never pass a count or a size larger than the bytes left
// (the logo, the label customisations), and the grid read (`VerifierGrilleUtilisable`: 1 to 144
// places a day, at least one hour, 1 to 60 places an hour) is checked before any label is read and
// before any division by places per hour. The layout of versions 2 to 6 is refused
// (`EExceptionAbandonLecture`, `VersionTropAncienne`) until the base-file layer reads it. A
// parameter block's setter called with the held value sends nothing and opens no transaction copy;
// the establishment header's logo is backed up like every other value (a rollback gives the former
// logo back). The default logo is the Qt resource ":/orvanel/LogoParDefaut.png" (84 high).
//
// The connected user (whose account lives in the users file) reaches the tables through
// `IGestionUtilisateurConnecte` (`data/utilisateurs/IGestionUtilisateurConnecte.h`, one declaration
// for every layer, found with `DonnerGestionUtilisateurConnecte`), implemented by the users layer
// (`TGestionUtilisateurConnecte`); tests give a stand-in (`test::TUtilisateurConnecteFactice` in
// `domain/testing/ReferentielEssai.h`). Reference tables answer their lookups by the index of the
// key (every key field compared), so among equal keys the lowest article number answers.
//
// Resource strings declared with `ORV_RESOURCESTRING` take their identifiers in ranges per library
// so that they stay unique in the program module: 62100–62199 for `domain/temps`, 62200–62299 for
// `timetable/parametres`, 62300–62399 for `domain/cours`, 62500–62599 for `domain/etablissements`,
// 62600–62699 for `timetable/requetes`, 62700–62799 for `timetable/visu`, 64100–64199 for
// `business/familles`, 64200–64299 for `presentation/ponderations`.
//
// The core timetable tables follow these decisions:
//
// - **Initial articles are numbers the table keeps** (`FNumeroArticleVide` of subjects and, per
//   kind, of resources; `FNumeroArticleDefaut` of weightings; `FNumeroTypologieAucun` of course
//   types; `FNumeroFamilleCFA` of families), set by the initial-articles managers when a base is
//   created or read; until then every article may be changed. A new course takes the blank subject,
//   never a fixed article number: while the blank subject is unknown its subject is 0, which its
//   required reference refuses.
//
// - **References by kind** (a course's creator and last modifier by `TypeGenreModifiant`, an
//   administrator by `TypeGenreAdministre`) resolve through the base's genre association, which the
//   timetable base fills: user copies and resources, group copies and user copies.
//
// - **The connection identifier of resources** is in its index only when it is not empty, and unique
//   there (collation of string keys, so case is ignored).
//
// - **A quota spread over no week says so**: `TXiQuotitesProfesseur::InitialiserPourProfesseur`
//   answers false, every week 0, when the apprenticeship-centre mode finds no week of application
//   (an empty status, or no status at all) instead of dividing by zero.

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/TypeInfo.h"
#include "values/numerique/DeclarationTypeValeur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

namespace chaine_courte {

[[noreturn]] void LeverTropLongue(int ALongueur, int ACapacite, bool AAnsi);
[[noreturn]] void LeverImageIncorrecte(qsizetype ARecu, qsizetype AAttendu);
[[noreturn]] void LeverPositionIncorrecte(int APosition, int ACapacite);

// Number of UTF-16 code units of ATexte kept in a capacity of ACapacite: the capacity, or one
// less when the last kept unit would be the first half of a surrogate pair (half a character is
// not text).
qsizetype LongueurCoupee(QStringView ATexte, qsizetype ACapacite);

// Windows-1252, one byte per character; characters it cannot carry become "?".
QByteArray EnAnsi(QStringView ATexte);
QString DepuisAnsi(const uint8_t* AOctets, qsizetype ANombre);

// -1, 0 or 1 by the program's French collation, case ignored.
int ComparerSansCasse(const QString& A, const QString& B);

} // namespace chaine_courte

template <int N>
class TypeChaineCourteAnsi
{
    static_assert(N >= 1 && N <= 255, "an ANSI short string holds at most 255 characters");

public:
    static constexpr int Capacite = N;
    static constexpr int TailleImage = 1 + N;

    TypeChaineCourteAnsi() = default;
    TypeChaineCourteAnsi(QStringView ATexte) { DepuisChaine(ATexte); }
    TypeChaineCourteAnsi(const QString& ATexte) { DepuisChaine(ATexte); }
    operator QString() const { return EnChaine(); }

    // Raises an exception when the stored length exceeds the capacity.
    QString EnChaine() const
    {
        if (FLongueur > N)
            chaine_courte::LeverTropLongue(FLongueur, N, true);
        return chaine_courte::DepuisAnsi(FCaracteres, FLongueur);
    }

    // Stores the Windows-1252 form of the text, cut at N bytes, zeros after it.
    void DepuisChaine(QStringView ATexte)
    {
        const QByteArray octets = chaine_courte::EnAnsi(ATexte);
        const qsizetype l = std::min<qsizetype>(octets.size(), N);
        FLongueur = uint8_t(l);
        std::copy_n(reinterpret_cast<const uint8_t*>(octets.constData()), l, FCaracteres);
        std::fill(FCaracteres + l, FCaracteres + N, uint8_t(0));
    }

    int Longueur() const { return FLongueur; }

    // The text read with its own stored length, cut at the capacity: never fails.
    QString TexteStocke() const
    {
        return chaine_courte::DepuisAnsi(FCaracteres, std::min<int>(FLongueur, N));
    }

    // The stored block: the length byte, then the N bytes.
    QByteArray Image() const
    {
        QByteArray image(TailleImage, '\0');
        image[0] = char(FLongueur);
        std::copy_n(FCaracteres, N, reinterpret_cast<uint8_t*>(image.data()) + 1);
        return image;
    }

    // Takes a stored block back as it is (a stored length above N is only refused when the
    // text is read); bytes after the text are cleared. EReadError when the size is wrong.
    void DepuisImage(QByteArrayView AImage)
    {
        if (AImage.size() != TailleImage)
            chaine_courte::LeverImageIncorrecte(AImage.size(), TailleImage);
        const auto* octets = reinterpret_cast<const uint8_t*>(AImage.data());
        FLongueur = octets[0];
        const int l = std::min<int>(FLongueur, N);
        std::copy_n(octets + 1, l, FCaracteres);
        std::fill(FCaracteres + l, FCaracteres + N, uint8_t(0));
    }

    friend bool operator==(const TypeChaineCourteAnsi& A, const QString& B) { return A.EnChaine() == B; }
    friend QString operator+(const QString& A, const TypeChaineCourteAnsi& B) { return A + B.EnChaine(); }
    friend QString operator+(const TypeChaineCourteAnsi& A, const QString& B) { return A.EnChaine() + B; }

private:
    uint8_t FLongueur = 0;
    uint8_t FCaracteres[N] = {};
};

template <int N>
class TypeChaineCourte
{
    static_assert(N >= 1 && N <= 65535, "a short string's length is a 16-bit number");

public:
    static constexpr int Capacite = N;
    static constexpr int TailleImage = 2 + 2 * N;

    TypeChaineCourte() = default;
    TypeChaineCourte(QStringView ATexte) { DepuisChaine(ATexte); }
    TypeChaineCourte(const QString& ATexte) { DepuisChaine(ATexte); }
    // Through its text.
    TypeChaineCourte(const TypeChaineCourteAnsi<N>& AAnsi) { DepuisChaine(AAnsi.EnChaine()); }
    operator QString() const { return EnChaine(); }

    // Raises an exception when the stored length exceeds the capacity.
    QString EnChaine() const
    {
        if (FLongueur > N)
            chaine_courte::LeverTropLongue(FLongueur, N, false);
        return QString::fromUtf16(FCaracteres, FLongueur);
    }

    // Stores the text cut at N code units (never in the middle of a character), zeros after it.
    void DepuisChaine(QStringView ATexte)
    {
        const qsizetype l = chaine_courte::LongueurCoupee(ATexte, N);
        FLongueur = uint16_t(l);
        std::copy_n(ATexte.utf16(), l, FCaracteres);
        std::fill(FCaracteres + l, FCaracteres + N, char16_t(0));
    }

    int Longueur() const { return FLongueur; }

    // The text read with its own stored length, cut at the capacity: never fails.
    QString TexteStocke() const { return QString::fromUtf16(FCaracteres, std::min<int>(FLongueur, N)); }

    // Character APosition (1..N), read or written in place; writing keeps the length.
    char16_t operator[](int APosition) const
    {
        VerifierPosition(APosition);
        return FCaracteres[APosition - 1];
    }
    char16_t& operator[](int APosition)
    {
        VerifierPosition(APosition);
        return FCaracteres[APosition - 1];
    }

    // The stored block, little-endian: the 16-bit length, then the N code units.
    QByteArray Image() const
    {
        QByteArray image(TailleImage, '\0');
        auto* octets = reinterpret_cast<uint8_t*>(image.data());
        EcrireMot(octets, FLongueur);
        for (int i = 0; i < N; ++i)
            EcrireMot(octets + 2 + 2 * i, FCaracteres[i]);
        return image;
    }

    // Takes a stored block back as it is (a stored length above N is only refused when the
    // text is read); units after the text are cleared. EReadError when the size is wrong.
    void DepuisImage(QByteArrayView AImage)
    {
        if (AImage.size() != TailleImage)
            chaine_courte::LeverImageIncorrecte(AImage.size(), TailleImage);
        const auto* octets = reinterpret_cast<const uint8_t*>(AImage.data());
        FLongueur = LireMot(octets);
        const int l = std::min<int>(FLongueur, N);
        for (int i = 0; i < l; ++i)
            FCaracteres[i] = LireMot(octets + 2 + 2 * i);
        std::fill(FCaracteres + l, FCaracteres + N, char16_t(0));
    }

    // Byte-for-byte equality of the whole record.
    friend bool operator==(const TypeChaineCourte& A, const TypeChaineCourte& B)
    {
        return A.FLongueur == B.FLongueur && std::equal(A.FCaracteres, A.FCaracteres + N, B.FCaracteres);
    }
    // Exact, case-sensitive comparison of the text.
    friend bool operator==(const TypeChaineCourte& A, const QString& B) { return A.EnChaine() == B; }
    friend QString operator+(const QString& A, const TypeChaineCourte& B) { return A + B.EnChaine(); }
    friend QString operator+(const TypeChaineCourte& A, const QString& B) { return A.EnChaine() + B; }

private:
    static void VerifierPosition(int APosition)
    {
        if (APosition < 1 || APosition > N)
            chaine_courte::LeverPositionIncorrecte(APosition, N);
    }
    static void EcrireMot(uint8_t* AOctets, uint16_t AMot)
    {
        AOctets[0] = uint8_t(AMot & 0xFF);
        AOctets[1] = uint8_t(AMot >> 8);
    }
    static char16_t LireMot(const uint8_t* AOctets) { return char16_t(AOctets[0] | (AOctets[1] << 8)); }

    uint16_t FLongueur = 0;
    char16_t FCaracteres[N] = {};
};

// Ordering of short strings in lists and indexes: the texts, each read with its own length, by
// the program's locale ignoring case; -1, 0 or 1. The typed forms compare any two capacities;
// the registries receive, per capacity, the function over untyped values (GetComparateur<N>).
class TComparerChaineCourte : public TComparerDecl
{
public:
    template <int N, int M>
    static int ComparerChaineCourte(const TypeChaineCourte<N>& A, const TypeChaineCourte<M>& B)
    {
        return chaine_courte::ComparerSansCasse(A.TexteStocke(), B.TexteStocke());
    }
    template <int N>
    static int32_t ComparerChaineCourte(const void* a, const void* b)
    {
        return ComparerChaineCourte(*static_cast<const TypeChaineCourte<N>*>(a),
                                    *static_cast<const TypeChaineCourte<N>*>(b));
    }
    template <int N>
    static TComparateur_ GetComparateur()
    {
        return &ComparerChaineCourte<N>;
    }
};

class TComparerChaineCourteAnsi : public TComparerDecl
{
public:
    template <int N, int M>
    static int ComparerChaineCourteAnsi(const TypeChaineCourteAnsi<N>& A, const TypeChaineCourteAnsi<M>& B)
    {
        return chaine_courte::ComparerSansCasse(A.TexteStocke(), B.TexteStocke());
    }
    template <int N>
    static int32_t ComparerChaineCourteAnsi(const void* a, const void* b)
    {
        return ComparerChaineCourteAnsi(*static_cast<const TypeChaineCourteAnsi<N>*>(a),
                                        *static_cast<const TypeChaineCourteAnsi<N>*>(b));
    }
    template <int N>
    static TComparateur_ GetComparateur()
    {
        return &ComparerChaineCourteAnsi<N>;
    }
};

namespace chaine_courte {
// The formatter operations of the serialisers: the text as a string, written or read.
int32_t EcrireTexte(IFormatterTypesSimples* AFormatter, const QString& ATexte);
// The string read, or -1 / the read error; ATexte is only set on success.
int32_t LireTexte(IFormatterTypesSimples* AFormatter, QString& ATexte);
} // namespace chaine_courte

// A short string travels as an ordinary string (its text, not its fixed block); reading stores
// the string cut at the capacity.
class TAuxSerializerChaineCourte : public TSerializerDecl
{
protected:
    template <class TChaine>
    static int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter)
    {
        auto& valeur = *static_cast<TChaine*>(AContenu);
        switch (AMode) {
        case TypeModeSerialisation::mSerialise:
            return chaine_courte::EcrireTexte(AFormatter, valeur.TexteStocke());
        case TypeModeSerialisation::mDeserialise: {
            QString texte;
            const int32_t resultat = chaine_courte::LireTexte(AFormatter, texte);
            if (resultat >= 0)
                valeur.DepuisChaine(texte);
            return resultat;
        }
        }
        return 0;
    }
};

template <int N>
class TSerializerChaineCourte : public TAuxSerializerChaineCourte
{
public:
    static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                          IFormatterTypesSimples* AFormatter)
    {
        return Serialiser<TypeChaineCourte<N>>(AMode, AContenu, AFormatter);
    }
    static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

template <int N>
class TSerializerChaineCourteAnsi : public TAuxSerializerChaineCourte
{
public:
    static int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter)
    {
        return Serialiser<TypeChaineCourteAnsi<N>>(AMode, AContenu, AFormatter);
    }
    static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteAnsi; }
};

// Text representation: the stored text, read with its own length (cut at the capacity, so it
// never fails); reading stores the text cut at the capacity. One instance per capacity.
class TAuxStringReprChaineCourte : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* AContenu) const override { return TexteStocke(AContenu); }

protected:
    virtual QString TexteStocke(const void* AContenu) const = 0;
};

class TAuxStringReprChaineCourteAnsi : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* AContenu) const override { return TexteStocke(AContenu); }

protected:
    virtual QString TexteStocke(const void* AContenu) const = 0;
};

template <int N>
class TStringReprChaineCourte : public TAuxStringReprChaineCourte
{
public:
    bool FromStrinRepr(void* AContenu, const QString& ARepr) const override
    {
        static_cast<TypeChaineCourte<N>*>(AContenu)->DepuisChaine(ARepr);
        return true;
    }
    static const TStringReprChaineCourte& Instance()
    {
        static const TStringReprChaineCourte instance;
        return instance;
    }

protected:
    QString TexteStocke(const void* AContenu) const override
    {
        return static_cast<const TypeChaineCourte<N>*>(AContenu)->TexteStocke();
    }
};

template <int N>
class TStringReprChaineCourteAnsi : public TAuxStringReprChaineCourteAnsi
{
public:
    bool FromStrinRepr(void* AContenu, const QString& ARepr) const override
    {
        static_cast<TypeChaineCourteAnsi<N>*>(AContenu)->DepuisChaine(ARepr);
        return true;
    }
    static const TStringReprChaineCourteAnsi& Instance()
    {
        static const TStringReprChaineCourteAnsi instance;
        return instance;
    }

protected:
    QString TexteStocke(const void* AContenu) const override
    {
        return static_cast<const TypeChaineCourteAnsi<N>*>(AContenu)->TexteStocke();
    }
};

// The descriptors of the short-string types ("TypeChaineCourte5", "TypeChaineCourte5Ansi"),
// carrying their comparer, serialiser and string representation. The wide capacity 20 has no
// serialiser: no stored form was ever defined for it.
template <int N>
const TTypeInfo* TypeInfoChaineCourte()
{
    static const TTypeInfo ti = [] {
        std::vector<std::shared_ptr<const TCustomAttribute>> attributs;
        attributs.push_back(std::make_shared<const DefaultComparer>(TComparerChaineCourte::GetComparateur<N>()));
        if constexpr (N != 20)
            attributs.push_back(DefaultSerializer::De<TSerializerChaineCourte<N>>());
        attributs.push_back(std::make_shared<const DefaultStringRepr>(&TStringReprChaineCourte<N>::Instance()));
        return EnregistrementTypeValeur(QStringLiteral("TypeChaineCourte%1").arg(N), TypeChaineCourte<N>::TailleImage,
                                        std::move(attributs));
    }();
    return &ti;
}

template <int N>
const TTypeInfo* TypeInfoChaineCourteAnsi()
{
    static const TTypeInfo ti = [] {
        std::vector<std::shared_ptr<const TCustomAttribute>> attributs;
        attributs.push_back(std::make_shared<const DefaultComparer>(TComparerChaineCourteAnsi::GetComparateur<N>()));
        attributs.push_back(DefaultSerializer::De<TSerializerChaineCourteAnsi<N>>());
        attributs.push_back(std::make_shared<const DefaultStringRepr>(&TStringReprChaineCourteAnsi<N>::Instance()));
        return EnregistrementTypeValeur(QStringLiteral("TypeChaineCourte%1Ansi").arg(N),
                                        TypeChaineCourteAnsi<N>::TailleImage, std::move(attributs));
    }();
    return &ti;
}

// Declares every short-string type of the tables to the registries (module start-up).
void DeclarerChainesCourtes();

// The capacities the tables use.
using TypeChaineCourte5 = TypeChaineCourte<5>;
using TypeChaineCourte6 = TypeChaineCourte<6>;
using TypeChaineCourte8 = TypeChaineCourte<8>;
using TypeChaineCourte20 = TypeChaineCourte<20>;
using TypeChaineCourte25 = TypeChaineCourte<25>;
using TypeChaineCourte30 = TypeChaineCourte<30>;
using TypeChaineCourte32 = TypeChaineCourte<32>;
using TypeChaineCourte40 = TypeChaineCourte<40>;
using TypeChaineCourte60 = TypeChaineCourte<60>;
using TypeChaineCourte255 = TypeChaineCourte<255>;

using TypeChaineCourte3Ansi = TypeChaineCourteAnsi<3>;
using TypeChaineCourte5Ansi = TypeChaineCourteAnsi<5>;
using TypeChaineCourte6Ansi = TypeChaineCourteAnsi<6>;
using TypeChaineCourte8Ansi = TypeChaineCourteAnsi<8>;
using TypeChaineCourte10Ansi = TypeChaineCourteAnsi<10>;
using TypeChaineCourte12Ansi = TypeChaineCourteAnsi<12>;
using TypeChaineCourte13Ansi = TypeChaineCourteAnsi<13>;
using TypeChaineCourte15Ansi = TypeChaineCourteAnsi<15>;
using TypeChaineCourte16Ansi = TypeChaineCourteAnsi<16>;
using TypeChaineCourte20Ansi = TypeChaineCourteAnsi<20>;
using TypeChaineCourte21Ansi = TypeChaineCourteAnsi<21>;
using TypeChaineCourte25Ansi = TypeChaineCourteAnsi<25>;
using TypeChaineCourte30Ansi = TypeChaineCourteAnsi<30>;
using TypeChaineCourte32Ansi = TypeChaineCourteAnsi<32>;
using TypeChaineCourte40Ansi = TypeChaineCourteAnsi<40>;
using TypeChaineCourte50Ansi = TypeChaineCourteAnsi<50>;
using TypeChaineCourte60Ansi = TypeChaineCourteAnsi<60>;
using TypeChaineCourte65Ansi = TypeChaineCourteAnsi<65>;
using TypeChaineCourte73Ansi = TypeChaineCourteAnsi<73>;
using TypeChaineCourte80Ansi = TypeChaineCourteAnsi<80>;
using TypeChaineCourte100Ansi = TypeChaineCourteAnsi<100>;
using TypeChaineCourte160Ansi = TypeChaineCourteAnsi<160>;
using TypeChaineCourte255Ansi = TypeChaineCourteAnsi<255>;

// A TypeChaineCourte3Ansi carried as a 32-bit integer (its 4-byte image, little-endian: the
// length in the low byte, then the three characters).
TypeChaineCourte3Ansi ChaineCourte3AnsiDepuisEntier(uint32_t AValeur);

// The capacities above are instantiated once, in ChaineCourte.cpp, with their descriptors.
extern template class TypeChaineCourte<5>;
extern template class TypeChaineCourte<6>;
extern template class TypeChaineCourte<8>;
extern template class TypeChaineCourte<20>;
extern template class TypeChaineCourte<25>;
extern template class TypeChaineCourte<30>;
extern template class TypeChaineCourte<32>;
extern template class TypeChaineCourte<40>;
extern template class TypeChaineCourte<60>;
extern template class TypeChaineCourte<255>;
extern template class TypeChaineCourteAnsi<3>;
extern template class TypeChaineCourteAnsi<5>;
extern template class TypeChaineCourteAnsi<6>;
extern template class TypeChaineCourteAnsi<8>;
extern template class TypeChaineCourteAnsi<10>;
extern template class TypeChaineCourteAnsi<12>;
extern template class TypeChaineCourteAnsi<13>;
extern template class TypeChaineCourteAnsi<15>;
extern template class TypeChaineCourteAnsi<16>;
extern template class TypeChaineCourteAnsi<20>;
extern template class TypeChaineCourteAnsi<21>;
extern template class TypeChaineCourteAnsi<25>;
extern template class TypeChaineCourteAnsi<30>;
extern template class TypeChaineCourteAnsi<32>;
extern template class TypeChaineCourteAnsi<40>;
extern template class TypeChaineCourteAnsi<50>;
extern template class TypeChaineCourteAnsi<60>;
extern template class TypeChaineCourteAnsi<65>;
extern template class TypeChaineCourteAnsi<73>;
extern template class TypeChaineCourteAnsi<80>;
extern template class TypeChaineCourteAnsi<100>;
extern template class TypeChaineCourteAnsi<160>;
extern template class TypeChaineCourteAnsi<255>;
extern template const TTypeInfo* TypeInfoChaineCourte<5>();
extern template const TTypeInfo* TypeInfoChaineCourte<6>();
extern template const TTypeInfo* TypeInfoChaineCourte<8>();
extern template const TTypeInfo* TypeInfoChaineCourte<20>();
extern template const TTypeInfo* TypeInfoChaineCourte<25>();
extern template const TTypeInfo* TypeInfoChaineCourte<30>();
extern template const TTypeInfo* TypeInfoChaineCourte<32>();
extern template const TTypeInfo* TypeInfoChaineCourte<40>();
extern template const TTypeInfo* TypeInfoChaineCourte<60>();
extern template const TTypeInfo* TypeInfoChaineCourte<255>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<3>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<5>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<6>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<8>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<10>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<12>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<13>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<15>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<16>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<20>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<21>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<25>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<30>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<32>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<40>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<50>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<60>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<65>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<73>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<80>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<100>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<160>();
extern template const TTypeInfo* TypeInfoChaineCourteAnsi<255>();

} // namespace orv
