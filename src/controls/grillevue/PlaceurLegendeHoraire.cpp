/*
 * Measures, lays out and moves the labels of the hours axis, in one of two modes chosen by
 * HorairesParPlages: one label per day, or one per hour boundary. Positions along the axis come
 * from HoraireEnPixels, so Retailler and ReplacerLibelle must apply the same offsets. An edited
 * hour label goes back to the common information through DoCommitEdit.
 */
#include "controls/grillevue/PlaceurLegendeHoraire.h"

#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"

#include <QFontMetrics>

#include <algorithm>

namespace orv {

QSize TPlaceurLegendeHoraire::TextExtentLegende()
{
    const TInfoGrille& m = FGrille->InfoGrille();
    const QFontMetrics fm(PoliceLegende(0));
    QSize s;
    auto etendre = [&](const QString& ATexte) {
        s = s.expandedTo(QSize(fm.horizontalAdvance(ATexte + QLatin1Char('i')), fm.height()));
    };
    if (HorairesParPlages()) {
        for (int32_t p = 0; p < m.GetNbPlages(); ++p)
            etendre(m.GetInfoPlageGrille(p));
        // Day labels are written across the band.
        s.rheight() += FGrille->Options().Taille.MARGE_SUPP_LEGENDE_PLAGE;
        // The band's thickness is its oriented width, and day texts run along the hours axis in
        // both layouts. A 60 by 12 text with an extra margin of 4 becomes 60 by 16, then 16 by 60.
        s.transpose();
    } else {
        // The bound is included because boundaries are counted, not rows: 8 hours have 9
        // boundaries.
        for (int32_t h = 0; h <= m.GetNbHoraires(); ++h)
            etendre(m.GetInfoHoraireGrille(h).LabelDebut);
        if (!FGrille->TranchesVerticales())
            s.transpose();
    }
    AjouterMarges(s, FGrille->Options().Taille.MARGE_CELLULE);
    return s;
}

void TPlaceurLegendeHoraire::AdapterRect()
{
    if (HorairesParPlages())
        return;
    // One label per hour stands across the hour's line: the band starts a little before the
    // first line and runs to the end of the client area, past the last one.
    TypeOptionsGrillePaint p;
    FGrille->Options().Paint(p);
    const QSize client = FGrille->Geometrie().oToggle(FGrille->size());
    oRectLegende.Bottom = client.height();
    // The shift is relative to the current Top, so the band must be laid out afresh before each
    // call or the shifts add up.
    oRectLegende.Top -= p.DECALAGE_LIBELLE_HORAIRE;
}

void TPlaceurLegendeHoraire::Retailler()
{
    DetruireLibelles();
    const TInfoGrille& m = FGrille->InfoGrille();
    const TGeometrieGrille& g = FGrille->Geometrie();
    TypeOptionsGrillePaint p;
    FGrille->Options().Paint(p);
    const int32_t nH = m.GetNbHoraires();
    const int32_t fond = g.oRectGrille().Bottom;
    if (HorairesParPlages()) {
        for (int32_t j = 0; j < m.GetNbPlages(); ++j) {
            const int32_t debut = g.HoraireEnPixels(j, 0);
            // The end is excluded, so the added 1 takes in the pixel of the day's last boundary.
            const int32_t fin = g.HoraireEnPixels(j, nH) + 1;
            if (fin <= oRectLegende.Top || debut >= fond)
                continue;
            CreerLibelle({oRectLegende.Left, debut, oRectLegende.Right - 1, fin}, j, TypeAlignementIcone::cIconeGauche, QString(),
                         false, true, p.FOND_LEGENDE_PLAGE, p.COULEUR_LEGENDE_PLAGE, Qt::AlignVCenter, Qt::AlignHCenter, 0, QString(),
                         m.GetInfoPlageGrille(j));
        }
        return;
    }
    const bool transposer = !g.TranchesVerticales();
    const bool editables = FGrille->Options().Comportement.LibellesHorairesEditables;
    // The last label made whose lower edge is still open. Each is created down to the band's
    // bottom and shortened when a later hour closes it.
    TLibelleLegende* precedent = nullptr;
    for (int32_t h = 0; h <= nH; ++h) {
        // With a line at 100 and an offset of 6, the label starts at 94 and the one before is
        // offered 93 as its end.
        const int32_t y = g.HoraireEnPixels(0, h) - p.DECALAGE_LIBELLE_HORAIRE;
        const QString texte = m.GetInfoHoraireGrille(h).LabelDebut;
        // The label before ends here when this hour has a text, otherwise only once its own
        // text is past.
        if (precedent && precedent->oFermerBas(y - 1, transposer, !texte.isEmpty()))
            precedent = nullptr;
        // This comes after the closing test, so that an hour without text or below the grid can
        // still end the previous label.
        if (texte.isEmpty() || y >= fond)
            continue;
        precedent = CreerLibelle({oRectLegende.Left, y, oRectLegende.Right, oRectLegende.Bottom}, h, TypeAlignementIcone::cIconeGauche,
                                 QString(), editables, false, p.COULEUR_FOND_PANEL, p.COULEUR_LEGENDE_HORAIRE, Qt::AlignTop,
                                 Qt::AlignRight, 0, QString(), texte);
    }
    // No later hour closed this label, so it takes its own size instead of running to the band's
    // bottom.
    if (precedent)
        precedent->TailleAutomatique(transposer);
}

void TPlaceurLegendeHoraire::ReplacerLibelle(TLibelleLegende& ALibelle)
{
    const TGeometrieGrille& g = FGrille->Geometrie();
    TypeOptionsGrillePaint p;
    FGrille->Options().Paint(p);
    const int32_t n = ALibelle.IndiceGrille();
    // The label's number is a day in the first mode and an hour boundary in the second. Only the
    // coordinate along the hours changes, which is the screen's x when slices are rows.
    const int32_t y = HorairesParPlages() ? g.HoraireEnPixels(n, 0) : g.HoraireEnPixels(0, n) - p.DECALAGE_LIBELLE_HORAIRE;
    if (g.TranchesVerticales())
        ALibelle.move(ALibelle.x(), y);
    else
        ALibelle.move(y, ALibelle.y());
}

void TPlaceurLegendeHoraire::DoCommitEdit()
{
    // A negative number means no edit is pending; it is reset after the commit, so a repeated call
    // does nothing.
    if (FIndiceEdite < 0)
        return;
    TInfoGrille& m = FGrille->InfoGrille();
    // The label's number is a boundary of the grid, whereas SetLabelHoraire takes the storage hour
    // and flag that the model gives for that boundary.
    const TypeInfoHoraire info = m.GetInfoHoraireGrille(FIndiceEdite);
    m.InfoCommune()->SetLabelHoraire(info.StockageCommeFin, info.StockageHoraire, FTexteEdite);
    FIndiceEdite = -1;
}

} // namespace orv
