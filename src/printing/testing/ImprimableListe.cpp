/*
 * Prints a list of strings by blocks of LignesParBloc rows. The walk rests on one index, the first
 * line of the current block: ImprimerBloc reads from it without moving it, and Avancer takes it to
 * the next block. The lines come from the current source when it is a TSourceListe, otherwise from
 * the printable itself, and the page heading takes its row out of the room left for blocks.
 */
#include "printing/testing/ImprimableListe.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsImprimable.h"

#include <algorithm>

namespace orv::test {

TImprimableListe::TImprimableListe(TRapport& ARapport, const QStringList& ALignes) : TImprimable(ARapport), Lignes(ALignes)
{
    // Gutters are set to zero so that blocks touch and the rows follow one another at a constant
    // step.
    auto options = FairePossede<TOptionsImprimable>();
    options->GouttieresBlocs.SetHorizontal(0);
    options->GouttieresBlocs.SetVertical(0);
    SetOptions(std::move(options));
}

const QStringList& TImprimableListe::LignesCourantes() const
{
    // The cast also fails when there is no source, which leads to the same fallback.
    if (const auto* source = dynamic_cast<const TSourceListe*>(SourceImprimable()))
        return source->Lignes;
    return Lignes;
}

int32_t TImprimableListe::HauteurLigne() const
{
    return OptionsExige().HauteurLigneStd();
}

bool TImprimableListe::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    Rapport().Progresser(1);
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(HauteurLigne());
    const QStringList& lignes = LignesCourantes();
    bool imprime = false;
    int32_t i = 0;
    // Stops at the block's size or at the end of the list: with 5 lines and 2 a block, the third
    // block starts at index 4 and leaves i at 1.
    for (; i < LignesParBloc && FIndice + i < lignes.size(); ++i) {
        const QString& texte = lignes[FIndice + i];
        // An empty line keeps its row blank, since i still goes up, but does not count as
        // something printed.
        if (texte.isEmpty())
            continue;
        EcrireTexteAvecMarges(*ABloc.Canvas(), ABloc.GetLignes(i, 1), texte, taLeftJustify, taCenter, true,
                              QStringLiteral("..."));
        imprime = true;
    }
    // The next block starts under the lines used.
    ABloc.AvancerLigneRef(i, true);
    return imprime;
}

void TImprimableListe::DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                                           QSize& ATailleBloc)
{
    (void)APageVierge;
    (void)ARenvois;
    APositionnement = Positionnement;
    // The full height is asked for even when fewer lines remain for the last block.
    ATailleBloc = QSize(Rapport().TaillePage().width(), LignesParBloc * HauteurLigne());
}

void TImprimableListe::DebuterImpression()
{
    TImprimable::DebuterImpression();
    Rapport().InitProgression(int32_t(LignesCourantes().size()));
    // The name is kept here because NouveauDocument answers later from FDocumentCourant, not from
    // the source.
    if (const auto* source = dynamic_cast<const TSourceListe*>(SourceImprimable()))
        FDocumentCourant = source->Nom;
    else
        FDocumentCourant = NomDocument;
}

void TImprimableListe::InitialiserParcours()
{
    FIndice = 0;
}

void TImprimableListe::Avancer()
{
    // At least one line a step, so the walk still reaches its end when LignesParBloc is 0 or
    // negative.
    FIndice += std::max(1, LignesParBloc);
}

bool TImprimableListe::EstEpuise()
{
    return FIndice >= LignesCourantes().size();
}

void TImprimableListe::ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille)
{
    if (EnTetePage.isEmpty())
        return;
    AffecterPoliceParDefaut(ABloc);
    const int32_t h = HauteurLigne();
    const TRect ligne{ABloc.Rect().Left, ABloc.Rect().Top, ABloc.Rect().Right, ABloc.Rect().Top + h};
    EcrireTexteAvecMarges(*ABloc.Canvas(), ligne, EnTetePage, taCenter, taCenter, true, QStringLiteral("..."));
    // The origin goes down by as much as the height shrinks, so the bottom of the usable area does
    // not move. Without a heading both are left as received.
    AOrigine.ry() += h;
    ATaille.rheight() -= h;
}

bool TImprimableListe::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    (void)ANumeroPage;
    ANomDocument = FDocumentCourant;
    // An empty name answers false, so such pages announce no new document.
    return !ANomDocument.isEmpty();
}

} // namespace orv::test
