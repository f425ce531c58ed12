/*
 * Holds the column entries of all the lists and builds their defaults with the registered helpers.
 * An entry is identified by its list and column name; further indexes order the entries of a list
 * by rank and by family. Changes go through a copy: the entry is looked up, altered and written
 * back under its number, and 0 means not found. CreerColonnesParDefaut uses the helpers registered
 * so far, so registration comes first.
 */
#include "presentation/colonnes/InfosColonne.h"

#include "platform/rtl/Locale.h"
#include "presentation/colonnes/ColonneHelper.h"

#include <algorithm>

namespace orv {

namespace {

using T = TypeInfosColonne;

// Compares without subtracting, as unsigned values would wrap: 2 against 5 gives -1, not a huge
// positive number.
template <class V>
int32_t Comparer(V A, V B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// Level 1: the list alone; any other level: the whole key.
int32_t ParListeEtNom(const T& A, const T& B, int32_t ANiveau)
{
    if (const int32_t r = Comparer(uint8_t(A.Liste), uint8_t(B.Liste)); r != 0 || ANiveau == 1)
        return r;
    return AnsiCompareText(A.NomColonne, B.NomColonne);
}

// The list weighs first: rank 9 of list 18 comes before rank 1 of list 19. Two columns of a list
// with the same rank compare equal.
int32_t ParListeEtRang(const T& A, const T& B, int32_t ANiveau)
{
    if (const int32_t r = Comparer(uint8_t(A.Liste), uint8_t(B.Liste)); r != 0 || ANiveau == 1)
        return r;
    return Comparer(A.Rang, B.Rang);
}

int32_t ParListeEtFamille(const T& A, const T& B, int32_t ANiveau)
{
    if (const int32_t r = Comparer(uint8_t(A.Liste), uint8_t(B.Liste)); r != 0 || ANiveau == 1)
        return r;
    return Comparer(A.NumeroFamille, B.NumeroFamille);
}

} // namespace

TXiInfosColonne::TXiInfosColonne()
    : FIndexParListeEtNom(CreerIndex(true, &ParListeEtNom)),
      FIndexParListeEtRang(CreerIndex(false, &ParListeEtRang)),
      FIndexParListeEtFamille(CreerIndex(false, &ParListeEtFamille))
{
}

void TXiInfosColonne::RegisterHelper(const TClasseColonneHelper& AHelper)
{
    // Helpers are told apart by address and only the pointer is kept, so a helper must outlive
    // this table. A second registration has no effect.
    if (std::find(FListeHelpers.begin(), FListeHelpers.end(), &AHelper) == FListeHelpers.end())
        FListeHelpers.push_back(&AHelper);
}

uint32_t TXiInfosColonne::ChercherColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                          TypeInfosColonne& AInfos)
{
    TypeInfosColonne masque;
    masque.Liste = AListe;
    masque.NomColonne = ANomColonne;
    // Level 2 compares list and name, the name without regard to case. When nothing is found,
    // AInfos is left untouched.
    const uint32_t n = FIndexParListeEtNom->TrouverNumero(masque, 2);
    if (n != 0)
        TryGet(n, AInfos);
    return n;
}

void TXiInfosColonne::ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                               TypeAttributsColonne AAttributs, bool AAjouter)
{
    TypeInfosColonne infos;
    const uint32_t n = ChercherColonne(AListe, ANomColonne, infos);
    if (n == 0)
        return;
    if (AAjouter)
        infos.Attributs.Ajouter(AAttributs);
    else
        infos.Attributs.Enlever(AAttributs);
    ModifierArticle(n, infos);
}

void TXiInfosColonne::ModifierRangColonne(TypeEnumereListe AListe, const QString& ANomColonne, uint32_t ARang)
{
    TypeInfosColonne a;
    const uint32_t na = ChercherColonne(AListe, ANomColonne, a);
    if (na == 0)
        return;
    TypeInfosColonne b;
    b.Liste = AListe;
    b.Rang = ARang;
    // The column already at the wanted rank takes the old rank of the moved one: moving rank 3 to
    // 7 sends the holder of 7 to 3. This has to precede the change of a.Rang, and both entries
    // bear the same rank for a moment.
    if (const uint32_t nb = FIndexParListeEtRang->TrouverArticle(b, 2); nb != 0 && nb != na) {
        b.Rang = a.Rang;
        ModifierArticle(nb, b);
    }
    a.Rang = ARang;
    ModifierArticle(na, a);
}

void TXiInfosColonne::ModifierAttributsEtRangColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                                     uint32_t ARang, TypeAttributsColonne AAttributs, bool AAjouter)
{
    // Each call reads the entry afresh, so the rank change does not overwrite the attributes just
    // written.
    ModifierAttributsColonne(AListe, ANomColonne, AAttributs, AAjouter);
    ModifierRangColonne(AListe, ANomColonne, ARang);
}

void TXiInfosColonne::CreerColonnesParDefaut(TypeAcces AAcces, bool ARangAZero, bool ABaseCfa)
{
    // All the entries are created before any is adjusted, because adjusting a missing entry is
    // silently skipped.
    for (const TClasseColonneHelper* h : FListeHelpers)
        h->CreerPointeursInfosColonneParDefaut(AAcces, *this, ARangAZero);
    for (const TClasseColonneHelper* h : FListeHelpers) {
        // Authorisations follow visibility so that they can hide columns it has just shown.
        h->InitialiserColonnesNonVisiblesParDefaut(*this);
        h->InitialiserAutorisationsColonnes(AAcces, ABaseCfa, *this);
        h->InitialiserColonnesSupprimables(*this);
    }
    for (uint32_t n : NumerosArticles()) {
        TypeInfosColonne infos;
        if (TryGet(n, infos) && InitialiserLibelles(infos))
            ModifierArticle(n, infos);
    }
}

bool TXiInfosColonne::InitialiserLibelles(TypeInfosColonne& AInfos) const
{
    // The first helper to accept the name wins, so registration order decides when two lists share
    // a column name.
    for (const TClasseColonneHelper* h : FListeHelpers)
        if (h->InitialiserLibellesColonnes(AInfos))
            return true;
    return false;
}

} // namespace orv
