#pragma once
// The base of the screens' list columns: the drawing and editing arguments packed into small
// records for per-column callbacks, and the cell primitives the screens use (text, multi-line
// text, coloured text or background, colour swatch, picture, bold title), all with the same
// margins and the same grey behind a read-only cell that is not selected.

#include "controls/listes/InfoColonne.h"

#include <QImage>
#include <QStringList>

namespace orv {

class TCanevas;

// The cell being drawn; a callback may change Rect for its caller.
struct TypeInfosCelluleListe
{
    int32_t Col = 0;
    int32_t Row = 0;
    QRect Rect;
    TListOzMDrawState State = 0;
};

// The cell being edited and what the input asks next.
struct TypeInfosEdition
{
    int32_t Col = 0;
    int32_t Row = 0;
    TypeToucheDeValidation ToucheFinale{};
    bool ContinuerEdition = false;
    bool Trier = false;
};

class TSXInfoColonneClientGraphique : public TInfoColonne
{
public:
    using TInfoColonne::TInfoColonne;

    // The background of a read-only cell.
    virtual int32_t CouleurCelluleNonEditable() const { return 0x00808080; }

    static void InitialiserParametresCellule(TypeInfosCelluleListe& ACellule, int32_t ACol, int32_t ARow, const QRect& ARect,
                                             TListOzMDrawState AState);
    static void RestituerParametresCellule(QRect& ARect, const TypeInfosCelluleListe& ACellule);
    static void InitialiserParametresEdition(TypeInfosEdition& AEdition, int32_t ACol, int32_t ARow,
                                             TypeToucheDeValidation AToucheFinale, bool AContinuer, bool ATrier);
    static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuer,
                                           const TypeInfosEdition& AEdition);

    // The title bold, word-wrapped and centred (embossed while the list is disabled), in the
    // canvas's colours or in the given ones.
    void AfficherTitre(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte) const;
    void AfficherTitreEnCouleurSurFondEnCouleur(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte,
                                                int32_t ACouleurTexte, int32_t ACouleurFond) const;
    // The cell filled (grey when read-only and not selected), the text with margins of 2 at the
    // sides and the top.
    void AfficherChaine(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule, const QString& ATexte,
                        uint32_t AFormat) const;
    void AfficherChaineEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule,
                                 int32_t ACouleurTexte, bool ACondition, const QString& ATexte, uint32_t AFormat) const;
    void AfficherChaineSurFondDeCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule,
                                        int32_t ACouleurFond, bool ACondition, const QString& ATexte, uint32_t AFormat,
                                        bool AGras = false, bool AItalique = false) const;
    // One line per row height: line n drawn n default row heights below the cell's top.
    void AfficherChaineMultiLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule,
                                  const QString& ATexte, uint32_t AFormat) const;
    void AfficherCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, int32_t ACouleur) const;
    // The picture centred; a null picture only fills the cell.
    void AfficherImage(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule, const QImage& AImage) const;

    // The text cut into lines that fit the width: at line breaks, then at spaces (a word wider
    // than the width stands alone on its line).
    static QStringList DecomposerTexteAvecRetourChariot(const QString& ATexte, int ALargeur, const QFontMetrics& AMetriques);

protected:
    // The cell drawn by ADessin(canvas, cell) on the list's canvas (nothing without one); the
    // rectangle the drawing leaves in the cell's record goes back to ARect.
    template <class FDessin>
    void DessinerDansCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState, FDessin&& ADessin)
    {
        TCanevas* canevas = CanevasDeLaListe();
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        ADessin(*canevas, cellule);
        RestituerParametresCellule(ARect, cellule);
    }

private:
    TCanevas* CanevasDeLaListe() const;
    void GriserSiLectureSeule(TCanevas& ACanevas, const TypeInfosCelluleListe& ACellule, bool ALectureSeule) const;
};

} // namespace orv
