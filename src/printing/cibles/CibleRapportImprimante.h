#pragma once
// The report target that prints on the default printer. For the time of a job it writes the
// options (copies, collation, paper, resolution, orientation) into the printer's settings,
// having saved them as a value, and puts them back when the report releases its pages, only
// when the default printer is still the same one. Pages are laid out at the printer's
// resolution on its printable area and replayed onto the printer; a landscape page on a sheet
// in portrait is turned a quarter turn. Before a job larger than the options' alert limit the
// user is asked; one job prints the report, or one job per document (per resource) titled
// "<job>_<document>".
//
//   TCibleRapportImprimante cible(rapport, ImprimanteCouranteSysteme());
//   rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
//   cible.Lancer();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/plateforme/ImprimanteCourante.h"

#include <QList>

#include <optional>

namespace orv {

class TDocument;
class TOptionsCibleImprimante;
struct TFormatPapierImprimante;

class TCibleRapportImprimante : public TCibleRapport
{
public:
    TCibleRapportImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante);

    // The printer options; a target without any (the e-mail one before it is given some)
    // raises EInvalidOperation.
    TOptionsCibleImprimante& OptionsImprimante() const;
    IImprimanteCourante& Imprimante() const { return FImprimante; }

    // The printable page stored in the report's TaillePage; answers the whole sheet.
    QSize DonnerTaillePapier() override;
    // The saved settings back, only on the printer they were saved from; forgotten in any case.
    void RestaurerModeImprimante() override;
    // The printer's printable area in its current orientation, in device pixels.
    QSize DonnerTaillePage() override;
    Possede<TConvertisseurUnitesImp> CreerConvertisseur() override;
    TPageEtCanevas CreerMetafileEtCanvas() override;
    // The printer's current copies, collation, resolution and paper into the options; true when
    // the paper differs from the options'.
    bool LireConfigurationCible() override;
    void ConfigurerCible() override;
    void OrienterCible(TPrinterOrientation AOrientation) override;
    // Prints; true when at least one document was printed. A job refused by the user raises the
    // silent interruption; a failure drops the printer job. The pages are released in any case.
    bool Lancer() override;

    // The options' paper becomes one the printer offers: kept when offered, else A4 when
    // offered, else the first offered; nothing changes when none is offered.
    void ControlerConfigurationCible();
    // The printer's formats sorted by name; the list stays as it was when the printer offers
    // none.
    void ChargerFormatsPapier(QList<TFormatPapierImprimante>& AFormats) const;

protected:
    // For a target whose printer options are not its own (SetOptionsImprimante).
    TCibleRapportImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante,
                            Possede<TOptionsCible> AOptionsPropres);
    void SetOptionsImprimanteUtilisees(TOptionsCibleImprimante* AOptions) { FOptionsImprimante = AOptions; }

    // True when the user refused a job of that many pages.
    virtual bool ImpressionRefusee(int32_t ANombrePages);
    // The document's pages from AFirst to ALast (both included) in one printer job; false, no
    // job begun, when none of its pages lies there.
    virtual bool ImprimerDocument(const TDocument& ADocument, const QString& ATitre, int32_t AFirst, int32_t ALast);

private:
    // The paper size of the report from the printer's sheet, in tenths of a millimetre.
    QSize TaillePapierDixiemesMM(bool AArrondi) const;

    IImprimanteCourante& FImprimante;
    TOptionsCibleImprimante* FOptionsImprimante = nullptr;
    std::optional<TReglagesImprimante> FSauvegarde;
};

} // namespace orv
