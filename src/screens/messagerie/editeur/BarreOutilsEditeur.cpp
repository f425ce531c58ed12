/*
 * Builds the letter editor's toolbar and keeps it in step with the caret. The controls act on the
 * QTextEdit given to the constructor: character formats go through AppliquerFormat, alignments
 * through Aligner, work inside a table through OperationTable. The way back is FormatChange, which
 * two signals of the editor and Actualiser call to set the checks, combos and enabled states from
 * the format at the caret. That refresh must not come back as an edit, so the handlers use signals
 * sent for user actions only, or are blocked while the font combo is set. Controls stand in the
 * order they are created, with a stretch kept last.
 */
#include "screens/messagerie/editeur/BarreOutilsEditeur.h"

#include "screens/messagerie/editeur/Messages.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>

namespace orv {

using namespace editeurcourrier;

namespace {

// The operations OperationTable runs; it takes them as an int, so the enumeration can stay private
// to this unit.
enum EnumOperationTable
{
    OT_SelectionnerLigne,
    OT_InsererLigne,
    OT_SupprimerLigne,
    OT_InsererColonne,
    OT_SupprimerColonne,
    OT_Scinder,
    OT_Fusionner,
};

// The pictures of the buttons, drawn: a letter in its style, lines aligned, a grid with a mark.
QIcon Icone(const QString& ADessin)
{
    QPixmap pm(16, 16);
    // A new pixmap has undefined pixels until it is filled; transparent lets the button's own
    // background show.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(40, 40, 40));
    // The first character picks the kind of picture and the rest its detail, so ADessin must not
    // be empty. "AD" gives lines aligned right; "T" alone gives a grid with no mark.
    const QChar genre = ADessin.at(0);
    const QString reste = ADessin.mid(1);
    if (genre == u'L') {
        // A letter: "G" bold, "I" italic, "S" underlined, or a symbol.
        QFont f = p.font();
        f.setPixelSize(13);
        f.setBold(reste == u"G");
        f.setItalic(reste == u"I");
        f.setUnderline(reste == u"S");
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, reste);
    } else if (genre == u'A') {
        // Four lines: long and short by the alignment.
        for (int i = 0; i < 4; ++i) {
            // Even lines are 12 pixels long and odd ones 8, except justified, where all are 12. A
            // short line starts at x = 2 for left, 14 - 8 = 6 for right and 8 - 4 = 4 for centred.
            const int longueur = (i % 2 == 0 || reste == u"J") ? 12 : 8;
            const int x = reste == u"G" || reste == u"J" ? 2 : reste == u"D" ? 14 - longueur : 8 - longueur / 2;
            p.drawLine(x, 3 + 3 * i, x + longueur - 1, 3 + 3 * i);
        }
    } else if (genre == u'T') {
        // A table of 3 by 3 cells; the operation's row or column filled.
        p.drawRect(1, 2, 13, 11);
        p.drawLine(1, 6, 14, 6);
        p.drawLine(1, 10, 14, 10);
        p.drawLine(5, 2, 5, 13);
        p.drawLine(10, 2, 10, 13);
        const QColor marque(200, 40, 40);
        // The marks are drawn after the grid and start one pixel inside its lines: the row between
        // y = 6 and y = 10 is filled from 7 to 9. Row and column marks cover the lines they cross.
        if (reste == u"L")
            p.fillRect(2, 7, 12, 3, marque);
        else if (reste == u"C")
            p.fillRect(6, 3, 4, 10, marque);
        else if (reste == u"S")
            p.fillRect(6, 7, 4, 3, marque);
        else if (reste == u"F")
            p.fillRect(2, 7, 12, 3, QColor(120, 120, 220));
    } else if (genre == u'C') {
        // A colour: an "A" over a bar of the colour.
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, QStringLiteral("A"));
        // The bar has a fixed colour, yellow for the background and red for the text; it does not
        // follow the colour last picked.
        p.fillRect(2, 12, 12, 3, reste == u"F" ? QColor(255, 230, 0) : QColor(200, 0, 0));
    } else if (genre == u'P') {
        // Copy: two sheets; paste: a sheet on a board.
        if (reste == u"C") {
            p.drawRect(2, 2, 8, 9);
            // The white fill hides the corner of the first sheet, so the second looks laid on top.
            p.fillRect(6, 5, 8, 9, Qt::white);
            p.drawRect(6, 5, 8, 9);
        } else {
            p.fillRect(2, 3, 11, 12, QColor(190, 150, 90));
            p.fillRect(5, 6, 8, 9, Qt::white);
            p.drawRect(5, 6, 8, 9);
        }
    }
    return QIcon(pm);
}

} // namespace

TBarreOutilsEditeur::TBarreOutilsEditeur(QTextEdit* AEditeur, QWidget* AParent)
    : QWidget(AParent), FEditeur(AEditeur), FDisposition(new QHBoxLayout(this))
{
    setAutoFillBackground(true);
    FDisposition->setContentsMargins(2, 2, 2, 2);
    FDisposition->setSpacing(1);
    // Read at each click, so a function set later by the owner takes over from the dialog. A
    // cancelled dialog gives an invalid colour, which AppliquerCouleur ignores.
    ChoisirCouleur = [this](const QColor& AActuelle) { return QColorDialog::getColor(AActuelle, this); };

    ComboPolice = new QFontComboBox(this);
    ComboPolice->setFontFilters(QFontComboBox::ScalableFonts);
    ComboPolice->setToolTip(TxtPolice());
    ComboPolice->setMaximumWidth(150);
    FDisposition->addWidget(ComboPolice);
    // This signal also fires when code changes the font, which is why FormatChange blocks it. The
    // format carries the family alone, so size and style in the selection stay as they are.
    connect(ComboPolice, &QFontComboBox::currentFontChanged, this, [this](const QFont& APolice) {
        QTextCharFormat f;
        f.setFontFamilies({APolice.family()});
        AppliquerFormat(f);
    });
    ComboTaille = new QComboBox(this);
    ComboTaille->setToolTip(TxtTaille());
    for (int t : TaillesPoints)
        ComboTaille->addItem(QString::number(t), t);
    FDisposition->addWidget(ComboTaille);
    // activated is sent only for a choice by the user, so FormatChange can set the index without
    // applying a size to the text.
    connect(ComboTaille, &QComboBox::activated, this, [this](int AIndice) {
        QTextCharFormat f;
        f.setFontPointSize(ComboTaille->itemData(AIndice).toInt());
        AppliquerFormat(f);
    });
    ActionCouleurTexte = Action(TxtCouleurTexte(), QStringLiteral("CT"),
                                [this] { AppliquerCouleur(FEditeur->textColor(), &QTextFormat::setForeground); });
    ActionCouleurFond = Action(TxtCouleurFond(), QStringLiteral("CF"),
                               [this] { AppliquerCouleur(FEditeur->textBackgroundColor(), &QTextFormat::setBackground); });
    Separateur();
    // Qt toggles a checkable action before it sends triggered, so isChecked() already gives the
    // state wanted: a click on plain text reads true and sets bold.
    ActionGras = Action(TxtGras(), QStringLiteral("LG"), [this] {
        QTextCharFormat f;
        f.setFontWeight(ActionGras->isChecked() ? QFont::Bold : QFont::Normal);
        AppliquerFormat(f);
    }, true);
    ActionItalique = Action(TxtItalique(), QStringLiteral("LI"), [this] {
        QTextCharFormat f;
        f.setFontItalic(ActionItalique->isChecked());
        AppliquerFormat(f);
    }, true);
    ActionSouligne = Action(TxtSouligne(), QStringLiteral("LS"), [this] {
        QTextCharFormat f;
        f.setFontUnderline(ActionSouligne->isChecked());
        AppliquerFormat(f);
    }, true);
    Separateur();
    ActionGauche = Action(TxtAligneGauche(), QStringLiteral("AG"), [this] { Aligner(Qt::AlignLeft); }, true);
    ActionDroite = Action(TxtAligneDroite(), QStringLiteral("AD"), [this] { Aligner(Qt::AlignRight); }, true);
    ActionJustifie = Action(TxtJustifie(), QStringLiteral("AJ"), [this] { Aligner(Qt::AlignJustify); }, true);
    ActionCentre = Action(TxtCentre(), QStringLiteral("AC"), [this] { Aligner(Qt::AlignHCenter); }, true);
    Separateur();
    ActionAnnuler = Action(TxtAnnuler(), QStringLiteral("L\u21B6"), [this] { FEditeur->undo(); });
    ActionRetablir = Action(TxtRetablir(), QStringLiteral("L\u21B7"), [this] { FEditeur->redo(); });
    ActionCopier = Action(TxtCopier(), QStringLiteral("PC"), [this] { FEditeur->copy(); });
    ActionCouper = Action(TxtCouper(), QStringLiteral("L\u2702"), [this] { FEditeur->cut(); });
    ActionColler = Action(TxtColler(), QStringLiteral("PP"), [this] { FEditeur->paste(); });
    Separateur();
    // Needs no current table, so FormatChange leaves this action enabled everywhere; inside a cell
    // it nests a new table of 2 by 2.
    ActionCreerTableau = Action(TxtCreerTableau(), QStringLiteral("T"), [this] {
        QTextTableFormat f;
        f.setBorder(0.5);
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        FEditeur->textCursor().insertTable(2, 2, f);
    });
    ActionSelectionnerLigne = Action(TxtSelectionnerLigne(), QStringLiteral("TL"), [this] { OperationTable(OT_SelectionnerLigne); });
    ActionInsererLigne = Action(TxtInsererLigne(), QStringLiteral("TL"), [this] { OperationTable(OT_InsererLigne); });
    ActionSupprimerLigne = Action(TxtSupprimerLigne(), QStringLiteral("TL"), [this] { OperationTable(OT_SupprimerLigne); });
    ActionInsererColonne = Action(TxtInsererColonne(), QStringLiteral("TC"), [this] { OperationTable(OT_InsererColonne); });
    ActionSupprimerColonne = Action(TxtSupprimerColonne(), QStringLiteral("TC"), [this] { OperationTable(OT_SupprimerColonne); });
    ActionScinderCellule = Action(TxtScinderCellule(), QStringLiteral("TS"), [this] { OperationTable(OT_Scinder); });
    ActionFusionnerCellules = Action(TxtFusionnerCellules(), QStringLiteral("TF"), [this] { OperationTable(OT_Fusionner); });
    Separateur();
    // Must stay the last item of the layout: it pushes the controls to the left, and
    // AjouterControle counts on its place.
    FDisposition->addStretch(1);

    // Both signals are needed: the caret can move to a paragraph with another alignment, or into a
    // table, while the character format stays the same.
    connect(FEditeur, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& F) { FormatChange(F); });
    connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] { FormatChange(FEditeur->currentCharFormat()); });
    // Comes after all the actions and combos are made, since FormatChange uses them without a null
    // test.
    Actualiser();
}

QAction* TBarreOutilsEditeur::Action(const QString& AIndice, const QString& ADessin, std::function<void()> AFaire,
                                     bool ACochable)
{
    auto* a = new QAction(Icone(ADessin), AIndice, this);
    a->setToolTip(AIndice);
    a->setCheckable(ACochable);
    // triggered is not sent by setChecked, so the refresh in FormatChange never runs AFaire.
    connect(a, &QAction::triggered, this, [AFaire = std::move(AFaire)] { AFaire(); });
    auto* b = new QToolButton(this);
    // The button takes its icon, tooltip, check and enabled state from the action, so the rest of
    // the class changes only the action.
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    FDisposition->addWidget(b);
    return a;
}

void TBarreOutilsEditeur::Separateur()
{
    auto* s = new QFrame(this);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    FDisposition->addWidget(s);
}

void TBarreOutilsEditeur::AjouterControle(QWidget* AControle)
{
    AControle->setParent(this);
    // Inserts just before the final stretch: with 30 items the index is 29, and the stretch moves
    // to 30. Controls added in turn keep their order.
    FDisposition->insertWidget(FDisposition->count() - 1, AControle);
}

void TBarreOutilsEditeur::Actualiser()
{
    FormatChange(FEditeur->currentCharFormat());
}

void TBarreOutilsEditeur::AppliquerCouleur(const QColor& AActuelle, void (QTextFormat::*ADefinir)(const QBrush&))
{
    // An empty ChoisirCouleur counts as no colour picked.
    const QColor c = ChoisirCouleur ? ChoisirCouleur(AActuelle) : QColor();
    if (!c.isValid())
        return;
    QTextCharFormat f;
    (f.*ADefinir)(c);
    AppliquerFormat(f);
}

void TBarreOutilsEditeur::AppliquerFormat(const QTextCharFormat& AFormat)
{
    // Merges only the properties set in AFormat into the selection, or into the format for the
    // next typing when nothing is selected.
    FEditeur->mergeCurrentCharFormat(AFormat);
    // Gives the keyboard back to the editor after a click on a button or a choice in a combo.
    FEditeur->setFocus();
}

void TBarreOutilsEditeur::Aligner(Qt::Alignment AAlignement)
{
    FEditeur->setAlignment(AAlignement);
    // Alignment belongs to the paragraph, so the character format signal does not report it. The
    // refresh also checks again a button the user clicked while it was already on, and unchecks
    // the other three.
    FormatChange(FEditeur->currentCharFormat());
}

void TBarreOutilsEditeur::FormatChange(const QTextCharFormat& AFormat)
{
    // A threshold, not an equality: semi-bold and heavier weights also show as bold.
    ActionGras->setChecked(AFormat.fontWeight() >= QFont::DemiBold);
    ActionItalique->setChecked(AFormat.fontItalic());
    ActionSouligne->setChecked(AFormat.fontUnderline());
    const Qt::Alignment a = FEditeur->alignment() & Qt::AlignHorizontal_Mask;
    ActionGauche->setChecked(a == Qt::AlignLeft || a == Qt::AlignLeading || a == 0);
    ActionDroite->setChecked(a == Qt::AlignRight || a == Qt::AlignTrailing);
    ActionJustifie->setChecked(a == Qt::AlignJustify);
    ActionCentre->setChecked(a == Qt::AlignHCenter);
    const QStringList familles = AFormat.fontFamilies().toStringList();
    if (!familles.isEmpty()) {
        // Without the blocker, showing the caret's font would apply it to the whole selection,
        // flattening a mix of fonts.
        const QSignalBlocker bloqueur(ComboPolice);
        ComboPolice->setCurrentFont(QFont(familles.first()));
    }
    // A format with no size of its own falls back to the document's default font. The cast drops
    // the fraction, so 10.5 is looked up as 10; a size outside the list, such as 13, leaves the
    // combo unchanged.
    const int taille = int(AFormat.fontPointSize() > 0 ? AFormat.fontPointSize() : FEditeur->document()->defaultFont().pointSizeF());
    const int i = ComboTaille->findData(taille);
    if (i >= 0)
        ComboTaille->setCurrentIndex(i);
    const bool dansTable = FEditeur->textCursor().currentTable() != nullptr;
    for (QAction* a2 : {ActionSelectionnerLigne, ActionInsererLigne, ActionSupprimerLigne, ActionInsererColonne,
                        ActionSupprimerColonne, ActionScinderCellule, ActionFusionnerCellules})
        a2->setEnabled(dansTable);
}

void TBarreOutilsEditeur::OperationTable(int AOperation)
{
    QTextCursor c = FEditeur->textCursor();
    QTextTable* t = c.currentTable();
    // Outside a table there is no cell to work on; the later cases rely on this test.
    if (!t)
        return;
    const QTextTableCell cellule = t->cellAt(c);
    switch (AOperation) {
    case OT_SelectionnerLigne: {
        // Anchors at the start of the row's first cell, then extends to the end of its last one,
        // so the selection spans whole cells.
        QTextCursor s = t->cellAt(cellule.row(), 0).firstCursorPosition();
        s.setPosition(t->cellAt(cellule.row(), t->columns() - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        FEditeur->setTextCursor(s);
        break;
    }
    case OT_InsererLigne:
        // Inserts below the caret's row; on the last row the index equals the row count, which
        // appends.
        t->insertRows(cellule.row() + 1, 1);
        break;
    case OT_SupprimerLigne:
        t->removeRows(cellule.row(), 1);
        break;
    case OT_InsererColonne:
        t->insertColumns(cellule.column() + 1, 1);
        break;
    case OT_SupprimerColonne:
        t->removeColumns(cellule.column(), 1);
        break;
    case OT_Scinder:
        // Qt splits only cells that span several rows or columns, so this undoes a merge and
        // leaves an ordinary cell as it is.
        t->splitCell(cellule.row(), cellule.column(), 1, 1);
        break;
    case OT_Fusionner:
        // The cells to merge come from the selection; a bare caret names none.
        if (c.hasSelection())
            t->mergeCells(c);
        break;
    default:
        break;
    }
    FEditeur->setFocus();
}

} // namespace orv
