/*
 * Fetches a memo from the base and gives its text in one of four forms. Texte reads the record and
 * passes its text to Transformer, which needs no base; TexteLigne1 is Texte with the first-line
 * form. Both Texte and Transformer reset ATronque first, and only the first-line form sets it.
 */
#include "screens/cours/lignes/TexteMemoCours.h"

#include "domain/matieres/MemoCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv {

namespace {

// The lines of a text as a string list reads them: CR LF, LF or CR ends a line, and a break at
// the very end opens no further line.
QStringList LignesDuTexte(const QString& ATexte)
{
    QStringList lignes;
    QString ligne;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte.at(i);
        if (c == u'\r' || c == u'\n') {
            lignes << ligne;
            ligne.clear();
            // Skips the LF of a CR LF so that the pair ends one line. LF CR is two breaks here:
            // "a\n\rb" gives "a", an empty line and "b".
            if (c == u'\r' && i + 1 < ATexte.size() && ATexte.at(i + 1) == u'\n')
                ++i;
        } else {
            ligne += c;
        }
    }
    // "un\n" therefore gives one line, and an empty text none.
    if (!ligne.isEmpty())
        lignes << ligne;
    return lignes;
}

} // namespace

QString TMemoCours::Transformer(const QString& ATexte, TypeGenreStrMemo AGenre, uint32_t ALigne,
                                const QString& ASubStr, bool& ATronque)
{
    ATronque = false;
    switch (AGenre) {
    case TypeGenreStrMemo::GM_Complet: return ATexte;
    case TypeGenreStrMemo::GM_SurUneLigne: {
        QString t = ATexte;
        // The pairs first, so that each break gives the separator once.
        t.replace(QStringLiteral("\n\r"), ASubStr);
        t.replace(QStringLiteral("\r\n"), ASubStr);
        t.replace(QStringLiteral("\n"), ASubStr);
        t.replace(QStringLiteral("\r"), ASubStr);
        return t;
    }
    case TypeGenreStrMemo::GM_PremiereLigne: {
        const qsizetype cr = ATexte.indexOf(u'\r');
        const qsizetype lf = ATexte.indexOf(u'\n');
        if (cr < 0 && lf < 0)
            return ATexte;
        // Set for any break, even one that ends the text: "un\n" gives "un" and true.
        ATronque = true;
        // The earlier of the two breaks, where -1 means absent.
        const qsizetype fin = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        return ATexte.left(fin);
    }
    case TypeGenreStrMemo::GM_ILigne: {
        const QStringList lignes = LignesDuTexte(ATexte);
        return ALigne < uint32_t(lignes.size()) ? lignes.at(qsizetype(ALigne)) : ATexte;
    }
    }
    return ATexte;
}

QString TMemoCours::Texte(const TBaseXiOV& ABase, uint32_t ANumero, TypeGenreStrMemo AGenre, uint32_t ALigne,
                          const QString& ASubStr, bool& ATronque)
{
    // Reset here too, since the early return does not reach Transformer.
    ATronque = false;
    TypeMemoCours memo;
    if (ANumero == 0 || !ABase.XiMemoCOurs() || !ABase.XiMemoCOurs()->TryGet(ANumero, memo))
        return {};
    return Transformer(memo.Texte, AGenre, ALigne, ASubStr, ATronque);
}

QString TMemoCours::TexteLigne1(const TBaseXiOV& ABase, uint32_t ANumero)
{
    if (ANumero == 0)
        return {};
    bool tronque = false;
    return Texte(ABase, ANumero, TypeGenreStrMemo::GM_PremiereLigne, 0, QString(), tronque);
}

} // namespace orv
