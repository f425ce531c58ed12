/*
 * Stores the numbered articles of a table and undoes changes to them by nested levels. A begin is
 * only counted; the first change after it opens a level, which sets the old header aside and takes
 * snapshots of the hooks, the hole set and the article list. Creating, modifying or deleting asks
 * the hooks first, opens the level, makes the change and records what undoing it needs, then tells
 * the hooks. Commit hands those records to the enclosing level or, at the outermost one, disposes
 * of them. Holes are the free numbers below the highest one, and creation reuses the lowest first.
 */
#include "data/xi/Xi.h"

#include "data/xi/ExceptionsXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/InfosTransaction.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Random.h"

namespace orv {

TEnteteXi::TEnteteXi() = default;
TEnteteXi::~TEnteteXi() = default;

// ---------------------------------------------------------------------------------------------
// Transaction level

TInfosTransaction::TInfosTransaction(Possede<TEnteteXi> AAncienXi, TXi& ATable)
    : FAncienXi(std::move(AAncienXi)), FTable(ATable), FParent(FAncienXi->FInfosTransaction.get()),
      FIdentite(FParent ? FParent->FIdentite + 2 : 2)
{
}

// Tags tell which level last touched an article, and how: FIdentite + 1 for created, FIdentite + 2
// for modified. Identities grow by 2 with the depth, so the first level uses 3 and 4, the second 5
// and 6, and no two open levels share a tag.
void TInfosTransaction::DeclarerCreationLocale(TArticleXi_* AArticle)
{
    AArticle->FTag = FIdentite + 1;
    FArticlesCreesEnLocal.insert(AArticle);
}

void TInfosTransaction::SetBackupModif(TArticleXi_* AArticle, TBackupXi* ABackup)
{
    AArticle->FTag = FIdentite + 2;
    FBackupsARestaurerSurRollback.push_back(ABackup);
}

// An article created in this level has no earlier state to return to, so it is destroyed at once.
// Any other only joins the list, since a rollback needs the object itself.
void TInfosTransaction::DeclarerSuppression(TArticleXi_* AArticle)
{
    if (CreationEnTransaction(AArticle)) {
        FArticlesCreesEnLocal.remove(AArticle);
        FTable.DetruireObjetArticle(AArticle);
    } else {
        FArticlesADetruireSurCommit.push_back(AArticle);
    }
}

// Ends the level by keeping its changes: what the parent needs for its own rollback passes to it,
// the rest is destroyed. The backups go first, because they give each article back the tag it had
// before this level, and the deletion loop reads that tag to know whether the parent created the
// article.
void TInfosTransaction::AppliquerModifs()
{
    TInfosTransaction* p = FParent;
    for (TBackupXi* b : FBackupsARestaurerSurRollback) {
        TArticleXi_* a = b->FArticle;
        a->FTag = FTable.ArticleDuBackup(b)->FTag;
        // A parent that created or backed up the article can already undo it alone. With a parent
        // of identity 2, a restored tag of 3 or 4 drops this backup, while 0 passes it up and the
        // article becomes 4.
        if (!p || a->FTag == p->FIdentite + 1 || a->FTag == p->FIdentite + 2) {
            FTable.DetruireBackup(b);
        } else {
            // The parent had not backed it up: this backup holds its state before the parent.
            p->FBackupsARestaurerSurRollback.push_back(b);
            a->FTag = p->FIdentite + 2;
        }
    }
    FBackupsARestaurerSurRollback.clear();
    for (TArticleXi_* a : FArticlesADetruireSurCommit) {
        if (!p) {
            FTable.DetruireObjetArticle(a);
        } else if (a->FTag == p->FIdentite + 1) {
            // Undoing the parent would only destroy this article, so it goes now; it must leave
            // the parent's set or it would be destroyed twice.
            p->FArticlesCreesEnLocal.remove(a);
            FTable.DetruireObjetArticle(a);
        } else {
            p->FArticlesADetruireSurCommit.push_back(a);
        }
    }
    FArticlesADetruireSurCommit.clear();
    for (TArticleXi_* a : std::as_const(FArticlesCreesEnLocal)) {
        if (a->FTag != FIdentite + 1)
            continue;
        // The parent retags the article as its own creation. At the outermost commit, -2 matches
        // no level's tags, which start at 3, so a later transaction that changes the article takes
        // a backup.
        if (p)
            p->DeclarerCreationLocale(a);
        else
            a->FTag = -2;
    }
    FArticlesCreesEnLocal.clear();
}

// Restores contents and tags only; TXi::Rollback brings back slots, holes and count. An article
// modified and then deleted in the level is still alive, so its old content can be copied into it
// before it is relinked.
void TInfosTransaction::UndoModifs()
{
    const TypeGestionContenuArticle& g = FTable.GestionContenu();
    for (auto it = FBackupsARestaurerSurRollback.rbegin(); it != FBackupsARestaurerSurRollback.rend(); ++it) {
        TBackupXi* b = *it;
        TArticleXi_* sauve = FTable.ArticleDuBackup(b);
        g.FProcCopie(FTable.Contenu(sauve), FTable.Contenu(b->FArticle));
        b->FArticle->FTag = sauve->FTag;
        FTable.DetruireBackup(b);
    }
    FBackupsARestaurerSurRollback.clear();
    for (TArticleXi_* a : std::as_const(FArticlesCreesEnLocal))
        if (a->FTag == FIdentite + 1)
            FTable.DetruireObjetArticle(a);
    FArticlesCreesEnLocal.clear();
    // The articles deleted in the level stay alive: the article list's rollback relinks them.
    FArticlesADetruireSurCommit.clear();
}

// ---------------------------------------------------------------------------------------------
// Table

TXi::TXi(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex)
    : FGestionContenu(AGestion)
{
    FAllocateurBackups = FairePossede<TAllocateurBackups>(FGestionContenu, 5);
    FAllocateurArticles = FairePossede<TAllocateurArticlesXi>(FGestionContenu, 10);
    FAllocateurBufferTmp = FairePossede<TAllocateurBufferTmp>(FGestionContenu, 1);
    if (AFabriqueIndex)
        FIndexCreation_ = AFabriqueIndex(this);
}

TXi::~TXi()
{
    // Undoes the levels from the innermost out. Each rollback makes the begins merged into that
    // level pending again; without the reset to 0, the next call would only count one down.
    while (FInfosTransaction) {
        NBDemandesTransaction = 0;
        TXi::Rollback();
    }
    FIndexCreation_.reset();
    while (!FHooks.empty())
        FHooks.pop_back();
    // The article list, the hole set and the allocators (with the remaining articles) go with
    // the members.
}

void TXi::Assign(TEnteteXi& AEntete)
{
    FInfosTransaction = std::move(AEntete.FInfosTransaction);
    NBDemandesTransaction = AEntete.NBDemandesTransaction;
    FNombreArticles = AEntete.FNombreArticles;
}

void TXi::SauverEntete(TEnteteXi& AEntete)
{
    AEntete.FInfosTransaction = std::move(FInfosTransaction);
    AEntete.NBDemandesTransaction = NBDemandesTransaction;
    AEntete.FNombreArticles = FNombreArticles;
}

TXi* TXi::InitTransaction()
{
    ++NBDemandesTransaction;
    return this;
}

// Turns the pending begins into one level, just before a change. With three pending, one becomes
// the level and two are saved in its header, so the first two Commits count down and the third
// closes it. The snapshots must be taken before the caller touches holes or slots.
void TXi::MaterialiserTransaction()
{
    if (NBDemandesTransaction == 0)
        return;
    --NBDemandesTransaction;
    auto ancien = FairePossede<TEnteteXi>();
    // The begins still pending become part of this level: it ends with the last of them.
    SauverEntete(*ancien);
    ancien->FBackupsHooks.reserve(FHooks.size());
    for (const auto& h : FHooks)
        ancien->FBackupsHooks.push_back(h->HookInitTrans());
    FTableauTrous.InitTrans();
    FArticles.InitTrans();
    FInfosTransaction = FairePossede<TInfosTransaction>(std::move(ancien), *this);
    NBDemandesTransaction = 0;
}

void TXi::Commit()
{
    if (NBDemandesTransaction > 0) {
        --NBDemandesTransaction;
        return;
    }
    if (!FInfosTransaction)
        return;
    TEnteteXi& a = FInfosTransaction->AncienXi();
    if (a.NBDemandesTransaction > 0) {
        // One of the begins merged into the level ends; the level stays open.
        --a.NBDemandesTransaction;
        return;
    }
    // AppliquerModifs reaches the parent through the header that the level still owns. The header
    // is taken out only afterwards, so the parent outlives the level and becomes current again.
    Possede<TInfosTransaction> niveau = std::move(FInfosTransaction);
    niveau->AppliquerModifs();
    Possede<TEnteteXi> ancien = niveau->PrendreAncienXi();
    niveau.reset();
    FInfosTransaction = std::move(ancien->FInfosTransaction);
    FTableauTrous.Commit();
    FArticles.Commit();
    // Backups are paired with hooks by position, so the hook array must keep its order and size
    // while a level is open.
    for (size_t i = 0; i < FHooks.size(); ++i) {
        FHooks[i]->HookCommit(ancien->FBackupsHooks[i].get());
        ancien->FBackupsHooks[i].reset();
    }
}

// Unlike Commit, does not count down the begins merged into the level: it undoes the whole level,
// and Assign makes them pending again. After two begins and a change, one Rollback undoes the
// change and leaves one begin pending.
void TXi::Rollback()
{
    if (NBDemandesTransaction > 0) {
        --NBDemandesTransaction;
        return;
    }
    if (!FInfosTransaction)
        return;
    Possede<TInfosTransaction> niveau = std::move(FInfosTransaction);
    niveau->UndoModifs();
    Possede<TEnteteXi> ancien = niveau->PrendreAncienXi();
    niveau.reset();
    for (size_t i = 0; i < FHooks.size(); ++i) {
        FHooks[i]->HookRollback(ancien->FBackupsHooks[i].get());
        ancien->FBackupsHooks[i].reset();
    }
    FTableauTrous.Rollback();
    // Header back: enclosing level, count, begins of the level pending again, ident counter.
    Assign(*ancien);
    // Relinks the deleted articles and drops the created ones.
    FArticles.Rollback();
}

TXi::TCopieHooks TXi::CopieHooks() const
{
    TCopieHooks copie;
    for (const auto& h : FHooks)
        copie.append(h.get());
    return copie;
}

// Compares addresses without following them, so AHook may point to a hook already destroyed.
bool TXi::EstHookEnregistre(const THookXi* AHook) const
{
    for (const auto& h : FHooks)
        if (h.get() == AHook)
            return true;
    return false;
}

// Iterates over a copy of the hook array, skipping a hook that a previous one removed.
#define ORV_POUR_CHAQUE_HOOK(h)                                                              \
    for (const uint32_t orv_generation = FGenerationHooks; THookXi * h : CopieHooks())       \
        if (FGenerationHooks == orv_generation || EstHookEnregistre(h))

// The hooks are asked before MaterialiserTransaction, so a refusal opens no level and takes no
// number; it returns 0 with the refusing hook in FIndexErreur.
uint32_t TXi::CreerArticle_Untyped(const void* AContenu)
{
    FIndexErreur = nullptr;
    // Without holes the numbers run from 1 to FNombreArticles, so the next is the count plus one.
    // With holes 2 and 4, the new article takes 2.
    const uint32_t numero = NombreTrous() > 0 ? FTableauTrous.Get(0) : FNombreArticles + 1;
    ORV_POUR_CHAQUE_HOOK(h)
    {
        if (!h->HookAvantCreation(numero, AContenu)) {
            FIndexErreur = h;
            FResultat = -2;
            return 0;
        }
    }
    MaterialiserTransaction();
    if (NombreTrous() > 0)
        FTableauTrous.Delete(0);
    TArticleXi_* a = FAllocateurArticles->AllouerArticle();
    if (FInfosTransaction)
        FInfosTransaction->DeclarerCreationLocale(a);
    a->FNumero = numero;
    FGestionContenu.FProcCopie(AContenu, Contenu(a));
    if (int32_t(numero) - 1 < FArticles.Count())
        FArticles.Set(int32_t(numero) - 1, a);
    else
        FArticles.Append(a);
    ++FNombreArticles;
    ORV_POUR_CHAQUE_HOOK(h)
    {
        h->HookApresCreation(numero);
    }
    FResultat = 1;
    return numero;
}

bool TXi::ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu)
{
    FIndexErreur = nullptr;
    TArticleXi_* a = GetArticle_Untyped(ANumero);
    if (!a) {
        FResultat = -4;
        return false;
    }
    ORV_POUR_CHAQUE_HOOK(h)
    {
        if (!h->HookAvantModification(ANumero, Contenu(a), AContenu)) {
            FIndexErreur = h;
            FResultat = -5;
            return false;
        }
    }
    MaterialiserTransaction();
    // No backup is needed outside a level, or when this level created the article or has backed it
    // up. The old tag must go into the copy before SetBackupModif replaces it.
    if (FInfosTransaction && !FInfosTransaction->ArticleCreeOuModifieLocalement(a)) {
        // Copy on write: the content before the level's first change.
        TBackupXi* b = FAllocateurBackups->AllouerBackup();
        TArticleXi_* sauve = ArticleDuBackup(b);
        sauve->FTag = a->FTag;
        b->FArticle = a;
        FGestionContenu.FProcCopie(Contenu(a), Contenu(sauve));
        FInfosTransaction->SetBackupModif(a, b);
    }
    FGestionContenu.FProcCopie(AContenu, Contenu(a));
    ORV_POUR_CHAQUE_HOOK(h)
    {
        h->HookApresModification(ANumero);
    }
    FResultat = 0;
    return true;
}

// A missing article and a refusal both give -3; FIndexErreur is null for the first and holds the
// hook for the second.
bool TXi::DetruireArticle(uint32_t ANumero)
{
    FIndexErreur = nullptr;
    TArticleXi_* a = GetArticle_Untyped(ANumero);
    if (!a) {
        FResultat = -3;
        return false;
    }
    ORV_POUR_CHAQUE_HOOK(h)
    {
        if (!h->HookAvantSuppression(ANumero, Contenu(a))) {
            FIndexErreur = h;
            FResultat = -3;
            return false;
        }
    }
    MaterialiserTransaction();
    if (ANumero < NumeroPlusHaut()) {
        FTableauTrous.Add(ANumero);
    } else {
        // The highest number goes: the holes just below it are no longer holes.
        uint32_t n = ANumero - 1;
        // With articles 1, 2 and 5, deleting 5 removes holes 4 and 3 and leaves 2 as the highest
        // number.
        while (NombreTrous() > 0 && FTableauTrous.Dernier() == n) {
            FTableauTrous.Delete(FTableauTrous.Count() - 1);
            --n;
        }
    }
    FArticles.Set(int32_t(ANumero) - 1, nullptr);
    LibererArticle(a);
    --FNombreArticles;
    ORV_POUR_CHAQUE_HOOK(h)
    {
        h->HookApresSuppression(ANumero);
    }
    FResultat = 0;
    return true;
}

// The hooks are told but cannot refuse. In a level the articles are released one by one, so that a
// rollback can relink the old ones; outside, the allocator drops them all at once.
void TXi::Vider()
{
    MaterialiserTransaction();
    ORV_POUR_CHAQUE_HOOK(h)
    {
        h->HookVider();
    }
    if (FInfosTransaction) {
        const uint32_t haut = NumeroPlusHaut();
        for (uint32_t n = 1; n <= haut; ++n)
            if (TArticleXi_* a = GetArticle_Untyped(n))
                LibererArticle(a);
    } else {
        FAllocateurArticles->Clear();
    }
    FTableauTrous.Clear();
    FArticles.Clear();
    FNombreArticles = 0;
}

#undef ORV_POUR_CHAQUE_HOOK

void TXi::LibererArticle(TArticleXi_* AArticle)
{
    if (FInfosTransaction)
        FInfosTransaction->DeclarerSuppression(AArticle);
    else
        DetruireObjetArticle(AArticle);
}

void TXi::DetruireObjetArticle(TArticleXi_* AArticle)
{
    FAllocateurArticles->DetruireArticle(AArticle);
}

void TXi::DetruireBackup(TBackupXi* ABackup)
{
    FAllocateurBackups->DetruireBackup(ABackup);
}

bool TXi::Existe(uint32_t ANumero) const
{
    return GetArticle_Untyped(ANumero) != nullptr;
}

void TXi::VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise)
{
    if (ANumero == 0 && AZeroAutorise)
        return;
    if (ATable && ATable->Existe(ANumero))
        return;
    throw EExceptionArticleInexistant(ATable, ANumero);
}

std::vector<uint32_t> TXi::NumerosArticles() const
{
    std::vector<uint32_t> numeros;
    numeros.reserve(FNombreArticles);
    for (auto it = Numeros(); it.Suivant();)
        numeros.push_back(it.Courant());
    return numeros;
}

std::vector<uint32_t> TXi::EnleverNumerosInexistants(const std::vector<uint32_t>& ANumeros) const
{
    std::vector<uint32_t> r;
    for (uint32_t n : ANumeros)
        if (Existe(n))
            r.push_back(n);
    return r;
}

uint32_t TXi::NumeroDArticleAleatoire() const
{
    if (FNombreArticles == 0)
        return 0;
    return NumeroDuRang(Random(FNombreArticles) + 1);
}

// Moves before reading, so it must be called before the first Courant. At the end the position is
// held one past the highest number, so a further call returns false again.
bool TXi::TypeIterateurNumero::Suivant()
{
    const uint32_t haut = FXi->NumeroPlusHaut();
    do
        ++FCurrent;
    while (FCurrent <= haut && FXi->NombreTrous() > 0 && !FXi->GetArticle_Untyped(FCurrent));
    if (FCurrent <= haut)
        return true;
    FCurrent = haut + 1;
    return false;
}

TArticleXi_* TXi::GetArticle_Untyped(uint32_t ANumero) const
{
    if (ANumero == 0 || ANumero > NumeroPlusHaut())
        return nullptr;
    return static_cast<TArticleXi_*>(FArticles.Get(int32_t(ANumero) - 1));
}

TArticleXi_* TXi::GetArticleEx_Untyped(uint32_t ANumero) const
{
    TArticleXi_* a = GetArticle_Untyped(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    return a;
}

bool TXi::TryGet_Untyped(uint32_t ANumero, void* AContenu) const
{
    if (const TArticleXi_* a = GetArticle_Untyped(ANumero)) {
        FGestionContenu.FProcCopie(Contenu(a), AContenu);
        return true;
    }
    FGestionContenu.FProcFinalise(AContenu, true);
    return false;
}

// Asks each hook instead of stopping at the first refusal, with the number that a real creation
// would get.
std::vector<THookXi*> TXi::SimulationCreation_Untyped(const void* AContenu)
{
    std::vector<THookXi*> refus;
    const uint32_t numero = NombreTrous() > 0 ? FTableauTrous.Get(0) : FNombreArticles + 1;
    for (THookXi* h : CopieHooks())
        if (!h->HookAvantCreation(numero, AContenu))
            refus.push_back(h);
    return refus;
}

TInfosChamps* TXi::GetInfosChamps() const
{
    if (!FInfosChamps)
        FInfosChamps = TInfosChamps::CreerDepuisType(FGestionContenu.FTypeInfo);
    return FInfosChamps.get();
}

void* TXi::AllouerBufferTemporaire()
{
    return FAllocateurBufferTmp->AllouerObjet();
}

void TXi::LibererBufferTemporaire(void* ABuffer)
{
    FAllocateurBufferTmp->DetruireObjet(ABuffer);
}

// Finds the ARang-th existing article in number order, or 0 when the rank is 0 or above the count.
// With holes 2 and 5, the articles are 1, 3, 4, 6, 7 and rank 3 gives 4.
uint32_t TXi::NumeroDuRang(uint32_t ARang) const
{
    if (ARang == 0 || ARang > FNombreArticles)
        return 0;
    const uint32_t nt = NombreTrous();
    if (nt == 0)
        return ARang;
    // The number is at least the rank, so every hole lies below it: with holes 2 and 5, rank 5
    // gives 5 + 2 = 7.
    if (ARang >= FTableauTrous.Dernier())
        return ARang + nt;
    if (nt <= 7) {
        uint32_t n = ARang;
        for (uint32_t i = 0; i < nt; ++i) {
            if (FTableauTrous.Get(int32_t(i)) > n)
                break;
            ++n;
        }
        return n;
    }
    // The count k of holes below the answer: the holes h[i] with h[i] - i <= rank (that
    // difference grows with i).
    uint32_t bas = 0, haut = nt;
    while (bas < haut) {
        const uint32_t m = (bas + haut) / 2;
        // The holes ascend from 1 or more, so hole m is greater than m and the subtraction cannot
        // wrap. Holes 2 and 5 give 2 and 4: rank 3 counts one hole.
        if (FTableauTrous.Get(int32_t(m)) - m <= ARang)
            bas = m + 1;
        else
            haut = m;
    }
    return ARang + bas;
}

uint32_t TXi::RangDuNumero(uint32_t ANumero) const
{
    if (!Existe(ANumero))
        return 0;
    if (NombreTrous() == 0)
        return ANumero;
    const int32_t p = FTableauTrous.Find(ANumero);
    // Existe has ruled out a hole, so Find misses and returns -(insertion position) - 1. For
    // number 6 with holes 2 and 5 that is -3, hence two holes below and rank 4.
    const uint32_t trousDessous = uint32_t(-p - 1);
    return ANumero - trousDessous;
}

// The meta-classes of the classes of Xi.h, made here once.
ORV_META_CLASSE_DEFINIE(TXi, TObjIntf)

} // namespace orv
