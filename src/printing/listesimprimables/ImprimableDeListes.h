#pragma once
// The printable of every printed list. It holds the lists to print in its sources, asks the
// report for one block a page (or the rest of a page), prints in each block the column titles
// and as many rows as fit, repeats the page heading (header lines and title) on every page,
// records the pages each list printed on and tells the report where a new document begins.
// Concrete printables fill the sources when printing starts and supply the columns, titles and
// rows of each block:
//
//   class TImprimableEleves : public TImprimableListe {
//       void DebuterImpression() override { Sources().Vider(); Sources().AjouterListe(...); TImprimableListe::DebuterImpression(); }
//       void DefinirColonnesListe(TBlocImpression& ABloc) override { ...AjouterColonneMM(...)... }
//       bool ImprimerLignes(TBlocImpression& ABloc, bool) override { while (... LigneTient(ABloc)) ... }
//   };

#include "platform/rtl/Possede.h"
#include "printing/grille/InfosCours.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/listesimprimables/SourcesListes.h"
#include "printing/moteur/Imprimable.h"
#include "printing/plateforme/Rect.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;

namespace orv {

class TBlocImpression;
class TColonnesImprimableListe;
class TCanevasImp;

class TImprimableListe : public TImprimable
{
public:
    // With the given options, or list options by default; no list, no header line.
    explicit TImprimableListe(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions = nullptr);
    ~TImprimableListe() override;

    TOptionsImprimableListe& OptionsListe() const;
    TSourcesListes& Sources() { return FSourcesListes; }
    const TSourcesListes& Sources() const { return FSourcesListes; }
    TListe* GetListeCourante() const { return FSourcesListes.GetListeCourante(); }
    // The black-and-white switch of the printer target, false for any other target.
    bool EstNoirEtBlanc() const;
    bool UnDocParRessource() const;
    void ViderEntetes() { Entetes.clear(); }

    // Printed at the top of every page above the title.
    QStringList Entetes;

    // ---- what the report asks
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurMinimaleBloc(TBlocImpression& ABloc) override;
    void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override;
    // The walk from the first list (the concrete printable fills the sources first).
    void DebuterImpression() override;
    // Frees the lists.
    void InitialiserParcours() override;
    // The lists keep their pages for NouveauDocument.
    void TerminerImpression() override {}
    void Avancer() override { FSourcesListes.Avancer(); }
    bool EstEpuise() override { return FSourcesListes.EstEpuise(); }
    void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override;
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

    // ---- for the concrete printables
    // Whether AHauteur more pixels fit under the block's current line, above its reserve.
    static bool Tient(const TBlocImpression& ABloc, int32_t AHauteur);
    // One more row fits.
    bool LigneTient(TBlocImpression& ABloc) { return Tient(ABloc, HauteurLigne(ABloc)); }
    // The list font to the title (3 points larger), comment, header and footer fonts, and the
    // text margins sized from it; called before every print.
    virtual void PropagerPolice();
    // The block in the body font, its cells one line of it high: the rows' font.
    void PoliceLigne(TBlocImpression& ABloc) const;
    // The rows' font in bold, the column headings' font; the block's canvas.
    TCanevasImp& PoliceEnTetes(TBlocImpression& ABloc) const;
    // The title's lines (the page title, and what a list writes under it): the block's cells one
    // line of the title's font high, text margins included; the canvas in that font, black, in the
    // title's style (the caller keeps the font it had, TFontSauvegarde).
    void HauteurCelluleTitre(TBlocImpression& ABloc) const;
    void AffecterPoliceTitre(TCanevasImp& ACanvas) const;

    // Painted, the text on several lines within the margins (cut at spaces, centred, "."),
    // framed when asked; the multi-line writer's answer.
    bool EcrireCelluleTitre(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TColor ACouleurFond,
                            bool AAvecCadre) const;
    // A picture stretched into the rectangle, in grey levels when printing in black and white.
    void DessinerImageSurCanvas(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage,
                                TColor AColorFondImage) const;
    // The picture in the square at the left of the rectangle (reduced to 0.875 of itself), then
    // the text in the rest less the text margins.
    void EcrireTexteAvecIconeAvant(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                   const QImage* AImage, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                   bool ACouperSiDepasse, const QString& ATexteCoupure) const;
    // A text over as many block lines as it needs between two horizontal positions, from the
    // block's current line; false when a line would pass the block's bottom (writing stops at
    // the last full line) or when the text could not be split (written cut on one line).
    bool EcrireTexteMultiLigne(TBlocImpression& ABloc, const QString& ATexte, TAlignment AAlignHoriz,
                               TAlignment AAlignVert, int32_t APositionGauchePixels, int32_t APositionDroitePixels,
                               int32_t& ANombreLignes, const QString& ASeparateur = QStringLiteral(" ")) const;
    int32_t NombreLignesTexteMultiligne(TBlocImpression& ABloc, const QString& ATexte, int32_t APositionGauchePixels,
                                        int32_t APositionDroitePixels,
                                        const QString& ASeparateur = QStringLiteral(" ")) const;
    // The same over the cells of columns ANumCol1 to ANumCol2, lines one text line high (with
    // the bottom margin when AAvecDoubleInterLigne); APositionRefFinale is where the caller moves
    // the block's current line to afterwards.
    bool EcrireTexteMultiLigneSurColonnes(TBlocImpression& ABloc, const QString& ATexte, TAlignment AAlignHoriz,
                                          TAlignment AAlignVert, int32_t ANumCol1, int32_t ANumCol2,
                                          int32_t& APositionRefFinale, bool AAvecDoubleInterLigne,
                                          const QString& ASeparateur = QStringLiteral(" ")) const;
    // The font lowered (not below 6 points) until the text fits the rectangle, less the text
    // margins asked, on several lines; written unless ATest. The lines used, at least 1 and at
    // most what the rectangle holds at the starting size.
    int32_t EcrireTexteAjusteSurPlusieursLignes(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                                bool OterMargeHoriz, bool OterMargeVert, bool ATest) const;
    // The address window of a windowed envelope: 9 to 19 cm across, 3.5 to 8 cm down.
    static TRect RectangleAdresseFormatEnveloppe();
    // The address laid out left-aligned in that window (within the block), 1 cm inside its
    // edges; the window framed when asked.
    void ImprimerAdresseFormatEnveloppe(TBlocImpression& ABloc, const TypeInfosCours& AInfosAdresse,
                                        bool AAvecCadre);
    // The font lowered one pixel at a time (not below ATailleMin) until the text fits the
    // rectangle on several lines, then written; false for a blank text. The font is put back.
    bool EcrireTexteAjusteMultiLigne(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                     int32_t ATailleMin) const;

protected:
    // The columns of the current list for the block (none).
    virtual void DefinirColonnesListe(TBlocImpression& ABloc);
    // The current list's columns emptied, for DefinirColonnesListe to lay out again; null without
    // a current list.
    TColonnesImprimableListe* ColonnesCourantesVidees() const;
    // As many rows as fit; whether something was printed (nothing).
    virtual bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage);
    // A row: a line of the list font with its margins while a list remains, else 0.
    virtual int32_t HauteurLigne(TBlocImpression& ABloc);
    virtual void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage);
    virtual int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage);
    virtual void ImprimerPiedDeListe(TBlocImpression& ABloc, bool AEstNouvellePage);
    virtual int32_t HauteurPiedDeListe(TBlocImpression& ABloc, bool AEstNouvellePage);
    virtual int32_t HauteurReserve(TBlocImpression& ABloc, bool AEstNouvellePage);
    virtual void ImprimerReserve(TBlocImpression& ABloc);
    // The page title on the block's current line; false when the options leave it out.
    virtual bool ImprimerTitrePage(TBlocImpression& ABloc);
    virtual void ApresTitrePage(TBlocImpression& ABloc);

private:
    TSourcesListes FSourcesListes;
};

} // namespace orv
