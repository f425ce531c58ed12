/*
 * Adapts the raw object allocator to three kinds of block: an article, a backup header followed by
 * an article, and a bare content. The constructors pass sizes, alignment and callbacks to the
 * base, with the address of the content description as context. The callbacks read that
 * description whenever they run, so it must outlive the allocator.
 */
#include "data/xi/AllocateursXi.h"

namespace orv {

namespace {

const TypeGestionContenuArticle& GestionDe(const void* AContexte)
{
    return *static_cast<const TypeGestionContenuArticle*>(AContexte);
}

void ConstruireArticleXi(const void* AContexte, void* AObjet)
{
    GestionDe(AContexte).FProcConstruireArticle(AObjet);
}

// Ending an article releases its content and marks it released.
void DetruireArticleXi(const void* AContexte, void* AObjet)
{
    GestionDe(AContexte).FProcDetruireArticle(AObjet);
    // Written after the content is released, so the article's memory must still be there at this
    // point.
    static_cast<TArticleXi_*>(AObjet)->FTag = -1;
}

// Rounds the header size up to a multiple of the article alignment, which must be at least 1. A
// header of 20 bytes with alignment 8 gives (20 + 7) / 8 * 8 = 24.
int32_t OffsetArticleDansBackup(const TypeGestionContenuArticle& AGestion)
{
    const int32_t a = AGestion.FAlignementArticle;
    return (int32_t(sizeof(TBackupXi)) + a - 1) / a * a;
}

// Only the article part is constructed; the header in front of it is left untouched.
void ConstruireBackupXi(const void* AContexte, void* AObjet)
{
    const TypeGestionContenuArticle& g = GestionDe(AContexte);
    g.FProcConstruireArticle(static_cast<char*>(AObjet) + OffsetArticleDansBackup(g));
}

void DetruireBackupXi(const void* AContexte, void* AObjet)
{
    const TypeGestionContenuArticle& g = GestionDe(AContexte);
    g.FProcDetruireArticle(static_cast<char*>(AObjet) + OffsetArticleDansBackup(g));
}

void ConstruireContenuXi(const void* AContexte, void* AObjet)
{
    GestionDe(AContexte).FProcConstruireContenu(AObjet);
}

void DetruireContenuXi(const void* AContexte, void* AObjet)
{
    GestionDe(AContexte).FProcDetruireContenu(AObjet);
}

// Blocks are aligned on at least 8 bytes: 4 becomes 8, 16 stays 16.
int32_t Alignement(const TypeGestionContenuArticle& AGestion)
{
    return AGestion.FAlignementArticle < 8 ? 8 : AGestion.FAlignementArticle;
}

} // namespace

TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc)
    : TAllocateurRawObjects(AGestion.FTailleArticle, AGestion.DestructeurNecessaire(), APremierBloc,
                            &ConstruireArticleXi, &DetruireArticleXi, &AGestion, Alignement(AGestion))
{
}

// The size covers header, padding and article. FOffsetArticle comes from the same function as the
// callbacks use, so they agree on where the article starts.
TAllocateurBackups::TAllocateurBackups(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc)
    : TAllocateurRawObjects(OffsetArticleDansBackup(AGestion) + AGestion.FTailleArticle,
                            AGestion.DestructeurNecessaire(), APremierBloc, &ConstruireBackupXi,
                            &DetruireBackupXi, &AGestion, Alignement(AGestion)),
      FOffsetArticle(OffsetArticleDansBackup(AGestion))
{
}

TAllocateurBufferTmp::TAllocateurBufferTmp(const TypeGestionContenuArticle& AGestion, int32_t APremierBloc)
    : TAllocateurRawObjects(AGestion.FTailleContenu, AGestion.DestructeurNecessaire(), APremierBloc,
                            &ConstruireContenuXi, &DetruireContenuXi, &AGestion, Alignement(AGestion))
{
}

} // namespace orv
