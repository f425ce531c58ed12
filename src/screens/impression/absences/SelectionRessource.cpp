/*
 * Runs a check-list box in which the user ticks resources, and returns the ticked numbers.
 * FSelInitiales holds the accepted selection and FSelectionnes the ticks as they stand. A click
 * changes FSelectionnes, or leaves an action in FAction for the whole list; RecalculerChoix then
 * carries out that action and expresses the difference between the two lists as rows, which
 * ValiderSelection applies to FSelInitiales. Both lists hold resource numbers, while the box
 * speaks in rows, so each exchange converts through FLignes.
 */
#include "screens/impression/absences/SelectionRessource.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "screens/impression/absences/LignesSelectionRessource.h"
#include "screens/impression/absences/Messages.h"

#include <QImage>

#include <algorithm>

namespace orv {

namespace {

bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero)
{
    return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

} // namespace

// Any kind other than Groupe is treated as Classe, so the title and the foldable rows depend on
// just these two values.
TSelectionRessource::TSelectionRessource(ILignesSelectionRessource& ALignes, TypeGenreRessource AGenre, TSXbsSkinData* ASkin,
                                         QWidget* AProprietaire)
    : TSXDecoSelecPack(AProprietaire), FLignes(ALignes),
      FGenreRessource(AGenre == TypeGenreRessource::Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe),
      FSkin(ASkin)
{
    setObjectName(QStringLiteral("SelectionRessource"));
    resize(width(), 5);
}

TSelectionRessource::~TSelectionRessource() = default;

// Must run before the box opens, since both the first check marks and the later differences are
// measured against this list.
void TSelectionRessource::InitialiseSelection(const std::vector<uint32_t>& AListe)
{
    FSelInitiales = AListe;
    FSelectionnes = AListe;
    // Only the counts are compared, which relies on AListe holding one entry per ticked row.
    FTous = FLignes.NombreLignes() == int32_t(FSelInitiales.size());
}

// A negative row is the title, whose check mark stands for the whole list.
TypeEtatCoche TSelectionRessource::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    const bool coche = ARow < 0 ? FTous : Contient(FSelInitiales, FLignes.Numero(ARow));
    return coche ? TypeEtatCoche::cEtatCoche : TypeEtatCoche::cEtatDecoche;
}

// Handles three kinds of click: the title ticks or unticks everything, the check column or a row
// of another kind toggles that row, and the remaining columns of a row of the box's own kind fold
// or unfold it. Only the single toggle returns true; the other two ask for an update themselves.
bool TSelectionRessource::OnRequeteClic(TSXSelec*, int32_t ARow, int32_t ACol)
{
    if (ARow < 0) {
        // The lists are not touched here: the action waits in FAction until RecalculerChoix runs.
        FAction = FTous ? TypeSelection::ToutDecocher : TypeSelection::ToutCocher;
        MettreAJour(true);
        return false;
    }
    if (FLignes.Genre(ARow) != FGenreRessource || ACol < 0) {
        const uint32_t numero = FLignes.Numero(ARow);
        const auto it = std::find(FSelectionnes.begin(), FSelectionnes.end(), numero);
        if (it != FSelectionnes.end())
            FSelectionnes.erase(it);
        else
            FSelectionnes.push_back(numero);
        return true;
    }
    FLignes.PloyerOuDeployer(ARow);
    MettreAJour(true);
    return false;
}

bool TSelectionRessource::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                                          int32_t& ANbChoix, bool)
{
    const int32_t lignes = FLignes.NombreLignes();
    // A pending action replaces the individual ticks, so it must be applied before the differences
    // are computed.
    if (FAction != TypeSelection::RienFaire) {
        FSelectionnes.clear();
        if (FAction == TypeSelection::ToutCocher)
            for (int32_t r = 0; r < lignes; ++r)
                FSelectionnes.push_back(FLignes.Numero(r));
    }
    ASelectionPlus.clear();
    ASelectionMoins.clear();
    // Compares each row with the accepted selection. If rows 0, 1, 2 hold numbers 4, 7, 9, with 4
    // and 7 accepted and 7 and 9 ticked now, row 2 goes to ASelectionPlus and row 0 to
    // ASelectionMoins.
    for (int32_t r = 0; r < lignes; ++r) {
        const uint32_t numero = FLignes.Numero(r);
        const bool maintenant = Contient(FSelectionnes, numero);
        const bool avant = Contient(FSelInitiales, numero);
        if (maintenant && !avant)
            ASelectionPlus.push_back(r);
        else if (!maintenant && avant)
            ASelectionMoins.push_back(r);
    }
    ANbChoix = lignes;
    // Accepted plus added minus removed gives the number ticked now. In the example above, 2 + 1 -
    // 1 = 2 is not 3 rows, so the title is not ticked.
    FTous = lignes == int32_t(FSelInitiales.size() + ASelectionPlus.size()) - int32_t(ASelectionMoins.size());
    // Cleared once applied, or the next recalculation would overwrite the user's single clicks.
    FAction = TypeSelection::RienFaire;
    return false;
}

// Turns the row differences back into numbers and makes the result the new accepted selection.
// Numbers that match no listed row stay as they were.
bool TSelectionRessource::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers& ASelectionMoins)
{
    for (int32_t r : ASelectionMoins) {
        const uint32_t numero = FLignes.Numero(r);
        FSelInitiales.erase(std::remove(FSelInitiales.begin(), FSelInitiales.end(), numero), FSelInitiales.end());
    }
    for (int32_t r : ASelectionPlus)
        FSelInitiales.push_back(FLignes.Numero(r));
    return true;
}

QString TSelectionRessource::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t)
{
    if (ARow < 0)
        return LoadResString(FGenreRessource == TypeGenreRessource::Groupe ? SelectionRessource_RS_TitreRegroupement
                                                                             : SelectionRessource_RS_TitrePromotion);
    // One step of indent, two under a row of the box's own kind.
    const QString retrait = FLignes.Genre(ARow) == FGenreRessource ? QStringLiteral("  ") : QStringLiteral("      ");
    return retrait + FLignes.Texte(ARow);
}

bool TSelectionRessource::DessinerCellule(TSXSelec*, int32_t ACol, int32_t ARow, bool, TCanevas& ACanevas, const QRect& ARect)
{
    if (ARow < 0) {
        // No check mark on the title until every row is ticked.
        if (ACol >= 0 || FTous)
            return false;
        // Paints over the check column's title cell and returns true, as for the other cells drawn
        // here.
        ACanevas.RemplirRectangle(ARect);
        return true;
    }
    // Only column 0 has its own drawing: a fold picture or colour square, followed by the text.
    if (ACol != 0)
        return false;
    // The row height sets the size of the picture and the square, so they follow the height of the
    // row.
    const int cote = ARect.height();
    QRect carre(ARect.left(), ARect.top(), cote, cote);
    const TypeGenreRessource genre = FLignes.Genre(ARow);
    if (genre == FGenreRessource) {
        const QString nom = FLignes.Deploye(ARow) ? QStringLiteral("DeployerDetailLigneOuvert")
                                                  : QStringLiteral("DeployerDetailLigneFerme");
        const QImage* image = nullptr;
        if (FSkin != nullptr)
            image = FSkin->GetImageSkinnee(nom);
        else if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
            image = gestion->GetImageSkinnee(nom, 0);
        // The skin's own picture, else the shared one of the picture cache.
        const QImage& source = image != nullptr && !image->isNull() ? *image : DonnerImageDepuisCache(nom);
        // Without a picture the row still gets its text, at the same position. Otherwise the
        // picture is shrunk to half the row height and centred: in a row 16 high it is at most 8
        // by 8, with a margin of 4.
        if (!source.isNull()) {
            const QImage reduite = source.scaled(cote / 2, cote / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            ACanevas.DessinerImage(carre.left() + (cote - reduite.width()) / 2, carre.top() + (cote - reduite.height()) / 2,
                                   reduite);
        }
    } else {
        // Rows of other kinds start one square further right, which sets them under the foldable
        // row; the shift applies even when no colour is drawn.
        carre.translate(cote, 0);
        if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) {
            // The canvas brush is put back afterwards so that this row's colour does not leak into
            // later drawing.
            const int32_t pinceau = ACanevas.CouleurPinceau;
            ACanevas.CouleurPinceau = int32_t(FLignes.CouleurPartie(ARow));
            ACanevas.RemplirRectangle(QRect(carre.left() + cote / 4, carre.top() + cote / 4, cote / 2, cote / 2));
            ACanevas.CouleurPinceau = pinceau;
        }
    }
    // QRect::right() is the last pixel inside, so adding 3 leaves a gap of two pixels after the
    // square. The width is held at 0 when the column is too narrow for any text.
    ACanevas.DessinerTexte(QRect(carre.right() + 3, ARect.top(), std::max(0, ARect.right() - carre.right() - 3), ARect.height()),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE, FLignes.Texte(ARow));
    return true;
}

// Opens the box modally on the numbers in AListe and replaces them only when the user does not
// cancel; on cancel it returns false and AListe is unchanged.
bool ChoisirRessourcesFeuillePresence(ILignesSelectionRessource& ALignes, TypeGenreRessource AGenre, TSXbsSkinData* ASkin,
                                      std::vector<uint32_t>& AListe,
                                      const std::function<void(TSXSelec&, TSelectionRessource&)>& AAvantExecution)
{
    TSelectionRessource deco(ALignes, AGenre, ASkin);
    TSXSelec boite(nullptr, QRect(), ASkin, LoadResString(SelectionRessource_RS_Titre));
    deco.InitialiseSelection(AListe);
    // The hook runs once the selection is loaded and before the box is executed, so it can act on
    // both objects in their starting state.
    if (AAvantExecution)
        AAvantExecution(boite, deco);
    const int32_t resultat =
        deco.ExecuterDeco(&boite, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecCheck}, false, Qt::AlignTop);
    if (resultat == SelecResultatAnnule)
        return false;
    AListe = deco.RecupereSelection();
    return true;
}

} // namespace orv
