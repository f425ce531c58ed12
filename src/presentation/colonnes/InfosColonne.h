#pragma once
// The catalogue of list columns: for each list kind and column name, whether the column is
// allowed, visible, editable and removable, its short and long titles, its rank in the list and
// its widths per screen resolution. An in-memory table with a cursor, searched by (list, name)
// (unique), by (list, rank) and by (list, family); search level 1 compares the list alone, level
// 2 the whole key.
//
// The default entries and titles come from helper classes (ColonneHelper.h) registered in the
// catalogue, each once, in registration order:
//
//   TXiInfosColonne catalogue;
//   catalogue.RegisterHelper(ClasseHelper<TColonneCoursHelper>());
//   catalogue.CreerColonnesParDefaut(AccesUtilisateurCourant(), false, BaseEstCfa(base));
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

struct TClasseColonneHelper;
enum class TypeAcces : uint8_t;

enum class TypeGenreInfosColonne : uint8_t { Affichage, Impression };

// The screen resolutions a width is kept for; TailleImp is the printed width.
enum class TypeGenreResolution : uint8_t
{
    TailleMini,
    Taille640X480,
    Taille800X600,
    Taille1024X768,
    Taille1152X864,
    Taille1280X1024,
    Taille1600X1200,
    TailleImp,
};
inline constexpr int32_t NombreGenresResolution = 8;
using TypeTableauTaille = std::array<uint32_t, NombreGenresResolution>;

enum class TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };

// A set of column attributes.
struct TypeAttributsColonne
{
    uint8_t FBits = 0;

    constexpr TypeAttributsColonne() = default;
    constexpr TypeAttributsColonne(std::initializer_list<TypeAttributColonne> AAttributs)
    {
        for (TypeAttributColonne a : AAttributs)
            FBits |= Bit(a);
    }
    constexpr bool Contient(TypeAttributColonne A) const { return (FBits & Bit(A)) != 0; }
    constexpr void Inclure(TypeAttributColonne A) { FBits |= Bit(A); }
    constexpr void Exclure(TypeAttributColonne A) { FBits &= uint8_t(~Bit(A)); }
    constexpr void Ajouter(TypeAttributsColonne A) { FBits |= A.FBits; }
    constexpr void Enlever(TypeAttributsColonne A) { FBits &= uint8_t(~A.FBits); }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr bool operator==(const TypeAttributsColonne&) const = default;

private:
    static constexpr uint8_t Bit(TypeAttributColonne A) { return uint8_t(1u << uint8_t(A)); }
};

struct TypeInfosColonne
{
    TypeGenreInfosColonne Genre = TypeGenreInfosColonne::Affichage;
    TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageCours;
    // The key stored in the user's column settings.
    QString NomColonne;
    TypeAttributsColonne Attributs;
    QString LibelleCourt;
    QString LibelleLong;
    uint32_t Rang = 0;
    // The family of a family column; 0 otherwise.
    uint32_t NumeroFamille = 0;
    TypeTableauTaille Taille{};
};

class TXiInfosColonne : public TXiC<TypeInfosColonne>
{
public:
    TXiInfosColonne();

    // Appends the helper class unless it is already registered.
    void RegisterHelper(const TClasseColonneHelper& AHelper);
    const std::vector<const TClasseColonneHelper*>& Helpers() const { return FListeHelpers; }

    // The entry of that list and name: its number (0 when none), its content copied.
    uint32_t ChercherColonne(TypeEnumereListe AListe, const QString& ANomColonne, TypeInfosColonne& AInfos);
    // Adds (AAjouter) or removes the attributes of the entry; a missing entry is left alone.
    void ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                  TypeAttributsColonne AAttributs, bool AAjouter);
    // Gives the entry the rank; the entry of the same list that held that rank takes the
    // entry's former rank. A missing entry changes nothing.
    void ModifierRangColonne(TypeEnumereListe AListe, const QString& ANomColonne, uint32_t ARang);
    void ModifierAttributsEtRangColonne(TypeEnumereListe AListe, const QString& ANomColonne, uint32_t ARang,
                                        TypeAttributsColonne AAttributs, bool AAjouter);

    // Every registered helper, in registration order, creates its default entries; then each
    // marks the columns shown by default, adjusts the authorisations and the removable columns;
    // then every entry gets its titles (InitialiserLibelles).
    void CreerColonnesParDefaut(TypeAcces AAcces, bool ARangAZero, bool ABaseCfa);
    // The helpers in registration order fill the entry's titles until one answers; false when
    // none knows the name.
    bool InitialiserLibelles(TypeInfosColonne& AInfos) const;

    // Search levels: 1 the list alone, 2 the whole key.
    TIndexComparaison<TypeInfosColonne>* const FIndexParListeEtNom;
    TIndexComparaison<TypeInfosColonne>* const FIndexParListeEtRang;
    TIndexComparaison<TypeInfosColonne>* const FIndexParListeEtFamille;

private:
    std::vector<const TClasseColonneHelper*> FListeHelpers;
};

} // namespace orv
