#pragma once
// Column helpers: classes used only through their class operations, never instantiated, that
// give the catalogue (InfosColonne.h) the default entries, attributes and titles of their
// lists. A helper derives from TColonneHelper and hides the operations it changes; the catalogue
// holds helpers as class references (TClasseColonneHelper), made once per class by
// ClasseHelper<H>(), and calls each operation on every registered class.
//
// The generic TColonneHelperDe<TColonnes> adds the search of a column by its stored name over
// the enumeration of its list's columns; TColonnes gives the enumeration (Type), its count
// (Nombre), its stored names (Noms, the first being the list's dummy column, never shown) and
// its widths (Tailles).

#include "platform/rtl/Exception.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>

namespace orv {

class TBaseXiOV;
enum class TypeAcces : uint8_t;

// A class operation that a helper leaves abstract was called: a programming error.
ORV_DECLARER_EXCEPTION(EAbstractError, Exception)

class TColonneHelper
{
public:
    TColonneHelper() = delete;
    static constexpr const char* NomClasse = "TColonneHelper";

    // Fills the entry's titles from its name; false when the name is not one of the helper's.
    static bool InitialiserLibellesColonnes(TypeInfosColonne&) { return false; }
    // Takes ColSupprimable off the columns the user may not remove.
    static void InitialiserColonnesSupprimables(TXiInfosColonne&) {}
    // Marks the columns shown by default, for some lists with their default ranks.
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne&) {}
    // Creates the default entries of the helper's lists (every rank 0 with ARangAZero).
    static void CreerPointeursInfosColonneParDefaut(TypeAcces, TXiInfosColonne&, bool) {}
    // Adjusts ColAutorise (and sometimes ColVisible).
    static void InitialiserAutorisationsColonnes(TypeAcces, bool, TXiInfosColonne&) {}
    static bool InfosColonneEstColonneBidon(const TypeInfosColonne&) { return false; }
};

// A helper class as the catalogue holds it: its name and its class operations.
struct TClasseColonneHelper
{
    const char* Nom;
    bool (*InitialiserLibellesColonnes)(TypeInfosColonne&);
    void (*InitialiserColonnesSupprimables)(TXiInfosColonne&);
    void (*InitialiserColonnesNonVisiblesParDefaut)(TXiInfosColonne&);
    void (*CreerPointeursInfosColonneParDefaut)(TypeAcces, TXiInfosColonne&, bool);
    void (*InitialiserAutorisationsColonnes)(TypeAcces, bool, TXiInfosColonne&);
    bool (*InfosColonneEstColonneBidon)(const TypeInfosColonne&);
};

// The class reference of H, one per class.
template <class H>
const TClasseColonneHelper& ClasseHelper()
{
    static const TClasseColonneHelper classe{H::NomClasse,
                                             &H::InitialiserLibellesColonnes,
                                             &H::InitialiserColonnesSupprimables,
                                             &H::InitialiserColonnesNonVisiblesParDefaut,
                                             &H::CreerPointeursInfosColonneParDefaut,
                                             &H::InitialiserAutorisationsColonnes,
                                             &H::InfosColonneEstColonneBidon};
    return classe;
}

template <class TColonnes>
class TColonneHelperDe : public TColonneHelper
{
public:
    using TypeColonne = typename TColonnes::Type;
    static constexpr int32_t NombreColonnes = TColonnes::Nombre;

    // The stored name of a column.
    static QString NomColonne(TypeColonne AColonne) { return QLatin1StringView(TColonnes::Noms[size_t(AColonne)]); }
    // The column of that stored name, none when the name is not one of them.
    static bool TrouverColonne(const QString& ANom, TypeColonne& AColonne)
    {
        for (int32_t i = 0; i < NombreColonnes; ++i)
            if (ANom == QLatin1StringView(TColonnes::Noms[size_t(i)])) {
                AColonne = TypeColonne(i);
                return true;
            }
        return false;
    }
    // The column of that stored name, the dummy (first) when none bears it. Abstract here: the
    // helpers that search their columns provide it.
    static TypeColonne ChercherTypeColonne(const QString&)
    {
        throw EAbstractError(QStringLiteral("Abstract Error"));
    }

protected:
    // The default entry of a column: not visible, allowed, editable (unless the user may only
    // consult and the column is not editable then) and removable.
    static TypeInfosColonne EntreeParDefaut(TypeEnumereListe AListe, TypeGenreInfosColonne AGenre, int32_t AColonne,
                                            TypeAcces AAcces, bool ARangAZero);
    // The search over the names that the helpers providing ChercherTypeColonne share.
    static TypeColonne ChercherParNom(const QString& ANom)
    {
        TypeColonne c = TypeColonne(0);
        return TrouverColonne(ANom, c) ? c : TypeColonne(0);
    }
};

// Widths in the order of TypeGenreResolution; the same width on every screen and a printed one.
constexpr TypeTableauTaille TaillesColonne(uint32_t A0, uint32_t A1, uint32_t A2, uint32_t A3, uint32_t A4,
                                           uint32_t A5, uint32_t A6, uint32_t AImp)
{
    return {A0, A1, A2, A3, A4, A5, A6, AImp};
}
constexpr TypeTableauTaille TaillesEcranColonne(uint32_t AEcran, uint32_t AImp)
{
    return {AEcran, AEcran, AEcran, AEcran, AEcran, AEcran, AEcran, AImp};
}

// The names of the columns of other lists that stay editable for a user who may only consult.
const std::array<const char*, 57>& ColonnesEditablesEnConsultation();
// Exact comparison.
bool EstColonneEditableEnConsultation(const QString& ANom);
// The base is an apprenticeship centre's.
bool BaseEstCfa(const TBaseXiOV& ABase);
// The titles of a column: translation keys (Cles) or fixed texts (UTF-8); no long title means
// the short one.
struct TypeTitresColonne
{
    const char* Court = nullptr;
    const char* Long = nullptr;
    bool Cles = true;
};
// Fills the entry's short and long titles.
void AppliquerTitres(const TypeTitresColonne& ATitres, TypeInfosColonne& AInfos);
// The entry's attributes for an access level (what EntreeParDefaut applies).
TypeAttributsColonne AttributsParDefaut(const QString& ANom, TypeAcces AAcces);

template <class TColonnes>
TypeInfosColonne TColonneHelperDe<TColonnes>::EntreeParDefaut(TypeEnumereListe AListe, TypeGenreInfosColonne AGenre,
                                                              int32_t AColonne, TypeAcces AAcces, bool ARangAZero)
{
    TypeInfosColonne e;
    e.Genre = AGenre;
    e.Liste = AListe;
    e.NomColonne = QLatin1StringView(TColonnes::Noms[size_t(AColonne)]);
    e.Attributs = AttributsParDefaut(e.NomColonne, AAcces);
    e.Rang = ARangAZero ? 0 : uint32_t(AColonne);
    e.Taille = TColonnes::Tailles[size_t(AColonne)];
    return e;
}

} // namespace orv
