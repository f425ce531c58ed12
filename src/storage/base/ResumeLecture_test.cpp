/*
 * Runs one summary through its whole cycle, counting, ending and starting over, for the four
 * combinations of context and earlier error. The result is flattened to one string, so both the
 * order of the lines and their texts are checked.
 */
#include "storage/base/ResumeLecture.h"

#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/base/NetXi.h"
#include "data/base/OutilsErreurs.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A null error gives an empty string, so a missing result shows as a text difference rather than a
// crash.
QString TexteResume(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

} // namespace

// The summary of a table: the dropping error, then one line per count under the table's context
// (or as they are without context, after what the reading already reported); nothing when no
// article was counted; Commencer starts over.
TEST(ResumeLecture, LesLignesDuResume)
{
    struct Cas
    {
        const char* Nom;
        bool SansContexte;
        bool ErreurAvant;
        const char* Attendu;
    };
    // Each case counts two articles and one password. Unreadable owners are never counted, so no
    // expected text has a line for them. The context line appears in the first case alone: an
    // earlier error takes its place at the head.
    const Cas cas[] = {
        {"contexte", false, false,
         "Lecture de la table REB / REB : 2 article(s) non repris, une référence obligatoire (élève, responsable, "
         "cursus, module, matière, apport...) étant nulle ou introuvable. / REB : 1 mot(s) de passe d'élève d'une "
         "version antérieure non repris ; ces élèves devront en recevoir un nouveau."},
        {"sans contexte", true, false, "REB : 2 abandonnés / REB : 1 mot(s) de passe d'élève d'une version "
                                       "antérieure non repris ; ces élèves devront en recevoir un nouveau."},
        {"contexte après une erreur", false, true,
         "lecture / REB : 2 article(s) non repris, une référence obligatoire (élève, responsable, cursus, module, "
         "matière, apport...) étant nulle ou introuvable. / REB : 1 mot(s) de passe d'élève d'une version "
         "antérieure non repris ; ces élèves devront en recevoir un nouveau."},
        {"sans contexte après une erreur", true, true,
         "lecture / REB : 2 abandonnés / REB : 1 mot(s) de passe d'élève d'une version antérieure non repris ; ces "
         "élèves devront en recevoir un nouveau."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The custom text replaces the line of articles left out, giving "REB : 2 abandonnés"; the
        // password line keeps the common text.
        TResumeLecture resume = c.SansContexte ? TResumeLecture(QStringLiteral("%s : %d abandonnés"), QString())
                                               : TResumeLecture();
        resume.Commencer();
        for (int i = 0; i < 2; ++i) {
            // The article already holds an error when it is abandoned. The word "conversion" is in
            // no expected text, since Abandonner replaces that error.
            IPtr<IErreur> article = base::NouvelleErreur(QStringLiteral("conversion"));
            resume.Abandonner(article);
            EXPECT_TRUE(Supports<IAbandonLectureArticle>(article.get())) << "the article is dropped silently";
        }
        resume.CompterMotDePasse();
        IPtr<IErreur> e = c.ErreurAvant ? base::NouvelleErreur(QStringLiteral("lecture")) : nullptr;
        resume.Terminer(e, QStringLiteral("REB"));
        EXPECT_EQ(TexteResume(e), QString::fromUtf8(c.Attendu));

        // The same object is reused: with its counts back at 0, Terminer must leave a null error
        // null.
        resume.Commencer();
        IPtr<IErreur> rien;
        resume.Terminer(rien, QStringLiteral("REB"));
        EXPECT_FALSE(rien);
    }
}
