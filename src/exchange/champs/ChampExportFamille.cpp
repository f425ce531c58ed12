/*
 * Spreads a resource's families over one cell, several columns or several lines, as the list
 * option asks. Initialiser must come first: it fixes the number of families and creates the column
 * sub-fields that SetValeur later fills. SetValeur then gathers the values end to end in FVal,
 * with a count per non-empty family for the line layout, and successive GetAs calls use these
 * counts to cut FVal back into families.
 */
#include "exchange/champs/ChampExportFamille.h"

#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/OptionsFormatImportExport.h"

namespace orv {

namespace {

QString NomSousChamp(const QString& ANom, int32_t ARang) { return ANom + QLatin1Char('#') + QString::number(ARang); }

} // namespace

TChampExportFamille::TChampExportFamille(const QString& ANom, const QString& AColonne)
    : TChampExportListe(ANom, AColonne, false)
{
}

TChampExportFamille::~TChampExportFamille() = default;

void TChampExportFamille::Initialiser(const TOptionsFormatImportExport& AOptions)
{
    FNombreFamilles = InitialiserNombreFamille();
    const QStringList titres = InitialiserSousChamps(AOptions);
    // Former sub-fields go before the early return, so a new start with another list option keeps
    // no stale columns and repeats none.
    DeleteTousLesSousChamps();
    if (titres.isEmpty() || AOptions.OptionListe() != TypeFormatExportListe::tfelUneParColonne)
        return;
    for (qsizetype k = 0; k < titres.size(); ++k)
        AddSousChamp(Creer<TChampExportListe>(NomSousChamp(Nom(), int32_t(k + 1)), titres[k], false));
}

// Everything is emptied before resource 0 returns, sub-fields included; otherwise a tuple without
// a resource would show the previous one's families.
void TChampExportFamille::SetValeur(const TOptionsFormatImportExport& AOptions, uint32_t ANumRessource, int32_t ARang)
{
    const TypeFormatExportListe option = AOptions.OptionListe();
    FVal.Vider();
    if (option == TypeFormatExportListe::tfelUneParColonne)
        for (int32_t k = 0; k < NbSousChamps(); ++k)
            if (auto* sousChamp = dynamic_cast<TChampExportListe*>(SousChamp(k)))
                sousChamp->Val().Vider();
    FCurrentIndex = 0;
    FNbValeursParFamille.Vider();
    FCurrentFamille = 0;
    if (ANumRessource == 0)
        return;
    if (option != TypeFormatExportListe::tfelValeurUnique) {
        for (int32_t k = 1; k <= FNombreFamilles; ++k) {
            const ListeString valeurs = GetValeurParRang(ANumRessource, k);
            if (FQueRenseignees && valeurs.EstVide())
                continue;
            FVal.AjouterListe(valeurs);
            // Empty families get no line, whatever FQueRenseignees says. Families of 2, 0 and 3
            // values give the counts 2 and 3, hence two lines over five values.
            if (option == TypeFormatExportListe::tfelUneParLigne && !valeurs.EstVide())
                FNbValeursParFamille.Ajouter(valeurs.Count());
            if (option == TypeFormatExportListe::tfelUneParColonne)
                if (TChampExportListe* sousChamp = SousChampFamille(k))
                    sousChamp->Val().AjouterListe(valeurs);
        }
    } else if (FNombreFamilles >= 1) {
        const ListeString valeurs = GetValeurParRang(ANumRessource, ARang);
        if (!FQueRenseignees || !valeurs.EstVide())
            FVal.AjouterListe(valeurs);
    }
}

// Finds the sub-field by its name, not its position. With three families but two titles, rank 3
// has no sub-field, and SetValeur then keeps its values in FVal alone.
TChampExportListe* TChampExportFamille::SousChampFamille(int32_t ARang) const
{
    const QString nom = NomSousChamp(Nom(), ARang);
    for (int32_t k = 0; k < NbSousChamps(); ++k)
        if (SousChamp(k)->Nom() == nom)
            return dynamic_cast<TChampExportListe*>(SousChamp(k));
    return nullptr;
}

void TChampExportFamille::SetCurrentFamille(int32_t AValeur)
{
    FCurrentIndex = 0;
    if (AValeur < 0 || AValeur >= GetNombreLignes()) {
        FCurrentFamille = 0;
        return;
    }
    FCurrentFamille = AValeur;
    for (int32_t k = 0; k < AValeur; ++k)
        FCurrentIndex += FNbValeursParFamille.GetElement(k);
}

void TChampExportFamille::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (AFormat.TypeFormat() != TypeFormatImportExport::ieFormatString)
        return;
    if (AFormat.OptionListe() != TypeFormatExportListe::tfelUneParLigne) {
        AVal = detail::JoindreValeurs(FVal, AFormat, true);
        return;
    }
    AVal = QString();
    // Past the last line the cell stays empty, so asking for more lines than there are families
    // does no harm.
    if (FCurrentFamille < 0 || FCurrentFamille >= GetNombreLignes())
        return;
    const int32_t nombre = FNbValeursParFamille.GetElement(FCurrentFamille);
    AVal = detail::JoindreValeurs(FVal, AFormat, false, FCurrentIndex, nombre);
    // Index and line move together, so each call consumes one line; reading a line again takes a
    // call to SetCurrentFamille.
    FCurrentIndex += nombre;
    ++FCurrentFamille;
}

} // namespace orv
