/*
 * Moves a cursor over a table's articles and keeps its window, a private copy of the current
 * article, in step with the table's own changes. Each move works out an article number, directly
 * or from a rank in an index, and hands it to Positionner, which loads or empties the window and
 * leaves 0, 1 or 2 in the table's result; the public moves then copy that into the cursor's own.
 * The table's overrides run the base operation first, then adjust the cursor.
 */
#include "data/xi/XiCourant.h"

#include "data/xi/IndexXi.h"
#include "runtime/application/OptionsLibrairies.h"
#include "values/types/ValeurTypee.h"

#include <cstring>

namespace orv {

// ---------------------------------------------------------------------------------------------
// TGestionCourant_

TGestionCourant_::TGestionCourant_(TXiCourant* ATable) : FXi(ATable)
{
}

bool TGestionCourant_::Positionner(uint32_t ANumero)
{
    const TypeGestionContenuArticle& g = FXi->GestionContenu();
    FNumeroArticleCourant = ANumero;
    if (TArticleXi_* a = FXi->GetArticle_Untyped(ANumero)) {
        int32_t resultat = 1;
        // Must run before the copy below, while the window still holds the old key. A window
        // holding "bb" that lands on "c" gives 2; without a current index nothing is compared and
        // the result stays 1.
        if (FIndexCourant && FIndexCourant->Comparer(FPointeurFenetre, FXi->Contenu(a), 0) != 0)
            resultat = 2;
        FXi->DefinirResultat(resultat);
        g.FProcCopie(FXi->Contenu(a), FPointeurFenetre);
        return true;
    }
    FNumeroArticleCourant = 0;
    FXi->DefinirResultat(0);
    g.FProcFinalise(FPointeurFenetre, true);
    return false;
}

bool TGestionCourant_::Acceder(uint32_t ANumero)
{
    FIndexCourant = nullptr;
    const bool positionne = Positionner(ANumero);
    FResultat = FXi->Resultat();
    return positionne;
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, uint32_t ARang)
{
    FIndexCourant = AIndex;
    const bool positionne = Positionner(AIndex ? AIndex->NumeroDuRang(ARang) : 0);
    FResultat = FXi->Resultat();
    return positionne;
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex)
{
    return AccederParRang(AIndex, AIndex ? AIndex->NombreArticles() : 0);
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex)
{
    // An article the index does not hold has rank 0, so advancing from it lands on rank 1, the
    // first.
    const uint32_t rang = AIndex ? AIndex->RangDuNumero(FNumeroArticleCourant) : 0;
    return AccederParRang(AIndex, rang + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex)
{
    if (!AIndex)
        return AccederParRang(nullptr, 0);
    const uint32_t rang = AIndex->RangDuNumero(FNumeroArticleCourant);
    // Rank 0 wraps to the last article, while rank 1 gives 0 and so leaves the cursor on nothing.
    return AccederParRang(AIndex, rang == 0 ? AIndex->NombreArticles() : rang - 1);
}

uint32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex)
{
    bool trouve = false;
    // The window is the search mask, so the rank is found before the move overwrites it.
    const uint32_t rang = AIndex->ChercherRang(FPointeurFenetre, 0, trouve);
    AccederParRang(AIndex, rang);
    return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder()
{
    // The table's override already updates the cursor's result and clears its index. A refusal
    // keeps the current position.
    const uint32_t numero = FXi->CreerArticle_Untyped(FPointeurFenetre);
    if (numero != 0)
        FNumeroArticleCourant = numero;
    return numero;
}

bool TGestionCourant_::AnnulerModifications()
{
    FIndexCourant = nullptr;
    const bool positionne = Positionner(FNumeroArticleCourant);
    FResultat = FXi->Resultat();
    return positionne;
}

bool TGestionCourant_::NonModifie() const
{
    if (!OptionsLibrairies().xi.verifximodifie || FNumeroArticleCourant == 0)
        return true;
    const TArticleXi_* a = FXi->GetArticle_Untyped(FNumeroArticleCourant);
    if (!a)
        return false;
    // A record with managed fields is copied into the window field by field, which leaves the
    // padding between its fields as it was: its fields are compared, not its bytes. A plain
    // record is copied whole, padding included.
    const TypeGestionContenuArticle& g = FXi->GestionContenu();
    if (g.FIsManaged && g.FTypeInfo)
        return ValeursTypeesEgales(FPointeurFenetre, FXi->Contenu(a), g.FTypeInfo);
    return std::memcmp(FPointeurFenetre, FXi->Contenu(a), size_t(FXi->TailleArticle())) == 0;
}

void TGestionCourant_::Sauver()
{
    // Requested capacities run 10, 16, 25: each is the size plus half of it plus one.
    if (FPileSauvegarde.capacity() == 0)
        FPileSauvegarde.reserve(10);
    else if (FPileSauvegarde.size() == FPileSauvegarde.capacity())
        FPileSauvegarde.reserve(FPileSauvegarde.size() + FPileSauvegarde.size() / 2 + 1);
    // Only the number is kept: window edits and the current index are not restored.
    FPileSauvegarde.push_back(FNumeroArticleCourant);
}

bool TGestionCourant_::Restaurer()
{
    if (FPileSauvegarde.empty())
        return false;
    const uint32_t numero = FPileSauvegarde.back();
    // The entry is consumed even if its article no longer exists; an empty stack, by contrast,
    // leaves the position untouched.
    FPileSauvegarde.pop_back();
    FIndexCourant = nullptr;
    const bool positionne = Positionner(numero);
    FResultat = FXi->Resultat();
    return positionne;
}

void TGestionCourant_::Repositionner()
{
    // Positionner overwrites the table's result, so it is saved here and put back afterwards.
    const int32_t resultat = FXi->Resultat();
    FIndexCourant = nullptr;
    Positionner(FNumeroArticleCourant);
    FXi->DefinirResultat(resultat);
}

void TGestionCourant_::PositionnerSurRien()
{
    FIndexCourant = nullptr;
    FNumeroArticleCourant = 0;
    FXi->GestionContenu().FProcFinalise(FPointeurFenetre, true);
}

// ---------------------------------------------------------------------------------------------
// TXiCourant

TXiCourant::TXiCourant(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex)
    : TXi(AGestion, AFabriqueIndex)
{
}

TXiCourant::~TXiCourant()
{
    FGestionCourant.reset();
}

void TXiCourant::InstallerGestionCourant()
{
    // The virtual call reaches a derived class's version only once construction has got to that
    // class, hence not from this class's constructor.
    FGestionCourant = CreerGestionCourant();
}

uint32_t TXiCourant::CreerArticle_Untyped(const void* AContenu)
{
    const uint32_t numero = TXi::CreerArticle_Untyped(AContenu);
    if (FGestionCourant) {
        FGestionCourant->EffacerIndexCourant();
        FGestionCourant->DefinirResultat(Resultat());
    }
    return numero;
}

bool TXiCourant::ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu)
{
    const bool fait = TXi::ModifierArticle_Untyped(ANumero, AContenu);
    if (FGestionCourant) {
        // When the window itself is the source it already holds the new content, so no copy is
        // needed.
        if (fait && ANumero == FGestionCourant->Numero() && AContenu != FGestionCourant->Fenetre())
            GestionContenu().FProcCopie(AContenu, FGestionCourant->Fenetre());
        FGestionCourant->EffacerIndexCourant();
        FGestionCourant->DefinirResultat(Resultat());
    }
    return fait;
}

bool TXiCourant::DetruireArticle(uint32_t ANumero)
{
    const bool fait = TXi::DetruireArticle(ANumero);
    if (FGestionCourant) {
        if (fait && ANumero == FGestionCourant->Numero())
            FGestionCourant->PositionnerSurRien();
        // Set last, for refusals too: PositionnerSurRien leaves the result alone.
        FGestionCourant->DefinirResultat(Resultat());
    }
    return fait;
}

void TXiCourant::Rollback()
{
    TXi::Rollback();
    if (FGestionCourant)
        FGestionCourant->Repositionner();
}

void TXiCourant::Vider()
{
    TXi::Vider();
    if (FGestionCourant)
        FGestionCourant->PositionnerSurRien();
}

// The meta-classes of the classes of XiCourant.h, made here once.
ORV_META_CLASSE_DEFINIE(TXiCourant, TXi)

} // namespace orv
