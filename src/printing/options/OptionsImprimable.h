#pragma once
// The options every printable source shares: its title and the title's style, the body and
// comment fonts, the margins of a text in its cell, the gutters between blocks and where the
// footnotes go. LireProps and EcrireProps keep the persisted ones under their stored keys; the
// printables of the grids, labels and lists derive from it and add their own keys after these.

#include "printing/dessin/DessinImp.h"
#include "printing/options/Marges.h"
#include "printing/options/PoliceImpression.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <QString>

#include <cstdint>

namespace orv {

class TProprietes;

enum class TypeGestionRenvoisImp : uint8_t
{
    impRenvoisAucun,
    impRenvoisSousBloc,
    impRenvoisApresPage,
    impRenvoisCumulesALaFin,
};

// The style of a printable's title.
class TRenduTitre
{
public:
    TRenduTitre();

    TPoliceImpression Police{QStringLiteral("Arial"), 12, 5};
    TFontStyles StylePolice = fsBold;
    TAlignment Alignement = taCenter;
    // Space below the title and below the subtitle.
    TMargeVerticale MargeTitre;
    TMargeVerticale MargeSousTitre;
};

class TOptionsImprimable
{
public:
    TOptionsImprimable();
    virtual ~TOptionsImprimable() = default;
    TOptionsImprimable(const TOptionsImprimable&) = default;
    TOptionsImprimable& operator=(const TOptionsImprimable&) = default;

    QString Titre;
    TRenduTitre RenduTitre;
    TPoliceImpression Police{QStringLiteral("Arial"), 8, 3};
    TPoliceImpression PoliceCommentaire{QStringLiteral("Arial"), 8, 3};
    TMarges MargesTexte;
    TMargeVerticale MargeCommentaire;
    TGouttieres GouttieresBlocs;
    TypeGestionRenvoisImp GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
    bool EstRenvoisParBloc = false;
    // Another part of the report prints the footnotes.
    bool RenvoisSontDelegues = false;

    // A line of body text in pixels: the font's desired size plus ADeltaTaillePolice points and
    // the top and bottom text margins.
    int32_t HauteurLigneStd(int32_t ADeltaTaillePolice = 0) const;
    int32_t HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice = 0) const;
    // Three quarters of the smallest text margin in pixels, at least 1.
    int32_t MiniMargeTexteEnPixels() const;

    virtual void LireProps(const TProprietes& AProps);
    virtual void EcrireProps(TProprietes& AProps) const;
};

} // namespace orv
