/*
 * Walks the correspondence's columns and writes them as separated lines through one text writer.
 * InitialiserCible must come first: it builds the column tree that ExporterTuple then walks for
 * each tuple. A line is gathered in memory and written in a single call once its walk has ended,
 * so an exception during the walk leaves no partial line in the output.
 */
#include "exchange/texte/CibleExportTxt.h"

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/texte/internal/ValeursSeparees.h"

#include <QStringList>

namespace orv {

TCibleExportTxt::TCibleExportTxt(TStream& AStream, const TEncodage& AEncoding, QChar ASeparateurChamps,
                                 TOptionsFormatImportExport& AOptionsFormat)
    : FWriter(FairePossede<TTextStreamWriter>(AStream, AEncoding)),
      FSeparateurChamps(ASeparateurChamps),
      FOptionsFormat(&AOptionsFormat)
{
}

// The writer keeps to the stream just moved in, so FStreamPossede must stay declared before
// FWriter: members are initialised in declaration order.
TCibleExportTxt::TCibleExportTxt(Possede<TStream> AStream, const TEncodage& AEncoding, QChar ASeparateurChamps,
                                 TOptionsFormatImportExport& AOptionsFormat)
    : FStreamPossede(std::move(AStream)),
      FWriter(FairePossede<TTextStreamWriter>(*FStreamPossede, AEncoding)),
      FSeparateurChamps(ASeparateurChamps),
      FOptionsFormat(&AOptionsFormat)
{
}

TCibleExportTxt::~TCibleExportTxt() = default;

void TCibleExportTxt::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    // Done even without a header, since ExporterTuple walks the same tree.
    ACorrespondance.InitialiserArbre(*FOptionsFormat);
    if (!FAvecEntete)
        return;
    QStringList titres;
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    while (ACorrespondance.GetNextNomColonne(champ, titre))
        titres.append(titre);
    ACorrespondance.FinaliserParcoursArbre();
    FWriter->EcrireLigne(JoindreValeursSeparees(titres, FSeparateurChamps, QLatin1Char('"')));
}

void TCibleExportTxt::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    QStringList valeurs;
    ACorrespondance.InitialiserParcoursArbre();
    try {
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        while (ACorrespondance.GetNextDonneeExport(*FOptionsFormat, champ, valeur)) {
            valeurs.append(valeur.toString());
            // The variant is reused, so it is cleared to keep one column's value from reaching the
            // next.
            valeur.clear();
        }
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ACorrespondance.FinaliserParcoursArbre();
        throw;
    }
    ACorrespondance.FinaliserParcoursArbre();
    // With ';' as separator, the value a;b is written "a;b", or with a space on each side in place
    // of the quotes when FSupprimeQuoteChar is set.
    FWriter->EcrireLigne(
        JoindreValeursSeparees(valeurs, FSeparateurChamps, FSupprimeQuoteChar ? QLatin1Char(' ') : QLatin1Char('"')));
}

} // namespace orv
