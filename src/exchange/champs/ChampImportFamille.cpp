/*
 * Spreads the families of an article over one or several source columns and passes each value to a
 * virtual method that finds or creates the family. InitialiserImport must run before the tuples
 * are read, as it decides whether the field holds the values itself or through one sub-field per
 * column. CreerEtAssocierFamilles then follows that same choice for each tuple.
 */
#include "exchange/champs/ChampImportFamille.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/TexteImportExport.h"

#include <algorithm>

namespace orv {

TChampImportFamille::TChampImportFamille(const QString& ANom, bool AEstObligatoire, int32_t ALgMax)
    : TChampImportListe(ANom, AEstObligatoire, ALgMax)
{
}

TChampImportFamille::~TChampImportFamille() = default;

void TChampImportFamille::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    FNbCreationFamille = 0;
    FNbCreationSousFamille = 0;
    // Compares addresses without following them, against the record of the sub-fields made so far.
    const auto estSousChamp = [this](const TChampImportExport* AChamp) {
        return std::find(FSousChampsFaits.begin(), FSousChampsFaits.end(), AChamp) != FSousChampsFaits.end();
    };
    // The columns bound to the sub-fields of an earlier run come back to the field.
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i)
        if (estSousChamp(ACorrespondance.GetAssocie(i)))
            ACorrespondance.Associer(ACorrespondance.GetChampSource(i), this);
    QStringList colonnes;
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i) {
        const TChampImportExport* champ = ACorrespondance.GetAssocie(i);
        // Matching is by name, so it relies on the loop above: a column still bound to a sub-field
        // bears that column's name and would be missed.
        if (champ != nullptr && champ->Nom() == Nom())
            colonnes.append(ACorrespondance.GetChampSource(i));
    }
    // Done before the test on the number of columns, so that a field going from two columns to one
    // drops its sub-fields and holds the values itself again.
    for (Possede<TChampImportExport>& sousChamp : DetacherSousChamp())
        FSousChampsRetires.push_back(std::move(sousChamp));
    if (colonnes.size() < 2)
        return;
    for (const QString& colonne : colonnes) {
        // The sub-field of a column is the same from run to run.
        Possede<TChampImportExport> sousChamp;
        const auto retire = std::find_if(FSousChampsRetires.begin(), FSousChampsRetires.end(),
                                         [&colonne](const Possede<TChampImportExport>& c) { return c->Nom() == colonne; });
        if (retire != FSousChampsRetires.end()) {
            sousChamp = std::move(*retire);
            FSousChampsRetires.erase(retire);
        } else {
            sousChamp = Creer<TChampImportListe>(colonne, false);
            // Recorded once, when made; a sub-field taken back from the retired ones is already in
            // the record.
            FSousChampsFaits.push_back(sousChamp.get());
        }
        ACorrespondance.Associer(colonne, AddSousChamp(std::move(sousChamp)));
    }
}

void TChampImportFamille::CreerEtAssocierFamilles(uint32_t ARessource)
{
    if (!EstComposite()) {
        for (int32_t i = 0; i < NbValeurs(); ++i)
            CreerEtAssocierFamille(GetValeur(i), ARessource);
        return;
    }
    for (int32_t k = 0; k < NbSousChamps(); ++k) {
        const auto* sousChamp = dynamic_cast<const TChampImportListe*>(SousChamp(k));
        // A sub-field that is not a list has no values to read and is passed over.
        if (sousChamp == nullptr)
            continue;
        for (int32_t i = 0; i < sousChamp->NbValeurs(); ++i)
            CreerEtAssocierFamille(sousChamp->GetValeur(i), ARessource);
    }
}

void TChampImportFamille::DecomposerFamille(const QString& ATexte, QString& AFamille, QString& ASousFamille)
{
    // The results are cleared before ATexte is read, so neither may be the same string as ATexte.
    AFamille.clear();
    ASousFamille.clear();
    const QString texte = RognerTexte(ATexte);
    if (texte.isEmpty())
        return;
    const qsizetype fin = texte.indexOf(QLatin1Char('>'));
    // For "<Vin> Rouge" fin is 4: the three characters from 1 give "Vin", and the rest after
    // trimming gives "Rouge". Without a closing bracket, "<Vin" falls through and becomes the
    // sub-family as it stands.
    if (texte.startsWith(QLatin1Char('<')) && fin >= 0) {
        AFamille = RognerTexte(texte.mid(1, fin - 1));
        ASousFamille = RognerTexte(texte.mid(fin + 1)).left(255);
        return;
    }
    ASousFamille = texte;
}

} // namespace orv
