// The named columns of the multi-column list: the three views of the definitions, their
// rebuilding into grid columns, grouped titles, and the cell drawing through the definitions.

#include "controls/listes/OzMStringList.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/internal/ImagesCreation.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

// Keeps the column definitions and three lists of their numbers (user's order, shown columns,
// creation order), and lays the shown ones out as grid columns. Numbers and positions count from
// 1, grid columns from 0. Methods that change the order, the showing or the stored widths edit
// this data first, then call ActualiserColonnes, which raises FReconstruction so that
// ColWidthsChanged does not copy widths back. Changes made in the grid come the other way, through
// ColWidthsChanged and ColumnMoved. DrawCell finds the definition behind a grid column through
// FAffichees.
QString CleGroupe(int32_t ARow, const QString& AColonne)
{
    // The row goes in first, so that a percent sequence inside a column name is not taken for a
    // placeholder. Row 1 and the name Prix give 1##Prix.
    return QStringLiteral("%1##%2").arg(ARow).arg(AColonne);
}

// Answers a position from 1, or 0 when the number is absent. Added to begin(), the result points
// just after the found entry, which the insertions below rely on; reaching the entry itself takes
// the result minus 1.
int32_t Position(const std::vector<uint32_t>& AListe, uint32_t ANumero)
{
    const auto it = std::find(AListe.begin(), AListe.end(), ANumero);
    return it == AListe.end() ? 0 : int32_t(it - AListe.begin()) + 1;
}

} // namespace

TOzMStringList::TOzMStringList(QWidget* AParent) : TOzMDrawAbstractList(AParent) {}

// Defined here, where TInfoColonne is a complete type: the header only declares it, and
// FDefinitions destroys the columns it owns.
TOzMStringList::~TOzMStringList() = default;

// Only builds the definition; the list does not hold it until AjouterColonne receives it. An empty
// or repeated name is reported when the hook is set, and the column is made all the same.
Possede<TInfoColonneCallbacks> TOzMStringList::CreerColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                                                   const QString& ADefaultHint)
{
    if (ANom.isEmpty()) {
        if (SignalerErreurDefinition)
            SignalerErreurDefinition(QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' "));
    } else if (NumeroColonneParNom(ANom) > 0 && SignalerErreurDefinition) {
        SignalerErreurDefinition(QStringLiteral("ATTENTION : la colonne nommée '%1' existe déjà ").arg(ANom));
    }
    return FairePossede<TInfoColonneCallbacks>(ANom, ALargeur, ALargeurMM, ADefaultHint);
}

// The new number is the count plus one, so the column goes to the end of all three lists. AColonne
// must not be null, as it is written to before being stored.
uint32_t TOzMStringList::AjouterColonne(Possede<TInfoColonne> AColonne)
{
    const uint32_t numero = uint32_t(FDefinitions.size()) + 1;
    AColonne->Numero = numero;
    AColonne->OzmStringList = this;
    FDefinitions.push_back(std::move(AColonne));
    FAffichees.push_back(numero);
    FOrdre.push_back(numero);
    FOrdreCreation.push_back(numero);
    // Has to follow the push into FAffichees, whose size gives the grid its column count.
    ActualiserColonnes();
    if (RightFixedCols() != 0)
        SetRightFixedCols(0);
    return numero;
}

void TOzMStringList::SupprimerColonnes()
{
    FDefinitions.clear();
    FOrdre.clear();
    FAffichees.clear();
    FOrdreCreation.clear();
}

// Destroys the definition and closes the gap in the numbers, so a higher number kept by a caller
// names another column afterwards. The groups are keyed by name and need no renumbering.
bool TOzMStringList::SupprimerColonne(int32_t ANumeroColonne)
{
    if (ANumeroColonne < 1 || ANumeroColonne > TotalColCount())
        return false;
    const uint32_t n = uint32_t(ANumeroColonne);
    // The numbers above the removed one move down in every view, the creation order included, so
    // that its entries keep naming the same definitions.
    auto retirer = [n](std::vector<uint32_t>& AListe) {
        // Removing 2 from 3 1 2 4 leaves 3 1 4, and lowering the numbers above 2 gives 2 1 3.
        AListe.erase(std::remove(AListe.begin(), AListe.end(), n), AListe.end());
        for (uint32_t& v : AListe)
            if (v > n)
                --v;
    };
    retirer(FOrdre);
    retirer(FAffichees);
    retirer(FOrdreCreation);
    FDefinitions.erase(FDefinitions.begin() + (ANumeroColonne - 1));
    // Numero must stay equal to the index plus 1: Colonne looks up by index, while
    // NumeroColonneParNom answers Numero.
    for (size_t i = 0; i < FDefinitions.size(); ++i)
        FDefinitions[i]->Numero = uint32_t(i + 1);
    ActualiserColonnes();
    return true;
}

// Gives the grid as many columns as there are shown numbers, each with the width stored in its
// definition. The result of Colonne is used without a test, so FAffichees must hold only numbers
// of existing definitions.
void TOzMStringList::ActualiserColonnes()
{
    // While this is raised, ColWidthsChanged leaves the definitions alone. Without it, widths met
    // halfway through the rebuild could be stored in the wrong definitions and clear their
    // LargeurMM.
    FReconstruction = true;
    try {
        SetColCount(int32_t(FAffichees.size()));
        for (size_t p = 0; p < FAffichees.size() && int32_t(p) < ColCount(); ++p)
            SetColWidths(int32_t(p), Colonne(int32_t(FAffichees[p]))->Largeur);
    } catch (...) {
        // The flag has to come down on failure too, or later resizes in the grid would no longer
        // reach the definitions.
        FReconstruction = false;
        throw;
    }
    FReconstruction = false;
    viewport()->update();
}

// Answers null outside 1 to TotalColCount(). Callers use that as their test for an unknown number,
// including the -1 of a failed name lookup. The list remains the owner of the definition.
TInfoColonne* TOzMStringList::Colonne(int32_t ANumero) const
{
    return ANumero >= 1 && ANumero <= TotalColCount() ? FDefinitions[size_t(ANumero - 1)].get() : nullptr;
}

// A position out of range gives -1, which Colonne turns into null, so the two can be chained
// without a test in between.
int32_t TOzMStringList::NumeroColonneAffichee(int32_t APosition) const
{
    return APosition >= 1 && APosition <= int32_t(FAffichees.size()) ? int32_t(FAffichees[size_t(APosition - 1)]) : -1;
}

int32_t TOzMStringList::NumeroColonneOrdre(int32_t APosition) const
{
    return APosition >= 1 && APosition <= int32_t(FOrdre.size()) ? int32_t(FOrdre[size_t(APosition - 1)]) : -1;
}

// The match is exact, case included. When a name is repeated, the definition with the lowest
// number wins.
int32_t TOzMStringList::NumeroColonneParNom(const QString& ANom) const
{
    for (const auto& d : FDefinitions)
        if (d->Nom == ANom)
            return int32_t(d->Numero);
    return -1;
}

// An unknown name answers -1, whereas PositionOrdreColonne answers 0 for an unknown number.
int32_t TOzMStringList::PositionOrdreColonneParNom(const QString& ANom) const
{
    const int32_t n = NumeroColonneParNom(ANom);
    return n < 1 ? -1 : Position(FOrdre, uint32_t(n));
}

void TOzMStringList::DeplacerColonneParNom(const QString& ANom, int32_t APosition)
{
    const int32_t n = NumeroColonneParNom(ANom);
    if (n > 0)
        DeplacerColonne(n, APosition);
}

int32_t TOzMStringList::PositionAfficheeColonne(int32_t ANumero) const
{
    return ANumero < 1 ? 0 : Position(FAffichees, uint32_t(ANumero));
}

int32_t TOzMStringList::PositionOrdreColonne(int32_t ANumero) const
{
    return ANumero < 1 ? 0 : Position(FOrdre, uint32_t(ANumero));
}

// Position 0 and unknown numbers change nothing. Other positions are brought into the range from 1
// to the number of definitions, so -3 means the first place.
void TOzMStringList::DeplacerColonne(int32_t ANumero, int32_t APosition)
{
    if (APosition == 0 || !Colonne(ANumero))
        return;
    const uint32_t n = uint32_t(ANumero);
    const int32_t ancienne = PositionOrdreColonne(ANumero);
    const int32_t cible = std::clamp(APosition, 1, int32_t(FOrdre.size()));
    if (ancienne != cible) {
        // The target is a position in the finished list and needs no correction after the erase:
        // in 1 2 3 4, moving 1 to position 3 leaves 2 3 4, then gives 2 3 1 4.
        FOrdre.erase(FOrdre.begin() + (ancienne - 1));
        FOrdre.insert(FOrdre.begin() + (cible - 1), n);
        if (ColonneAffichee(ANumero)) {
            // The shown list follows the order: N takes the shown place of the first shown
            // definition it passed, walking toward its old place.
            const int32_t pas = cible < ancienne ? 1 : -1;
            // In that example, with 1, 2 and 4 shown, the walk goes from position 2 to position 1:
            // 3 is hidden, 2 is shown, so 1 goes right after 2 and the shown list becomes 2 1 4.
            for (int32_t p = cible + pas; p != ancienne + pas; p += pas) {
                const uint32_t passe = FOrdre[size_t(p - 1)];
                const int32_t posPasse = Position(FAffichees, passe);
                if (posPasse > 0) {
                    FAffichees.erase(FAffichees.begin() + (Position(FAffichees, n) - 1));
                    // The passed column is looked up again because the erase may have shifted it.
                    // A move toward the start puts N before it, a move toward the end puts N after
                    // it.
                    FAffichees.insert(FAffichees.begin() + (Position(FAffichees, passe) - (pas > 0 ? 1 : 0)), n);
                    break;
                }
            }
        }
    }
    ActualiserColonnes();
}

// A number without a definition falls back on the width of the grid column itself.
int32_t TOzMStringList::LargeurColonne(int32_t ANumero) const
{
    if (const TInfoColonne* c = Colonne(ANumero))
        return c->Largeur;
    return ColWidths(ANumero - 1);
}

// For a hidden column the width waits in the definition until the column is shown. LargeurMM is
// left as it is, unlike after a resize in the grid, because the new width reaches the grid under
// FReconstruction.
void TOzMStringList::ModifierLargeurColonne(int32_t ANumero, int32_t ALargeur)
{
    if (TInfoColonne* c = Colonne(ANumero)) {
        if (c->Largeur != ALargeur) {
            c->Largeur = ALargeur;
            ActualiserColonnes();
        }
    } else if (ANumero >= 1 && ANumero - 1 < ColCount()) {
        SetColWidths(ANumero - 1, ALargeur);
    }
}

void TOzMStringList::ModifierLargeursColonnes(const std::vector<std::pair<int32_t, int32_t>>& ALargeurs)
{
    bool change = false;
    for (const auto& [numero, largeur] : ALargeurs) {
        if (TInfoColonne* c = Colonne(numero)) {
            // Compared before the width is overwritten, so that a set of unchanged widths causes
            // no rebuild.
            change = change || c->Largeur != largeur;
            c->Largeur = largeur;
        } else if (numero >= 1 && numero - 1 < ColCount()) {
            SetColWidths(numero - 1, largeur);
        }
    }
    if (change)
        ActualiserColonnes();
}

int32_t TOzMStringList::LargeurMMColonne(int32_t ANumero) const
{
    const TInfoColonne* c = Colonne(ANumero);
    return c ? c->LargeurMM : 0;
}

void TOzMStringList::ModifierLargeurMMColonne(int32_t ANumero, int32_t ALargeurMM)
{
    if (TInfoColonne* c = Colonne(ANumero))
        c->LargeurMM = ALargeurMM;
}

// An unknown name answers the width of the first grid column.
int32_t TOzMStringList::LargeurColonneParNom(const QString& ANom) const
{
    const int32_t n = NumeroColonneParNom(ANom);
    return n > 0 ? LargeurColonne(n) : ColWidths(0);
}

void TOzMStringList::ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur)
{
    const int32_t n = NumeroColonneParNom(ANom);
    if (n > 0)
        ModifierLargeurColonne(n, ALargeur);
}

QString TOzMStringList::NomColonne(int32_t ANumero) const
{
    const TInfoColonne* c = Colonne(ANumero);
    return c ? c->Nom : QString();
}

QString TOzMStringList::NomColonneAffichee(int32_t APosition) const
{
    return NomColonne(NumeroColonneAffichee(APosition));
}

bool TOzMStringList::ColonneAffichee(int32_t ANumero) const
{
    return Colonne(ANumero) && Position(FAffichees, uint32_t(ANumero)) > 0;
}

// Showing requires Autorisee, hiding does not. Asking for the state the column already has returns
// before the rebuild.
void TOzMStringList::AfficherColonne(int32_t ANumero, bool AAfficher)
{
    const TInfoColonne* c = Colonne(ANumero);
    if (!c)
        return;
    const uint32_t n = uint32_t(ANumero);
    if (AAfficher) {
        if (ColonneAffichee(ANumero) || !c->Autorisee)
            return;
        // Right after the nearest earlier definition of the order that is shown.
        size_t insertion = 0;
        // With the order 1 2 3 4 and 1 and 4 shown, showing 3 skips 2, which is hidden, and finds
        // 1 at shown position 1. Inserting at offset 1 gives 1 3 4. When no earlier column is
        // shown, the offset stays 0 and the column comes first.
        for (int32_t p = PositionOrdreColonne(ANumero) - 1; p >= 1; --p) {
            const int32_t pos = Position(FAffichees, FOrdre[size_t(p - 1)]);
            if (pos > 0) {
                insertion = size_t(pos);
                break;
            }
        }
        FAffichees.insert(FAffichees.begin() + int32_t(insertion), n);
    } else {
        if (!ColonneAffichee(ANumero))
            return;
        FAffichees.erase(FAffichees.begin() + (Position(FAffichees, n) - 1));
    }
    ActualiserColonnes();
}

bool TOzMStringList::ColonneAfficheeParNom(const QString& ANom) const
{
    return ColonneAffichee(NumeroColonneParNom(ANom));
}

void TOzMStringList::AfficherColonneParNom(const QString& ANom, bool AAfficher)
{
    AfficherColonne(NumeroColonneParNom(ANom), AAfficher);
}

bool TOzMStringList::ColonneAutorisee(int32_t ANumero) const
{
    const TInfoColonne* c = Colonne(ANumero);
    return c && c->Autorisee;
}

// Forbidding a column also hides it. Allowing it only makes showing possible again;
// AfficherColonne still has to be called.
void TOzMStringList::AutoriserColonne(int32_t ANumero, bool AValeur)
{
    if (TInfoColonne* c = Colonne(ANumero)) {
        c->Autorisee = AValeur;
        if (!AValeur)
            AfficherColonne(ANumero, false);
    }
}

void TOzMStringList::AutoriserColonneParNom(const QString& ANom, bool AValeur)
{
    AutoriserColonne(NumeroColonneParNom(ANom), AValeur);
}

void TOzMStringList::RendreColonneEditable(int32_t ANumero, bool AValeur)
{
    if (TInfoColonne* c = Colonne(ANumero))
        c->Editable = AValeur;
}

void TOzMStringList::RendreColonneEditableParNom(const QString& ANom, bool AValeur)
{
    RendreColonneEditable(NumeroColonneParNom(ANom), AValeur);
}

// Writes over one entry and leaves the others in place, so a whole new order takes one call per
// position. A position past the end falls on the last entry: with 3 entries, position 9 sets the
// third.
void TOzMStringList::DefinirOrdreCreation(int32_t ANoColonne, int32_t APosition)
{
    if (FOrdreCreation.empty() || APosition < 1)
        return;
    FOrdreCreation[size_t(std::min(APosition, int32_t(FOrdreCreation.size())) - 1)] = uint32_t(ANoColonne);
}

int32_t TOzMStringList::OrdreCreation(int32_t APosition) const
{
    return APosition >= 1 && APosition <= int32_t(FOrdreCreation.size()) ? int32_t(FOrdreCreation[size_t(APosition - 1)]) : -1;
}

// Compares the position with the right edge of each column in turn. With a single border, widths
// of 50 and 80 and 1-pixel lines, the edges are at 53 and 134: 53 still names the first column, 54
// the second.
QString TOzMStringList::NomColonneALaPosition(int32_t APosition) const
{
    if (APosition < 0 || ColCount() == 0 || FAffichees.empty())
        return {};
    TListOzMDrawInfo d;
    CalcFixedInfo(d);
    int32_t x = 0;
    if (BorderStyle() == TBorderStyle::bsSingle) {
        if (APosition < 2)
            return NomColonneAffichee(1);
        x = 2;
    }
    for (int32_t c = 0; c < ColCount(); ++c) {
        x += ColWidths(c) + d.EffectiveHorzLineWidth;
        if (x >= APosition)
            return NomColonneAffichee(c + 1);
    }
    // A position beyond the last edge answers the last shown column.
    return NomColonneAffichee(int32_t(FAffichees.size()));
}

// Adds up the columns before the named one. With the same border, widths and lines, the second
// column gives 3 + 51 = 54, which NomColonneALaPosition maps back to it. A name that is not shown
// gives the place after the last column.
int32_t TOzMStringList::PositionColParNom(const QString& ANom) const
{
    TListOzMDrawInfo d;
    CalcFixedInfo(d);
    int32_t x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
    for (int32_t c = 0; c < ColCount(); ++c) {
        if (NomColonneAffichee(c + 1) == ANom)
            break;
        x += ColWidths(c) + d.EffectiveHorzLineWidth;
    }
    return x;
}

// ANoColonne is a position among the shown columns, not a definition number; the same holds for
// DefinirHintColonne.
bool TOzMStringList::LaColonneAUnHint(int32_t ANoColonne) const
{
    const TInfoColonne* c = Colonne(NumeroColonneAffichee(ANoColonne));
    return c && !c->HintCelluleTitre().trimmed().isEmpty();
}

void TOzMStringList::DefinirHintColonne(int32_t ANoColonne, const QString& AHint)
{
    if (TInfoColonne* c = Colonne(NumeroColonneAffichee(ANoColonne)))
        c->DefaultHint = AHint.trimmed();
}

// ACol is a grid column counted from 0, hence the plus 1.
QString TOzMStringList::HintColonne(int32_t ACol) const
{
    const TInfoColonne* c = Colonne(NumeroColonneAffichee(ACol + 1));
    return c ? c->HintCelluleTitre().trimmed() : QString();
}

// Turning the groups on keeps those already there; turning them off drops them all.
void TOzMStringList::SetAvecSurColonne(bool AValeur)
{
    if (AValeur && !FGroupes)
        FGroupes.emplace();
    else if (!AValeur)
        FGroupes.reset();
}

// A second call for the same row and column replaces its group. A group of 0 reads back as no
// group.
void TOzMStringList::AjouterColonneDansGroupeColonnes(const QString& AColonne, uint32_t AIDSurColonne, int32_t ARow)
{
    if (!FGroupes)
        FGroupes.emplace();
    FGroupes->insert(CleGroupe(ARow, AColonne), AIDSurColonne);
}

uint32_t TOzMStringList::GroupeColonne(int32_t ARow, const QString& AColonne) const
{
    return FGroupes ? FGroupes->value(CleGroupe(ARow, AColonne), 0) : 0;
}

// Even an empty table made by SetAvecSurColonne counts as a definition here, and the copy is then
// refused.
bool TOzMStringList::AffecterDefinitionGroupeColonnes(const QHash<QString, uint32_t>& AGroupes)
{
    if (FGroupes)
        return false;
    FGroupes = AGroupes;
    return true;
}

// Widens a title cell's rectangle to the whole area its title covers and answers the group, or 0
// for a column without one on that row. ARangAffiche counts shown columns from 1, ARow counts
// title rows from 0.
uint32_t TOzMStringList::CalcRectPeintureTitre(const QString& AColonne, int32_t ARangAffiche, QRect& ARect, int32_t ARow) const
{
    if (!FGroupes)
        return 0;
    TListOzMDrawInfo d;
    CalcFixedInfo(d);
    const uint32_t id = FGroupes->value(CleGroupe(ARow, AColonne), 0);
    if (id != 0) {
        // Only an unbroken run of neighbours in the same group joins in. With widths of 50, 60 and
        // 70 and 1-pixel lines, the second column, at 51 to 110, grows to 0 to 181 when all three
        // share the group.
        for (int32_t p = ARangAffiche - 1; p >= 1; --p) {
            if (FGroupes->value(CleGroupe(ARow, NomColonneAffichee(p)), 0) != id)
                break;
            ARect.setLeft(ARect.left() - ColWidths(p - 1) - d.EffectiveHorzLineWidth);
        }
        for (int32_t p = ARangAffiche + 1; p <= int32_t(FAffichees.size()); ++p) {
            if (FGroupes->value(CleGroupe(ARow, NomColonneAffichee(p)), 0) != id)
                break;
            ARect.setRight(ARect.right() + ColWidths(p - 1) + d.EffectiveHorzLineWidth);
        }
        return id;
    }
    // The creation row is the last fixed row and carries no title, so it is left out of the count.
    const int32_t titres = FixedRows() - ((OzMOptions() & AvecCreation) ? 1 : 0);
    // A column grouped on one title row keeps its single cell on its ungrouped rows, since
    // stretching it would cover the group's title.
    for (int32_t r = 0; r < titres; ++r)
        if (FGroupes->value(CleGroupe(r, AColonne), 0) != 0)
            return 0;
    // With two title rows 20 high and 1-pixel lines, the step is 21: row 0 moves its bottom down
    // by 21 and row 1 its top up by 21, so both end up with the same rectangle.
    const int32_t pas = DefaultRowHeight() + d.EffectiveVertLineWidth;
    ARect.setTop(ARect.top() - ARow * pas);
    ARect.setBottom(ARect.bottom() + (titres - 1 - ARow) * pas);
    return 0;
}

int32_t TOzMStringList::LargeurTotale() const
{
    TListOzMDrawInfo d;
    CalcFixedInfo(d);
    int32_t l = 1;
    for (int32_t c = 0; c < ColCount(); ++c)
        l += ColWidths(c) + d.EffectiveHorzLineWidth;
    if (BorderStyle() == TBorderStyle::bsSingle)
        l += 4;
    if (ScrollBars() == TScrollStyle::ssVertical || ScrollBars() == TScrollStyle::ssBoth) {
        // The scroll bar's width is added only when the rows are taller than the widget. The
        // 64-bit sum leaves room for a great many rows.
        int64_t h = ListLineWidth();
        for (int32_t r = 0; r < RowCount(); ++r)
            h += RowHeights(r);
        if (h > height())
            l += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    return l;
}

// ---- Overrides ----

void TOzMStringList::ColWidthsChanged()
{
    // Outside a rebuild, a differing width was set in the grid, so the grid's value is taken into
    // the definition. The hook is called only for columns whose width differs, before the base
    // class is told.
    if (!FReconstruction) {
        for (int32_t c = 0; c < ColCount() && c < int32_t(FAffichees.size()); ++c) {
            TInfoColonne* def = Colonne(int32_t(FAffichees[size_t(c)]));
            if (def && def->Largeur != ColWidths(c)) {
                def->Largeur = ColWidths(c);
                // The millimetre width no longer matches the new pixel width, so it is reset.
                def->LargeurMM = 0;
                if (SurTailleColonneChangee)
                    SurTailleColonneChangee(this, int32_t(def->Numero));
            }
        }
    }
    TOzMDrawAbstractList::ColWidthsChanged();
}

void TOzMStringList::ColumnMoved(int32_t AFromIndex, int32_t AToIndex)
{
    // Both indexes are grid columns from 0. When one is out of range the lists stay as they are,
    // but the base is still told.
    if (AFromIndex >= 0 && AFromIndex < int32_t(FAffichees.size()) && AToIndex >= 0 && AToIndex < int32_t(FAffichees.size())) {
        const uint32_t n = FAffichees[size_t(AFromIndex)];
        FAffichees.erase(FAffichees.begin() + AFromIndex);
        FAffichees.insert(FAffichees.begin() + AToIndex, n);
        // In the full order, the column goes right after the shown column now on its left. With
        // the order 1 2 3 4 and 1 3 4 shown, moving grid column 2 to 1 gives 1 4 3 shown and the
        // order 1 4 2 3.
        FOrdre.erase(FOrdre.begin() + (Position(FOrdre, n) - 1));
        if (AToIndex == 0)
            FOrdre.insert(FOrdre.begin(), n);
        else
            FOrdre.insert(FOrdre.begin() + Position(FOrdre, FAffichees[size_t(AToIndex - 1)]), n);
    }
    viewport()->update();
    TOzMDrawAbstractList::ColumnMoved(AFromIndex, AToIndex);
}

void TOzMStringList::RowMoved(int32_t AFromIndex, int32_t AToIndex)
{
    viewport()->update();
    TOzMDrawAbstractList::RowMoved(AFromIndex, AToIndex);
}

// The definition draws first and the base then calls the owner's OnDrawCell, which can paint over
// it. A grid column without a definition goes to that hook alone.
void TOzMStringList::DrawCell(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TInfoColonne* def = Colonne(NumeroColonneAffichee(ACol + 1));
    try {
        if (def) {
            if ((OzMOptions() & AvecCreation) && ARow == FixedRows() - 1) {
                // A copy is narrowed to keep the cell's content clear of the pictures, which are
                // still placed from the full ARect below.
                QRect rc = ARect;
                const int32_t derniere = ColCount() - RightFixedCols() - 1;
                if (ACol == 0 && CreateBitmap != TCreateBitmap::cbNone) {
                    const int32_t l = CreateBitmap == TCreateBitmap::cbCustom
                                          ? (CustomCreateBitmap ? CustomCreateBitmap->width() : 0)
                                          : ImageCreationListe(CreateBitmap, false).width();
                    rc.setLeft(rc.left() + l + 2);
                }
                if (ACol == derniere && CreateBitmap == TCreateBitmap::cbIndicators)
                    rc.setRight(rc.right() - ImageCreationListe(CreateBitmap, true).width() - 2);
                def->DessinerCelluleCreation(ACol, ARow, rc, AState);
                // The pictures come after the cell's own drawing, so that it cannot cover them.
                // They are centred in height: a picture 12 high in a cell 20 high starts 4 pixels
                // down.
                if (TCanevas* c = Canevas()) {
                    if (ACol == 0 && CreateBitmap != TCreateBitmap::cbNone) {
                        const QImage& im = CreateBitmap == TCreateBitmap::cbCustom && CustomCreateBitmap
                                               ? *CustomCreateBitmap
                                               : ImageCreationListe(CreateBitmap, false);
                        c->DessinerImage(ARect.left() + 1, ARect.top() + (ARect.height() - im.height()) / 2, im);
                    }
                    if (ACol == derniere && CreateBitmap == TCreateBitmap::cbIndicators) {
                        const QImage& im = ImageCreationListe(CreateBitmap, true);
                        c->DessinerImage(ARect.right() - im.width() - 1, ARect.top() + (ARect.height() - im.height()) / 2, im);
                    }
                }
            } else if (ARow < FixedRows()) {
                def->DessinerCelluleTitre(ACol, ARow, ARect, AState);
            } else {
                def->DessinerCellule(ACol, ARow, ARect, AState);
            }
        }
        TOzMDrawAbstractList::DrawCell(ACol, ARow, ARect, AState);
    } catch (const Exception& e) {
        // The row's article has gone since the list was filled: the cell is left blank.
        if (std::strcmp(e.NomClasse(), "EExceptionArticleInexistant") != 0)
            throw;
        if (TCanevas* c = Canevas())
            c->RemplirRectangle(ARect);
    }
}

uint32_t TOzMStringList::BordsTitreOmis(int32_t ACol, int32_t ARow) const
{
    const TInfoColonne* def = Colonne(NumeroColonneAffichee(ACol + 1));
    return def != nullptr && ARow < FixedRows() ? def->BordsTitreOmis(ACol, ARow) : 0;
}

void TOzMStringList::AppliquerProcedureEdition(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                               bool& AContinuerEdition)
{
    if (TInfoColonne* c = Colonne(AColonne))
        c->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

int32_t TOzMStringList::NumeroColonneAGrille(int32_t ACol) const
{
    return NumeroColonneAffichee(ACol + 1);
}

// A hidden column has shown position 0 and so answers -1.
int32_t TOzMStringList::ColonneGrilleDuNumero(int32_t ANumero) const
{
    return PositionAfficheeColonne(ANumero) - 1;
}

bool TOzMStringList::ColonneEditable(int32_t ANumero) const
{
    const TInfoColonne* c = Colonne(ANumero);
    return c && c->EditableAvecProcedureEdition();
}

int32_t TOzMStringList::EntreeOrdreCreation(int32_t APosition) const
{
    return OrdreCreation(APosition);
}

// A hook replaces the default entirely; an owner who wants the default for some keys can call
// ContinuerEditionParDefaut from it.
void TOzMStringList::ContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale, TListCoord& AOffsetSuivant)
{
    if (SurContinuerEdition)
        SurContinuerEdition(this, ACellule, AToucheFinale, AOffsetSuivant);
    else
        ContinuerEditionParDefaut(ACellule, AToucheFinale, AOffsetSuivant);
}

void TOzMStringList::ContinuerEditionParDefaut(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                               TListCoord& AOffsetSuivant) const
{
    using T = TypeToucheDeValidation;
    AOffsetSuivant = {0, 0};
    // Applies only while a creation is under way. Return goes one column to the right; the other
    // keys leave the offset at 0, 0.
    if ((OzMOptions() & AvecCreation) && ACellule.Y == FixedRows() - 1 && (ModeState & AvecCreation)) {
        if (AToucheFinale == T::tvRetour)
            AOffsetSuivant.X = 1;
        return;
    }
    // The offset is relative to the cell just edited. Here Return goes down a row, while the
    // forward tab goes right.
    switch (AToucheFinale) {
    case T::tvAucune: break;
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas: AOffsetSuivant.Y = 1; break;
    case T::tvFlecheHaut:
    case T::tvPageHaut: AOffsetSuivant.Y = -1; break;
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite: AOffsetSuivant.X = 1; break;
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche: AOffsetSuivant.X = -1; break;
    }
}

void TOzMStringList::TerminerEdition()
{
    if (SurTerminerEdition)
        SurTerminerEdition(this);
}

// Without a hook the creation is accepted; with one, its answer goes back to the caller.
bool TOzMStringList::TerminerCreation()
{
    return !SurTerminerCreation || SurTerminerCreation(this);
}

} // namespace orv
