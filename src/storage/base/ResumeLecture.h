#pragma once
// What a stored table reports once about the articles it read: the articles it left out (a
// required reference that was 0 or could not be found, or places outside a new time grid), the
// articles of older layouts whose owner's login could not be read (kept without owner) and, for
// the students of older layouts, the passwords that could not be taken over. A reader counts
// while the table is read and the table adds one line per count to the reading's result at the
// end.
//
//   if (x.NumeroEleve == 0) { FResume.Abandonner(AErreur); return; }   // in DeserialiserArticle
//   // in LireContenuDonnee: FResume.Commencer(); base reading; FResume.Terminer(AErreur, NomDonnee());
//
// A table family gives the text of its line of articles left out (%s: the table, %d: their
// number) and the context its lines go under when the reading reported nothing before them (%s:
// the table); without context the lines are added to the result as they are.

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"

#include <QString>

#include <cstdint>

namespace orv {

class TResumeLecture
{
public:
    // With the stored tables' own texts (storage/base/Messages.h).
    TResumeLecture();
    TResumeLecture(const QString& AMsgAbandons, const QString& AContexte)
        : FMsgAbandons(AMsgAbandons), FContexte(AContexte)
    {
    }

    void Commencer()
    {
        FAbandons = 0;
        FMotsDePasse = 0;
        FProprietairesIllisibles = 0;
    }
    // Marks the article being read as left out: AErreur becomes the error that drops it
    // silently, whatever conversion errors it held.
    void Abandonner(IPtr<IErreur>& AErreur);
    void CompterMotDePasse() { ++FMotsDePasse; }
    void CompterProprietaireIllisible() { ++FProprietairesIllisibles; }
    // Adds the counts' lines to AErreur (nothing for a count of 0).
    void Terminer(IPtr<IErreur>& AErreur, const QString& ANomTable) const;

    uint32_t Abandons() const { return FAbandons; }
    uint32_t MotsDePasse() const { return FMotsDePasse; }

private:
    QString FMsgAbandons;
    QString FContexte;
    uint32_t FAbandons = 0;
    uint32_t FMotsDePasse = 0;
    uint32_t FProprietairesIllisibles = 0;
};

} // namespace orv
