/*
 * Shows the export detail of a course as a list whose columns paint themselves. Initialiser has
 * the world fill the table, then sets the visible columns, the number of rows and the size. When a
 * cell is painted, its column turns the list row into a table row through LigneDeRangee and reads
 * the text from Table(), so the list holds no copy of the texts.
 */
#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "exchange/lumerel/detail/MondeDetailExportLumerel.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QDialog>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// These names decide what a cell draws and which column Initialiser hides, so a column is known by
// its name and not by its position.
const QString ColPeriode = QStringLiteral("ColCoursPeriode");
const QString ColDuree = QStringLiteral("ColCoursDuree");
const QString ColMatiere = QStringLiteral("ColCoursMatiere");
const QString ColClasse = QStringLiteral("ColCoursClasse");
const QString ColProf = QStringLiteral("ColCoursProf");
const QString ColInformation = QStringLiteral("ColInformation");

// The red component is in the low byte, as in a Windows COLORREF.
constexpr int32_t Rouge = 0x000000FF;
constexpr uint32_t FormatCellule = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// Nom is a reference: it must name a string that outlives the columns' creation, as the constants
// above do.
struct TColonneDetail
{
    const QString& Nom;
    int32_t Largeur;
    const char16_t* Titre;
};

// The subject, class, teacher and information columns must stay side by side, since the red text
// spreads only over neighbours. The widths add up to 850, or 650 without the information.
const TColonneDetail Colonnes[] = {
    {ColPeriode, 150, u"SupConstDate1"},      {ColDuree, 50, u"SupConstDurée"},
    {ColMatiere, 150, u"SupConstMatière2"},   {ColClasse, 150, u"SupConstClasse"},
    {ColProf, 150, u"SupConstEnseignant1"},   {ColInformation, 200, u"EcrAffCoursDetailExportLUMERELInformation"},
};

class TColonneDetailExport : public TSXInfoColonneClientGraphique
{
public:
    TColonneDetailExport(TCadreDetailCoursExportLUMEREL& ACadre, const TColonneDetail& AColonne)
        : TSXInfoColonneClientGraphique(AColonne.Nom, AColonne.Largeur), FCadre(ACadre), FTitre(AColonne.Titre)
    {
    }

    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr)
            AfficherTitre(*canevas, ARect, Txt_(FTitre));
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        // -1 for the title row and for a row past the end of the table: such a cell is left
        // undrawn.
        const int32_t ligne = FCadre.LigneDeRangee(ARow);
        if (!canevas || ligne < 0)
            return;
        const TAffichageDetailExportLumerel& t = FCadre.Table();
        const uint32_t l = uint32_t(ligne);
        TypeInfosCelluleListe cellule;
        // Paired with RestituerParametresCellule at the end, which each branch below reaches; a
        // return added in between would skip it.
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        const bool impossible = t.EstExportImpossible(l);
        // Period and duration are tested before the impossible case, so they stay readable on a
        // row that is not exported.
        if (Nom == ColPeriode) {
            AfficherChaine(*canevas, cellule, true, t.StrPeriode(l), FormatCellule);
        } else if (Nom == ColDuree) {
            AfficherChaine(*canevas, cellule, true, t.StrDureeCours(l), FormatCellule);
        } else if (impossible) {
            // One red text over the subject to information cells: each cell draws its part of it,
            // clipped to itself.
            AfficherChaine(*canevas, cellule, true, QString(), FormatCellule);
            QPainter& peintre = canevas->Peintre();
            // Keeps the clipping from reaching the cells drawn afterwards.
            peintre.save();
            peintre.setClipRect(ARect);
            canevas->CouleurPolice = Rouge;
            // Each cell computes the same rectangle, so the pieces of text line up across the
            // column borders. The text keeps 2 pixels from both ends.
            canevas->DessinerTexte(ZoneUnion(ACol, ARow, ARect).adjusted(2, 0, -2, 0), FormatCellule, t.StrInformation(l));
            peintre.restore();
        } else if (Nom == ColInformation) {
            // The column is visible as soon as one row needs it, so the other rows draw an empty
            // text here.
            const QString texte = t.EstExportNotation(l) ? Txt_(u"EcrAffCoursDetailExportLUMERELUniquementService") : QString();
            AfficherChaineEnCouleur(*canevas, cellule, true, Rouge, true, texte, FormatCellule);
        } else {
            // The teacher is what remains after the other names: a column added to the table would
            // show teachers until it gets its own case.
            const QString texte = Nom == ColMatiere  ? t.StrLibelleMatiere(l)
                                  : Nom == ColClasse ? t.StrClasseDuCours(l)
                                                     : t.StrProfesseurDuCours(l);
            AfficherChaine(*canevas, cellule, true, texte, FormatCellule);
        }
        RestituerParametresCellule(ARect, cellule);
    }
    int32_t CouleurCelluleNonEditable() const override
    {
        return FCadre.FListeCours ? FCadre.FListeCours->CouleurNonEditable() : TSXInfoColonneClientGraphique::CouleurCelluleNonEditable();
    }

private:
    // The columns of the red text, from the subject to the information (the teacher when the
    // information is hidden).
    std::vector<QString> Union() const
    {
        std::vector<QString> noms{ColMatiere, ColClasse, ColProf};
        if (FCadre.AvecInformation())
            noms.push_back(ColInformation);
        return noms;
    }
    // ACol is a grid column from 0; the displayed columns are numbered from 1.
    bool DansUnion(int32_t ACol) const
    {
        // Grid column 2 is looked up as displayed column 3.
        const std::vector<QString> noms = Union();
        return std::find(noms.begin(), noms.end(), OzmStringList->NomColonneAffichee(ACol + 1)) != noms.end();
    }
    // The cells of the row's red text around this one.
    QRect ZoneUnion(int32_t ACol, int32_t ARow, const QRect& ARect) const
    {
        // Grows from this cell both ways until a column outside the red text. With the information
        // hidden, the class cell (3) takes in the subject (2) and stops at the duration (1), then
        // takes in the teacher (4).
        int gauche = ARect.left(), droite = ARect.right();
        for (int32_t c = ACol - 1; c >= 0 && DansUnion(c); --c)
            gauche = OzmStringList->CellRect(c, ARow).left();
        for (int32_t c = ACol + 1; c < OzmStringList->ColCount() && DansUnion(c); ++c)
            droite = OzmStringList->CellRect(c, ARow).right();
        return QRect(QPoint(gauche, ARect.top()), QPoint(droite, ARect.bottom()));
    }

    TCadreDetailCoursExportLUMEREL& FCadre;
    const char16_t* FTitre;
};

} // namespace

// AMonde is kept by reference and must outlive the frame. The table exists, empty, before any
// column can ask for it.
TCadreDetailCoursExportLUMEREL::TCadreDetailCoursExportLUMEREL(IMondeDetailExportLumerel& AMonde, QWidget* AParent)
    : TSXSkinFrame(AParent), FMonde(AMonde), FTableAffichage(FairePossede<TAffichageDetailExportLumerel>())
{
    setObjectName(QStringLiteral("CadreDetailCoursExportLUMEREL"));
    auto disposition = FairePossede<QVBoxLayout>();
    disposition->setContentsMargins(0, 0, 0, 0);
    // The frame owns the list as its Qt parent, hence the release: FListeCours is a plain pointer
    // that nobody deletes by hand.
    FListeCours = FairePossede<TSXSkinListe>(this).release();
    FListeCours->setObjectName(QStringLiteral("FListeCours"));
    disposition->addWidget(FListeCours);
    setLayout(disposition.release());
    (void)FListeCours->SupprimerColonnes(false);
    // List row 0 holds the titles; LigneDeRangee takes this row off again.
    FListeCours->SetFixedRows(1);
    for (const TColonneDetail& c : Colonnes)
        FListeCours->AjouterColonne(FairePossede<TColonneDetailExport>(*this, c));
}

// Defined here because the header only declares the table's type, which must be complete where its
// owner destroys it.
TCadreDetailCoursExportLUMEREL::~TCadreDetailCoursExportLUMEREL() = default;

int32_t TCadreDetailCoursExportLUMEREL::LigneDeRangee(int32_t ARow) const
{
    // With one title row and two table rows, list rows 0 to 3 give -1, 0, 1 and -1.
    const int32_t ligne = ARow - FListeCours->FixedRows();
    return ligne >= 0 && uint32_t(ligne) < FTableAffichage->NombreLignes() ? ligne : -1;
}

void TCadreDetailCoursExportLUMEREL::Initialiser(uint32_t ANumeroCours, bool& AAAfficher)
{
    // Reset before the rows are built: if that raises, or a second course has nothing to show, no
    // answer or column of an earlier call remains.
    AAAfficher = false;
    FNumeroCours = ANumeroCours;
    FAvecInformation = false;
    FListeCours->AfficherColonneParNom(ColInformation, false);
    const TResultatDetailExportLumerel r = FMonde.RemplirDetail(ANumeroCours, *FTableAffichage);
    if (!r.AAfficher)
        return;
    AAAfficher = true;
    FAvecInformation = r.AvecInformation;
    FListeCours->AfficherColonneParNom(ColInformation, FAvecInformation);
    FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreLignes()), 2, 1);
    // Measured only now, because the visible columns and the number of rows both count in the
    // totals.
    const QSize taille(FListeCours->LargeurTotale(), FListeCours->HauteurTotale());
    setMinimumSize(taille);
    // Only a dialog around the frame is resized; window() is the frame itself when it has no
    // parent.
    if (auto* dialogue = qobject_cast<QDialog*>(window()); dialogue && window() != this)
        dialogue->resize(taille);
}

} // namespace orv
