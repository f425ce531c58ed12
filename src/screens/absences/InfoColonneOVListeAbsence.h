#pragma once
// TInfoColonneOVListeAbsence: the base of the absence lists' columns. A template cell shows the
// names of the letter (or SMS) templates chosen for the absence, then, in the 44 rightmost pixels
// past a separator, the number sent and the medium's picture; a click there is no template
// choice (CurseurDansZoneEnvoi tells it). A template column's title leaves the zone to the panel
// of the list's send button, and the pointer over a template cell outside the zone is the
// double-click cursor.
//
//   AfficherModelesMessage(canevas, cellule, TypeMediaMessage::MM_SMS, ligne.AbsenceEleve.CompteurSMSEnvoyes,
//                          ligne.ChaineSMS, true);
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QPoint>

#include <cstdint>

class QWidget;

namespace orv {

class TSXSkinListe;
struct TypeInfosColonne;
enum class TypeMediaMessage : uint8_t;

// Pixels of a template cell.
struct TDimensionsModelesMessage
{
    // The send zone at the right of the cell: the counter, then the picture.
    int32_t ZoneEnvoi = 44;
    int32_t Compteur = 22;
    // The title's button panel: from the title's top (the absence list's two-line title, the
    // month list's one-line title), and past the zone's left edge.
    int32_t HautPanelTitre = 15;
    int32_t HautPanelTitreSimple = 2;
    int32_t DecalagePanelTitre = 27;
};

class TInfoColonneOVListeAbsence : public TInfoColonneOVClientGraphique
{
public:
    using TInfoColonneOVClientGraphique::TInfoColonneOVClientGraphique;

    static const TDimensionsModelesMessage& Dimensions();
    // The picture drawn in the send zone of the medium.
    static QString NomImageMedia(TypeMediaMessage AMedia);

    // The template column's medium; false for another column.
    virtual bool Media(TypeMediaMessage& AMedia) const
    {
        (void)AMedia;
        return false;
    }

    // Draws a template cell: the names up to the zone (greyed when ANonEditable and the cell is
    // not selected), the separator, the zone filled, and, with a counter above 0, the counter
    // centred in its part and the medium's picture.
    void AfficherModelesMessage(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, TypeMediaMessage AMedia,
                                int32_t ACompteurEnvois, const QString& ATxtModeles, bool ANonEditable) const;
    // Whether the mouse lies within the ALargeur rightmost pixels of the cell (ACol, ARow).
    bool CurseurDansZoneEnvoi(int32_t ACol, int32_t ARow, int32_t ALargeur) const;
    // The same for a point of the list's viewport.
    bool PointDansZoneEnvoi(int32_t ACol, int32_t ARow, int32_t ALargeur, const QPoint& APoint) const;
    // Draws a template column's title in the cell narrowed by the send zone and moves the send
    // button's panel over the zone, AHaut pixels below the cell's top. The panel shows only while
    // its button is allowed and its right edge lies within the list AListe's width.
    void AfficherTitreModelesMessage(TCanevas& ACanevas, const QRect& ARect, int32_t ACol, int32_t ARow,
                                     const TypeInfosColonne& AInfos, QWidget& APanel, const QWidget& AListe,
                                     int32_t AHaut) const;
    // Draws the column's title: a template column's (see Media) with the panel of its medium (null
    // when the list has no such button) as AfficherTitreModelesMessage does, any other as a plain title.
    void DessinerTitreAvecEnvoi(TCanevas& ACanevas, const QRect& ARect, int32_t ACol, int32_t ARow,
                                const TypeInfosColonne& AInfos, QWidget* APanelLettre, QWidget* APanelSMS,
                                const QWidget& AListe, int32_t AHaut) const;
    // The list's pointer at (AX, AY) of its viewport: over a template cell outside its send zone
    // the double-click cursor (not in consultation), inside the zone left as it is, elsewhere the
    // default one.
    static void MettreAJourCurseur(TSXSkinListe& AListe, bool AConsultation, int32_t AX, int32_t AY);
    // A line at the rectangle's left edge, top to bottom, in the canvas's font colour.
    static void DessinerSeparateurVertical(TCanevas& ACanevas, const QRect& ARect);
};

} // namespace orv
