/*
 * Trims blanks from texts and cuts a delimited text into its values in one left-to-right scan. The
 * splitter shares its position with the quote reader, which moves it past the closing quote, so
 * the scan resumes there.
 */
#include "exchange/moteur/TexteImportExport.h"

namespace orv {

namespace {

constexpr QChar KGuillemet = QLatin1Char('"');

// The quoted value that begins at APosition (on its opening quote): up to its closing quote or
// the end of the text, a doubled quote giving one; APosition ends past the closing quote.
QString ExtraireValeurEntreGuillemets(const QString& ATexte, qsizetype& APosition)
{
    QString valeur;
    qsizetype p = APosition + 1;
    const qsizetype n = ATexte.size();
    while (p < n) {
        if (ATexte[p] == KGuillemet) {
            ++p;
            // A quote closes the value unless another follows it; then the second one is appended:
            // "a""b" gives a"b.
            if (p >= n || ATexte[p] != KGuillemet)
                break;
        }
        valeur.append(ATexte[p]);
        ++p;
    }
    APosition = p;
    return valeur;
}

} // namespace

QString RognerTexte(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && EstBlancImportExport(ATexte[debut]))
        ++debut;
    while (fin > debut && EstBlancImportExport(ATexte[fin - 1]))
        --fin;
    if (debut == 0 && fin == ATexte.size())
        return ATexte;
    return ATexte.mid(debut, fin - debut);
}

QStringList DecouperTexteDelimite(const QString& ATexte, QChar ASeparateur, bool AStrict)
{
    QStringList valeurs;
    const qsizetype n = ATexte.size();
    qsizetype p = 0;
    auto sauterBlancs = [&] {
        if (!AStrict)
            while (p < n && EstBlancImportExport(ATexte[p]))
                ++p;
    };
    sauterBlancs();
    while (p < n) {
        if (ATexte[p] == KGuillemet) {
            valeurs.append(ExtraireValeurEntreGuillemets(ATexte, p));
        } else {
            const qsizetype debut = p;
            // A quote met after the first character is ordinary text: ab"c stays whole.
            while (p < n && ATexte[p] != ASeparateur && (AStrict || !EstBlancImportExport(ATexte[p])))
                ++p;
            valeurs.append(ATexte.mid(debut, p - debut));
        }
        sauterBlancs();
        if (p < n && ATexte[p] == ASeparateur) {
            // A separator on the last character adds the empty value no further pass would: "a;"
            // gives a and "". Not strict, "a; " gives only a, as the separator is not last.
            if (p + 1 == n)
                valeurs.append(QString());
            ++p;
            sauterBlancs();
        }
    }
    return valeurs;
}

} // namespace orv
