#pragma once
// The three block allocators of an in-memory table: its article objects (first block 10), the
// backup copies its transactions make (first block 5), and bare contents of its record type for
// search masks and temporary copies (first block 1). All build and end their objects through
// the table's content descriptor.
//
// A backup is an article object (the content before the first change of a level, and the tag
// the article had then) preceded by a link to the article it belongs to.

#include "data/stockagexi/AllocateurParBloc.h"
#include "data/xi/ArticleXi.h"

namespace orv {

class TAllocateurArticlesXi : public TAllocateurRawObjects
{
public:
    TAllocateurArticlesXi(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc);

    TArticleXi_* AllouerArticle() { return static_cast<TArticleXi_*>(AllouerObjet()); }
    void DetruireArticle(TArticleXi_* AArticle) { DetruireObjet(AArticle); }
};

struct TBackupXi
{
    TArticleXi_* FArticle = nullptr;
};

class TAllocateurBackups : public TAllocateurRawObjects
{
public:
    TAllocateurBackups(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc);

    TBackupXi* AllouerBackup() { return static_cast<TBackupXi*>(AllouerObjet()); }
    void DetruireBackup(TBackupXi* ABackup) { DetruireObjet(ABackup); }
    // The article object a backup holds.
    TArticleXi_* ArticleDe(TBackupXi* ABackup) const
    {
        return reinterpret_cast<TArticleXi_*>(reinterpret_cast<char*>(ABackup) + FOffsetArticle);
    }

private:
    int32_t FOffsetArticle;
};

class TAllocateurBufferTmp : public TAllocateurRawObjects
{
public:
    TAllocateurBufferTmp(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc);
};

} // namespace orv
