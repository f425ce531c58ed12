/*
 * Prints address labels sheet by sheet, with FPremiere as the index of the current page's first
 * recipient. ImprimerBloc reads it without moving it, Avancer moves it on by one sheet, and the
 * walk ends once it reaches the size of Adresses. Sizes and margins come from the options the
 * constructor installs and are turned into pixels again for every block, with the current
 * converter.
 */
#include "printing/etiquettes/ImprimableEtiquettes.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <algorithm>

namespace orv {

TImprimableEtiquettes::TImprimableEtiquettes(TRapport& ARapport, const TMarges& AMargesNonImprimable) : TImprimable(ARapport)
{
    SetOptions(FairePossede<TOptionsImprimableEtiquette>(FairePossede<TRenduEtiquette>(AMargesNonImprimable)));
}

TOptionsImprimableEtiquette& TImprimableEtiquettes::OptionsEtiquette() const
{
    // The cast is unchecked: it holds because the constructor installs options of this type, and
    // options set later must be of this type too.
    return static_cast<TOptionsImprimableEtiquette&>(OptionsExige());
}

void TImprimableEtiquettes::Avancer()
{
    // The step must equal the columns times rows that ImprimerBloc fills, or recipients would be
    // skipped or printed twice. It is at least 1 so that the walk ends.
    FPremiere += size_t(std::max(1, OptionsEtiquette().RenduPlanche().Dimension()));
}

bool TImprimableEtiquettes::ImprimerBloc(TBlocImpression& ABloc, bool)
{
    if (EstEpuise())
        return false;
    const TOptionsImprimableEtiquette& o = OptionsEtiquette();
    const TRenduPlanche& planche = o.RenduPlanche();
    const TRenduEtiquette& etiquette = o.RenduEtiquette();
    const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Nom = o.Police.Nom;
    canvas.Police.SetHauteurCaractere(c.PicasEnPixelsY(o.Police.TailleSouhaitee));
    canvas.Police.Style = etiquette.AvecStyleBold ? TFontStyles(fsBold) : TFontStyles(0);

    const int32_t largeur = c.CentimetresEnPixelsX(etiquette.Largeur10eMM / 100.0L);
    const int32_t hauteur = c.CentimetresEnPixelsY(etiquette.Hauteur10eMM / 100.0L);
    const int32_t entreColonnes = c.CentimetresEnPixelsX(planche.Gouttieres.Vertical());
    const int32_t entreLignes = c.CentimetresEnPixelsY(planche.Gouttieres.Horizontal());
    const int32_t gauche = c.CentimetresEnPixelsX(etiquette.Padding.Gauche());
    const int32_t haut = c.CentimetresEnPixelsY(etiquette.Padding.Haut());
    const int32_t droite = c.CentimetresEnPixelsX(etiquette.Padding.Droite());
    const int32_t bas = c.CentimetresEnPixelsY(etiquette.Padding.Bas());
    const int32_t parLigne = std::max(1, planche.EtiquettesParLigne());
    const int32_t parColonne = std::max(1, planche.EtiquettesParColonne());
    // Measured once the font is set, since the line step depends on it.
    const int32_t interligne = std::max(1, canvas.TextHeight(QStringLiteral("Wg")));
    const bool gaucheADroite = o.OrdreParcours == TypeOrdreParcoursEtiquette::opGaucheADroite;
    for (int32_t rang = 0; rang < parLigne * parColonne; ++rang) {
        const size_t n = FPremiere + size_t(rang);
        if (n >= Adresses.size())
            break;
        // With 3 labels a row and 8 a column, rank 4 falls in column 1, row 1 when filled left to
        // right, and in column 0, row 4 when filled downwards.
        const int32_t colonne = gaucheADroite ? rang % parLigne : rang / parColonne;
        const int32_t ligne = gaucheADroite ? rang / parLigne : rang % parColonne;
        const int32_t x = ABloc.Rect().Left + colonne * (largeur + entreColonnes);
        const int32_t y = ABloc.Rect().Top + ligne * (hauteur + entreLignes);
        const TRect zone{x + gauche, y + haut, x + largeur - droite, y + hauteur - bas};
        int32_t yTexte = zone.Top;
        for (const QString& texte : Adresses[n]) {
            // A line that would pass the bottom margin ends the label; the lines after it are
            // dropped too.
            if (yTexte + interligne > zone.Bottom)
                break;
            canvas.TextRect(zone, zone.Left, yTexte, texte);
            yTexte += interligne;
        }
    }
    return true;
}

} // namespace orv
