/*
 * Supplies the default answers a printable gives to the report's calls, and the measuring and text
 * helpers that drawing code shares. With the defaults alone a printable is exhausted at once, so a
 * subclass that walks real data overrides at least EstEpuise, Avancer and ImprimerBloc. The
 * report's loop is steered by ResteAImprimer and DoitImprimerRenvois, which both combine
 * EstEpuise, ARenvoisEnAttente and the options. The drawing helpers take their margins and font
 * from those same options and throw when none were set.
 */
#include "printing/moteur/Imprimable.h"

#include "printing/moteur/Messages.h"
#include "printing/moteur/Rapport.h"
#include "printing/moteur/internal/SousArbreOptions.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/plateforme/CanevasImp.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString CleOptionsImprimable = QStringLiteral("OptionsImprimable");

} // namespace

TImprimable::TImprimable(TRapport& ARapport) : FRapport(ARapport) {}

TImprimable::~TImprimable() = default;

TOptionsImprimable& TImprimable::OptionsExige() const
{
    // Options are absent until SetOptions is called, so code that cannot work without them comes
    // through here instead of dereferencing FOptions.
    if (!FOptions)
        throw EInvalidOperation(QString::fromUtf8(KMsgImprimableSansOptions));
    return *FOptions;
}

void TImprimable::SetOptions(Possede<TOptionsImprimable> AOptions)
{
    // Handing back the pointer already held changes nothing. A null is accepted and drops the
    // current options, after which OptionsExige throws.
    if (AOptions.get() != FOptions.get())
        FOptions = std::move(AOptions);
}

// ---- what the report asks

int32_t TImprimable::HauteurMinimaleBloc(TBlocImpression& ABloc)
{
    (void)ABloc;
    return 0;
}

void TImprimable::ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente)
{
    (void)ABloc;
    (void)APurgerTousLesRenvoisEnAttente;
}

void TImprimable::DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                                      QSize& ATailleBloc)
{
    (void)APageVierge;
    (void)ARenvois;
    APositionnement = impActionForcerUtilisationTotalBloc;
    // FOptions is tested directly, so a printable without options still gets an answer. With one
    // block each way the gutters are multiplied by zero, and the size is the whole of the report's
    // current page area.
    ATailleBloc = FRapport.DecoupageRegulierDeLaPage(1, 1, FOptions ? &FOptions->GouttieresBlocs : nullptr);
}

void TImprimable::TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes)
{
    (void)ABloc;
    AHauteur = 0;
    ANbColonnes = 1;
}

void TImprimable::ImprimerInfosSousBloc(TBlocImpression& ABloc)
{
    (void)ABloc;
}

void TImprimable::DebuterImpression()
{
    FRapport.InitProgression(0);
    InitialiserParcours();
}

void TImprimable::InitialiserParcours() {}

void TImprimable::TerminerImpression()
{
    // The source belongs to the report, and this plain pointer must not outlive its turn.
    FSourceImprimable = nullptr;
}

bool TImprimable::EstEpuise()
{
    return true;
}

bool TImprimable::ARenvoisEnAttente()
{
    return false;
}

bool TImprimable::DoitImprimerRenvois()
{
    // The options are fetched before anything else, so a printable without them throws here even
    // when no footnote waits.
    const TOptionsImprimable& o = OptionsExige();
    if (!ARenvoisEnAttente() || o.RenvoisSontDelegues)
        return false;
    if (o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc ||
        o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisApresPage)
        return true;
    // In the remaining modes footnotes are held back until the elements run out. While EstEpuise
    // is false the answer is false, yet ResteAImprimer stays true and the loop goes on with
    // ordinary blocks.
    return EstEpuise() && o.GestionRenvois != TypeGestionRenvoisImp::impRenvoisAucun;
}

void TImprimable::ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille)
{
    (void)ABloc;
    (void)AOrigine;
    (void)ATaille;
}

void TImprimable::LireOptions(const TProprietes& AProprietes)
{
    OptionsExige().LireProps(SousArbreExige(AProprietes, CleOptionsImprimable));
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) const
{
    OptionsExige().EcrireProps(SousArbrePourEcriture(AProprietes, CleOptionsImprimable));
}

bool TImprimable::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    (void)ANumeroPage;
    // The name is an output, so it is emptied to keep a caller from reading the value left by an
    // earlier page.
    ANomDocument.clear();
    return false;
}

QString TImprimable::CleTriDocument(int32_t ANumeroPage)
{
    (void)ANumeroPage;
    return QString();
}

TPrinterOrientation TImprimable::GetOrientationCourante()
{
    // NouvellePage writes this answer into the report's options. Reading the orientation back from
    // there would let one printable's choice leak into the next, hence the value kept from the
    // start.
    return FRapport.OrientationInitiale();
}

// ---- for the printables' drawing code

bool TImprimable::ResteAImprimer()
{
    // The options are reached only when the elements are exhausted and footnotes wait; a printable
    // without options gets through the other cases.
    return !EstEpuise() || (ARenvoisEnAttente() && !OptionsExige().RenvoisSontDelegues);
}

bool TImprimable::GetEstFormatA4() const
{
    return FRapport.EstFormatA4();
}

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) const
{
    const TOptionsImprimable& o = OptionsExige();
    TPoliceCanevas& police = ABloc.Canvas()->Police;
    // Stored negative, as in the Windows font convention where a negative height is that of the
    // characters without the extra leading: a size of 67 pixels becomes -67.
    police.Hauteur = -o.Police.TailleSouhaiteeEnPixels();
    police.Nom = o.Police.Nom;
    police.Style = 0;
    police.Couleur = clBlack;
}

void TImprimable::AjusterHauteurCelluleBloc(TBlocImpression& ABloc, long double ACoefficient) const
{
    const TOptionsImprimable& o = OptionsExige();
    // A coefficient of 1 or less counts as 1, so the cell is never lower than one line with its
    // margins.
    const long double c = ACoefficient > 1 ? ACoefficient : 1;
    const int32_t ligne =
        o.MargesTexte.HautEnPixels() + ABloc.Canvas()->Police.HauteurCaractere() + o.MargesTexte.BasEnPixels();
    // Rounds to the nearest pixel, halves upwards. With margins of 12 and characters of 67 a line
    // is 91: coefficient 2 gives 182, and 1.5 gives 136.5, hence 137.
    ABloc.SetHauteurCellule(static_cast<int32_t>(std::floor(c * ligne + 0.5L)));
}

TRect TImprimable::RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal, bool AReductionVertical) const
{
    const TOptionsImprimable& o = OptionsExige();
    TRect r = ARect;
    if (AReductionHorizontal) {
        r.Left += o.MargesTexte.GaucheEnPixels();
        // The left edge must have moved already, since it is the floor for the right one. For 100
        // to 110 with margins of 9, left becomes 109 and right would be 101, so both end at 109
        // and the width is zero.
        r.Right = std::max(r.Right - o.MargesTexte.DroiteEnPixels(), r.Left);
    }
    if (AReductionVertical) {
        r.Top += o.MargesTexte.HautEnPixels();
        r.Bottom = std::max(r.Bottom - o.MargesTexte.BasEnPixels(), r.Top);
    }
    return r;
}

void TImprimable::ReduireDesMarges(TRect& ARect) const
{
    ARect = RectReduitDesMarges(ARect, true, true);
}

void TImprimable::ReduireRect(TRect& ARect, long double ATauxReduction)
{
    ARect = TDessinImp::ReduireRect(ARect, static_cast<double>(ATauxReduction));
}

int32_t TImprimable::CalculerTaillePoliceAvecMarges(TCanevasImp& ACanvas, const TRect& ARect,
                                                    const QString& ATexte) const
{
    return TDessinImp::CalculerTaillePolice(ACanvas, RectReduitDesMarges(ARect, true, true), ATexte);
}

void TImprimable::EcrireTexteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                        TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                        const QString& ATexteCoupure) const
{
    const TRect r = RectReduitDesMarges(ARect, true, true);
    // A rectangle used up by its margins has zero width or height here, never a negative one, and
    // the call is skipped.
    if (!r.EstVide())
        TDessinImp::EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

int32_t TImprimable::TailleMinOuPolice(int32_t ATailleMin) const
{
    // Only zero selects the options' minimum; another value passes through unchanged.
    return ATailleMin != 0 ? ATailleMin : OptionsExige().Police.TailleMinEnPixels();
}

void TImprimable::EcrireTexteAjusteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                              int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                              bool ACouperSiDepasse, const QString& ATexteCoupure) const
{
    const TRect r = RectReduitDesMarges(ARect, true, true);
    if (!r.EstVide())
        TDessinImp::EcrireTexteAjuste(ACanvas, r, ATexte, TailleMinOuPolice(ATailleMin), AAlignHoriz, AAlignVert,
                                      ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::EcrireTexteVerticalAjusteAvecMarges(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                                      int32_t ATailleMin, TAlignment AAlignHoriz,
                                                      TAlignment AAlignVert, bool ACouperSiDepasse,
                                                      const QString& ATexteCoupure) const
{
    const TRect r = RectReduitDesMarges(ARect, true, true);
    if (!r.EstVide())
        TDessinImp::EcrireTexteVerticalAjuste(ACanvas, r, ATexte, TailleMinOuPolice(ATailleMin), AAlignHoriz,
                                              AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

} // namespace orv
