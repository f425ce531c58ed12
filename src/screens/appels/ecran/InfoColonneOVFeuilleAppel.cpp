/*
 * Draws the columns of the attendance list: the student's name, with the row's check box moved
 * into place beside it, and the places of the day, coloured by absence. The columns keep no
 * attendance data: at each drawing they ask IListeFeuilleAppelInfo for the model and read its
 * table, so a change there shows at the next repaint. While cells are being dragged over, the
 * model's drag state takes precedence over the recorded absences.
 */
#include "screens/appels/ecran/InfoColonneOVFeuilleAppel.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "screens/appels/tables/ModeleFeuilleAppel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace orv {

namespace {

// The box's right edge stands 6 pixels left of the student column's right edge.
constexpr int32_t MargeDroiteCase = 6;
constexpr int32_t TailleCase = 8;
constexpr int32_t LargeurLibelleHeure = 30;

// The room the text leaves on each side of its box.
constexpr int32_t MargeLibelleHeure = 1;

} // namespace

// Takes the largest size from 8 down to 5 points at which the text fits in 30 - 2 * 1 = 28 pixels.
// A text 33 wide at 8 points and 27 wide at 7 gets 7. When none fits, the font stays at 5 and the
// text is wider than its room.
QFont PoliceLibelleHeure(const QFont& APolice, const QString& ATexte)
{
    QFont police = APolice;
    // Set before measuring, as bold would change the widths.
    police.setBold(false);
    for (int taille = 8; taille >= 5; --taille) {
        police.setPointSize(taille);
        if (QFontMetrics(police).horizontalAdvance(ATexte) <= LargeurLibelleHeure - 2 * MargeLibelleHeure)
            break;
    }
    return police;
}

TICOVListeFeuilleAppel::TICOVListeFeuilleAppel(const QString& ANom, IListeFeuilleAppelInfo& AInfo, int32_t ALargeur)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FFeuilleAppelInfo(AInfo)
{
    Editable = false;
}

TICOVListeFeuilleAppelEleve::TICOVListeFeuilleAppelEleve(IListeFeuilleAppelInfo& AInfo,
                                                         const std::vector<TSXSkinCheckBox*>& ACases, int32_t ALargeur)
    : TICOVListeFeuilleAppel(QStringLiteral("ColEtudiant"), AInfo, ALargeur), FCases(ACases)
{
}

void TICOVListeFeuilleAppelEleve::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    // A row without a line in the table gives null; its cell is still drawn, with an empty name.
    const TypeAffichageFeuilleAppel* ligne = FFeuilleAppelInfo.ModeleFeuilleAppel().Table().Ligne(ARow);
    canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
    DessinerTexteCellule(*canevas, cellule, true, DT_LEFT, ligne ? ligne->Etudiant : QString());
    // Pairs with InitialiserParametresCellule. The return for a missing canvas comes before both,
    // so neither runs without the other.
    RestituerParametresCellule(ARect, cellule);
    // The row's box shows again when its student cell is drawn, at the cell's right edge.
    if (ARow >= 1 && size_t(ARow) <= FCases.size()) {
        // Rows count from 1 and boxes from 0: row 1 takes box 0, and with 25 boxes row 26 takes
        // none.
        TSXSkinCheckBox* c = FCases[size_t(ARow - 1)];
        QWidget* parent = c->parentWidget();
        // The box is placed in its parent's coordinates, not the list's, so the corner is
        // translated. mapTo requires that parent to be an ancestor of the viewport.
        const QPoint coin = parent ? OzmStringList->viewport()->mapTo(parent, ARect.topRight())
                                   : ARect.topRight();
        c->setEnabled(!FFeuilleAppelInfo.ConsultationFeuilleAppel());
        // With the corner at x = 200 and a row 20 high, the box stands at x = 200 - 6 - 8 = 186
        // and 1 + 6 - 1 = 6 pixels below the top of the row, which centres it.
        c->move(coin.x() - MargeDroiteCase - TailleCase, coin.y() + 1 + (ARect.height() - TailleCase) / 2 - 1);
        c->show();
        c->raise();
    }
}

TICOVListeFeuilleAppelPlace::TICOVListeFeuilleAppelPlace(IListeFeuilleAppelInfo& AInfo, int32_t ALargeur)
    : TICOVListeFeuilleAppel(QStringLiteral("ColPlace"), AInfo, ALargeur)
{
}

void TICOVListeFeuilleAppelPlace::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                       TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        canevas.RemplirRectangle(ARect);
        const TModeleFeuilleAppel& modele = FFeuilleAppelInfo.ModeleFeuilleAppel();
        const TParametresLibelleHeure* libelles = modele.Monde().Base.LibelleHeure();
        // Column 1 is place 0. The lower bound matters for column 0, where -1 would turn into a
        // huge unsigned place.
        const uint32_t place = uint32_t(std::max(ACol - 1, 0));
        if (libelles && libelles->GetVisibleEcran(TypePositionPlage::H_Debut, place)) {
            // The hour sits on the line where the place begins: a box 30 wide centred on the left edge.
            const QString texte = libelles->GetLibelleHeure(TypePositionPlage::H_Debut, place);
            const QFont avant = canevas.Police;
            canevas.Police = PoliceLibelleHeure(avant, texte);
            canevas.Peintre().save();
            // The box starts half a column to the left of the cell, so clipping would cut the
            // text. The painter's restore brings clipping back; the font is held by the canvas and
            // is put back separately.
            canevas.Peintre().setClipping(false);
            const QRect boite(ARect.left() - ARect.width() / 2, ARect.top(), LargeurLibelleHeure, ARect.height());
            DessinerTexteCentreMultiligne(canevas, boite, texte);
            canevas.Peintre().restore();
            canevas.Police = avant;
        }
    });
}

void TICOVListeFeuilleAppelPlace::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        const TModeleFeuilleAppel& modele = FFeuilleAppelInfo.ModeleFeuilleAppel();
        const TAffichageFeuilleAppel& table = modele.Table();
        // Column 1 stands for the start of the day, so column 4 is 3 places later.
        TypeSemaineEtPlace p = table.Jour();
        if (ACol > 1)
            p.Avancer(uint32_t(ACol - 1));
        const TypeIntervalSemaineEtPlace& cours = table.IntervalCours();
        // Both ends belong to the course: from place 4 to place 7, the four places 4, 5, 6 and 7
        // keep the canvas's colour and the others look not editable.
        const bool dansLeCours = cours.Du <= p && p <= cours.Au;
        const int32_t couleurPinceau = modele.AbsenceCreeJustif() ? CouleurAbsenceJustifiee : CouleurAbsenceInjustifiee;
        int32_t couleur = dansLeCours ? canevas.CouleurPinceau : TSXSkinListe::GetCouleurNonEditable(OzmStringList);
        // Under the drag, recorded absences are not looked up: a creation shows the colour of the
        // absence to come, another operation shows the bare cell.
        if (modele.DansGlissement(ACol, ARow)) {
            if (modele.TypeOp() == TypeOpFeuilleAppel::toCreation)
                couleur = couleurPinceau;
        } else {
            TypeIntervalSemaineEtPlace place;
            // The search takes an interval, so a single place is given as one that starts and ends
            // on it.
            place.Du = place.Au = p;
            TypeAffichageIntervalAbsence absence;
            if (table.TrouverPremiereAbsenceSurInterval(ARow, place, absence))
                couleur = absence.Reglee ? CouleurAbsenceJustifiee : CouleurAbsenceInjustifiee;
        }
        canevas.CouleurPinceau = couleur;
        canevas.RemplirRectangle(ARect);
        // The course is framed on the row: a black line 2 pixels wide down its first and last places.
        QPainter& peintre = canevas.Peintre();
        // Drawn after the fill, which would cover the lines. A course of one place passes both
        // tests and gets a line on each side. Saving the painter keeps the thick pen out of the
        // next cells.
        peintre.save();
        peintre.setPen(QPen(Qt::black, 2));
        if (p == cours.Du)
            peintre.drawLine(ARect.left(), ARect.top(), ARect.left(), ARect.bottom());
        if (p == cours.Au)
            peintre.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
        peintre.restore();
    });
}

} // namespace orv
