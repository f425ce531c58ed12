/*
 * Reads RTF in one pass into a text document. A stack of group states, copied at "{" and dropped
 * at "}", says how the next bytes are taken: as text, as a font, colour or picture entry, or not
 * at all. Text gathers first as bytes, then as characters, and Vider writes it in the format of
 * the top state, so it has to run before a character format changes or a group closes. Content
 * reaches the document through PlacerContenu, which opens a table row or leaves the table when
 * needed. A header or footer that is asked for is cut out and read by a second TLecteur, which
 * gets copies of the font and colour tables.
 */
#include "platform/richtext/LecteurRtf.h"

#include "platform/richtext/EntetePiedRtf.h"
#include "platform/richtext/PageRtf.h"
#include "platform/rtl/Cp1252.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QUrl>

#include <limits>

namespace orv {

namespace {

// Where the bytes of a group go. Text reaches the document, the tables and the picture fill
// buffers of their own, and the rest is dropped. A nested group starts with the destination of the
// group around it, so a group inside an ignored one starts out ignored too.
enum class EnumDestination
{
    Texte,
    Ignoree,
    TableCouleurs,
    TablePolices,
    Image,
};

// Paragraph properties: RTF keeps them per group like the character ones; "\pard" resets them.
struct TEtatParagraphe
{
    Qt::Alignment Alignement = Qt::AlignLeft;
    int RetraitGauche = 0; // twips
    int RetraitDroit = 0;
    int RetraitPremiereLigne = 0;
    QList<QTextOption::Tab> Tabulations;
    // The kind of the next stop: "\tqr" or "\tqc" sets it and "\tx" uses it up.
    // "\tqr\tx3000\tx4500" gives a right stop at 200 pixels and a left one at 300.
    QTextOption::TabType TypeTabulation = QTextOption::LeftTab;
};

// What a group changes and its closing brace undoes. The state is copied whole for a nested group,
// so dropping the copy is enough to get the outer formats back.
struct TEtatGroupe
{
    EnumDestination Destination = EnumDestination::Texte;
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    // Twice the size in points, as "\fs" gives it: 24 is 12 points.
    int DemiPoints = 24;
    // Index into the colour table. 0 leaves the text without a colour of its own.
    int Couleur = 0;
    int CaracteresApresUnicode = 1;
    // -1 is no font chosen. FinPolice stores no negative number, so looking it up gives an empty
    // name.
    int Police = -1;
    TEtatParagraphe Paragraphe;
};

// Destinations whose content is not text of the document.
bool EstDestinationIgnoree(const QByteArray& AMot)
{
    // "header" and "footer" stand here too: MotCle takes them earlier when the caller gave a
    // document for them, and otherwise this list keeps their text out of the body.
    static const char* const ignorees[] = {
        "fonttbl", "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "object", "fldinst", "listtable", "listoverridetable", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "revtbl", "pgdsctbl", "bkmkstart", "bkmkend", "nonshppict", "shp", "private",
    };
    for (const char* nom : ignorees)
        if (AMot == nom)
            return true;
    return false;
}

// Good for one reading: Lire starts the stack and moves on through the data without going back.
// The data and the limits are kept by reference and have to outlive the reader.
class TLecteur
{
public:
    TLecteur(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites, TPageRtf* APage,
             const TEntetePiedRtf* AEntetePied, int AProfondeurDepart = 0)
        : FDonnees(ADonnees), FDocument(ADocument), FCurseur(&ADocument), FLimites(ALimites), FPage(APage),
          FEntetePied(AEntetePied), FProfondeurDepart(AProfondeurDepart)
    {
    }

    // Gives Lu when the brace of the outermost group is met, whatever follows it, and Tronque when
    // the data ends before. What was read until then stays in the document.
    EnumResultatRtf Lire()
    {
        // This state stands for the group whose opening brace the caller has already taken off.
        FPile.append(TEtatGroupe{});
        while (FPosition < FDonnees.size()) {
            const char c = FDonnees.at(FPosition++);
            if (c == '{') {
                Vider();
                // The groups around a header count too. With a limit of 3 and no outer groups,
                // three nested groups are accepted (1, 2 and 3 states on the stack) and the
                // fourth, met with 4 states, stops the reading.
                if (FPile.size() + FProfondeurDepart > FLimites.ProfondeurMax) {
                    Vider();
                    return EnumResultatRtf::TropProfond;
                }
                TEtatGroupe e = FPile.last();
                FPile.append(e);
                // A "\*" concerns the word next to it in the same group, not one in a group opened
                // after it.
                FDestinationEtoile = false;
            } else if (c == '}') {
                Vider();
                if (FPile.size() <= 1)
                    return EnumResultatRtf::Lu; // the closing brace of the document
                // The picture is complete when the group that began it closes. A group nested
                // inside has a parent that is a picture as well, and closes without ending it.
                if (FPile.last().Destination == EnumDestination::Image &&
                    FPile.at(FPile.size() - 2).Destination != EnumDestination::Image)
                    FinImage();
                FPile.removeLast();
            } else if (c == '\\') {
                LireControle();
                // LireControle returns nothing, so a header or footer nested too deep leaves its
                // result in this field, and the whole reading stops here.
                if (FResultatEntetePied == EnumResultatRtf::TropProfond)
                    return EnumResultatRtf::TropProfond;
            } else if (c == '\r' || c == '\n') {
                // Bare line ends only wrap the RTF and are not text. After a backslash they make a
                // paragraph, in LireSymbole.
                continue;
            } else if (c == ';' && FPile.last().Destination == EnumDestination::TableCouleurs) {
                FinCouleur();
            } else if (c == ';' && FPile.last().Destination == EnumDestination::TablePolices) {
                FinPolice();
            } else if (FPile.last().Destination == EnumDestination::Image) {
                AjouterHexaImage(c);
            } else {
                AjouterOctet(c);
            }
        }
        // Data cut short still shows its last words.
        Vider();
        return EnumResultatRtf::Tronque;
    }

private:
    void LireControle()
    {
        if (FPosition >= FDonnees.size())
            return;
        const char c = FDonnees.at(FPosition);
        // A control symbol is one character with no parameter, and a space after it is text.
        if (!EstLettre(c)) {
            ++FPosition;
            LireSymbole(c);
            return;
        }
        QByteArray mot;
        while (FPosition < FDonnees.size() && EstLettre(FDonnees.at(FPosition))) {
            // Letters beyond the limit are not kept but still passed over, so the rest of an
            // overlong word does not turn up as text.
            if (mot.size() < FLimites.LongueurMotCleMax)
                mot.append(FDonnees.at(FPosition));
            ++FPosition;
        }
        bool avecParametre = false;
        long long parametre = 0;
        bool negatif = false;
        if (FPosition < FDonnees.size() && FDonnees.at(FPosition) == '-') {
            negatif = true;
            ++FPosition;
        }
        while (FPosition < FDonnees.size() && EstChiffre(FDonnees.at(FPosition))) {
            avecParametre = true;
            // Digits are read to the last one, but the value stops growing once past the int
            // range: "\fs99999999999" stops at 9999999999, which the wider type holds, and is then
            // cut to 2147483647. Its negative fits an int as well.
            if (parametre < std::numeric_limits<int>::max())
                parametre = parametre * 10 + (FDonnees.at(FPosition) - '0');
            ++FPosition;
        }
        if (parametre > std::numeric_limits<int>::max())
            parametre = std::numeric_limits<int>::max();
        // One space ends the control word and belongs to it; a second one is text, so "\b  x"
        // shows " x".
        if (FPosition < FDonnees.size() && FDonnees.at(FPosition) == ' ')
            ++FPosition;
        MotCle(mot, avecParametre, static_cast<int>(negatif ? -parametre : parametre));
    }

    void LireSymbole(char ASymbole)
    {
        switch (ASymbole) {
        case '\\':
        case '{':
        case '}':
            AjouterOctet(ASymbole);
            break;
        case '~':
            AjouterTexte(QString(QChar(0x00A0)));
            break;
        case '_':
            AjouterTexte(QString(QChar(0x2011)));
            break;
        case '*':
            // The star is only noted here; the next control word decides what it means.
            FDestinationEtoile = true;
            break;
        case '\'': {
            int valeur = 0;
            int chiffres = 0;
            for (; chiffres < 2 && FPosition < FDonnees.size(); ++chiffres) {
                const int chiffre = ValeurHexa(FDonnees.at(FPosition));
                if (chiffre < 0)
                    break;
                valeur = valeur * 16 + chiffre;
                ++FPosition;
            }
            if (chiffres > 0)
                AjouterOctet(static_cast<char>(valeur));
            break;
        }
        case '\r':
        case '\n':
            // After a backslash and "\r\n", the "\r" makes the paragraph and Lire skips the "\n",
            // so there is one paragraph and not two.
            Paragraphe();
            break;
        default:
            break; // "\-" (optional hyphen) and unknown symbols show nothing
        }
    }

    void MotCle(const QByteArray& AMot, bool AAvecParametre, int AParametre)
    {
        // This refers to an element of FPile, so nothing called from here may open or close a
        // group of this reader.
        TEtatGroupe& e = FPile.last();
        if (FDestinationEtoile) {
            FDestinationEtoile = false;
            // "{\*\word ...}" : a destination this reader does not know.
            Vider();
            e.Destination = EnumDestination::Ignoree;
            return;
        }
        // Inside a picture the words go to MotCleImage alone and change no text format.
        if (e.Destination == EnumDestination::Image) {
            MotCleImage(AMot, AParametre);
            return;
        }
        if (AMot == "fonttbl") {
            Vider();
            e.Destination = EnumDestination::TablePolices;
            return;
        }
        if (e.Destination == EnumDestination::TablePolices) {
            // "\f" starts an entry of the font table; the bytes up to ";" are its name. The other
            // words of the table are passed over.
            if (AMot == "f")
                FPoliceEnCours = AParametre, FNomPolice.clear();
            return;
        }
        if (AMot == "pict" && e.Destination == EnumDestination::Texte) {
            Vider();
            e.Destination = EnumDestination::Image;
            FHexaImage.clear();
            FImageTropGrande = false;
            // The sizes belong to one picture. Left at 0, they make FinImage use the size in
            // pixels.
            FImageLargeur = FImageHauteur = FImagePixelsLargeur = FImagePixelsHauteur = 0;
            return;
        }
        if (AMot == "colortbl") {
            Vider();
            e.Destination = EnumDestination::TableCouleurs;
            FCouleurEnCours = QColor(0, 0, 0);
            FCouleurDefinie = false;
            return;
        }
        // This test has to come before the list of ignored destinations, which contains both
        // words.
        if ((AMot == "header" || AMot == "footer") && FEntetePied && e.Destination == EnumDestination::Texte) {
            QTextDocument* cible = AMot == "header" ? FEntetePied->Entete : FEntetePied->Pied;
            if (cible) {
                Vider();
                LireEntetePied(*cible);
                // The reading goes on at the closing brace of this group, and Lire drops its state
                // there as for other groups.
                e.Destination = EnumDestination::Ignoree;
                return;
            }
        }
        if (EstDestinationIgnoree(AMot)) {
            Vider();
            e.Destination = EnumDestination::Ignoree;
            return;
        }
        if (e.Destination == EnumDestination::TableCouleurs) {
            const int v = qBound(0, AParametre, 255);
            if (AMot == "red")
                FCouleurEnCours.setRed(v), FCouleurDefinie = true;
            else if (AMot == "green")
                FCouleurEnCours.setGreen(v), FCouleurDefinie = true;
            else if (AMot == "blue")
                FCouleurEnCours.setBlue(v), FCouleurDefinie = true;
            return;
        }
        // "\b" and "\b1" turn a format on, "\b0" turns it off.
        const bool active = !AAvecParametre || AParametre != 0;
        if (MotClePage(AMot, AParametre) || MotCleParagraphe(e.Paragraphe, AMot, AParametre))
            return;
        if (MotCleTable(AMot, AParametre))
            return;
        // A line break becomes a block of its own, as a paragraph does.
        if (AMot == "par" || AMot == "line")
            Paragraphe();
        else if (AMot == "tab")
            AjouterTexte(QStringLiteral("\t"));
        else if (AMot == "f" && AAvecParametre)
            ChangerFormat([&] { e.Police = AParametre; });
        else if (AMot == "b")
            ChangerFormat([&] { e.Gras = active; });
        else if (AMot == "i")
            ChangerFormat([&] { e.Italique = active; });
        else if (AMot == "ul")
            ChangerFormat([&] { e.Souligne = active; });
        else if (AMot == "ulnone")
            ChangerFormat([&] { e.Souligne = false; });
        else if (AMot == "fs" && AAvecParametre && AParametre > 0)
            ChangerFormat([&] { e.DemiPoints = qMin(AParametre, FLimites.TailleMaxPoints * 2); });
        else if (AMot == "cf")
            ChangerFormat([&] { e.Couleur = qMax(AParametre, 0); });
        else if (AMot == "plain")
            ChangerFormat([&] {
                // The same values as in a new TEtatGroupe. The paragraph's properties stay, since
                // "\pard" resets those.
                e.Gras = e.Italique = e.Souligne = false;
                e.DemiPoints = 24;
                e.Couleur = 0;
                e.Police = -1;
            });
        else if (AMot == "uc" && AAvecParametre)
            e.CaracteresApresUnicode = qBound(0, AParametre, 8);
        else if (AMot == "u" && AAvecParametre) {
            // Negative values stand for the upper half of the 16-bit range.
            const int code = AParametre < 0 ? AParametre + 65536 : AParametre;
            if (code > 0 && code < 65536)
                AjouterTexte(QString(QChar(static_cast<char16_t>(code))));
            FASauter = e.CaracteresApresUnicode;
        }
    }

    // The group's content up to its closing brace is read into its own document with the fonts
    // and colours of the document, by a reader of its own; the reading goes on at that brace.
    void LireEntetePied(QTextDocument& ACible)
    {
        // FPosition stands just after the word "header" or "footer", so one group is open already
        // and the depth starts at 1.
        qsizetype fin = FPosition;
        int profondeur = 1;
        while (fin < FDonnees.size()) {
            const char c = FDonnees.at(fin);
            if (c == '\\') {
                fin += 2; // an escaped brace is text
                continue;
            }
            if (c == '{')
                ++profondeur;
            else if (c == '}' && --profondeur == 0)
                break;
            ++fin;
        }
        // Stepping over a backslash at the very end goes one past the data.
        fin = qMin(fin, FDonnees.size());
        // The brace found stays for the outer reader, so one is added for the inner. The bytes
        // need a name here because the inner reader keeps a reference to them.
        const QByteArray contenu = FDonnees.mid(FPosition, fin - FPosition) + '}';
        // When a document has several headers or footers of this kind, the last one read stays.
        ACible.clear();
        // With null for the page and for the targets, words inside a header change no page and
        // open no further header. The start depth makes its groups count towards the same limit.
        TLecteur lecteur(contenu, ACible, FLimites, nullptr, nullptr, FProfondeurDepart + int(FPile.size()));
        // The tables are copied as they stand now: fonts and colours defined later in the data are
        // not known to the header.
        lecteur.FPolices = FPolices;
        lecteur.FCouleurs = FCouleurs;
        if (lecteur.Lire() == EnumResultatRtf::TropProfond)
            FResultatEntetePied = EnumResultatRtf::TropProfond;
        FPosition = fin;
    }

    template <class F>
    void ChangerFormat(F AChangement)
    {
        // The text gathered so far still has the old format: in "a\b b" the "a" goes out light
        // before the state turns bold.
        Vider();
        AChangement();
    }

    // Tables: "\trowd" opens a row, "\cellx" gives its cells' right edges, "\cell" closes a
    // cell, "\row" the row; rows that follow one another make one table, left at the first
    // text outside a row. Outside a row, "\cell" is a tab and "\row" a paragraph.
    bool MotCleTable(const QByteArray& AMot, int AParametre)
    {
        if (FPile.last().Destination != EnumDestination::Texte)
            return false;
        if (AMot == "trowd") {
            Vider();
            // A row starts without the edges and borders of the row before. FTable stays, which is
            // how the new row joins the same table.
            FLigneOuverte = false;
            FBordsCellules.clear();
            FAvecBordures = false;
            // Beyond the limit the rows are read as paragraphs of tab-separated cells.
            FDansLigne = FLignesTables < FLimites.LignesTableMax;
            return true;
        }
        if (AMot == "cellx") {
            if (FDansLigne && FBordsCellules.size() < FLimites.ColonnesTableMax)
                FBordsCellules.append(qBound(0, AParametre, 31680));
            return true;
        }
        if (AMot.startsWith("clbrdr")) {
            FAvecBordures = true;
            return true;
        }
        if (AMot == "cell") {
            if (!FDansLigne) {
                AjouterTexte(QStringLiteral("\t"));
                return true;
            }
            // The row is opened even when the cell is empty. In "\trowd\cellx1500\cellx2400
            // A1\cell B1\cell\row" the first "\cell" creates the row, writes A1 and moves to
            // column 1; the second writes B1 and stays there, since there is no further column.
            OuvrirLigne();
            Vider();
            if (FColonne + 1 < FTable->columns()) {
                ++FColonne;
                FCurseur = FTable->cellAt(FLigne, FColonne).firstCursorPosition();
            }
            return true;
        }
        if (AMot == "row") {
            if (!FDansLigne) {
                Paragraphe();
                return true;
            }
            OuvrirLigne();
            // The last text has to go out while the row is still open; afterwards PlacerContenu
            // would leave the table and put it below.
            Vider();
            FDansLigne = false;
            FLigneOuverte = false;
            return true;
        }
        // "\intbl" is recognised without effect, since "\trowd" already tells that a row is open.
        return AMot == "intbl";
    }

    // The cells of the row, when its first content comes: a new table, or a row more.
    void OuvrirLigne()
    {
        if (!FDansLigne || FLigneOuverte)
            return;
        FLigneOuverte = true;
        ++FLignesTables;
        // A row without "\cellx" still needs one cell to hold its text.
        const int colonnes = qMax(1, int(FBordsCellules.size()));
        if (!FTable) {
            QTextTableFormat f;
            QList<QTextLength> largeurs;
            int gauche = 0;
            for (int bord : FBordsCellules) {
                // Edges become widths: 1500 and 2400 twips give 100 and 60 pixels. An edge left of
                // the one before gives 0 and not a negative width.
                largeurs << QTextLength(QTextLength::FixedLength, qMax(0, bord - gauche) / 15.0);
                gauche = bord;
            }
            if (!largeurs.isEmpty())
                f.setColumnWidthConstraints(largeurs);
            f.setCellSpacing(0);
            f.setCellPadding(2);
            // The table is created with its first row, so the borders and widths of that row hold
            // for the whole table.
            f.setBorder(FAvecBordures ? 0.5 : 0);
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            FTable = FCurseur.insertTable(1, colonnes, f);
        } else {
            // A later row with more cells widens the table; one with fewer leaves its last cells
            // empty.
            if (colonnes > FTable->columns())
                FTable->appendColumns(colonnes - FTable->columns());
            FTable->appendRows(1);
        }
        FLigne = FTable->rows() - 1;
        FColonne = 0;
        FCurseur = FTable->cellAt(FLigne, 0).firstCursorPosition();
    }

    // Before text outside a row: the cursor goes after the table.
    void SortirTable()
    {
        if (!FTable || FDansLigne)
            return;
        // The last position is inside the last cell; the next character is the block after the
        // table. Forgetting the table makes the next row start a new one.
        FCurseur = FTable->lastCursorPosition();
        FCurseur.movePosition(QTextCursor::NextCharacter);
        FTable = nullptr;
    }

    // Where the next content goes: the row's cell, or after a table left.
    void PlacerContenu()
    {
        if (FDansLigne)
            OuvrirLigne();
        else
            SortirTable();
    }

    // The page's words, kept when the caller asked for the page.
    bool MotClePage(const QByteArray& AMot, int AParametre)
    {
        // Stays null when no page was asked for. The word still counts as recognised, so MotCle
        // looks no further.
        int32_t* champ = nullptr;
        if (AMot == "paperw")
            champ = FPage ? &FPage->LargeurPapier : nullptr;
        else if (AMot == "paperh")
            champ = FPage ? &FPage->HauteurPapier : nullptr;
        else if (AMot == "margl")
            champ = FPage ? &FPage->MargeGauche : nullptr;
        else if (AMot == "margr")
            champ = FPage ? &FPage->MargeDroite : nullptr;
        else if (AMot == "margt")
            champ = FPage ? &FPage->MargeHaut : nullptr;
        else if (AMot == "margb")
            champ = FPage ? &FPage->MargeBas : nullptr;
        else if (AMot == "landscape") {
            if (FPage)
                FPage->Paysage = true;
            return true;
        } else
            return false;
        // At most 22 inches, as RTF readers accept.
        if (champ)
            *champ = qBound(0, AParametre, 31680);
        return true;
    }

    bool MotCleParagraphe(TEtatParagraphe& AParagraphe, const QByteArray& AMot, int AParametre)
    {
        // Negative values are kept, as a hanging first line needs them.
        const int twips = qBound(-31680, AParametre, 31680);
        // The text gathered is not written before these changes, since they hold for a whole
        // paragraph: the values in force at its last text or its "\par" win.
        if (AMot == "pard")
            AParagraphe = TEtatParagraphe{};
        else if (AMot == "ql")
            AParagraphe.Alignement = Qt::AlignLeft;
        else if (AMot == "qc")
            AParagraphe.Alignement = Qt::AlignHCenter;
        else if (AMot == "qr")
            AParagraphe.Alignement = Qt::AlignRight;
        else if (AMot == "qj")
            AParagraphe.Alignement = Qt::AlignJustify;
        else if (AMot == "li")
            AParagraphe.RetraitGauche = twips;
        else if (AMot == "ri")
            AParagraphe.RetraitDroit = twips;
        else if (AMot == "fi")
            AParagraphe.RetraitPremiereLigne = twips;
        else if (AMot == "tqr")
            AParagraphe.TypeTabulation = QTextOption::RightTab;
        else if (AMot == "tqc")
            AParagraphe.TypeTabulation = QTextOption::CenterTab;
        else if (AMot == "tx") {
            if (AParagraphe.Tabulations.size() < FLimites.TabulationsMax)
                AParagraphe.Tabulations.append(
                    QTextOption::Tab(qMax(0, twips) / 15.0, AParagraphe.TypeTabulation));
            // Back to a left stop even when the limit dropped this one, so its kind does not pass
            // to the next.
            AParagraphe.TypeTabulation = QTextOption::LeftTab;
        } else
            return false;
        return true;
    }

    void MotCleImage(const QByteArray& AMot, int AParametre)
    {
        const int v = qBound(0, AParametre, 31680);
        if (AMot == "picwgoal")
            FImageLargeur = v;
        else if (AMot == "pichgoal")
            FImageHauteur = v;
        else if (AMot == "picw")
            FImagePixelsLargeur = v;
        else if (AMot == "pich")
            FImagePixelsHauteur = v;
        else if (AMot == "bin")
            FImageTropGrande = true; // raw bytes are not read: the picture is dropped
    }

    void AjouterHexaImage(char AOctet)
    {
        // Spaces and other characters between the digits are passed over.
        if (ValeurHexa(AOctet) < 0 || FImageTropGrande)
            return;
        // Two digits make a byte: with a limit of 10 bytes, 20 digits are kept and the next one
        // drops the whole picture. The flag makes the remaining digits pass unread.
        if (FHexaImage.size() >= qsizetype(FLimites.TailleImageMax) * 2) {
            FImageTropGrande = true;
            FHexaImage.clear();
            return;
        }
        FHexaImage.append(AOctet);
    }

    // A PNG or JPEG picture becomes a resource of the document and an image at its place.
    void FinImage()
    {
        if (FImageTropGrande || FHexaImage.isEmpty())
            return;
        QImage image;
        // Data that is no readable image leaves nothing in the document.
        if (!image.loadFromData(QByteArray::fromHex(FHexaImage)) || image.isNull())
            return;
        FHexaImage.clear();
        const QString nom = QStringLiteral("rtfimage%1").arg(++FNombreImages);
        FDocument.addResource(QTextDocument::ImageResource, QUrl(nom), image);
        QTextImageFormat f;
        f.setName(nom);
        // The wanted size is in twips, 360 giving 24 pixels; without it the image shows at its
        // size in pixels.
        f.setWidth(FImageLargeur > 0 ? FImageLargeur / 15.0 : double(image.width()));
        f.setHeight(FImageHauteur > 0 ? FImageHauteur / 15.0 : double(image.height()));
        // The cursor has to be in its final block before the paragraph format is set, or a block
        // before the table would take it.
        PlacerContenu();
        AppliquerParagraphe();
        FCurseur.insertImage(f);
    }

    void FinPolice()
    {
        // A ";" without a "\f" before it adds nothing. The limit on colours also holds for the
        // number of fonts.
        if (FPoliceEnCours >= 0 && FPolices.size() < FLimites.CouleursMax)
            FPolices.insert(FPoliceEnCours, FNomPolice.trimmed());
        FPoliceEnCours = -1;
        FNomPolice.clear();
    }

    void AppliquerParagraphe()
    {
        const TEtatParagraphe& p = FPile.last().Paragraphe;
        QTextBlockFormat f;
        if (p.Alignement != Qt::AlignLeft)
            f.setAlignment(p.Alignement);
        if (p.RetraitGauche != 0)
            f.setLeftMargin(p.RetraitGauche / 15.0);
        if (p.RetraitDroit != 0)
            f.setRightMargin(p.RetraitDroit / 15.0);
        if (p.RetraitPremiereLigne != 0)
            f.setTextIndent(p.RetraitPremiereLigne / 15.0);
        if (!p.Tabulations.isEmpty())
            f.setTabPositions(p.Tabulations);
        // Replaces the whole format, because insertBlock passes the format of one block on to the
        // next: after a centred paragraph, "\pard" gives a left one again.
        FCurseur.setBlockFormat(f);
    }

    void FinCouleur()
    {
        // An entry without red, green or blue is stored as no colour and keeps its number: in
        // "{\colortbl;\red200\green0\blue0;}" entry 0 is empty and "\cf1" is the red.
        if (FCouleurs.size() < FLimites.CouleursMax)
            FCouleurs.append(FCouleurDefinie ? FCouleurEnCours : QColor());
        FCouleurEnCours = QColor(0, 0, 0);
        FCouleurDefinie = false;
    }

    void AjouterOctet(char AOctet)
    {
        if (FASauter > 0) {
            --FASauter;
            return;
        }
        const EnumDestination d = FPile.last().Destination;
        if (d == EnumDestination::TablePolices) {
            // The name is cut at 256 characters, and the rest of the entry is still read up to its
            // ";".
            if (FNomPolice.size() < 256)
                FNomPolice += QChar(uchar(AOctet));
            return;
        }
        // A zero byte is no text.
        if (d != EnumDestination::Texte || AOctet == '\0')
            return;
        FOctets.append(AOctet);
    }

    void AjouterTexte(const QString& ATexte)
    {
        if (FPile.last().Destination != EnumDestination::Texte)
            return;
        FlushOctets();
        FTexte += ATexte;
    }

    void FlushOctets()
    {
        if (FOctets.isEmpty())
            return;
        // Latin-1 differs from Windows-1252 between 0x80 and 0x9F, so without the code page é is
        // still right and Œ is not.
        FTexte += Cp1252Disponible() ? DepuisCp1252(FOctets) : QString::fromLatin1(FOctets);
        FOctets.clear();
    }

    void Paragraphe()
    {
        if (FPile.last().Destination != EnumDestination::Texte)
            return;
        Vider();
        // For an empty paragraph Vider does nothing, so the place and the format are set here too.
        // The format goes on the block being ended, before the new one is added; inside a row that
        // block is in the cell.
        PlacerContenu();
        AppliquerParagraphe();
        FCurseur.insertBlock();
    }

    // Writes the text gathered so far in the format of the current group.
    void Vider()
    {
        FlushOctets();
        if (FTexte.isEmpty())
            return;
        const TEtatGroupe& e = FPile.last();
        QTextCharFormat f;
        f.setFontWeight(e.Gras ? QFont::Bold : QFont::Normal);
        f.setFontItalic(e.Italique);
        f.setFontUnderline(e.Souligne);
        f.setFontPointSize(e.DemiPoints / 2.0);
        // Entry 0, a number outside the table and an empty entry leave the text in the default
        // colour.
        if (e.Couleur > 0 && e.Couleur < FCouleurs.size() && FCouleurs.at(e.Couleur).isValid())
            f.setForeground(FCouleurs.at(e.Couleur));
        // An unknown font number gives an empty name, and the document's own font stays.
        if (const QString police = FPolices.value(e.Police); !police.isEmpty())
            f.setFontFamilies({police});
        PlacerContenu();
        AppliquerParagraphe();
        FCurseur.insertText(FTexte, f);
        FTexte.clear();
    }

    static bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
    static int ValeurHexa(char c)
    {
        if (EstChiffre(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        // Tells a character that is no hexadecimal digit from the digit 0.
        return -1;
    }

    const QByteArray& FDonnees;
    QTextDocument& FDocument;
    QTextCursor FCurseur;
    const TLimitesLecteurRtf& FLimites;
    TPageRtf* FPage;
    const TEntetePiedRtf* FEntetePied;
    // The groups open around this reader's data (a header's reader is inside the document's).
    int FProfondeurDepart;
    EnumResultatRtf FResultatEntetePied = EnumResultatRtf::Lu;
    QHash<int, QString> FPolices;
    int FPoliceEnCours = -1;
    QString FNomPolice;
    QByteArray FHexaImage;
    bool FImageTropGrande = false;
    int FImageLargeur = 0;
    int FImageHauteur = 0;
    int FImagePixelsLargeur = 0;
    int FImagePixelsHauteur = 0;
    int FNombreImages = 0;
    // The table that the next row joins, or null. It belongs to the document.
    QTextTable* FTable = nullptr;
    bool FDansLigne = false;
    bool FLigneOuverte = false;
    bool FAvecBordures = false;
    // Counts the rows of all the tables of this document together, for LignesTableMax.
    int FLignesTables = 0;
    int FLigne = 0;
    int FColonne = 0;
    // Right edges of the cells of the current row, in twips.
    QList<int> FBordsCellules;
    qsizetype FPosition = 0;
    // Not empty while Lire runs: a closing brace met with one state left ends the reading instead
    // of removing it.
    QList<TEtatGroupe> FPile;
    QList<QColor> FCouleurs;
    QColor FCouleurEnCours;
    bool FCouleurDefinie = false;
    bool FDestinationEtoile = false;
    int FASauter = 0;
    // Bytes not converted yet. They come after what FTexte holds, so FlushOctets appends them to
    // it.
    QByteArray FOctets;
    QString FTexte;
};

} // namespace

EnumResultatRtf LireRtf(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites,
                        TPageRtf* APage, const TEntetePiedRtf* AEntetePied)
{
    // The documents are emptied before the data is checked, so data that is no RTF leaves them
    // empty and not with their old text.
    ADocument.clear();
    if (AEntetePied && AEntetePied->Entete)
        AEntetePied->Entete->clear();
    if (AEntetePied && AEntetePied->Pied)
        AEntetePied->Pied->clear();
    if (!ADonnees.startsWith("{\\rtf"))
        return EnumResultatRtf::PasDeRtf;
    // Kept in a variable of its own, as the reader refers to it during the whole reading.
    const QByteArray contenu = ADonnees.mid(1); // inside the document's group
    TLecteur lecteur(contenu, ADocument, ALimites, APage, AEntetePied);
    return lecteur.Lire();
}

} // namespace orv
