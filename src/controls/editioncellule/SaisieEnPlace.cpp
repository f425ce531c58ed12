/*
 * Lays a temporary editor over a list cell or a rectangle and blocks until the input ends. A
 * routine builds its editor, loads the caller's value into it and runs a TBoucleSaisie; how the
 * input ended is read from the global flags of IndicateursSaisieDynamique(). Single-line texts
 * pass through SaisirLigne and numbers through SaisirNombre, which also checks the bounds while
 * the loop is running; the multi-line and time routines run the loop themselves. SaisieValidee()
 * is the gate after the loop: the caller's value is written only once it answers true. Any
 * correction of the flags therefore has to come after the loop and before that gate.
 */
#include "controls/editioncellule/SaisieEnPlace.h"

#include "controls/editioncellule/BoucleSaisie.h"
#include "controls/editioncellule/ChampsSaisieLigne.h"
#include "controls/editioncellule/ChampsSaisieTexte.h"
#include "controls/editioncellule/Messages.h"

#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>

#include <cmath>
#include <memory>

namespace orv {

namespace {

// A QLineEdit holds at most this many characters: "no limit" for the routines.
constexpr int32_t LongueurSansLimite = 32767;
// Stands in for a length of 0 in SaisirTexteDansCellule only; the password and rectangle routines
// fall back on LongueurSansLimite.
constexpr int32_t LongueurCelluleParDefaut = 255;

// Cancelling wins: with both SaisieTerminee and SaisieAnnulee set the answer is false. The flags
// are shared by every input, so the answer holds for the one that ended last and must be read
// before another starts.
bool SaisieValidee()
{
    const uint32_t indicateurs = IndicateursSaisieDynamique();
    return (indicateurs & SaisieTerminee) && !(indicateurs & SaisieAnnulee);
}

// An input ended from outside never keeps an empty mandatory text.
void AnnulerSortieObligatoireVide(bool AObligatoireEtVide)
{
    // The assignment drops SaisieTerminee along with the other bits, so SaisieValidee() answers
    // false from here on. An input ended without SaisieParSortie is left as it is.
    if (AObligatoireEtVide && (IndicateursSaisieDynamique() & SaisieParSortie))
        IndicateursSaisieDynamique() = SaisieAnnulee;
}

// The font of the list's canvas, written in black.
void AppliquerPoliceListe(QWidget& AEditeur, TOzMCustomAbstractList* AListe)
{
    // A list without a canvas lends its own widget font instead.
    AEditeur.setFont(AListe->Canevas() ? AListe->Canevas()->Police : AListe->font());
    // Works on a copy of the palette, so the editor keeps its other colours.
    QPalette palette = AEditeur.palette();
    palette.setColor(QPalette::Text, Qt::black);
    AEditeur.setPalette(palette);
}

// Settings shared by the single-line editors, applied once the starting value is loaded and before
// the loop runs. SaisirTexteMultiligne makes its own calls, as it sets no AutoSelect.
template <class TEditeur>
void Preparer(TEditeur& AEditeur, bool AAutoSelect, bool ASaisieObligatoire,
              const TypeFctTestToucheDeValidation& AFctTest)
{
    AEditeur.AutoSelect = AAutoSelect;
    AEditeur.SetSaisieObligatoire(ASaisieObligatoire);
    AEditeur.DefinirTest(AFctTest);
}

// Runs a prepared one-line editor. AToucheFinale is written whether or not the input was
// validated, ATexte only when it was. AAnnulerSortieVide turns an empty mandatory text that was
// left from outside into a cancelled input.
bool SaisirLigne(TChampsSaisieSimple& AEditeur, const QRect& ARect, bool AMasquerALaFin, bool AAnnulerSortieVide,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    {
        // The inner block destroys the loop object before the verdict is read, while the editor,
        // owned by the calling routine, is still alive for text().
        TBoucleSaisie boucle(&AEditeur, &AEditeur);
        AEditeur.show();
        AEditeur.Move(ARect);
        boucle.Executer();
        if (AMasquerALaFin)
            AEditeur.hide();
        AToucheFinale = AEditeur.ToucheFinale();
        // Has to sit between the loop, which settles SaisieParSortie, and SaisieValidee(), which
        // reads the corrected flags.
        if (AAnnulerSortieVide)
            AnnulerSortieObligatoireVide(AEditeur.ObligatoireEtVide());
    }
    if (!SaisieValidee())
        return false;
    ATexte = AEditeur.text();
    return true;
}

// The height of the multi-line editor of width ALargeur over the cell ARect.
int32_t CalculerHauteurSaisie(TOzMCustomAbstractList* AListe, const QFont& APoliceEditeur, const QString& ATexte,
                              int32_t ALargeur, int32_t ALongueurMax, const QRect& ARect, bool AHauteurFixe)
{
    if (AHauteurFixe)
        return ARect.height();
    const QFont policeListe = AListe->Canevas() ? AListe->Canevas()->Police : AListe->font();
    const QFontMetrics metriques(policeListe);
    // Line heights come from the editor's font and text widths from the list's. QFontInfo gives
    // the size in pixels even for a font set in points.
    const int32_t hauteurPolice = QFontInfo(APoliceEditeur).pixelSize();
    // Keeps the divisions below away from a zero or negative width.
    const int32_t largeur = std::max(ALargeur, 1);
    // With a limit, room is made for the longest text allowed, counted in "w", and not for the
    // present one. For 40 characters of 8 pixels over a width of 60, 320 / 60 = 5.33 rounds to 5
    // lines; one spare line makes 6, and a 12 pixel font gives 6 * 14 = 84 pixels. The spare line
    // also keeps a very short limit from giving a height of 0.
    if (ALongueurMax != 0) {
        // Rounded to the nearest, halves to even.
        const auto lignes = int32_t(std::nearbyint(double(ALongueurMax) * metriques.horizontalAdvance(QLatin1Char('w'))
                                                   / largeur));
        return (lignes + 1) * (hauteurPolice + 2);
    }
    if (ATexte.isEmpty())
        return ARect.height();
    // Without a limit the present text decides: 130 pixels over a width of 60 take 3 lines, so 3 *
    // 18 = 54 pixels with a 12 pixel font. The cell's height is the minimum.
    const auto lignes = int32_t(std::ceil(double(metriques.horizontalAdvance(ATexte)) / largeur));
    return std::max(lignes * (hauteurPolice + 6), ARect.height());
}

// Checks the number after each message that validated it: the marker left untouched cancels, a
// value out of bounds is told and the input goes on.
template <class TEditeur>
void VerifierNombre(TEditeur& AEditeur, const QString& AMessage, const QString& AMessageBornes)
{
    // Nothing to check while the input is still going on or once it was cancelled.
    if (!SaisieValidee())
        return;
    // Tested before the bounds, since the marker stands for several values and not for one number.
    // Cancelling makes the routine answer false, which leaves the caller's value alone.
    if (AEditeur.ValeurMultiple()) {
        IndicateursSaisieDynamique() = SaisieAnnulee;
        return;
    }
    if (AEditeur.VerifierMinMax())
        return;
    OzmMessage(true, AMessage.isEmpty() ? AMessageBornes : AMessage, editioncellule::MsgSaisieIncorrecte(),
               TOzMMsgDlgType::MDTInformation, MDBOK);
    // Taking the end back makes the loop wait again. Done after the message box, it also wipes any
    // bit set while the box was open. The refused number is then selected, so that the next key
    // typed replaces it.
    IndicateursSaisieDynamique() = 0;
    AEditeur.selectAll();
}

// Counterpart of SaisirLigne for the number editors. It returns only the verdict, and the caller
// reads Value() itself, because the type differs between the integer and the real.
template <class TEditeur>
bool SaisirNombre(TEditeur& AEditeur, const QRect& ARect, const QString& AMessage, const QString& AMessageBornes,
                  TypeToucheDeValidation& AToucheFinale)
{
    TBoucleSaisie boucle(&AEditeur, &AEditeur);
    AEditeur.Move(ARect);
    AEditeur.show();
    if (AEditeur.isEnabled())
        AEditeur.setFocus(Qt::OtherFocusReason);
    // The check runs inside the loop, so a refused number leaves the same editor open with its
    // text. The lambda captures by reference, which holds because these variables live until this
    // function returns.
    boucle.Executer([&] { VerifierNombre(AEditeur, AMessage, AMessageBornes); });
    AToucheFinale = AEditeur.ToucheFinale();
    AnnulerSortieObligatoireVide(AEditeur.ObligatoireEtVide());
    return SaisieValidee();
}

// Writes a bound for the message with two decimals, whatever ADecimales the editor was given: 1
// becomes "1.00", then "1,00" with the French separator.
QString TexteReel(double AValeur)
{
    QString texte = QString::number(AValeur, 'f', 2);
    texte.replace(QLatin1Char('.'), FormatSettingsFrancais().DecimalSeparator);
    return texte;
}

} // namespace

// The editor is a child of the viewport, the widget whose coordinates CellRect uses.
bool SaisirTexteDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                            bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                            TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    auto editeur = FairePossede<TChampsSaisieSimple>(AListe->viewport());
    editeur->setFrame(false);
    AppliquerPoliceListe(*editeur, AListe);
    // Set before the text, because QLineEdit cuts a longer text to its limit: with a limit of 4,
    // "abcdef" starts as "abcd" and comes back so if validated.
    editeur->setMaxLength(ALongueurMax == 0 ? LongueurCelluleParDefaut : ALongueurMax);
    editeur->setText(ATexte);
    Preparer(*editeur, AAutoSelect, ASaisieObligatoire, AFctTest);
    return SaisirLigne(*editeur, AListe->CellRect(ACol, ARow), false, true, AToucheFinale, ATexte);
}

// When another input was open, the early return leaves both AToucheFinale and ATexte as the caller
// passed them.
bool SaisirTexte(QWidget* AProprietaire, const QRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                 bool ASaisieObligatoire, bool AAvecBordure, const TypeFctTestToucheDeValidation& AFctTest,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    // One input at a time: the open one is validated, and this one does not open.
    if (TerminerSaisieDynamique(false))
        return false;
    auto editeur = FairePossede<TChampsSaisieSimple>(AProprietaire);
    editeur->setFrame(AAvecBordure);
    editeur->setMaxLength(ALongueurMax == 0 ? LongueurSansLimite : ALongueurMax);
    editeur->setText(ATexte);
    Preparer(*editeur, AAutoSelect, ASaisieObligatoire, AFctTest);
    return SaisirLigne(*editeur, ARect, true, false, AToucheFinale, ATexte);
}

bool SaisirMotDePasseDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                                 bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                                 TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    auto editeur = FairePossede<TChampsSaisieSimple>(AListe->viewport());
    editeur->setFrame(false);
    editeur->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    editeur->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    AppliquerPoliceListe(*editeur, AListe);
    editeur->setMaxLength(ALongueurMax == 0 ? LongueurSansLimite : ALongueurMax);
    editeur->setText(ATexte);
    Preparer(*editeur, false, ASaisieObligatoire, AFctTest);
    // Unlike the plain cell text, the editor is hidden as soon as the loop ends, and
    // AnnulerSortieObligatoireVide is not applied.
    return SaisirLigne(*editeur, AListe->CellRect(ACol, ARow), true, false, AToucheFinale, ATexte);
}

bool SaisirTexteMultiligne(TOzMCustomAbstractList* AListe, const QRect& ARect, int32_t, int32_t ALigneArret,
                           int32_t ALongueurMax, bool ASaisieObligatoire, bool AValiderSurClickAilleurs,
                           bool AHauteurFixe, const TypeFctTestToucheDeValidation& AFctTest,
                           TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    auto editeur = FairePossede<TChampsSaisieTexte>(AListe->viewport());
    AppliquerPoliceListe(*editeur, AListe);
    editeur->SetLongueurMax(ALongueurMax);
    editeur->setPlainText(ATexte);
    // Typing goes on after the existing text instead of before it.
    editeur->moveCursor(QTextCursor::End);
    editeur->SetSaisieObligatoire(ASaisieObligatoire);
    editeur->ValiderSurClickAilleurs = AValiderSurClickAilleurs;
    editeur->DefinirTest(AFctTest);
    {
        TBoucleSaisie boucle(editeur.get(), editeur.get());
        QRect rect = ARect;
        const int32_t hauteur = CalculerHauteurSaisie(AListe, editeur->font(), ATexte, rect.width(), ALongueurMax,
                                                      rect, AHauteurFixe);
        // The list scrolls up one row at a time until the editor fits, never past the stop row
        // nor above the title row.
        const int32_t hautMin = AListe->RowHeights(0) + (AListe->FixedRows() > 0 ? 1 : 0);
        // For example, in a viewport 180 high with rows of 25 pixels plus a line, an editor 100
        // high at top 156 would end at 256. Three rows up bring the top to 130, 104, then 78, and
        // 178 fits. Reaching ALigneArret or the title row stops the climb even when the editor
        // still overflows.
        while (hauteur + rect.top() > AListe->viewport()->height() && AListe->TopRow() != ALigneArret
               && rect.top() > hautMin) {
            const int32_t ligne = AListe->TopRow();
            // Measured before the scroll, since it is the height of the row about to leave, plus
            // one pixel for the line between rows.
            const int32_t decalage = AListe->RowHeights(ligne) + 1;
            AListe->SetTopRow(ligne + 1);
            // The list refused to scroll further; without this exit the loop would never end.
            if (AListe->TopRow() == ligne)
                break;
            // Follows the rows by the same distance, so the editor stays on its cell.
            rect.translate(0, -decalage);
        }
        rect.setRight(rect.right() + 1);
        rect.setHeight(hauteur);
        editeur->Move(rect);
        AListe->viewport()->update();
        boucle.Executer();
        editeur->hide();
        AToucheFinale = editeur->ToucheFinale();
    }
    if (!SaisieValidee())
        return false;
    ATexte = editeur->toPlainText();
    return true;
}

bool SaisirHeure(QWidget* AProprietaire, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                 bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                 TypeToucheDeValidation& AToucheFinale, TDateTime& AValeur, QString& ATexte)
{
    auto editeur = FairePossede<TChampsSaisieHeure>(AProprietaire);
    editeur->setFrame(false);
    editeur->SetSeparateurHeure(ASeparateur);
    editeur->SetValeur(AValeur);
    editeur->deselect();
    // The value has to be loaded by now, as the cursor goes to the end of the formatted text.
    editeur->setCursorPosition(editeur->text().length());
    Preparer(*editeur, AAutoSelect, ASaisieObligatoire, AFctTest);
    {
        TBoucleSaisie boucle(editeur.get(), editeur.get());
        editeur->show();
        editeur->Move(ARect);
        boucle.Executer();
        editeur->hide();
        AToucheFinale = editeur->ToucheFinale();
    }
    if (!SaisieValidee())
        return false;
    AValeur = editeur->Valeur();
    ATexte = editeur->text();
    return true;
}

bool SaisirHeureDepuisTexte(QWidget* AProprietaire, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                            bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                            TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    // A copy, so that the shared French settings keep their own separator.
    TFormatSettings reglages = FormatSettingsFrancais();
    reglages.TimeSeparator = ASeparateur;
    TDateTime heure;
    // Blank or unreadable text starts the editor at 0, midnight, instead of failing.
    if (ATexte.trimmed().isEmpty() || !TryStrToTime(ATexte.trimmed(), heure, reglages))
        heure = TDateTime(0.0);
    QString texte;
    if (!SaisirHeure(AProprietaire, ARect, ASeparateur, AAutoSelect, ASaisieObligatoire, AFctTest, AToucheFinale,
                     heure, texte))
        return false;
    ATexte = texte;
    return true;
}

bool SaisirEntier(QWidget* AProprietaire, const QRect& ARect, bool ASigne, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                  TypeToucheDeValidation& AToucheFinale, int32_t& AValeur, bool APlusieursValeurs,
                  const QString& AMessage)
{
    auto editeur = FairePossede<TChampsSaisieEntier>(AProprietaire);
    editeur->setFrame(false);
    editeur->Init(ASigne, AMin, AMax);
    // With several values AValeur is not loaded at all; it is only written if the user types a
    // number and validates it.
    if (APlusieursValeurs)
        editeur->SpecifieValeurMultiple();
    else
        editeur->SetValue(AValeur);
    Preparer(*editeur, AAutoSelect, ASaisieObligatoire, AFctTest);
    const QString bornes = editioncellule::MsgBornesNombre().arg(AMin).arg(AMax);
    if (!SaisirNombre(*editeur, ARect, AMessage, bornes, AToucheFinale))
        return false;
    AValeur = editeur->Value();
    return true;
}

bool SaisirReel(QWidget* AProprietaire, const QRect& ARect, bool ASigne, double AMin, double AMax, int ADecimales,
                bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                TypeToucheDeValidation& AToucheFinale, double& AValeur, bool APlusieursValeurs,
                const QString& AMessage)
{
    auto editeur = FairePossede<TChampsSaisieReel>(AProprietaire);
    editeur->setFrame(false);
    editeur->Init(ASigne, AMin, AMax, ADecimales);
    if (APlusieursValeurs)
        editeur->SpecifieValeurMultiple();
    else
        editeur->SetValue(AValeur);
    Preparer(*editeur, AAutoSelect, ASaisieObligatoire, AFctTest);
    // Both bounds are passed in one arg() call, already turned into text by TexteReel, so that
    // they appear with the French decimal separator.
    const QString bornes = editioncellule::MsgBornesNombre().arg(TexteReel(AMin), TexteReel(AMax));
    if (!SaisirNombre(*editeur, ARect, AMessage, bornes, AToucheFinale))
        return false;
    AValeur = editeur->Value();
    return true;
}

} // namespace orv
