/*
 * Lays out titles and values in columns of fixed width and writes one line per tuple.
 * InitialiserCible builds the column tree and records one width per column, in walk order;
 * ExporterTuple then finds each width by position. Both use the same padding helper, which keeps
 * the header aligned with the data.
 */
#include "exchange/texte/CibleExportTxtColonnesFixes.h"

#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceExport.h"

namespace orv {

namespace {

// With a width of 5, "Dupont" becomes "Dupon" and "Al" gets three trailing spaces. A width of 0
// gives an empty text; a negative one leaves the text whole.
QString EnColonne(const QString& ATexte, int32_t ALargeur)
{
    return ALargeur < 0 ? ATexte : ATexte.leftJustified(ALargeur, QLatin1Char(' '), true);
}

} // namespace

TCibleExportTxtColonnesFixes::TCibleExportTxtColonnesFixes(TStream& AStream, const TEncodage& AEncoding,
                                                           TOptionsFormatImportExport& AOptionsFormat)
    : FWriter(FairePossede<TTextStreamWriter>(AStream, AEncoding)), FOptionsFormat(&AOptionsFormat)
{
}

TCibleExportTxtColonnesFixes::~TCibleExportTxtColonnesFixes() = default;

int32_t TCibleExportTxtColonnesFixes::GetTailleFixe(const TChampImportExport* AChamp) const
{
    // The field's own path is tried before its parents', so a width set on a composite serves its
    // subfields that have none. If a path appears twice in the table, the first entry wins.
    for (const TChampImportExport* champ = AChamp; champ != nullptr; champ = champ->PereComposite()) {
        const QString path = champ->GetPath();
        for (const TypeViewImportExportChampComplet& entree : FTableLongueur)
            if (entree.NomRef == path)
                return entree.TailleFixe;
    }
    return -1;
}

void TCibleExportTxtColonnesFixes::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    ACorrespondance.InitialiserArbre(*FOptionsFormat);
    // The columns are settled for the run: each one's width is looked up once.
    FLargeurs.clear();
    QString entete;
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    // The walk is made even when no header is wanted, because ExporterTuple relies on the widths
    // it collects.
    while (ACorrespondance.GetNextNomColonne(champ, titre)) {
        FLargeurs.push_back(GetTailleFixe(champ));
        entete += EnColonne(titre, FLargeurs.back());
    }
    ACorrespondance.FinaliserParcoursArbre();
    if (FAvecEntete)
        FWriter->EcrireLigne(entete);
}

void TCibleExportTxtColonnesFixes::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    QString ligne;
    ACorrespondance.InitialiserParcoursArbre();
    try {
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        size_t colonne = 0;
        while (ACorrespondance.GetNextDonneeExport(*FOptionsFormat, champ, valeur)) {
            // Position links value to width, so the data walk must give the columns in the order
            // of the title walk. A column beyond the recorded widths is looked up directly.
            ligne += EnColonne(valeur.toString(), colonne < FLargeurs.size() ? FLargeurs[colonne] : GetTailleFixe(champ));
            ++colonne;
            valeur.clear();
        }
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ACorrespondance.FinaliserParcoursArbre();
        // Leaving here skips the write below, so a tuple that fails midway adds nothing to the
        // output.
        throw;
    }
    ACorrespondance.FinaliserParcoursArbre();
    FWriter->EcrireLigne(ligne);
}

} // namespace orv
