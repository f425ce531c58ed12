#pragma once
// For tests: a default printer that records its jobs instead of printing them. It starts
// without a printer; AvecImprimante installs one (A4, A3 and A5 offered) whose sheet turns with
// the orientation of its settings. Each job keeps its title, the settings it was printed with
// and, per sheet, how many drawing operations reached it and whether they were drawn turned a
// quarter turn, and where its texts landed; a job dropped is kept too, marked so. EchecApresFeuilles makes the printer
// refuse the sheet after that many.
//
//   test::TImprimanteEssai imprimante;
//   imprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
//   ... print ...
//   imprimante.Travaux[0].Titre;                 // "Emplois_6e_A"
//   imprimante.Travaux[0].Feuilles[1].Tournee;   // true for a landscape page on portrait paper

#include "platform/rtl/Possede.h"
#include "printing/plateforme/ImprimanteCourante.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orv::test {

class TImprimanteEssai : public IImprimanteCourante
{
public:
    struct TFeuille
    {
        int32_t NombreOperations = 0;
        // Drawn turned a quarter turn.
        bool Tournee = false;
        // Where the texts' origins landed on the sheet, in device pixels.
        QRectF EtendueTextes;
        bool AvecTextes = false;
    };
    struct TTravail
    {
        QString Titre;
        TReglagesImprimante Reglages;
        // The page in device pixels in the job's orientation.
        QSize TaillePage;
        std::vector<TFeuille> Feuilles;
        bool Termine = false;
        bool Abandonne = false;
    };

    TImprimanteEssai();
    ~TImprimanteEssai() override;

    // Installs a default printer of that resolution, portrait sheet and printable area (in
    // portrait), with default settings (A4, 1 copy, portrait).
    TInfosImprimante& AvecImprimante(int32_t APixelsParPouce, QSize ATaillePapier, const TRect& ARectPage);
    // Another default printer: its name changes, its settings are its own.
    void ChangerImprimante(const QString& ANom);

    std::optional<TInfosImprimante> Imprimante;
    TReglagesImprimante ReglagesCourants;
    std::vector<TTravail> Travaux;
    // Jobs begun and not ended yet.
    int32_t TravauxOuverts = 0;
    // The sheet after that many in a job is refused; -1 never.
    int32_t EchecApresFeuilles = -1;

    std::optional<TInfosImprimante> ImprimanteParDefaut() const override;
    QStringList NomsImprimantes() const override;
    std::optional<TReglagesImprimante> Reglages() const override;
    void AppliquerReglages(const TReglagesImprimante& AReglages) override;
    Possede<ITravailImpression> CommencerTravail(const QString& ATitre) override;
    // Without a printer every name is refused; otherwise the named one becomes the printer.
    bool ChoisirImprimante(const QString& ANom) override;
};

} // namespace orv::test
