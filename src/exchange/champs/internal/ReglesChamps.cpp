/*
 * Applies the checks and builds the texts that several import and export fields have in common.
 * The functions keep no state: each works from its arguments and either returns a new text or, for
 * the empty-value rule, throws an error that carries its own solution.
 */
#include "exchange/champs/internal/ReglesChamps.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/ChampImportExport.h"
#include "values/temps/CustomTime.h"
#include "values/temps/FormateurDuree.h"

#include <algorithm>

namespace orv::detail {

void VerifierValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection)
{
    // Tested first, so that such a field gets the error without solution in both modes, even if it
    // also answers true to EstObligatoire.
    if (AChamp.EstToujoursObligatoire())
        throw EExceptionImportExportChaineObligatoireVide(AChamp.Nom());
    if (AChamp.EstObligatoire() && !AAutoCorrection)
        throw EExceptionImportExportChaineVide(AChamp.Nom());
}

QString TexteValeursAcceptees(const QStringList& AValeurs)
{
    QString texte;
    for (qsizetype i = 0; i < AValeurs.size(); ++i) {
        const bool derniere = i == AValeurs.size() - 1;
        texte += AValeurs[i];
        texte += derniere ? QStringLiteral(".") : QStringLiteral(", ");
        // Position 0 is excluded because 0 % 10 is also 0. With 12 values the break follows the
        // eleventh (i = 10); with 11 values that one is the last and gets none.
        if (i > 0 && i % 10 == 0 && !derniere)
            texte += QString::fromLatin1(KSautDeLigneImport);
    }
    return texte;
}

QString TexteDureeHeuresMinutes(const TypeDuree& ADuree, const TFormatSettings& AReglages)
{
    // A null character means no separator. Turned into a QString directly, it would give a text of
    // one NUL character instead of an empty one.
    const QString milliers = AReglages.ThousandSeparator.isNull() ? QString() : QString(AReglages.ThousandSeparator);
    return TFormateurDureeEnHeuresEtMinutes(QString(TCustomTime::CaractereHeure()), QString(), milliers)
        .DureeEnChaine(ADuree);
}

QString JoindreValeurs(const ListeString& AValeurs, const TOptionsFormatImportExport& AFormat, bool ASansVides,
                       int32_t APremiere, int32_t ANombre)
{
    const QString separateur = QString(AFormat.SeparateurListe()) + QLatin1Char(' ');
    // The end is counted from APremiere as given, before the loop brings a negative start to 0:
    // APremiere = -1 with ANombre = 3 gives fin = 2, hence the values 0 and 1.
    const int32_t fin = ANombre < 0 ? AValeurs.Count() : std::min(AValeurs.Count(), APremiere + ANombre);
    QString texte;
    bool premiere = true;
    for (int32_t i = std::max(APremiere, 0); i < fin; ++i) {
        const QString& valeur = AValeurs.GetElement(i);
        if (ASansVides && valeur.isEmpty())
            continue;
        // A flag, and not a test on texte, decides the separator: an empty first value that is
        // kept still counts, so "" and "b" give "; b".
        if (!premiere)
            texte += separateur;
        texte += valeur;
        premiere = false;
    }
    return texte;
}

} // namespace orv::detail
