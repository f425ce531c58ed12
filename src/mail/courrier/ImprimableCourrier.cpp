/*
 * Feeds letters to the print engine one page at a time. Source lays a letter out in advance, and
 * the engine then walks its pages through InitialiserParcours, EstEpuise, ImprimerBloc and
 * Avancer, which share the page index FPage. ImprimerCourrier builds a whole report around one
 * letter and runs it on a printer. The report must have a target before it is launched, and the
 * letter must stay alive until the job ends.
 */
#include "mail/courrier/ImprimableCourrier.h"

#include "mail/courrier/Courrier.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/options/OptionsRapport.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"

#include <QTextDocument>

namespace orv {

TImprimableCourrier::TImprimableCourrier(TRapport& ARapport) : TImprimable(ARapport)
{
    auto options = FairePossede<TOptionsImprimable>();
    // Without gutters a block can fill the whole page.
    options->GouttieresBlocs.SetHorizontal(0);
    options->GouttieresBlocs.SetVertical(0);
    SetOptions(std::move(options));
}

Possede<TSourceCourrier> TImprimableCourrier::Source(const TCourrier& ACourrier, const QString& ANom)
{
    // Stands in for a letter without a body, which then gives one blank page. It may be local
    // because the layout works on its own copy.
    QTextDocument vide;
    const QTextDocument& document = ACourrier.Document() ? *ACourrier.Document() : vide;
    return FairePossede<TSourceCourrier>(FairePossede<TMiseEnPagesCourrier>(document, ACourrier.Page(), ACourrier.Pied()),
                                         ACourrier.Filigrane(), ANom);
}

TSourceCourrier* TImprimableCourrier::SourceCourrier() const
{
    // Null when there is no current source or when it is of another type; the callers test for it.
    return dynamic_cast<TSourceCourrier*>(SourceImprimable());
}

void TImprimableCourrier::InitialiserParcours()
{
    FPage = 0;
}

bool TImprimableCourrier::EstEpuise()
{
    // Pages count from 0: a letter of three pages is finished when FPage reaches 3. No source
    // counts as finished.
    const TSourceCourrier* s = SourceCourrier();
    return !s || !s->Pages || FPage >= s->Pages->NombrePages();
}

void TImprimableCourrier::Avancer()
{
    ++FPage;
}

void TImprimableCourrier::DonnerDecoupagePage(bool, bool, TypePositionnementBloc& APositionnement, QSize& ATailleBloc)
{
    // Each page of the letter on a page of its own.
    APositionnement = impActionSautPageForcer;
    ATailleBloc = Rapport().TaillePage();
}

bool TImprimableCourrier::ImprimerBloc(TBlocImpression& ABloc, bool)
{
    TSourceCourrier* s = SourceCourrier();
    if (!s || !s->Pages || !ABloc.Canvas())
        return false;
    // The canvas starts at the printable part of the paper.
    QPoint origine(0, 0);
    if (const TCibleRapport* cible = Rapport().CibleRapport()) {
        const TMarges& ni = cible->Options().MargesNonImprimable;
        // A printer whose left margin is 100 pixels gets an x origin of -100, which puts the
        // paper's corner back at the letter's corner.
        origine = QPoint(-ni.GaucheEnPixels(), -ni.HautEnPixels());
    }
    s->Pages->DessinerPage(*ABloc.Canvas(), FPage, origine, s->Filigrane, true);
    return true;
}

bool TImprimableCourrier::NouveauDocument(int32_t, QString& ANomDocument)
{
    const TSourceCourrier* s = SourceCourrier();
    ANomDocument = s ? s->Nom : QString();
    // An empty name returns false, so no new document is announced.
    return !ANomDocument.isEmpty();
}

void ConfigurerRapportCourrier(TOptionsRapport& AOptions)
{
    AOptions.AvecDate = false;
    AOptions.AvecPage = false;
    AOptions.AvecBase = false;
    AOptions.AvecEtab = false;
    AOptions.AvecPied = false;
    AOptions.Pied.clear();
}

bool ImprimerCourrier(const TCourrier& ACourrier, IImprimanteCourante& AImprimante)
{
    if (!ACourrier.Document())
        return false;
    TRapport rapport;
    ConfigurerRapportCourrier(rapport.Options());
    rapport.Options().NomDuJob = ACourrier.Libelle();
    // The target keeps to this scope along with the report, and Lancer runs before either is
    // destroyed.
    TCibleRapportImprimante cible(rapport, AImprimante);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    rapport.CreerImprimable<TImprimableCourrier>();
    rapport.AjouterSourceImprimable(TImprimableCourrier::Source(ACourrier, QString()));
    return cible.Lancer();
}

} // namespace orv
