#pragma once
// One open transaction level of an in-memory table: the table's header as it was when the level
// opened (with its hooks' backups), the backup copies of the articles first modified in the
// level, the articles created in it and those deleted in it that existed before it (kept alive
// until the outermost commit, so that a rollback only relinks them).
//
// Level identity: levels of one table are nested, so the depth of a level identifies it among
// the live levels of its table. The tags of articles created and modified in a level are its
// identity + 1 and + 2 (identity = 2 x depth: 3 and 4 at the top, 5 and 6 one level down),
// never 0, -1 or -2. Ending a level rewrites every tag it gave, so a later level of the same
// depth never meets a tag of an ended one.

#include "data/xi/Xi.h"
#include "platform/rtl/Possede.h"

#include <QSet>

#include <memory>
#include <vector>

namespace orv {

class TInfosTransaction
{
public:
    TInfosTransaction(Possede<TEnteteXi> AAncienXi, TXi& ATable);

    int32_t TagTransactionCourante() const { return FIdentite; }
    void DeclarerCreationLocale(TArticleXi_* AArticle);
    void SetBackupModif(TArticleXi_* AArticle, TBackupXi* ABackup);
    bool ArticleCreeOuModifieLocalement(const TArticleXi_* AArticle) const
    {
        return AArticle->FTag == FIdentite + 1 || AArticle->FTag == FIdentite + 2;
    }
    bool CreationEnTransaction(const TArticleXi_* AArticle) const { return AArticle->FTag == FIdentite + 1; }
    static bool ArticleSupprime(const TArticleXi_* AArticle) { return AArticle->FTag == -1; }
    bool Check() const { return true; }

    // An article deleted in this level: destroyed at once when created in it, else kept.
    void DeclarerSuppression(TArticleXi_* AArticle);
    // Commit into the parent level (or into the committed state at the top).
    void AppliquerModifs();
    // Undo: contents and tags back, articles created here destroyed.
    void UndoModifs();

    TEnteteXi& AncienXi() { return *FAncienXi; }
    Possede<TEnteteXi> PrendreAncienXi() { return std::move(FAncienXi); }
    // The enclosing level (none at the top).
    TInfosTransaction* Parent() const { return FParent; }
    int32_t NombreBackups() const { return static_cast<int32_t>(FBackupsARestaurerSurRollback.size()); }

private:
    Possede<TEnteteXi> FAncienXi;
    TXi& FTable;
    TInfosTransaction* FParent;
    int32_t FIdentite;
    std::vector<TBackupXi*> FBackupsARestaurerSurRollback;
    QSet<TArticleXi_*> FArticlesCreesEnLocal;
    std::vector<TArticleXi_*> FArticlesADetruireSurCommit;
};

} // namespace orv
