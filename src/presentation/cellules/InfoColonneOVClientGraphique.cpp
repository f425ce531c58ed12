/*
 * Paints the cells and headers of a list: pictures, coefficients, course cells with their parent
 * and child rows, family and column titles. Each drawing method works directly on the canvas it is
 * given, setting brush, font colour or font style before the text helper uses them. A brush
 * borrowed for a band or a box is put back, but bold, italic and font colour stay changed for the
 * caller. Some methods also write back the cell's rectangle, so a caller that goes on drawing in
 * the cell must read it again afterwards.
 */
#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include "business/calendriers/Calendriers.h"
#include "presentation/cellules/ParametresListes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/FloatText.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/SXbsSkinData.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/colonnes/InfosColonne.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

namespace orv {

namespace {

// These names are the keys given to the image cache; the two for the row's unfold button are
// looked up in the skin first.
const QString ImageTrombone = QStringLiteral("Trombone");
const QString ImagePubliable = QStringLiteral("Publiable");
const QString ImageSexeVenus = QStringLiteral("SexeVenus");
const QString ImageSexeMars = QStringLiteral("SexeMars");
const QString ImageOeil = QStringLiteral("Oeil");
const QString ImageOeilBarre = QStringLiteral("OeilBarre");
const QString ImagePalette = QStringLiteral("PaletteDesCouleurs");
const QString ImageCocheVerteEntete = QStringLiteral("CocheVerte");
const QString ImageDeployerOuvert = QStringLiteral("DeployerDetailLigneOuvert");
const QString ImageDeployerFerme = QStringLiteral("DeployerDetailLigneFerme");
constexpr int EcartBoutonDeploiement = 2;
constexpr int EcartTromboneTitre = 5;
constexpr int RetraitDernierFils = 7;
constexpr int RetraitFils = 10;
constexpr int32_t CouleurNoireCellule = 0x00000000;

// Tests a single bit, as the state may carry others. The painting methods use it to leave a
// selected cell without their state colour or their own background.
bool CelluleSelectionnee(const TypeInfosCelluleListe& ACellule)
{
    return (ACellule.State & EtatCelluleSelectionnee) != 0;
}

// Goes from the genre's current rank to a family number, then to the family's record. Rank 0, a
// base without family table, a number of 0 or a record not found all end on the same translated
// default text, so the title is drawn in each of these cases.
QString NomFamilleCouranteDuGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    const uint32_t rang = RangFamilleCourante(&ABase, AGenre);
    if (rang != 0 && ABase.XiFamille()) {
        const uint32_t numero = ABase.XiFamille()->NumeroFamilleDuRangDansLeGenre(rang, AGenre);
        TypeFamille famille;
        if (numero != 0 && ABase.XiFamille()->TryGet(numero, famille))
            return famille.Nom;
    }
    return Txt_(u"SupConstFamille1");
}

} // namespace

// Bit 2 is tested first and so wins over bit 1: flags 6 give CouleurBandeFlag2, flags 2 give
// CouleurBandeFlag1, flags 1 or 0 the default.
int32_t CouleurBandeParente(uint32_t AFlagsAffichage)
{
    if (AFlagsAffichage & (1u << 2))
        return CouleurBandeFlag2;
    if (AFlagsAffichage & (1u << 1))
        return CouleurBandeFlag1;
    return CouleurBandeParDefaut;
}

// White, which DessinerCelluleCours takes as background when asked to fill an unselected cell.
int32_t TInfoColonneOVClientGraphique::CouleurCellule() const
{
    return 0x00FFFFFF;
}

void TInfoColonneOVClientGraphique::DessinerImageCentree(TCanevas& ACanevas, const TypeInfosCelluleListe& ACellule,
                                                         const QString& ANom) const
{
    const QImage& image = DonnerImageDepuisCache(ANom);
    const QRect& r = ACellule.Rect;
    // A picture larger than the cell stays centred and overhangs equally: 16 pixels wide in a cell
    // of 10, it starts 3 pixels left of the cell.
    ACanevas.DessinerImage(r.left() + (r.width() - image.width()) / 2, r.top() + (r.height() - image.height()) / 2,
                           image);
}

void TInfoColonneOVClientGraphique::DessinerTitreAvecTrombone(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                              const QString& ATitre)
{
    // Rows 0 and 1 both draw the title; the rows below are left untouched.
    if (ACellule.Row > 1)
        return;
    DessinerTexteCentreMultiligne(ACanevas, ACellule.Rect, ATitre);
    const QImage& image = DonnerImageDepuisCache(ImageTrombone);
    const QRect& r = ACellule.Rect;
    // The width is that of the title on one line. With a cell 100 wide, a text of 40 and a picture
    // of 12, the text starts at 30 and the picture at 30 - 12 - 5 = 13.
    const int largeurTexte = ACanevas.Metriques().horizontalAdvance(ATitre);
    ACanevas.DessinerImage(r.left() + (r.width() - largeurTexte) / 2 - image.width() - EcartTromboneTitre,
                           r.top() + (r.height() - image.height()) / 2, image);
}

void TInfoColonneOVClientGraphique::DessinerCellulePubliable(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                             bool APubliable) const
{
    // Filled in both cases, so that a cell that is not publishable comes out blank instead of
    // keeping what was painted there.
    ACanevas.RemplirRectangle(ACellule.Rect);
    if (APubliable)
        DessinerImageCentree(ACanevas, ACellule, ImagePubliable);
}

void TInfoColonneOVClientGraphique::DessinerCelluleSexe(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                        bool ANonEditable, bool AFeminin) const
{
    // The grey is read from the list, so a column without a list keeps the canvas's brush. The
    // brush is not put back afterwards.
    if (!CelluleSelectionnee(ACellule) && ANonEditable && OzmStringList)
        ACanevas.CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
    ACanevas.RemplirRectangle(ACellule.Rect);
    DessinerImageCentree(ACanevas, ACellule, AFeminin ? ImageSexeVenus : ImageSexeMars);
}

void TInfoColonneOVClientGraphique::DessinerCelluleCoefficient(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                               uint32_t AValeur, uint32_t AFlags) const
{
    // The value is in hundredths: 150 is shown as 1.5, in the user's number format. Zero shows a
    // dash, right-aligned whatever AFlags says.
    if (AValeur > 0)
        DessinerTexteCelluleAvecMarges(ACanevas, ACellule.Rect, 3, AFlags,
                                       FloatToStr(static_cast<long double>(AValeur) / 100, FormatNombresUtilisateur()),
                                       2);
    else
        DessinerTexteCelluleAvecMarges(ACanevas, ACellule.Rect, 3, DT_RIGHT, QStringLiteral("-"), 2);
}

void TInfoColonneOVClientGraphique::DessinerTitreFamille(TBaseXiOV& ABase, TCanevas& ACanevas,
                                                         TypeInfosCelluleListe& ACellule, const QWidget& AEntete,
                                                         QWidget& ASelectionFamille, TypeGenreFamilles AGenre)
{
    // Only row 0 paints, because its title then spreads over the other header rows.
    if (ACellule.Row != 0)
        return;
    ACanevas.Police.setBold(true);
    QRect titre = ACellule.Rect;
    if (OzmStringList) {
        // The last fixed row of a list that creates rows is its creation row, not the title's.
        int derniere = OzmStringList->FixedRows() - 1;
        // With 3 fixed rows the last index is 2, or 1 when the list creates rows. If the creation
        // row is the only fixed one, the index falls to -1 and the cell keeps its own rectangle.
        if (OzmStringList->OzMOptions() & AvecCreation)
            --derniere;
        if (derniere >= 0)
            titre = OzmStringList->BoxRect(ACellule.Col, 0, ACellule.Col, derniere);
    }
    // The caller gets the merged title area back in place of the single cell.
    ACellule.Rect = titre;
    // The family selector is a real widget, not a painted picture: each painting of the title
    // moves it to follow the column, and hides it when the column is narrower than it.
    ASelectionFamille.move(titre.left() + 1, AEntete.y() + titre.top() + 15);
    ASelectionFamille.setVisible(titre.width() >= ASelectionFamille.width());
    QRect texte = titre;
    // The text starts at the selector's right edge, whether the selector is shown or hidden, since
    // only its position and width are read.
    texte.setLeft(ASelectionFamille.x() + ASelectionFamille.width());
    DessinerTexteCelluleAvecMarges(ACanevas, texte, 3, DT_CENTER, NomFamilleCouranteDuGenre(ABase, AGenre), 2);
}

void TInfoColonneOVClientGraphique::DessinerTitreFamilleListeCourante(TBaseXiOV& ABase, TCanevas& ACanevas,
                                                                      TypeInfosCelluleListe& ACellule,
                                                                      const QWidget& AEntete,
                                                                      QWidget& ASelectionFamille)
{
    // The genre is asked for again at each painting, so the title follows the current list.
    DessinerTitreFamille(ABase, ACanevas, ACellule, AEntete, ASelectionFamille, GenreFamillesDeLaListeCourante());
}

void TInfoColonneOVClientGraphique::DessinerCelluleParenteCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                                const QString& ATexte,
                                                                TypeParenteCours AParenteSuivante,
                                                                TypeEtatCours AEtat, uint32_t AFlagsAffichage,
                                                                bool ATexteFlag, bool ACouleurPropre,
                                                                TypeParenteCours AParente)
{
    // The state's colour is only a starting point: the child case below may replace it.
    if (!CelluleSelectionnee(ACellule))
        ACanevas.CouleurPolice = CouleurEtatCours(AEtat);
    QRect r = ACellule.Rect;
    if (AParente != TypeParenteCours::CoursSimple) {
        // The band borrows the brush, which is put back before the text is drawn.
        const int32_t pinceau = ACanevas.CouleurPinceau;
        ACanevas.CouleurPinceau = CouleurBandeParente(AFlagsAffichage);
        QRect bande = r;
        // The last child's band stops 7 pixels short, leaving a gap that closes the group. A child
        // followed by another child is filled to the bottom, so that their bands join.
        if (AParente == TypeParenteCours::CoursFils && AParenteSuivante != TypeParenteCours::CoursFils)
            bande.setBottom(bande.bottom() - RetraitDernierFils);
        ACanevas.RemplirRectangle(bande);
        ACanevas.CouleurPinceau = pinceau;
    }
    // ATexteFlag works in opposite ways on the two levels: when true the parent shows its text and
    // the children stay blank, when false the reverse. A simple course ignores it and always draws
    // its text.
    switch (AParente) {
    case TypeParenteCours::CoursFils:
        // Replaces the state's colour, on a selected cell too, unless the caller asks to keep the
        // course's own.
        if (!ACouleurPropre)
            ACanevas.CouleurPolice = CouleurTexteSecondaire;
        r.setRight(r.right() - 4);
        if (!ATexteFlag)
            DessinerTexteCelluleAvecMarges(ACanevas, r, 0, DT_RIGHT, ATexte, 2);
        break;
    case TypeParenteCours::CoursPere:
        ACanevas.Police.setItalic(true);
        r.adjust(4, 3, -4, -3);
        if (ATexteFlag)
            DessinerTexteCelluleAvecMarges(ACanevas, r, 0, DT_RIGHT, ATexte, -1);
        break;
    case TypeParenteCours::CoursSimple:
        DessinerTexteCelluleAvecMarges(ACanevas, r, 3, DT_RIGHT, ATexte, 2);
        break;
    }
}

// The colour is settled in steps, a later one overriding an earlier one: the state's colour, the
// secondary colour of a child, the grey, then the black of a boxed text. Changing their order
// changes which one shows.
void TInfoColonneOVClientGraphique::DessinerCelluleCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                         bool ARemplir, int32_t ACouleurBoite, bool ABoite, bool AGris,
                                                         bool ATexteFlag, TypeEtatCours AEtat,
                                                         TypeParenteCours AParente, bool ACouleurPropre,
                                                         uint32_t AFlags, const QString& ATexte)
{
    if (!CelluleSelectionnee(ACellule)) {
        ACanevas.CouleurPolice = CouleurEtatCours(AEtat);
        if (ARemplir)
            ACanevas.CouleurPinceau = CouleurCellule();
    }
    QRect r = ACellule.Rect;
    QString texte = ATexte;
    if (AParente == TypeParenteCours::CoursPere) {
        ACanevas.Police.setItalic(true);
        // A parent keeps its text only with the flag and a child only without it, so a given flag
        // shows the text on one level.
        if (!ATexteFlag)
            texte.clear();
    } else if (AParente == TypeParenteCours::CoursFils) {
        // The whole cell is filled before the indent moves its left edge; otherwise the strip of
        // 10 pixels on the left would be missed.
        ACanevas.RemplirRectangle(r);
        if (!ACouleurPropre)
            ACanevas.CouleurPolice = CouleurTexteSecondaire;
        // Exact comparison: flags that combine DT_LEFT with another bit get no indent.
        if (AFlags == DT_LEFT)
            r.setLeft(r.left() + RetraitFils);
        if (ATexteFlag)
            texte.clear();
    }
    // Applied on a selected cell as well, unlike the state's colour above.
    if (AGris)
        ACanevas.CouleurPolice = CouleurTexteSecondaire;
    if (ABoite) {
        // The cell is first filled with the current brush, then the box colour is lent to the text
        // call alone, in a rectangle set in by 5 pixels at the sides and 2 above and below.
        ACanevas.CouleurPolice = CouleurNoireCellule;
        ACanevas.RemplirRectangle(r);
        const int32_t pinceau = ACanevas.CouleurPinceau;
        ACanevas.CouleurPinceau = ACouleurBoite;
        DessinerTexteCelluleAvecMarges(ACanevas, r.adjusted(5, 2, -5, -2), 0, AFlags, texte, 0);
        ACanevas.CouleurPinceau = pinceau;
    } else {
        DessinerTexteCelluleAvecMarges(ACanevas, r, 3, AFlags, texte, 2);
    }
    // A left-aligned child hands back its indented rectangle; otherwise the cell's is unchanged.
    ACellule.Rect = r;
}

void TInfoColonneOVClientGraphique::DessinerTitreColonne(TCanevas& ACanevas, const QRect& ARect,
                                                         const TypeInfosColonne& AInfos, bool ATitreSurToutEntete) const
{
    QRect r = ARect;
    if (ATitreSurToutEntete && OzmStringList && OzmStringList->FixedRows() > 0) {
        // Only the top and bottom are taken from this box, so the leftmost column serves merely to
        // measure the height of the fixed rows; the width stays that of ARect.
        const QRect entete = OzmStringList->BoxRect(OzmStringList->LeftCol(), 0, OzmStringList->LeftCol(),
                                                    OzmStringList->FixedRows() - 1);
        r.setTop(entete.top());
        r.setBottom(entete.bottom());
    }
    // Bold must be set before the choice, since the same font measures the titles: measured in
    // normal weight, a long title could be kept and then not fit once drawn.
    ACanevas.Police.setBold(true);
    AfficherTitre(ACanevas, r, ChoisirTitreSelonLargeur(ACanevas.Police, r.width(), AInfos.LibelleCourt,
                                                        AInfos.LibelleLong));
}

void TInfoColonneOVClientGraphique::DessinerTitreColonneAvecPresence(
    TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeInfosColonne& AInfos,
    const std::function<void(const QRect&)>& ADessinerBandeau) const
{
    // Row 1 belongs to the band and never gets the title. The function may be empty, and calling
    // an empty std::function would throw, hence the test.
    if (ACellule.Row == 1) {
        if (ADessinerBandeau)
            ADessinerBandeau(ACellule.Rect);
        return;
    }
    DessinerTitreColonne(ACanevas, ACellule.Rect, AInfos, false);
}

void TInfoColonneOVClientGraphique::DessinerIconePaletteEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const
{
    if (ACellule.Row != 0)
        return;
    // Drawn over the background as it stands, whereas the two header pictures that follow fill the
    // cell first.
    DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(ImagePalette), true);
}

void TInfoColonneOVClientGraphique::DessinerIconeOeilEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const
{
    if (ACellule.Row != 0)
        return;
    ACanevas.RemplirRectangle(ACellule.Rect);
    DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(ImageOeil), true);
}

void TInfoColonneOVClientGraphique::DessinerCocheVerteEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const
{
    if (ACellule.Row != 0)
        return;
    ACanevas.RemplirRectangle(ACellule.Rect);
    DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(ImageCocheVerteEntete), true);
}

void TInfoColonneOVClientGraphique::DessinerIconeOeil(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                      bool AVisible) const
{
    // Filling first keeps the previous eye from showing under the new one when the visibility
    // changes.
    ACanevas.RemplirRectangle(ACellule.Rect);
    DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(AVisible ? ImageOeil : ImageOeilBarre), true);
}

void TInfoColonneOVClientGraphique::DessinerBoutonDeploiementLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                                   bool AAvecBouton, const TSXbsSkinData* ASkinData,
                                                                   bool ADeploye) const
{
    // Done before the early return, so that a row without a button is blank; its rectangle then
    // stays whole.
    ACanevas.RemplirRectangle(ACellule.Rect);
    if (!AAvecBouton)
        return;
    const QString& nom = ADeploye ? ImageDeployerOuvert : ImageDeployerFerme;
    const QImage* skinnee = ASkinData ? ASkinData->GetImageSkinnee(nom) : nullptr;
    // The skin's picture is used only if it exists and is not a null image; without skin data or
    // with an unusable picture, the cache's one of the same name serves.
    const QImage& image = skinnee && !skinnee->isNull() ? *skinnee : DonnerImageDepuisCache(nom);
    DessinerImage(ACanevas, ACellule.Rect, image, true);
    // Leaves the caller the space right of the button: with a left edge at 0 and a picture 16
    // wide, what follows starts at 18.
    ACellule.Rect.setLeft(ACellule.Rect.left() + image.width() + EcartBoutonDeploiement);
}

} // namespace orv
