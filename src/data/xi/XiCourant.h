#pragma once
// Current-article cursors. A cursor (TGestionCourant_) is positioned on one article of its table
// or on none; its window is a record of the table's type holding a copy of the current
// article's content as of the last move or local edit (edits of the window reach the table only
// through CreerEtAcceder or an explicit modification). Positions can be saved on a stack and
// restored around nested work.
//
//   t._Courant->AccederAuPremier(index);
//   while (t._Courant->Resultat() != 0) { use(t._Courant->Contenu); t._Courant->Avancer(index); }
//
// Every move and every creation, modification or deletion through a table that has a cursor
// leaves its outcome in that cursor's result: 0 not positioned, 1 positioned (on a key equal to
// what the window held before the move, or without current index), 2 positioned on a different
// key; after a change of the table, the table's own result (negative for a refusal).
//
// TXiCourant is the table that owns such a cursor and keeps it consistent with its own changes.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/xi/Xi.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TIndexComparaison_;
class TIndexXi;
class TXiCourant;

class TGestionCourant_ : public TObject
{
public:
    explicit TGestionCourant_(TXiCourant* ATable);
    ~TGestionCourant_() override = default;
    TGestionCourant_(const TGestionCourant_&) = delete;
    TGestionCourant_& operator=(const TGestionCourant_&) = delete;

    bool Acceder(uint32_t ANumero);
    bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
    bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
    // The last rank of the index itself (not the table's article count: an index may hold
    // fewer articles than its table).
    bool AccederAuDernier(TIndexXi* AIndex);
    bool Avancer(TIndexXi* AIndex);
    bool Reculer(TIndexXi* AIndex);
    // Positions on the lower bound of the window used as a mask over all key fields; answers
    // the rank. Result: 1 equal key found, 2 next key, 0 beyond the end.
    uint32_t Chercher(TIndexComparaison_* AIndex);
    // Creates an article from the window (unchecked creation) and positions on it; the new
    // number, 0 when refused.
    uint32_t CreerEtAcceder();
    // Reloads the window from the current article.
    bool AnnulerModifications();
    // True unless the library option xi.verifximodifie is on and the window differs (byte for
    // byte) from the current article, or the current article no longer exists.
    bool NonModifie() const;
    void Sauver();
    bool Restaurer();

    uint32_t Numero() const { return FNumeroArticleCourant; }
    TIndexXi* IndexCourant() const { return FIndexCourant; }
    void* Fenetre() const { return FPointeurFenetre; }
    int32_t NombreSauvegardes() const { return static_cast<int32_t>(FPileSauvegarde.size()); }
    // The outcome of the last move of this cursor or change of its table (see above).
    int32_t Resultat() const { return FResultat; }
    // Puts back an outcome saved earlier (a guard that moved the cursor back for its caller).
    void DefinirResultat(int32_t AResultat) { FResultat = AResultat; }

    // Used by the table: forget the current index; position again on the current number
    // (after a rollback); position on nothing (after an emptying); the current article was
    // deleted.
    void EffacerIndexCourant() { FIndexCourant = nullptr; }
    void Repositionner();
    void PositionnerSurRien();

protected:
    void DefinirFenetre(void* AFenetre) { FPointeurFenetre = AFenetre; }

private:
    // Positions on a number; the table's Resultat gets 0, 1 or 2.
    bool Positionner(uint32_t ANumero);

    std::vector<uint32_t> FPileSauvegarde;
    TXiCourant* FXi;
    TIndexXi* FIndexCourant = nullptr;
    uint32_t FNumeroArticleCourant = 0;
    void* FPointeurFenetre = nullptr;
    int32_t FResultat = 0;
};

class TXiCourant : public TXi
{
public:
    ORV_META_CLASSE_DECLAREE(TXiCourant, TXi)
    TXiCourant(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex);
    ~TXiCourant() override;

    uint32_t CreerArticle_Untyped(const void* AContenu) override;
    bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) override;
    bool DetruireArticle(uint32_t ANumero) override;
    void Rollback() override;
    void Vider() override;

    // The cursor to install (none here: typed tables with a cursor make one).
    virtual Possede<TGestionCourant_> CreerGestionCourant() { return nullptr; }
    TGestionCourant_* GestionCourant() const { return FGestionCourant.get(); }

protected:
    // Installs the cursor CreerGestionCourant gives; called by the constructor of the typed
    // class that overrides it, once it is built.
    void InstallerGestionCourant();

private:
    Possede<TGestionCourant_> FGestionCourant;
};

} // namespace orv
