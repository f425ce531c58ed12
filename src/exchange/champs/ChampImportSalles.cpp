/*
 * Keeps two lists parallel to the values split by the inherited list rule: position i of FGroupe
 * and FSalle comes from position i of FVal.
 */
#include "exchange/champs/ChampImportSalles.h"

#include "exchange/champs/ChampImportSalle.h"
#include "exchange/moteur/TexteImportExport.h"

namespace orv {

TChampImportSalles::~TChampImportSalles() = default;

void TChampImportSalles::InitialiserValeur()
{
    TChampImportListe::InitialiserValeur();
    FGroupe.clear();
    FSalle.clear();
}

void TChampImportSalles::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    // Emptied before the list rule, which may raise: a refused cell then keeps no parts of the
    // former one.
    FGroupe.clear();
    FSalle.clear();
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
    for (const QString& valeur : FVal) {
        QString groupe;
        QString salle;
        TChampImportSalle::DecomposerSalle(valeur, groupe, salle);
        // An empty group is appended too, which keeps the positions aligned: the values "<A>B" and
        // "C" give the groups "A" and "".
        FGroupe.append(groupe);
        FSalle.append(salle);
    }
}

QString TChampImportSalles::GetGroupe(int32_t APosition) const
{
    return APosition >= 0 && APosition < FGroupe.size() ? RognerTexte(FGroupe[APosition]) : QString();
}

QString TChampImportSalles::GetSalle(int32_t APosition) const
{
    return APosition >= 0 && APosition < FSalle.size() ? RognerTexte(FSalle[APosition]) : QString();
}

} // namespace orv
