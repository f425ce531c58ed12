#pragma once
// What a report prints: a printable (TImprimable) is one kind of content the report lays out (a
// timetable grid, a list, a label sheet), a printable source (TSourceImprimable) one unit of
// data the report feeds through every printable in turn (a teacher, a class). The report drives
// every printable through the same calls, for each source:
//
//   SetSourceImprimable, DebuterImpression,
//   while ResteAImprimer: DonnerDecoupagePage, (HauteurMinimaleBloc),
//                         ImprimerRenvois, or ImprimerBloc then Avancer,
//   TerminerImpression (always, also after a failure);
//
// ImprimerEnTetePage whenever a page starts while the printable is current, NouveauDocument when
// a page is registered with the target. The report owns its printables:
//
//   auto& liste = rapport.CreerImprimable<TImprimableListe>(lignes);
//   rapport.AjouterSourceImprimable(FairePossede<TSourceListe>(...));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/Imprimantes.h"
#include "printing/plateforme/Rect.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TBlocImpression;
class TCanevasImp;
class TOptionsImprimable;
class TProprietes;
class TRapport;

// How the report places the block a printable asks for, as bits.
enum TypePositionnementBlocAction : uint8_t
{
    // On a page that is not blank, a new page before this block.
    impActionSautPageForcer = 1u << 0,
    // The block starts a new row at the left of the page.
    impActionForcerAGauche = 1u << 1,
    // The block keeps its whole height even when it printed less.
    impActionForcerUtilisationTotalBloc = 1u << 2,
    // Alone in the set: a new page when the printable's minimum height does not fit the block.
    impActionSautPageSiBlocCoupe = 1u << 3,
    // Carried for the printables; the report does not act on them.
    impActionSautHorizontalAvantSautVertical = 1u << 4,
    impActionSautVerticalAvantSautHorizontal = 1u << 5,
    // The current element is skipped without a block.
    impIgnorerBloc = 1u << 6,
};
using TypePositionnementBloc = uint8_t;

// One unit of data fed through every printable. Owned by the report it is added to.
class TSourceImprimable
{
public:
    virtual ~TSourceImprimable() = default;

    // The source starts on a new page.
    bool SautPageForcer = true;
};

class TImprimable
{
public:
    // On that report, without options (each kind of printable hands its own over with
    // SetOptions) and without source. The report takes it with AjouterImprimable.
    explicit TImprimable(TRapport& ARapport);
    // A kind of printable that holds things during its walk releases them in its own destructor
    // (InitialiserParcours cannot reach it from here).
    virtual ~TImprimable();
    TImprimable(const TImprimable&) = delete;
    TImprimable& operator=(const TImprimable&) = delete;

    TRapport& Rapport() const { return FRapport; }
    TOptionsImprimable* Options() const { return FOptions.get(); }
    // The options; raises EInvalidOperation when the printable has none.
    TOptionsImprimable& OptionsExige() const;
    void SetOptions(Possede<TOptionsImprimable> AOptions);
    TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
    void SetSourceImprimable(TSourceImprimable* ASourceImprimable) { FSourceImprimable = ASourceImprimable; }

    // ---- what the report asks

    // Draws the current element (or as much of it as fits) into the block; true when something
    // was drawn (false gives the block back blank). AEstNouvellePage: nothing printed on the
    // page yet. Raising EExceptionImpressionErreur skips the element, EAbortImpressionSource
    // the rest of the source.
    virtual bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) = 0;
    // The height the next element needs at least (0).
    virtual int32_t HauteurMinimaleBloc(TBlocImpression& ABloc);
    // The pending footnotes into the block, all of them when asked (nothing).
    virtual void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente);
    // The next block's size and placement: the whole usable page, kept whole.
    virtual void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                                     QSize& ATailleBloc);
    // An information zone under a block: its height and columns (0 and 1).
    virtual void TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes);
    virtual void ImprimerInfosSousBloc(TBlocImpression& ABloc);
    // Starts the walk over the current source: the progress maximum back to 0, then
    // InitialiserParcours.
    virtual void DebuterImpression();
    // Resets the walk (nothing).
    virtual void InitialiserParcours();
    // End of the source, also after a failure: the source is forgotten.
    virtual void TerminerImpression();
    virtual void Avancer() = 0;
    // No element left (true).
    virtual bool EstEpuise();
    // Footnotes wait to be printed (false).
    virtual bool ARenvoisEnAttente();
    // Whether the next block receives footnotes: never when none waits or another part prints
    // them; under each block and after the page at once; otherwise once everything else is
    // printed, unless the printable prints none.
    virtual bool DoitImprimerRenvois();
    // The heading of a new page, into a block of the whole usable area; moves AOrigine down and
    // shrinks ATaille by what it used (nothing).
    virtual void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille);
    // The options from the sub-tree "OptionsImprimable", which must be there.
    virtual void LireOptions(const TProprietes& AProprietes);
    // The options into the sub-tree "OptionsImprimable" (made when absent).
    virtual void EcrireOptions(TProprietes& AProprietes) const;
    // The document page ANumeroPage belongs to (one per resource, say); false and an empty name
    // for the unnamed document.
    virtual bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument);
    // A sort key for the document of a page (empty).
    virtual QString CleTriDocument(int32_t ANumeroPage);
    // The orientation the next page must have: the report's when generation started.
    virtual TPrinterOrientation GetOrientationCourante();

    // ---- for the printables' drawing code

    // The report's loop runs while elements remain, or footnotes wait and are not delegated.
    bool ResteAImprimer();
    bool GetEstFormatA4() const;
    // The block canvas's font becomes the options' body font: its desired size in pixels, its
    // name, no style, black.
    void AffecterPoliceParDefaut(TBlocImpression& ABloc) const;
    // The block's cell height: a line of the canvas's font with the text margins, times the
    // coefficient when it is above 1.
    void AjusterHauteurCelluleBloc(TBlocImpression& ABloc, long double ACoefficient) const;
    // The rectangle less the text margins on the chosen axes, never turned inside out.
    TRect RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal, bool AReductionVertical) const;
    void ReduireDesMarges(TRect& ARect) const;
    // Shrunk about its centre to the rate (1 unchanged, 0 its centre).
    static void ReduireRect(TRect& ARect, long double ATauxReduction);
    int32_t CalculerTaillePoliceAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte) const;
    // The text in the rectangle less the margins; nothing when they leave no room.
    void EcrireTexteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                               TAlignment AAlignVert, bool ACouperSiDepasse, const QString& ATexteCoupure) const;
    // The same with the font fitted; ATailleMin 0 means the body font's minimum size.
    void EcrireTexteAjusteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                     int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                     bool ACouperSiDepasse, const QString& ATexteCoupure) const;
    void EcrireTexteVerticalAjusteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                             int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                             bool ACouperSiDepasse, const QString& ATexteCoupure) const;

private:
    int32_t TailleMinOuPolice(int32_t ATailleMin) const;

    TRapport& FRapport;
    Possede<TOptionsImprimable> FOptions;
    TSourceImprimable* FSourceImprimable = nullptr;
};

} // namespace orv
