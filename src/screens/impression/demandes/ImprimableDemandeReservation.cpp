/*
 * Prints a list of booking requests, or their follow-up, as a table with a title row and one
 * framed row per request. Init receives the request numbers and the mode, and must come before
 * DebuterImpression, which wraps the numbers in a TListeDeDemandes. The columns are then posed
 * from the catalogue and the on-screen sizes, and the rows are drawn page by page while the list
 * keeps the current position. The mode flag decides how a column identifier is read. Follow-up
 * columns are translated into request columns, so one cell-drawing method serves both prints.
 */
#include "screens/impression/demandes/ImprimableDemandeReservation.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/TextesListeDemandes.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <QImage>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using ColDR = TypeColonneDemandeReservation;
using ColSD = TypeColonneSuiviDeDemandes;

constexpr TColor KFondTitre = 0x00C0C0C0;
// Share of the cell height taken by the colour mark, cut down to a whole number. A cell 24 high
// gives 16.8, so a mark of 16 with a margin of 4.
constexpr double KRapportMarque = 0.7;
constexpr double KRapportImage = 0.875;
// Gap left before the first text of a cell and after each text that fits.
constexpr int32_t KEcartTexteSuite = 3;
const QString KCoupure = QStringLiteral(".");

// The picture of a match of the rooms given with those asked for; empty for none.
QString ImageComparaison(int32_t AComparaison)
{
    switch (AComparaison) {
    case 1:
        return QStringLiteral("ReservationPeriodeEtSalleOK");
    case 2:
        return QStringLiteral("ReservationRienOK");
    case 3:
        return QStringLiteral("ReservationSalleOK");
    case 4:
        return QStringLiteral("ReservationPeriodeOK");
    default:
        return {};
    }
}

QString DateCourte(TDateTime ADate)
{
    // A date of zero counts as no date and leaves the cell blank instead of printing a day.
    return ADate == 0 ? QString() : DateToStr(ADate, FormatSettingsFrancais());
}

} // namespace

// Finds the request column that shows the content of a follow-up column. The pairs are spelled out
// because the two enums are separate and their numbers need not agree. The dummy column leaves the
// switch and gives the request dummy, for which nothing is drawn.
TypeColonneDemandeReservation ColonneDemandeDuSuivi(TypeColonneSuiviDeDemandes AColonne)
{
    switch (AColonne) {
    case ColSD::ColDateSD: return ColDR::ColDateDR;
    case ColSD::ColDureeSD: return ColDR::ColDureeDR;
    case ColSD::ColPeriodeSD: return ColDR::ColCalendrierEtPeriodeDR;
    case ColSD::ColCreneauSD: return ColDR::ColPlaceDR;
    case ColSD::ColTypologieSD: return ColDR::ColTypologieDR;
    case ColSD::ColDiplomeSD: return ColDR::ColDiplomeDR;
    case ColSD::ColMatiereSD: return ColDR::ColMatiereDR;
    case ColSD::ColCapaciteSD: return ColDR::ColCapaciteDR;
    case ColSD::ColFamilleSD: return ColDR::ColFamilleDR;
    case ColSD::ColSiteSD: return ColDR::ColSiteDR;
    case ColSD::ColSalleSD: return ColDR::ColSalleDR;
    case ColSD::ColCommentaireSD: return ColDR::ColCommentaireDemandeur;
    case ColSD::ColValidationSD: return ColDR::ColEtatDR;
    case ColSD::ColDestinataireSD: return ColDR::ColDestinataireDR;
    case ColSD::ColBidonSD: break;
    }
    return ColDR::ColBidonDR;
}

// Writes several texts side by side on one line, with the separator joined to each text but the
// last, so that it counts in the measured width. In a cell from 10 to 100, the first text starts
// at 13. If it is 40 wide, the next starts at 56, and if that one is 50 wide it passes 100 and the
// loop ends.
void EcrireTexteSuite(TCanevasImp& ACanvas, const TRect& ACellule, const QStringList& ATextes, const QString& ASeparateur)
{
    int32_t gauche = ACellule.Left + KEcartTexteSuite;
    for (qsizetype i = 0; i < ATextes.size() && gauche < ACellule.Right; ++i) {
        const QString texte = i + 1 < ATextes.size() ? ATextes[i] + ASeparateur : ATextes[i];
        const int32_t largeur = ACanvas.TextWidth(texte);
        const TRect reste{gauche, ACellule.Top, ACellule.Right, ACellule.Bottom};
        ACanvas.DessinerTexteFormate(reste, texte, DT_VCENTER);
        // A text that does not fit ends the cell: nothing more is visible.
        gauche = gauche + largeur > ACellule.Right ? ACellule.Right : gauche + largeur + KEcartTexteSuite;
    }
}

// The base class is initialised before the member, so the size is read while ADemandes still holds
// its numbers. Only then is the vector moved.
TListeDeDemandes::TListeDeDemandes(std::vector<uint32_t> ADemandes)
    : TListe(int32_t(ADemandes.size())), FListeDemandes(std::move(ADemandes))
{
}

bool TListeDeDemandes::AccederLigneCourante(uint32_t& ADemande) const
{
    // The position is checked for both ends, so an empty or finished list gives false and leaves
    // ADemande untouched.
    if (IndiceParcoursVertical < 0 || size_t(IndiceParcoursVertical) >= FListeDemandes.size())
        return false;
    ADemande = FListeDemandes[size_t(IndiceParcoursVertical)];
    return true;
}

bool TListeDeDemandes::ListeDeDocumentIdentique(const TListe& AListe) const
{
    // The cast gives null for another kind of list, which then counts as different. Order matters
    // too: 4, 7 and 7, 4 are not identical.
    const auto* autre = dynamic_cast<const TListeDeDemandes*>(&AListe);
    return autre && autre->FListeDemandes == FListeDemandes;
}

TImprimableDemandeReservation::TImprimableDemandeReservation(TRapport& ARapport, TLigneDemandeImpression ALignes,
                                                             const TCatalogueColonnes& ACatalogue,
                                                             const TSXSkinListeParametrable& AColonnes)
    : TImprimableListe(ARapport), FLignes(std::move(ALignes)), FCatalogue(ACatalogue), FColonnes(AColonnes)
{
}

TImprimableDemandeReservation::~TImprimableDemandeReservation() = default;

void TImprimableDemandeReservation::Init(std::vector<uint32_t> ADemandes, bool AEstSuiviDeDemandes)
{
    FListeRessources = std::move(ADemandes);
    FEstSuiviDeDemandes = AEstSuiviDeDemandes;
}

void TImprimableDemandeReservation::DebuterImpression()
{
    // The old sources go first, so starting the print again does not add the same requests a
    // second time. The base class is started last, once the list is in place.
    Sources().Vider();
    // An empty list stays: the report then says there is nothing to print.
    Sources().AjouterListe(FairePossede<TListeDeDemandes>(FListeRessources), false);
    TImprimableListe::DebuterImpression();
}

TypeEnumereListe TImprimableDemandeReservation::ListeImpression() const
{
    return FEstSuiviDeDemandes ? TypeEnumereListe::ListeImpressionSuiviDeDemandes
                               : TypeEnumereListe::ListeImpressionDemandeReservation;
}

TypeEnumereListe TImprimableDemandeReservation::ListeAffichage() const
{
    return FEstSuiviDeDemandes ? TypeEnumereListe::ListeAffichageSuiviDeDemandes
                               : TypeEnumereListe::ListeAffichageDemandeReservation;
}

// Turns the identifier stored in a posed column into the request column to draw. The range is
// tested before the cast, and zero, a negative number or one past the end gives the dummy column,
// hence an empty cell.
TypeColonneDemandeReservation TImprimableDemandeReservation::ColonneImprimee(int32_t AIdentifiant) const
{
    if (FEstSuiviDeDemandes)
        return AIdentifiant > 0 && AIdentifiant < NombreColonnesSuiviDeDemandes
                   ? ColonneDemandeDuSuivi(TypeColonneSuiviDeDemandes(AIdentifiant))
                   : ColDR::ColBidonDR;
    return AIdentifiant > 0 && AIdentifiant < NombreColonnesDemandeReservation ? TypeColonneDemandeReservation(AIdentifiant)
                                                                              : ColDR::ColBidonDR;
}

void TImprimableDemandeReservation::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    const std::vector<TypeInfosTailleColonneImp> catalogue = TInfosColonneImp::InfosColonnesImpression(FCatalogue, ListeImpression());
    TPoseColonnesImp pose(*colonnes);
    // The columns follow the order and sizes of the on-screen list, not the order of the
    // catalogue.
    for (const TypeInfosTailleColonneImp& c : TaillesDansOrdreAffiche(FColonnes, catalogue)) {
        const QString& nom = c.NomColonne;
        int32_t identifiant = 0;
        // The identifier stored here belongs to the enum of the current mode. The titles and cells
        // read it back under the same flag, so the mode must not change between posing the columns
        // and drawing them.
        if (FEstSuiviDeDemandes) {
            TypeColonneSuiviDeDemandes s{};
            if (!ColonneSuiviDeNom(nom, s))
                continue;
            identifiant = int32_t(s);
        } else {
            TypeColonneDemandeReservation d{};
            if (!ColonneDemandeDeNom(nom, d))
                continue;
            identifiant = int32_t(d);
        }
        // The first column that is refused ends the posing; later ones are not tried, even if they
        // are narrower.
        if (!pose.Ajouter(identifiant, c.TailleEnPixels))
            break;
    }
}

int32_t TImprimableDemandeReservation::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    PoliceLigne(ABloc);
    return ABloc.HauteurCellule();
}

void TImprimableDemandeReservation::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (int32_t i : liste->GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        // The identifier is turned back into a name because the on-screen list is searched by
        // name. If nothing is found, the title cell is still drawn, with an empty label.
        const QString nom = FEstSuiviDeDemandes ? NomColonneSuivi(TypeColonneSuiviDeDemandes(identifiant))
                                                : NomColonneDemande(TypeColonneDemandeReservation(identifiant));
        QString libelle;
        TypeInfosColonne infos;
        // The titles of the list on screen, whatever the print list's entries say.
        if (!nom.isEmpty() && TInfosColonneImp::GetByNom(FCatalogue, ListeAffichage(), nom, infos))
            libelle = infos.LibelleLong;
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ABloc.NumLigneRef(), 1), libelle, KFondTitre, true);
    }
    // The row advances only after the last title, since every cell of the row is placed from the
    // same reference row.
    ABloc.AvancerLigneRef(1, true);
}

// Prints rows until the page is full or the list ends. False means that nothing was left on entry.
// The position stays in the list, so the next call resumes at the first row not yet printed.
bool TImprimableDemandeReservation::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    auto* liste = dynamic_cast<TListeDeDemandes*>(GetListeCourante());
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        ImprimerLigne(ABloc, *liste);
        // The list moves on after the drawing, because ImprimerLigne reads the request at the
        // current position.
        liste->Avancer();
    }
    return true;
}

void TImprimableDemandeReservation::ImprimerLigne(TBlocImpression& ABloc, const TListeDeDemandes& AListe)
{
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    TypeAffichageListeDemandeReservation ligne;
    uint32_t demande = 0;
    // Three things must hold, tested in this order: a current request, a row function that is set,
    // and its success in filling the row. Otherwise the row keeps its place on the page with
    // framed but empty cells.
    const bool existe = AListe.AccederLigneCourante(demande) && FLignes && FLignes(demande, ligne);
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    const int32_t numero = ABloc.NumLigneRef();
    for (int32_t i : AListe.GetIndicesColonnes()) {
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, numero, 1);
        // Colour and style are set again for each cell, so that a change made while drawing one
        // does not carry over to the next.
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        if (existe)
            ImprimerCellule(canvas, cellule, ligne, ColonneImprimee(colonnes.GetColonneParNum(i).Identifiant));
        // The frame comes after the content, so a mark or picture cannot cover it.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

// Draws a coloured square or triangle at the left of the cell and returns the area left for the
// text. In black and white no mark is drawn and the text gets the whole cell. With a cell 24 high,
// the mark runs from Left + 4 to Left + 20 and the text area starts at Left + 24.
TRect TImprimableDemandeReservation::MarqueCouleur(TCanevasImp& ACanvas, const TRect& ACellule, TColor ACouleur,
                                                   bool ATriangle) const
{
    if (EstNoirEtBlanc())
        return ACellule;
    const int32_t cote = int32_t(ACellule.Hauteur() * KRapportMarque);
    const int32_t marge = (ACellule.Hauteur() - cote) / 2;
    const TRect carre{ACellule.Left + marge, ACellule.Top + marge, ACellule.Left + marge + cote, ACellule.Top + marge + cote};
    ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
    ACanvas.Pinceau.Couleur = ACouleur;
    ACanvas.Stylo.Couleur = ACouleur;
    if (ATriangle)
        ACanvas.Polygon(QPolygon({QPoint(carre.Left, carre.Bottom), QPoint(carre.Left + cote / 2, carre.Top),
                                  QPoint(carre.Right, carre.Bottom)}));
    else
        ACanvas.FillRect(carre);
    // The pen goes back to black and the brush to clear, so that what is drawn next does not take
    // the colour of the mark.
    ACanvas.Stylo.Couleur = clBlack;
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    return TRect{carre.Right + marge, ACellule.Top, ACellule.Right, ACellule.Bottom};
}

// Draws the content of one cell, without its frame. A missing value leaves the cell blank rather
// than showing a zero or a mark without a name.
void TImprimableDemandeReservation::ImprimerCellule(TCanevasImp& ACanvas, const TRect& ACellule,
                                                    const TypeAffichageListeDemandeReservation& L,
                                                    TypeColonneDemandeReservation AColonne) const
{
    const TypeDemandeReservation& d = L.DemandeReservation;
    const auto texte = [&](const TRect& ARect, const QString& ATexte, TAlignment AAlign = taLeftJustify) {
        EcrireTexteAvecMarges(ACanvas, ARect, ATexte, AAlign, taCenter, true, KCoupure);
    };
    switch (AColonne) {
    case ColDR::ColDateDR:
        texte(ACellule, DateCourte(d.DateDemande));
        break;
    case ColDR::ColEnseignantDR:
        texte(ACellule, L.Demandeur);
        break;
    case ColDR::ColDureeDR:
        texte(ACellule, L.StrDuree, taRightJustify);
        break;
    case ColDR::ColPlaceDR:
        texte(ACellule, L.StrCreneau);
        break;
    case ColDR::ColTypologieDR:
        // The name is tested before MarqueCouleur is called, since that call already draws the
        // mark.
        if (!L.NomEtCouleurTypologie.Nom.isEmpty())
            texte(MarqueCouleur(ACanvas, ACellule, L.NomEtCouleurTypologie.Couleur, false), L.NomEtCouleurTypologie.Nom);
        break;
    case ColDR::ColDiplomeDR:
        EcrireTexteSuite(ACanvas, ACellule, L.ListeDiplome);
        break;
    case ColDR::ColMatiereDR:
        if (!L.NomEtCouleurMatiere.Nom.isEmpty())
            texte(MarqueCouleur(ACanvas, ACellule, L.NomEtCouleurMatiere.Couleur, false), L.NomEtCouleurMatiere.Nom);
        break;
    case ColDR::ColCapaciteDR:
        if (d.Effectif != 0)
            texte(ACellule, QString::number(d.Effectif), taRightJustify);
        break;
    case ColDR::ColFamilleDR:
        texte(ACellule, L.Familles);
        break;
    case ColDR::ColSiteDR:
        // A site needs both a number and a name. Its mark is a triangle, while typology and
        // subject have a square.
        if (d.NumeroSite != 0 && !L.NomEtCouleurSite.Nom.isEmpty())
            texte(MarqueCouleur(ACanvas, ACellule, L.NomEtCouleurSite.Couleur, true), L.NomEtCouleurSite.Nom);
        break;
    case ColDR::ColCalendrierEtPeriodeDR:
        texte(ACellule, L.CalendrierEtPeriode);
        break;
    case ColDR::ColSalleDR:
        EcrireTexteSuite(ACanvas, ACellule, L.ListeSalle);
        break;
    case ColDR::ColCompareSalleDR:
        if (const QString image = ImageComparaison(L.CompareDemandeCoursSalle); !image.isEmpty()) {
            // The picture is a centred square sized on the shorter side. In a cell 80 wide and 24
            // high it measures 21 and starts 29 from the left and 1 from the top.
            const int32_t cote = int32_t(std::min(ACellule.Hauteur(), ACellule.Largeur()) * KRapportImage);
            const int32_t x = ACellule.Left + (ACellule.Largeur() - cote) / 2;
            const int32_t y = ACellule.Top + (ACellule.Hauteur() - cote) / 2;
            DessinerImageSurCanvas(ACanvas, TRect{x, y, x + cote, y + cote}, &DonnerImageDepuisCache(image), clWhite);
        }
        break;
    case ColDR::ColSalleAffecteesDR:
        texte(ACellule, L.SallesAffectees);
        break;
    case ColDR::ColDestinataireDR: {
        QStringList noms;
        L.ListeDestinataires.ExtraireNoms(noms);
        ACanvas.Police.Couleur = clBlack;
        EcrireTexteSuite(ACanvas, ACellule, noms);
        break;
    }
    case ColDR::ColEtatDR:
        texte(ACellule, L.StrEtatDemande);
        break;
    case ColDR::ColDateTraitement:
        // A request still waiting shows no treatment date, even if DateReponse holds one.
        if (d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
            texte(ACellule, DateCourte(d.DateReponse));
        break;
    case ColDR::ColTraiterPar:
        texte(ACellule, L.TraiterPar);
        break;
    case ColDR::ColCommentaireDemandeur:
        texte(ACellule, d.CommentaireDemandeur);
        break;
    case ColDR::ColMotifTransfert:
        texte(ACellule, d.MotifTransfert);
        break;
    case ColDR::ColTransfererPar:
        texte(ACellule, L.TransfererPar);
        break;
    // Identifiers that ColonneImprimee could not place also end here, and their cells stay empty.
    case ColDR::ColBidonDR:
        break;
    }
}

} // namespace orv
