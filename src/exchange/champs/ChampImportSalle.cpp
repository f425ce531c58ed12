/*
 * Applies the inherited string rule to the whole cell, then derives group and room from the text
 * it leaves in FVal. The split is reached only when the rule has not raised.
 */
#include "exchange/champs/ChampImportSalle.h"

#include "exchange/moteur/TexteImportExport.h"

namespace orv {

TChampImportSalle::~TChampImportSalle() = default;

void TChampImportSalle::InitialiserValeur()
{
    TChampImportString::InitialiserValeur();
    FGroupe.clear();
    FSalle.clear();
}

void TChampImportSalle::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    DecomposerSalle(FVal, FGroupe, FSalle);
}

void TChampImportSalle::DecomposerSalle(const QString& ATexte, QString& AGroupe, QString& ASalle)
{
    const QString texte = RognerTexte(ATexte);
    AGroupe.clear();
    ASalle = texte;
    const qsizetype fin = texte.indexOf(QLatin1Char('>'));
    // With "<A>B", fin is 2: one character from position 1 gives the group "A", and the text from
    // position 3 the room "B".
    if (texte.startsWith(QLatin1Char('<')) && fin >= 0) {
        AGroupe = RognerTexte(texte.mid(1, fin - 1));
        ASalle = RognerTexte(texte.mid(fin + 1)).left(255);
    }
}

} // namespace orv
