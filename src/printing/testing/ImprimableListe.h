#pragma once
// For tests and benchmarks: a printable over lists of strings, each line a row of the page, a
// few lines a block. A source (TSourceListe) brings its own lines and names its document;
// without one the printable prints its own lines. Its knobs (lines per block, placement, page
// heading) and its virtual operations let a test script what the report sees.
//
//   auto& liste = rapport.CreerImprimable<test::TImprimableListe>(QStringList{"Lundi", "Mardi"});
//   rapport.AjouterSourceImprimable(FairePossede<test::TSourceListe>("Dupont", QStringList{"Maths"}));

#include "printing/moteur/Imprimable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

class TSourceListe : public TSourceImprimable
{
public:
    TSourceListe(const QString& ANom, const QStringList& ALignes, bool ASautPageForcer = true)
        : Nom(ANom), Lignes(ALignes)
    {
        SautPageForcer = ASautPageForcer;
    }
    QString Nom;
    QStringList Lignes;
};

class TImprimableListe : public TImprimable
{
public:
    // With the default printable options, without gutters between blocks.
    explicit TImprimableListe(TRapport& ARapport, const QStringList& ALignes = {});

    QStringList Lignes;
    int32_t LignesParBloc = 1;
    TypePositionnementBloc Positionnement = impActionForcerAGauche;
    // Written at the top of every page when not empty.
    QString EnTetePage;
    // The document of the pages printed without a named source.
    QString NomDocument;

    // The position of the next line to print.
    int32_t Indice() const { return FIndice; }

    // Each line of the block in its row, with the text margins; false when every line of the
    // block is empty. One step of progress a block.
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    // The usable width, LignesParBloc lines high, placed as Positionnement says.
    void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override;
    void DebuterImpression() override;
    void InitialiserParcours() override;
    void Avancer() override;
    bool EstEpuise() override;
    void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override;
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

protected:
    // The lines of the current source, or the printable's own.
    const QStringList& LignesCourantes() const;
    int32_t HauteurLigne() const;

private:
    int32_t FIndice = 0;
    QString FDocumentCourant;
};

} // namespace orv::test
