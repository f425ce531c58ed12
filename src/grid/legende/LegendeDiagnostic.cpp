/*
 * Keeps at most one legend window for a course sheet and decides when it is created, moved and
 * dropped. Showing creates it on demand, places it, then shows and raises it; hiding gives up
 * ownership, so an empty FFiche means there is no legend. The title's close button goes through
 * the same hiding before the sheet is told.
 */
#include "grid/legende/LegendeDiagnostic.h"

#include "grid/legende/FicheLegendable.h"
#include "grid/legende/Messages.h"
#include "grid/legende/PlacementLegende.h"

#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

TLegendeDiagnostic::TLegendeDiagnostic(IFicheLegendable* AFiche, bool AEffectifSaisi, TSXbsSkinData* ASkinData,
                                       const TypeCouleursLegende& ACouleurs)
    : FFicheLegendable(AFiche), FEffectifSaisi(AEffectifSaisi), FSkinData(ASkinData), FCouleurs(ACouleurs)
{
}

TLegendeDiagnostic::~TLegendeDiagnostic() = default;

void TLegendeDiagnostic::ShowLegendeDiagnostic(const QRect& ARectFiche)
{
    // Read before the creation: a new window has no position worth keeping, so its placement is
    // forced.
    const bool nouvelle = !FFiche;
    if (nouvelle) {
        FFiche = FairePossede<TFicheLegende>(FEffectifSaisi, FCouleurs, FSkinData);
        FFiche->OnBoutonFermerTitreClick = [this] { FermeeParUtilisateur(); };
    }
    PositionneLegendeDiagnostic(ARectFiche, nouvelle);
    FFiche->show();
    FFiche->raise();
}

void TLegendeDiagnostic::HideLegendeDiagnostic()
{
    if (!FFiche)
        return;
    FFiche->hide();
    // Freed once the event loop runs again: the window may be hiding from its own close button.
    FFiche.release()->deleteLater();
}

void TLegendeDiagnostic::PositionneLegendeDiagnostic(const QRect& ARectFiche, bool AForcer)
{
    if (!FFiche)
        return;
    // screenAt answers null when the sheet's corner lies outside the screens; the primary screen
    // then stands in.
    QScreen* ecran = QGuiApplication::screenAt(ARectFiche.topLeft());
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return;
    FFiche->move(PlacerLegende(FFiche->frameGeometry(), ARectFiche, ecran->geometry(), AForcer));
}

void TLegendeDiagnostic::FermeeParUtilisateur()
{
    // Hidden first, so Fiche() is already null when the sheet hears of it.
    HideLegendeDiagnostic();
    if (FFicheLegendable != nullptr) {
        const QString hint = Txt_(u"EcrFicheCoursHintMontrerLegende");
        FFicheLegendable->LegendeFermee(hint.isEmpty() ? legende::MsgHintMontrerLegende() : hint);
    }
}

} // namespace orv
