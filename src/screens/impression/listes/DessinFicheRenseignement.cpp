/*
 * Draws one person's information sheet, student or teacher, on a print block, section after
 * section from top to bottom. The position lives in the block: rows are given relative to its
 * reference line, and Avancer moves that line once a group of rows is drawn, so two columns can be
 * filled side by side before the move. The canvas font and the block's cell height are shared
 * state too, set just before a piece is written and put back afterwards. FicheEleve and
 * FicheEnseignant answer whether the reference line still lies within the block, while a cell
 * asked for below the block's bottom aborts by exception.
 */
#include "screens/impression/listes/DessinFicheRenseignement.h"

#include "controls/socle/CacheImages.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"

#include <QImage>

#include <algorithm>

namespace orv {

namespace {

const QString KCoupureFiche = QStringLiteral(".");
// Floor of the shrinking in EcrireReduit, in the unit of the font's Taille: a font already at 10
// or below is left as it is.
constexpr int32_t KTailleMinValeurFiche = 10;

// The default texts are narrow literals holding accents, hence the decoding as UTF-8 before they
// serve as the fallback of the translation key.
QString TexteFiche(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

// Dates follow the French settings rather than those of the machine.
QString TexteDateFicheDessin(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

} // namespace

// The list's font size and the block's cell height are read once, here. FHauteurLigne is the
// height put back after each margin, so the block must already have its normal row height when
// this object is built.
TDessinFicheRenseignement::TDessinFicheRenseignement(const TImprimableListe& AImprimable, TBlocImpression& ABloc,
                                                     TDateTime AAujourdhui)
    : FImprimable(AImprimable), FBloc(ABloc), FCanvas(*ABloc.Canvas()), FAujourdhui(AAujourdhui),
      FTailleListe(AImprimable.OptionsListe().Police.TailleSouhaitee), FHauteurLigne(ABloc.HauteurCellule())
{
}

// ALigne counts from the block's reference line, not from its top. A cell whose bottom equals the
// block's bottom is accepted; one pixel more throws. Nothing here catches the exception, so it
// leaves the whole drawing, with what was already drawn left in place.
TRect TDessinFicheRenseignement::Cellules(int32_t ALigne, int32_t ACol, int32_t ANbCols) const
{
    const TRect r = FBloc.GetCellulesParNombre(FBloc.NumLigneRef() + ALigne, ACol, 1, ANbCols);
    if (r.Bottom > FBloc.Rect().Bottom)
        throw EAbortImpression(QStringLiteral("Rect non valide"));
    return r;
}

// The height in force now, which differs from FHauteurLigne while a margin is being skipped.
// Callers also use it as the side of the small square pictures and as the unit of indentation.
int32_t TDessinFicheRenseignement::Hauteur() const
{
    return FBloc.HauteurCellule();
}

void TDessinFicheRenseignement::Avancer(int32_t ALignes)
{
    FBloc.AvancerLigneRef(ALignes, true);
}

// Tests the reference line, not the last text drawn. With a block from 100 to 1100, a position of
// 1000 still fits (1100 <= 1100) and 1001 does not; a sheet that ends exactly at the bottom is
// therefore accepted.
bool TDessinFicheRenseignement::Tient() const
{
    return FBloc.Rect().Top + FBloc.PosLigneRef() <= FBloc.Rect().Bottom;
}

void TDessinFicheRenseignement::PoliceDefaut()
{
    FImprimable.AffecterPoliceParDefaut(FBloc);
}

// Sizes are offsets from the list's size, not from the current font, so calls do not add up: with
// a list size of 12, Police(2, true) gives 14, and Police(-1, true) right after it gives 11, not
// 13. The size is kept at 1 or more, and the style is replaced, which drops an earlier bold or
// underline.
void TDessinFicheRenseignement::Police(int32_t AEcartTaille, bool AGras)
{
    PoliceDefaut();
    FCanvas.Police.SetTaille(std::max(1, FTailleListe + AEcartTaille));
    FCanvas.Police.Style = AGras ? TFontStyles(fsBold) : TFontStyles(0);
}

void TDessinFicheRenseignement::Ecrire(const TRect& ARect, const QString& ATexte, TAlignment AAlign)
{
    FImprimable.EcrireTexteAvecMarges(FCanvas, ARect, ATexte, AAlign, taCenter, true, KCoupureFiche);
}

// Leaves a gap as high as the titles' vertical margin by moving one row while the cell height is
// that margin. The normal height must come back before anything else is drawn, since rows are
// placed and advanced by it. The font is reset as well, so the next section starts from the
// default.
void TDessinFicheRenseignement::MargeApresSection()
{
    FBloc.SetHauteurCellule(FImprimable.OptionsListe().RenduTitre.MargeTitre.VerticalEnPixels());
    Avancer(1);
    FBloc.SetHauteurCellule(FHauteurLigne);
    PoliceDefaut();
}

void TDessinFicheRenseignement::ImagePetite(const TRect& ACarre, const QString& ANom)
{
    // Callers clip the square at the right edge of their row, so it can be empty when the text
    // before it fills the row; the picture is then left out.
    if (ACarre.Right <= ACarre.Left)
        return;
    const QImage& image = DonnerImageDepuisCache(ANom);
    FImprimable.DessinerImageSurCanvas(FCanvas, TDessinImp::ReductionCarre(ACarre, 0.875), &image, clNone);
}

// Writes the text over as many rows as its width needs and returns their number, for the caller to
// advance by. The cut is measured with the current font, which must be set beforehand. ARetrait
// narrows the width used for cutting but not the cells written, so it keeps free room at the right
// of the lines, as for the mark after a student's name.
int32_t TDessinFicheRenseignement::EcrireCoupe(const QString& ATexte, int32_t ALigne, int32_t ACol, int32_t ANbCols,
                                               int32_t ARetrait)
{
    const TRect premiere = Cellules(ALigne, ACol, ANbCols);
    const TMarges& marges = FImprimable.OptionsListe().MargesTexte;
    // For a cell 400 wide, margins of 5 on both sides and a retreat of 40, lines are cut at 350.
    // The minimum of 1 keeps the width positive in a very narrow column.
    const int32_t largeur = std::max(1, premiere.Right - premiere.Left - ARetrait - marges.GaucheEnPixels() -
                                            marges.DroiteEnPixels());
    QStringList lignes;
    TDessinImp::DecomposerTexte(FCanvas, ATexte, largeur, QStringLiteral(" "), &lignes);
    // A text that yields no piece still takes one row, so the count returned is at least 1 and a
    // caller can rely on row nombre - 1.
    if (lignes.isEmpty())
        lignes << ATexte;
    for (int32_t i = 0; i < int32_t(lignes.size()); ++i)
        Ecrire(Cellules(ALigne + i, ACol, ANbCols), lignes[i]);
    return int32_t(lignes.size());
}

// Uses two rows: the title with a line under it, then an empty one. The reference line is left on
// the first row of the section's content, with the default font.
void TDessinFicheRenseignement::TitreSection(const QString& ATexte)
{
    Police(2, true);
    const TRect ligne = Ligne(0);
    Ecrire(ligne, ATexte);
    FBloc.EncadrerRect(ligne, impTraitBas);
    Avancer(1);
    PoliceDefaut();
    Avancer(1);
}

// Writes a bold label and its value in one cell without advancing. A blank value prints nothing,
// label included, so callers that advance for an optional field make the same trimmed test first.
// The saved font comes back on return. ALargeurLibelle lets several rows line up their values; 0
// or less means the label's own width.
void TDessinFicheRenseignement::LibelleValeur(const QString& ALibelle, const QString& AValeur, int32_t ALigne,
                                              int32_t ACol, int32_t ANbCols, int32_t ALargeurLibelle)
{
    if (AValeur.trimmed().isEmpty())
        return;
    const TRect cellule = Cellules(ALigne, ACol, ANbCols);
    TFontSauvegarde sauvegarde(FCanvas.Police);
    Police(-1, true);
    Ecrire(cellule, ALibelle);
    // Must be measured before PoliceDefaut, while the label's bold font is still set; measured
    // later, the width would be that of another font and the value could overlap the label.
    const int32_t largeurLibelle =
        ALargeurLibelle > 0 ? ALargeurLibelle : FCanvas.TextWidth(ALibelle) + FCanvas.TextWidth(QStringLiteral(" "));
    PoliceDefaut();
    TRect valeur = cellule;
    // In a cell from 100 to 500, a label width of 94 starts the value at 194. A width of 450 is
    // clamped to 500, which leaves no room, and the value is skipped.
    valeur.Left = std::min(cellule.Right, cellule.Left + largeurLibelle);
    if (valeur.Right > valeur.Left)
        EcrireReduit(valeur, AValeur.trimmed());
}

// Lowers the font one unit at a time until the text fits between the margins or the floor is
// reached. A text still too wide at the floor is written anyway. The reduced size ends with this
// call.
void TDessinFicheRenseignement::EcrireReduit(const TRect& ARect, const QString& ATexte)
{
    TFontSauvegarde sauvegarde(FCanvas.Police);
    const TMarges& marges = FImprimable.OptionsListe().MargesTexte;
    const int32_t largeur = ARect.Right - ARect.Left - marges.GaucheEnPixels() - marges.DroiteEnPixels();
    while (FCanvas.TextWidth(ATexte) > largeur && FCanvas.Police.Taille() > KTailleMinValeurFiche)
        FCanvas.Police.SetTaille(FCanvas.Police.Taille() - 1);
    Ecrire(ARect, ATexte);
}

// Returns the number of rows the address needs, without advancing. Rows that pass the block's
// bottom are not written but still counted, so the caller's advance carries the reference line
// beyond the bottom and Tient then answers false.
int32_t TDessinFicheRenseignement::Adresse(const TAdresseFiche& AAdresse, int32_t ACol, int32_t ALigne)
{
    QStringList paragraphes = LignesAdresseFiche(AAdresse);
    if (paragraphes.isEmpty())
        paragraphes << TexteFiche(u"SXSkinPanelAdresse_RS_AucuneAdresse", "Aucune adresse renseignée");
    // Asks the block directly instead of Cellules, so that a row too low ends the address without
    // raising the exception.
    const TRect premiere = FBloc.GetCellulesParNombre(FBloc.NumLigneRef() + ALigne, ACol, 1, 1);
    const TMarges& marges = FImprimable.OptionsListe().MargesTexte;
    const int32_t largeur =
        std::max(1, premiere.Right - premiere.Left - marges.GaucheEnPixels() - marges.DroiteEnPixels());
    QStringList lignes;
    for (const QString& p : paragraphes) {
        QStringList coupe;
        TDessinImp::DecomposerTexte(FCanvas, p, largeur, QStringLiteral(" "), &coupe);
        // A paragraph that cannot be cut into pieces is kept whole, so no address line is lost.
        lignes << (coupe.isEmpty() ? QStringList{p} : coupe);
    }
    for (int32_t i = 0; i < int32_t(lignes.size()); ++i) {
        const TRect r = FBloc.GetCellulesParNombre(FBloc.NumLigneRef() + ALigne + i, ACol, 1, 1);
        if (r.Bottom > FBloc.Rect().Bottom)
            break;
        Ecrire(r, lignes[i]);
    }
    return int32_t(lignes.size());
}

// Writes the numbers that are filled in, one a row, then the e-mail, and returns the rows used
// without advancing. Fixed, mobile and e-mail give 2 + 2 = 4; nothing at all gives 1, for the
// message.
int32_t TDessinFicheRenseignement::Telephones(const TTelephonesFiche& ATelephones, int32_t ACol, int32_t ALigne)
{
    struct TNumero
    {
        QString Libelle;
        QString Valeur;
    };
    std::vector<TNumero> numeros;
    if (!ATelephones.Fixe.trimmed().isEmpty())
        numeros.push_back({TexteFiche(u"SXSkinPanelTelephones_RS_Fixe", "Fixe :"), TelephoneParPaires(ATelephones.Fixe)});
    if (!ATelephones.Portable.trimmed().isEmpty()) {
        QString valeur = TelephoneParPaires(ATelephones.Portable);
        if (ATelephones.DestinataireSMS)
            valeur += QStringLiteral("  -  ") + TexteFiche(u"SupImprimableFicheRenseignementDestinataireSMS", "Destinataire SMS");
        numeros.push_back({TexteFiche(u"SXSkinPanelTelephones_RS_Portable", "Portable :"), valeur});
    }
    if (!ATelephones.Bureau.trimmed().isEmpty())
        numeros.push_back(
            {TexteFiche(u"SXSkinPanelTelephones_RS_Bureau", "Bureau :"), TelephoneParPaires(ATelephones.Bureau)});
    int32_t lignes = 0;
    if (numeros.empty()) {
        Ecrire(Cellules(ALigne, ACol, 1),
               TexteFiche(u"SXSkinPanelTelephones_RS_AucunTelephone", "Aucun téléphone renseigné"));
        lignes = 1;
    } else {
        // One width for the labels of this block, so the values start in the same column. It is
        // measured in the font LibelleValeur gives its labels, and the inner scope restores the
        // caller's font before the rows are written.
        int32_t largeur = 0;
        {
            TFontSauvegarde sauvegarde(FCanvas.Police);
            Police(-1, true);
            for (const TNumero& n : numeros)
                largeur = std::max(largeur, FCanvas.TextWidth(n.Libelle));
            largeur += FCanvas.TextWidth(QStringLiteral(" "));
        }
        for (const TNumero& n : numeros)
            LibelleValeur(n.Libelle, n.Valeur, ALigne + lignes++, ACol, 1, largeur);
    }
    if (!ATelephones.Email.trimmed().isEmpty()) {
        // The saved font is needed for the underline and the colour: EcrireReduit restores just
        // what it found, which is already the link style, and the rows written next would
        // otherwise inherit it.
        TFontSauvegarde sauvegarde(FCanvas.Police);
        PoliceDefaut();
        FCanvas.Police.Style = TFontStyles(fsUnderline);
        FCanvas.Police.Couleur = FImprimable.EstNoirEtBlanc() ? clBlack : clBlue;
        EcrireReduit(Cellules(ALigne + lignes, ACol, 1), ATelephones.Email.trimmed());
        // One row for the address and an empty one below it, which sets it apart from what a
        // caller writes next in the same column.
        lignes += 2;
    }
    return lignes;
}

// Two title margins come first, then the identity. False means the reference line ended below the
// block; rows that Cellules refuses leave by exception instead, so a caller has both outcomes to
// handle.
bool TDessinFicheRenseignement::FicheEnseignant(const TFicheEnseignantImp& AEnseignant)
{
    FBloc.SetHauteurCellule(FImprimable.OptionsListe().RenduTitre.MargeTitre.VerticalEnPixels());
    Avancer(2);
    FBloc.SetHauteurCellule(FHauteurLigne);
    TitreSection(TexteFiche(u"SupImprimableFicheRenseignementIdentite", "Identité"));
    Police(0, true);
    // The trim removes the blank left by a missing civility or first name at either end; the two
    // closing blanks are added after it.
    const QString nom = (AEnseignant.Civilite + QLatin1Char(' ') + AEnseignant.Nom + QLatin1Char(' ') +
                         AEnseignant.Prenom).trimmed() +
                        QStringLiteral("  ");
    Avancer(EcrireCoupe(nom, 0, 0, 1, 0));
    PoliceDefaut();
    if (!AEnseignant.NomJeuneFille.trimmed().isEmpty()) {
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementNomJeuneFille", "Nom de jeune fille :"),
                      AEnseignant.NomJeuneFille, 0, 0);
        Avancer(1);
    }
    QString naissance = TexteFiche(u"SupImprimableFicheRenseignementNeOuNee", "Né(e)");
    // An unknown date is 0, in which case the wording stands alone without a date.
    if (double(AEnseignant.DateNaissance) > 0)
        naissance += QStringLiteral(" le ") + TexteDateFicheDessin(AEnseignant.DateNaissance);
    Ecrire(Cellules(0, 0, 1), naissance);
    Avancer(2);
    // Address and telephones start from the same reference line in columns 0 and 1; the advance
    // comes after both and follows the taller one. Advancing in between would push the telephones
    // below the address.
    const int32_t adresse = Adresse(AEnseignant.Adresse, 0, 0);
    const int32_t telephones = Telephones(AEnseignant.Telephones, 1, 0);
    Avancer(std::max(adresse, telephones));
    return Tient();
}

// The sections are drawn in a fixed order, because each one starts where the previous one left the
// reference line. The first that does not fit ends the sheet with false, and the following ones
// are not drawn.
bool TDessinFicheRenseignement::FicheEleve(const TFicheEleveImp& AEleve, IMondeAppartenancesEleve& AAppartenances,
                                           uint32_t ANumero, bool AHistoriqueChangement)
{
    FBloc.SetHauteurCellule(FImprimable.OptionsListe().RenduTitre.MargeTitre.VerticalEnPixels());
    Avancer(1);
    FBloc.SetHauteurCellule(FHauteurLigne);
    if (!IdentiteEleve(AEleve))
        return false;
    MargeApresSection();
    if (!Scolarite(AEleve, AAppartenances, ANumero, AHistoriqueChangement))
        return false;
    MargeApresSection();
    if (!Responsables(AEleve))
        return false;
    MargeApresSection();
    return Tient();
}

bool TDessinFicheRenseignement::IdentiteEleve(const TFicheEleveImp& AEleve)
{
    TitreSection(TexteFiche(u"SupImprimableFicheRenseignementIdentite", "Identité"));
    const bool avecNumero = !AEleve.NumeroNational.trimmed().isEmpty();
    // Written before the name and without advancing, so it shares the name's first row, at the
    // right. The name then has column 0 alone; without a number it spans both columns.
    if (avecNumero)
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementNumeroNational", "Numéro national :"),
                      AEleve.NumeroNational, 0, 1);
    // The name over column 0 (the whole line without a national number), the sex's mark after it.
    Police(0, true);
    QString nom = (AEleve.Nom + QLatin1Char(' ') + AEleve.Prenom).trimmed() + QStringLiteral("  ");
    if (!AEleve.Civilite.trimmed().isEmpty())
        nom = AEleve.Civilite.trimmed() + QLatin1Char(' ') + nom;
    const int32_t colonnes = avecNumero ? 1 : 2;
    // The retreat of one cell height reserves a square at the right of the name's lines for the
    // mark drawn below.
    const int32_t nombre = EcrireCoupe(nom, 0, 0, colonnes, Hauteur());
    {
        const TRect derniere = Cellules(nombre - 1, 0, colonnes);
        const TMarges& marges = FImprimable.OptionsListe().MargesTexte;
        QStringList lignes;
        // Repeats the cut made by EcrireCoupe to learn the text of the last line, after which the
        // mark goes. Font, width and separator must stay the same as there, or the mark would be
        // placed after a line other than the one printed.
        TDessinImp::DecomposerTexte(FCanvas, nom,
                                    std::max(1, derniere.Right - derniere.Left - Hauteur() - marges.GaucheEnPixels() -
                                                    marges.DroiteEnPixels()),
                                    QStringLiteral(" "), &lignes);
        const QString fin = lignes.isEmpty() ? nom : lignes.last();
        const int32_t x = std::min(derniere.Right, derniere.Left + marges.GaucheEnPixels() + FCanvas.TextWidth(fin));
        ImagePetite(TRect{x, derniere.Top, std::min(derniere.Right, x + Hauteur()), derniere.Bottom},
                    AEleve.Feminin ? QStringLiteral("SexeVenus") : QStringLiteral("SexeMars"));
    }
    Avancer(nombre);
    PoliceDefaut();
    // A maiden name on a record not marked feminine is ignored; the teacher's sheet has no such
    // condition.
    if (AEleve.Feminin && !AEleve.NomJeuneFille.trimmed().isEmpty()) {
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementNomJeuneFille", "Nom de jeune fille :"),
                      AEleve.NomJeuneFille, 0, 0);
        Avancer(1);
    }
    QString naissance = AEleve.Feminin ? TexteFiche(u"SupImprimableFicheRenseignementNee", "Née")
                                       : TexteFiche(u"SupImprimableFicheRenseignementNe", "Né");
    // The date, the majority and the place are added in that order and independently of one
    // another, so a record without them prints just the first word. Majority is judged on the day
    // handed to the constructor, not on the clock.
    if (double(AEleve.DateNaissance) > 0)
        naissance += QStringLiteral(" le ") + TexteDateFicheDessin(AEleve.DateNaissance);
    if (EstMajeurAu(AEleve.DateNaissance, FAujourdhui))
        naissance += QStringLiteral(" (") + TexteFiche(u"SupAffEleveMajeur", "Majeur") + QLatin1Char(')');
    if (!AEleve.LieuNaissance.trimmed().isEmpty())
        naissance += QStringLiteral(" à ") + AEleve.LieuNaissance.trimmed();
    Ecrire(Cellules(0, 0, 1), naissance);
    LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementNationalite", "Nationalité :"), AEleve.Nationalite, 0, 1);
    // Birth and nationality share a row, whence a single advance for the two: one row for them and
    // one left empty.
    Avancer(2);
    const int32_t adresse = Adresse(AEleve.Adresse, 0, 0);
    const int32_t telephones = Telephones(AEleve.Telephones, 1, 0);
    Avancer(std::max(adresse, telephones));
    return Tient();
}

// The parts of the current year come first, then either the history or the assignments, then the
// previous year. Each piece leaves the reference line on the next free row, which the following
// one relies on.
bool TDessinFicheRenseignement::Scolarite(const TFicheEleveImp& AEleve, IMondeAppartenancesEleve& AAppartenances,
                                          uint32_t ANumero, bool AHistoriqueChangement)
{
    TitreSection(TexteFiche(u"SupImprimableFicheRenseignementScolarite", "Scolarité"));
    Police(1, true);
    QString annee = TexteFiche(u"SupImprimableFicheRenseignementAnneeEnCours", "Année en cours");
    if (AEleve.Redoublant)
        annee += QStringLiteral(" - ") + TexteFiche(u"SupImprimableFicheRenseignementRedoublant", "Redoublant");
    Ecrire(Ligne(0), annee);
    Avancer(1);
    PoliceDefaut();
    if (!AEleve.ModaliteAdmission.trimmed().isEmpty()) {
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementModaliteAdmission", "Modalité d'admission :"),
                      AEleve.ModaliteAdmission, 0, 0, 2);
        Avancer(1);
    }
    LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementPromotion", "Promotion :"), AEleve.Promotions, 0, 0, 2);
    // Unlike the admission method above, the promotion's row is kept even when its text is blank
    // and nothing is written on it.
    Avancer(2);
    // The TD groups on the left, the options on the right, each under its promotion's name.
    const auto parties = [this](const std::vector<TPartieFiche>& AParties, const QString& ATitre, int32_t ACol,
                                bool AAvecPartition) {
        Police(-1, true);
        Ecrire(Cellules(0, ACol, 1), ATitre);
        PoliceDefaut();
        // Row 0 holds the title, so the count starts at 1 and the value returned is the next free
        // row. Two groups of one promotion take rows 1 (promotion), 2 and 3, and give 4; an empty
        // list gives 1.
        int32_t ligne = 1;
        uint32_t promotion = 0;
        for (const TPartieFiche& p : AParties) {
            // The test on row 1 forces a heading for the first part even if its promotion is 0,
            // the starting value. A heading is written when the promotion changes, so parts must
            // arrive grouped: promotions 5, 7, 5 would print three headings.
            if (ligne == 1 || p.Promotion != promotion) {
                Ecrire(Cellules(ligne++, ACol, 1), p.NomPromotion);
                promotion = p.Promotion;
            }
            const QString texte = AAvecPartition ? QStringLiteral("   <") + p.Partition + QStringLiteral("> ") + p.Nom
                                                 : QStringLiteral("   ") + p.Nom;
            Ecrire(Cellules(ligne++, ACol, 1), texte);
        }
        return ligne;
    };
    const int32_t tds = parties(AEleve.TDs, TexteFiche(u"SupImprimableFicheRenseignementTD", "TD :"), 0, true);
    const int32_t options = parties(AEleve.Options, TexteFiche(u"SupImprimableFicheRenseignementOptions", "Options :"), 1, false);
    // The taller column decides, plus one empty row.
    Avancer(std::max(tds, options) + 1);
    if (AHistoriqueChangement)
        Historique(AAppartenances, ANumero);
    else
        ListeAffectations(AAppartenances, ANumero);
    Police(1, true);
    Ecrire(Ligne(0), TexteFiche(u"SupImprimableFicheRenseignementAnneePrecedente", "Année précédente"));
    Avancer(1);
    PoliceDefaut();
    if (!AEleve.FormationAnterieure.trimmed().isEmpty()) {
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementFormationAnterieure", "Formation antérieure :"),
                      AEleve.FormationAnterieure, 0, 0, 2);
        Avancer(1);
    }
    return Tient();
}

// Prints the change history one row per element, advancing as it goes. Elements are numbered from
// 1, and the loop ends when GetElementDeLigne answers false. One empty row closes the list.
void TDessinFicheRenseignement::Historique(IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero)
{
    Police(0, true);
    Ecrire(Ligne(0), TexteFiche(u"SupImprimableFicheRenseignementHistorique", "Historique des changements"));
    Avancer(1);
    PoliceDefaut();
    TAffichageHistorique historique(AAppartenances);
    historique.Initialiser(ANumero);
    const int32_t h = Hauteur();
    TypeAffichageHistorique l;
    for (uint32_t r = 1; historique.GetElementDeLigne(r, l); ++r) {
        TRect ligne = Ligne(0);
        if (l.EstArticleDate) {
            Ecrire(ligne, l.StrDate);
        } else {
            const bool promotion = TAffichageHistorique::EstPromotion(l);
            // Indentation shows the level: dates at the left edge, promotions and elements outside
            // a promotion one cell height in, the others two.
            ligne.Left += h;
            if (!promotion && !l.HorsPromotion)
                ligne.Left += h;
            Police(0, promotion);
            // An assignment for the whole year has no arrow and its text is not shifted.
            // Otherwise, with h at 40 and a second-level row starting at 0, the arrow takes 80 to
            // 120 and the name starts at 140, half a height after it.
            if (!l.EstAffectationALAnnee) {
                ImagePetite(TRect{ligne.Left, ligne.Top, std::min(ligne.Right, ligne.Left + h), ligne.Bottom},
                            l.EstEntree ? QStringLiteral("FlecheProfEntrant") : QStringLiteral("FlecheSortie"));
                ligne.Left += h + h / 2;
            }
            if (ligne.Right > ligne.Left)
                Ecrire(ligne, l.StrNomAAfficher);
            // Ends the bold of a promotion, since the date rows do not set a font themselves.
            PoliceDefaut();
        }
        Avancer(1);
    }
    Avancer(1);
}

// Prints the assignments as a bordered table of three columns, with consecutive rows of one
// promotion joined into a single tall cell. Like the history, it advances row by row and ends with
// an empty row.
void TDessinFicheRenseignement::ListeAffectations(IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero)
{
    Police(0, true);
    Ecrire(Ligne(0), TexteFiche(u"SupImprimableFicheRenseignementListeAffectations", "Liste des affectations"));
    Avancer(1);
    // Promotion over the first half, entry and exit over a quarter each.
    const auto cases = [](const TRect& ALigne, TRect& APromotion, TRect& AEntree, TRect& ASortie) {
        // Each case starts at the right edge of the one before, so no gap appears and the last
        // takes the rounding: a row 401 wide from 0 gives 0 to 200, 200 to 300 and 300 to 401.
        const int32_t l = ALigne.Right - ALigne.Left;
        APromotion = TRect{ALigne.Left, ALigne.Top, ALigne.Left + l / 2, ALigne.Bottom};
        AEntree = TRect{APromotion.Right, ALigne.Top, ALigne.Left + 3 * l / 4, ALigne.Bottom};
        ASortie = TRect{AEntree.Right, ALigne.Top, ALigne.Right, ALigne.Bottom};
    };
    TRect promotion;
    TRect entree;
    TRect sortie;
    cases(Ligne(0), promotion, entree, sortie);
    const auto entete = [this](const TRect& ACase, const QString& ATexte) {
        Ecrire(ACase, ATexte, taCenter);
        FBloc.EncadrerRect(ACase, impTraitCadre);
    };
    entete(promotion, TexteFiche(u"SupImprimableFicheRenseignementColPromotion", "Promotion"));
    entete(entree, TexteFiche(u"SupImprimableFicheRenseignementColEntree", "Entrée"));
    entete(sortie, TexteFiche(u"SupImprimableFicheRenseignementColSortie", "Sortie"));
    Avancer(1);
    PoliceDefaut();
    TAffichageListeAffectations affectations(AAppartenances);
    affectations.Initialiser(ANumero);
    const int32_t h = Hauteur();
    TypeAffichageListeAffectations l;
    for (uint32_t r = 1; affectations.GetElementDeLigne(r, l); ++r) {
        const TRect ligne = Ligne(0);
        // A title row spans the three columns in one frame, so the split into cases is not applied
        // to it.
        if (l.EstLigneTitreHorsPromotion) {
            Police(0, true);
            Ecrire(ligne, QStringLiteral("- ") + l.Promotion + QStringLiteral(" -"), taCenter);
            FBloc.EncadrerRect(ligne, impTraitCadre);
            PoliceDefaut();
        } else {
            cases(ligne, promotion, entree, sortie);
            // Both neighbours are asked by row number, the same 1-based number as the loop's. The
            // name is written on the first row of a run and left out on the following ones.
            const bool precedente = affectations.LaLignePrecedenteALaMemePromo(r);
            const bool suivante = affectations.LaLigneSuivanteALaMemePromo(r);
            if (!precedente) {
                TRect texte = promotion;
                if (!TAffichageListeAffectations::EstPromotion(l))
                    texte.Left += h;
                if (texte.Right > texte.Left)
                    Ecrire(texte, l.Promotion);
            }
            // The sides are drawn on each row, the top on the first of a run and the bottom on the
            // last. Over three rows of one promotion this gives top and sides, sides alone, then
            // sides and bottom: one frame around the three.
            TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
            if (!precedente)
                traits |= impTraitHaut;
            if (!suivante)
                traits |= impTraitBas;
            FBloc.EncadrerRect(promotion, traits);
            Ecrire(entree, l.Entree, taCenter);
            FBloc.EncadrerRect(entree, impTraitCadre);
            Ecrire(sortie, l.Sortie, taCenter);
            FBloc.EncadrerRect(sortie, impTraitCadre);
        }
        Avancer(1);
    }
    Avancer(1);
}

// Draws one guardian in a column and returns the next free row without advancing, so that a second
// one can start from the same reference line.
int32_t TDessinFicheRenseignement::Responsable(const TResponsableFiche& AResponsable, int32_t ACol)
{
    QString identite = (AResponsable.Civilite.trimmed() + QLatin1Char(' ') + AResponsable.Nom.trimmed() +
                        QLatin1Char(' ') + AResponsable.Prenom.trimmed())
                           .trimmed();
    if (!AResponsable.Parente.trimmed().isEmpty())
        identite += QStringLiteral(" (") + AResponsable.Parente.trimmed() + QLatin1Char(')');
    Police(0, true);
    Ecrire(Cellules(0, ACol, 1), identite);
    PoliceDefaut();
    const int32_t adresse = Adresse(AResponsable.Adresse, ACol, 2);
    // Row 0 is the name, row 1 stays empty, the address starts at 2 and an empty row follows it.
    // An address of three lines puts the telephones at 2 + 3 + 1 = 6; two numbers without e-mail
    // then bring the next free row to 8.
    int32_t ligne = 2 + adresse + 1;
    ligne += Telephones(AResponsable.Telephones, ACol, ligne);
    if (AResponsable.DestinataireCourriers)
        Ecrire(Cellules(ligne++, ACol, 1), TexteFiche(u"SupImprimableFicheRenseignementDestinataireCourriers",
                                                 "Destinataire des courriers liés aux absences"));
    // The blank test repeats the one in LibelleValeur so that a row is counted just when something
    // is written on it.
    if (!AResponsable.Profession.trimmed().isEmpty())
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementProfession", "Profession :"), AResponsable.Profession,
                      ligne++, ACol);
    if (!AResponsable.Situation.trimmed().isEmpty())
        LibelleValeur(TexteFiche(u"SupImprimableFicheRenseignementSituation", "Situation professionnelle :"),
                      AResponsable.Situation, ligne++, ACol);
    return ligne;
}

bool TDessinFicheRenseignement::Responsables(const TFicheEleveImp& AEleve)
{
    TitreSection(TexteFiche(u"SupImprimableFicheRenseignementResponsables", "Responsables légaux"));
    if (AEleve.Responsables.empty()) {
        Ecrire(Ligne(0), TexteFiche(u"SupImprimableFicheRenseignementPasDeResponsable", "Pas de responsable défini."));
        Avancer(2);
        return Tient();
    }
    const int32_t premier = Responsable(AEleve.Responsables[0], 0);
    // An absent second guardian counts 0 rows, leaving the first one to decide the advance.
    const int32_t second = AEleve.Responsables.size() > 1 ? Responsable(AEleve.Responsables[1], 1) : 0;
    Avancer(std::max(premier, second));
    return Tient();
}

} // namespace orv
