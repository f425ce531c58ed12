#pragma once
// TInfoColonneOVAffCursusDePromo: one column of the subject-contribution screen ("Matiere",
// "Nature", "ECTS", or a course type named by its ident). It draws the rows of a
// TAffichageCursusDePromo: headings across the row, optional subjects indented under their
// label, and in a course-type column the check of the contribution in the cell's left 20 pixels
// (green taken by every resource of the row, grey by some) beside its hours. The header of a
// course-type column carries the check of the whole type: a transparent panel over it answers
// the click. Edits go to the screen's handler.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffCursusDePromo>(TParametresColonneAffCursusDePromo{
//       table, base, QStringLiteral("12"), typologie, 95, true, edition, clicEntete}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class TAffichageCursusDePromo;
class TBaseXiOV;

// The width of the check zone of a course-type cell; the line that ends it; where the hours begin.
inline constexpr int32_t LargeurZoneCocheApport = 20;
inline constexpr int32_t RetraitMatiereAuChoixApport = 20;

struct TParametresColonneAffCursusDePromo
{
    TAffichageCursusDePromo& Table;
    TBaseXiOV& Base;
    QString Nom;
    QString Titre;
    // The course type of a course-type column, 0 for the other columns.
    uint32_t Typologie = 0;
    int32_t Largeur = 0;
    bool Editable = false;
    // The edit of a cell (ACol, ARow of the list).
    std::function<void(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)> Edition;
    // A click on the header's check of a course type.
    std::function<void(uint32_t ATypologie)> ClicEntete;
};

class TInfoColonneOVAffCursusDePromo : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVAffCursusDePromo(const TParametresColonneAffCursusDePromo& AParametres);
    ~TInfoColonneOVAffCursusDePromo() override;

    uint32_t Typologie() const { return FNumeroType; }
    const QString& Titre() const { return FTitre; }
    // The panel over the header's check (made when the header is first drawn); null before.
    QWidget* PanelImgCoche() const { return FPanelImgCoche.data(); }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    void PlacerPanelImgCoche(const QRect& AZone);

    TAffichageCursusDePromo& FTableAffichage;
    TBaseXiOV& FBase;
    QString FTitre;
    uint32_t FNumeroType;
    std::function<void(int32_t, int32_t, TypeToucheDeValidation&, bool&)> FEdition;
    std::function<void(uint32_t)> FClicEntete;
    QImage FCocheVerte, FCocheGrise;
    QPointer<QWidget> FPanelImgCoche;
};

} // namespace orv
