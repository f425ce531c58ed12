#pragma once
// TImprimableColonnesFixesCFA: the older-style printable of the apprenticeship-centre teacher
// prints with fixed columns and two heading lines: the columns shared out over the band by
// weight, the titles bold black on silver, centred and framed (a title over both lines, or a
// heading over several columns on the first line above each column's own title on the second),
// then one teacher a row: regular text, red where the row's flag says so, left or right and
// vertically centred, shortened with "." to fit, framed on four sides; a blank row prints
// nothing.
//
//   auto& imp = rapport.CreerImprimable<TImprimableColonnesFixesCFA<TypeImpressionRecap>>();
//   imp.Init(table, ColonnesRecapitulatifAnnuel(...));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "controls/socle/Canevas.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/cfa/ColonnesFixesCFA.h"
#include "screens/impression/listes/CouleursPapierListe.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <utility>
#include <vector>

namespace orv {

namespace detail_cfa {
inline constexpr TColor KNoirCFA = 0x00000000;
inline constexpr uint32_t KGaucheCFA = DT_LEFT | DT_VCENTER;
inline constexpr uint32_t KCentreCFA = DT_CENTER | DT_VCENTER;
inline constexpr uint32_t KDroiteCFA = DT_RIGHT | DT_VCENTER;
} // namespace detail_cfa

template <class TLigne>
class TImprimableColonnesFixesCFA : public TImprimableOldListe, protected TCouleursPapierListe
{
public:
    using TColonne = TColonneFixeCFA<TLigne>;
    using TTable = TTableLignesImpression<TLigne>;

    explicit TImprimableColonnesFixesCFA(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

    // The rows of the next run (the table outlives it) and the columns, in print order.
    void Init(const TTable& ATable, std::vector<TColonne> AColonnes)
    {
        FTable = &ATable;
        FColonnes = std::move(AColonnes);
    }
    const std::vector<TColonne>& Colonnes() const { return FColonnes; }

protected:
    void DefinirColonnes() override
    {
        const int32_t somme = SommePoidsCFA(FColonnes);
        const long double bande = LargeurBande();
        for (size_t i = 0; i < FColonnes.size(); ++i)
            DefinirColonneIndice(
                LargeurColonneFixeCFA(FColonnes[i].Poids, somme, bande), 0, detail_cfa::KNoirCFA,
                [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                       uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
                uint32_t(i));
    }
    bool Lire(int32_t APosition) override
    {
        FRang = APosition;
        return FTable && APosition >= 1 && APosition <= FTable->Nombre();
    }

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice)
    {
        using namespace detail_cfa;
        if (AIndice >= FColonnes.size())
            return;
        const TColonne& c = FColonnes[AIndice];
        if (AMarque.Titre) {
            TRect rect = ARect;
            if (ALigne == 0 && c.Couvrant) {
                FusionLignes(rect, 0, 1);
                (void)ImprimerCellule(ACanvas, rect, Titre(ACanvas, rect, c), KCentreCFA, 15, KFondTitre, fsBold,
                                      KNoirCFA, true);
            } else if (ALigne == 0 && c.Etendue > 0) {
                FusionColonnes(rect, int32_t(AIndice) + 1, int32_t(AIndice) + c.Etendue);
                (void)ImprimerCellule(ACanvas, rect, c.Groupe, KCentreCFA, c.CadreGroupe, KFondTitre, fsBold, KNoirCFA,
                                      true);
            } else if (ALigne == 1 && !c.Couvrant) {
                (void)ImprimerCellule(ACanvas, rect, Titre(ACanvas, rect, c), KCentreCFA, c.CadreTitre, KFondTitre, fsBold, KNoirCFA,
                                      true);
            }
            return;
        }
        if (!FTable || FRang < 1 || FRang > FTable->Nombre())
            return;
        const TLigne& ligne = FTable->Ligne(FRang);
        if (ligne.Marqueur != TypeMarqueurCFA::LigneRessource || !c.Valeur)
            return;
        const bool rouge = c.Rouge && ligne.*(c.Rouge);
        (void)ImprimerCellule(ACanvas, ARect, ligne.*(c.Valeur), c.ADroite ? KDroiteCFA : KGaucheCFA, 15, KBlanc, 0,
                              rouge ? KRouge : KNoirCFA, true);
    }

    // The long title, or the short one when the long one does not fit in bold.
    QString Titre(TCanevasImp& ACanvas, const TRect& ARect, const TColonne& AColonne) const
    {
        if (AColonne.TitreCourt.isEmpty())
            return AColonne.Titre;
        AffecterFont(ACanvas, detail_cfa::KNoirCFA, fsBold);
        const int32_t marge = 2 * ACanvas.TextWidth(QStringLiteral("i"));
        return ACanvas.TextWidth(AColonne.Titre) > ARect.Largeur() - marge ? AColonne.TitreCourt : AColonne.Titre;
    }

    const TTable* FTable = nullptr;
    std::vector<TColonne> FColonnes;
    int32_t FRang = 0;
};

} // namespace orv
