/*
 * Sets the default layout of a printable, derives line heights and a small text margin in pixels
 * from it, and stores part of it in a property tree. Only the handling of references, its
 * per-block switch and three fonts are stored; the title text, margins and gutters set in the
 * constructors are not.
 */
#include "printing/options/OptionsImprimable.h"

#include "printing/options/Messages.h"
#include "printing/options/ProprietesOptions.h"

#include <algorithm>

namespace orv {

TRenduTitre::TRenduTitre()
{
    MargeTitre.SetVertical(0.1L);
    MargeSousTitre.SetVertical(0.1L);
}

TOptionsImprimable::TOptionsImprimable() : Titre(LoadResString(OptionsImpression_RS_TitreNonPrecise))
{
    MargesTexte.SetGauche(0.04L);
    MargesTexte.SetDroite(0.04L);
    MargesTexte.SetHaut(0.05L);
    MargesTexte.SetBas(0.05L);
    MargeCommentaire.SetVertical(0.05L);
    GouttieresBlocs.SetHorizontal(1);
    GouttieresBlocs.SetVertical(1);
}

int32_t TOptionsImprimable::HauteurLigneStd(int32_t ADeltaTaillePolice) const
{
    // Font height plus the top and bottom text margins, in pixels: a 12-pixel font with margins of
    // 2 gives 16.
    return Police.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() + MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice) const
{
    // Uses the comment font but the ordinary text margins; MargeCommentaire plays no part.
    return PoliceCommentaire.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() +
           MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::MiniMargeTexteEnPixels() const
{
    const int32_t m = std::min({MargesTexte.GaucheEnPixels(), MargesTexte.HautEnPixels(), MargesTexte.DroiteEnPixels(),
                                MargesTexte.BasEnPixels()});
    // Three quarters of the smallest margin, rounded down by the integer division, but at least 1:
    // a margin of 5 gives 15 / 4 = 3, and a margin of 1 gives 0, raised to 1.
    return std::max(1, (3 * m) / 4);
}

void TOptionsImprimable::LireProps(const TProprietes& AProps)
{
    // Derived classes call this before reading their own keys, so an exception here stops their
    // read as well.
    LireOrdinalImp(AProps, QStringLiteral("GestionRenvois"), GestionRenvois,
                   TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
    Police.LireProps(AProps, QStringLiteral("Police"));
    LireOptionImp(AProps, QStringLiteral("EstRenvoisParBloc"), EstRenvoisParBloc);
    RenduTitre.Police.LireProps(AProps, QStringLiteral("RenduTitre.Police"));
    PoliceCommentaire.LireProps(AProps, QStringLiteral("PoliceCommentaire"));
}

void TOptionsImprimable::EcrireProps(TProprietes& AProps) const
{
    EcrireOrdinalImp(AProps, QStringLiteral("GestionRenvois"), GestionRenvois);
    Police.EcrireProps(AProps, QStringLiteral("Police"));
    EcrireOptionImp(AProps, QStringLiteral("EstRenvoisParBloc"), EstRenvoisParBloc);
    // The title font is written one level down, so its parent is created first; the other two
    // fonts go directly under the top level.
    CreerSousArbreImp(AProps, QStringLiteral("RenduTitre"));
    RenduTitre.Police.EcrireProps(AProps, QStringLiteral("RenduTitre.Police"));
    PoliceCommentaire.EcrireProps(AProps, QStringLiteral("PoliceCommentaire"));
}

} // namespace orv
