/*
 * Runs a modal selection box where the user checks cursus for a group of courses, then sends the
 * changes to the course service in one call. The frame answers the box's callbacks from
 * FTableAffichage, which holds the lines and their check states; the box counts rows from 0, the
 * table counts ranks from 1. A new sort or a click on a filter rebuilds the table through
 * Initialiser before the box is refreshed. Validation asks the table which cursus were added or
 * removed, and makes no call when there are none.
 */
#include "screens/cursus/SelecCursusDuCours.h"

#include "business/services/ServiceCours.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Skin.h"
#include "domain/matieres/Famille.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/internal/FrameDecoSelecCursusDuCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

// The frame's designed sizes.
struct TDispositionFrameCursus
{
    int Largeur = 260;
    // The two check boxes end at 4 + 2 * 18 = 40 and the separator starts at 46 - 2 = 44, so a
    // change to one size has to be carried over to this height.
    int Hauteur = 46;
    int Marge = 4;
    int HauteurCase = 18;
    int HauteurSeparateur = 2;
};
constexpr TDispositionFrameCursus KDispositionFrameCursus;

// The current skin's colours; the lighter defaults without a skin manager.
TJeuxCouleurs CouleursSkinCursus()
{
    TJeuxCouleurs jeu;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        jeu = gestion->GetJeuxCouleursSkinData(0);
    // Also reached when a skin manager exists but its set is empty. The three colours filled are
    // the ones this file reads.
    if (jeu.EstVide()) {
        jeu.CouleurLight = 0x00FFFFFF;
        jeu.CouleurClaire = CouleurClaireSkinCourant();
        jeu.CouleurMoyen1 = 0x00C0C0C0;
    }
    return jeu;
}

// The lowest byte is the red one: 0x000000FF gives rgb(255, 0, 0).
QString EnCouleurFeuille(int32_t ACouleur)
{
    // 0x00BBGGRR as a style-sheet colour.
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(ACouleur & 0xFF)
        .arg((ACouleur >> 8) & 0xFF)
        .arg((ACouleur >> 16) & 0xFF);
}

} // namespace

// The three child widgets take this frame as parent, which deletes them, so release() gives up the
// owning pointer to avoid a second deletion. The table of lines is no widget and stays owned by
// its member.
TFrameDecoSelecCursusDuCours::TFrameDecoSelecCursusDuCours(TContexteOperationsCours& AOperations,
                                                           const TContexteCursus& ACursus,
                                                           const std::vector<uint32_t>& ASelectionCours,
                                                           QWidget* AParent)
    : TSXDecoSelecPack(AParent), FOperations(AOperations), FCursus(ACursus),
      FCBUniquementExtraits(FairePossede<TSXSkinCheckBox>(this).release()),
      FCBCursusDuPublic(FairePossede<TSXSkinCheckBox>(this).release()),
      FPnlSeparateur(FairePossede<QWidget>(this).release()), FSelectionCours(ASelectionCours),
      FTableAffichage(FairePossede<TAffichageSelecCursusDuCours>(ACursus))
{
    const TDispositionFrameCursus& d = KDispositionFrameCursus;
    resize(d.Largeur, d.Hauteur);
    FPnlSeparateur->setAutoFillBackground(true);
    FPnlSeparateur->setStyleSheet(EnCouleurFeuille(CouleursSkinCursus().CouleurMoyen1));
    FPnlSeparateur->setGeometry(0, d.Hauteur - d.HauteurSeparateur, d.Largeur, d.HauteurSeparateur);
    FCBUniquementExtraits->SetCaption(Txt_(u"EcrSelecUniquementExtraits"));
    FCBUniquementExtraits->setGeometry(d.Marge, d.Marge, d.Largeur - 2 * d.Marge, d.HauteurCase);
    FCBCursusDuPublic->SetCaption(Txt_(u"EcrChoixCursusDuCoursUniquementDuPublic"));
    FCBCursusDuPublic->setGeometry(d.Marge, d.Marge + d.HauteurCase, d.Largeur - 2 * d.Marge, d.HauteurCase);
    FCBUniquementExtraits->OnClick = [this](TSXCustomCBRB&) { ReconstruireSelonCases(); };
    FCBCursusDuPublic->OnClick = [this](TSXCustomCBRB&) { ReconstruireSelonCases(); };
    // Same arguments as a rebuild with both boxes unticked. The sort by name matches option 0,
    // which ModifierCursusAssociesAuxCours preselects in the box.
    FTableAffichage->Initialiser(FSelectionCours, TypeColonneCursus::ColCursusLibelle, 0, true, false);
}

TFrameDecoSelecCursusDuCours::~TFrameDecoSelecCursusDuCours() = default;

void TFrameDecoSelecCursusDuCours::ReconstruireSelonCases()
{
    // Sort and family are read back from the table, so a click on a filter keeps them. The first
    // box is negated because it asks for the extracted cursus only, while the parameter is true
    // for all of them.
    FTableAffichage->Initialiser(FSelectionCours, FTableAffichage->ColTri(), FTableAffichage->NumeroFamilleTri(),
                                 !FCBUniquementExtraits->Checked(), FCBCursusDuPublic->Checked());
    MettreAJour(false);
}

bool TFrameDecoSelecCursusDuCours::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus,
                                                   TTableauEntiers& ASelectionMoins, int32_t& ANbChoix,
                                                   bool AConserverSelection)
{
    // Headings count as lines, and the lines of a folded heading do not: an open heading with two
    // cursus followed by a folded one gives 4.
    ANbChoix = int32_t(FTableAffichage->NombreArticlesVisibles());
    if (!AConserverSelection) {
        ASelectionPlus.clear();
        ASelectionMoins.clear();
    }
    return false;
}

// Row 0 of the box is rank 1 of the table. A negative row is the title, which has no line in the
// table and must return before the conversion.
TypeEtatCoche TFrameDecoSelecCursusDuCours::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    if (ARow < 0)
        return TypeEtatCoche::cEtatDecoche;
    switch (FTableAffichage->GetElementDeRang(uint32_t(ARow) + 1).EtatCoche) {
    case TypeEtatCocheOV::Coche: return TypeEtatCoche::cEtatCoche;
    case TypeEtatCocheOV::Mixte: return TypeEtatCoche::cEtatMixte;
    case TypeEtatCocheOV::Decoche: break;
    }
    return TypeEtatCoche::cEtatDecoche;
}

// A click on a heading folds or unfolds it; a click on a cursus moves its check state. Folding
// shifts the lines below, so a rank taken before the click must not be used again after it.
bool TFrameDecoSelecCursusDuCours::OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t)
{
    if (ARow < 0)
        return true;
    const uint32_t rang = uint32_t(ARow) + 1;
    if (FTableAffichage->GetElementDeRang(rang).NiveauCumul == 1)
        FTableAffichage->PloyerOuDeployerLaRubriqueDeRang(rang);
    else
        FTableAffichage->CocherOuDecocherElement(rang);
    // The lines keep their own states: the box's change sets stay empty and show those states.
    if (ASender)
        ASender->MettreAJour(true);
    return false;
}

// The option numbers follow the order in which ModifierCursusAssociesAuxCours lists the labels: 0
// is the name, 1 the code, and the rest are families, found again by the text of their label. A
// label inserted ahead of these two would shift the tests here.
int32_t TFrameDecoSelecCursusDuCours::OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri)
{
    TypeColonneCursus tri = TypeColonneCursus::ColCursusFamille;
    uint32_t famille = 0;
    if (ANoOptionTri == 0)
        tri = TypeColonneCursus::ColCursusLibelle;
    else if (ANoOptionTri == 1)
        tri = TypeColonneCursus::ColCursusCode;
    else if (ASender)
        famille = FCursus.Base.XiFamille()->NumeroArticleDeNom(ASender->LibelleTri());
    // The filters are passed again, so a change of sort keeps them.
    FTableAffichage->Initialiser(FSelectionCours, tri, famille, !FCBUniquementExtraits->Checked(),
                                 FCBCursusDuPublic->Checked());
    if (ASender)
        ASender->MettreAJour(false);
    return 0;
}

int32_t TFrameDecoSelecCursusDuCours::OnParseur(TSXSelec*, const QString& AChaine)
{
    // The box counts items from 0.
    const int32_t rang = FTableAffichage->GetRangPourParseur(AChaine);
    // Rank 4 becomes item 3. A negative rank becomes -2 rather than an item number.
    return rang < 0 ? -2 : rang - 1;
}

// Besides the text, sets the font and the background: bold on CouleurClaire for a heading,
// CouleurLight for a cursus. The title row returns first and leaves both as received.
QString TFrameDecoSelecCursusDuCours::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont& AFont, int32_t& ABrush,
                                               QRect&, uint32_t&, int32_t)
{
    if (ARow < 0)
        return Txt_(u"SupConstCursus1");
    const TypeAffichageSelecCursusDuCours ligne = FTableAffichage->GetElementDeRang(uint32_t(ARow) + 1);
    const TJeuxCouleurs couleurs = CouleursSkinCursus();
    if (ligne.NiveauCumul == 1) {
        AFont.setBold(true);
        ABrush = couleurs.CouleurClaire;
        return ligne.ValeurLigneTri;
    }
    ABrush = couleurs.CouleurLight;
    return ligne.Nom;
}

// Column -1 is the check cell. The row is tested before the table is read, because uint32_t(-1) +
// 1 wraps to 0, which is no rank. The colour is the one GetTexte gives headings, so the covered
// cell blends with its line.
bool TFrameDecoSelecCursusDuCours::DessinerCellule(TSXSelec*, int32_t ACol, int32_t ARow, bool, TCanevas& ACanevas,
                                                   const QRect& ARect)
{
    // Headings show no check box: their check cell is painted over.
    if (ACol != -1 || ARow < 0 || FTableAffichage->GetElementDeRang(uint32_t(ARow) + 1).NiveauCumul != 1)
        return false;
    ACanevas.CouleurPinceau = CouleursSkinCursus().CouleurClaire;
    ACanevas.RemplirRectangle(ARect);
    return true;
}

// The box's two change sets are ignored: the changes come from the table, which knows the initial
// state of each line.
bool TFrameDecoSelecCursusDuCours::ValiderSelection(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&)
{
    std::vector<uint32_t> ajoutes, enleves;
    FTableAffichage->CursusModifies(ajoutes, enleves);
    if (ajoutes.empty() && enleves.empty())
        return true;
    // Listed before the service call, so the list shows the sheet as it was before the change.
    // Without a sheet it is empty.
    const TListeCours coursFiche =
        FOperations.Fiche ? ListerCoursFicheSansFilsRedondants(*FOperations.Fiche) : TListeCours{};
    // Stays 0 when the result does not offer IResultatOperationTableau, so the summary then counts
    // no course as modified.
    int32_t modifies = 0;
    try {
        const IPtr<IResultat> resultat = DonnerServiceCours(FCursus.Base.ListeProxies())
                                             ->ModifierCursusTableau(FSelectionCours, ajoutes, enleves,
                                                                     TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
        if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(resultat.get()))
            modifies = t->NombreSucces();
    } catch (...) {
        // A refused call changed nothing: the summary says so.
        modifies = 0;
    }
    // A negative count is raised to 0 first: converted directly, -1 would become 4294967295
    // modified courses.
    AfficherBilanOperationCours(FOperations, coursFiche, uint32_t(std::max(modifies, 0)),
                                uint32_t(FSelectionCours.size()), true, false);
    // Same answer after a failed call: only the summary tells the difference.
    return true;
}

void ModifierCursusAssociesAuxCours(TContexteOperationsCours& AOperations, const TContexteCursus& ACursus,
                                    const std::vector<uint32_t>& ACours)
{
    // Stays null without a skin manager, and the box is then built with a null skin.
    TSXbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        skin = gestion->GetSkinDataParDefaut();
    TSXSelec boite(nullptr, QRect(), skin, Txt_(u"EcrChoixCursusDuCoursTitre"));
    QStringList tris{Txt_(u"SupConstNom"), Txt_(u"SupConstCode")};
    TXiFamille* familles = ACursus.Base.XiFamille();
    // Each family of the cursus kind adds one sort option after name and code. A number that
    // TryGet cannot read adds no label, which misplaces nothing since OnChangeTri finds families
    // by label.
    for (const uint32_t f : familles->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Cursus)) {
        TypeFamille famille;
        if (familles->TryGet(f, famille))
            tris << famille.Nom;
    }
    boite.SetLibellesTris(tris, 0);
    boite.SetTaillesLignesTitre({1.0});
    {
        // The inner block destroys the frame and its lines before the display is refreshed below,
        // while the box it served still exists.
        TFrameDecoSelecCursusDuCours frame(AOperations, ACursus, ACours);
        using O = TypeOptionSelec;
        (void)frame.ExecuterDeco(&boite,
                                 {O::cSelecModale, O::cSelecAvecMultiSelection, O::cSelecAvecCheck,
                                  O::cSelecResterSurPerteFocus, O::cSelecResizeable, O::cSelecSansColorierSelection,
                                  O::cSelecAvecTri},
                                 true, Qt::AlignTop);
    }
    // The result of the dialog is not looked at, so the refresh also follows a cancelled one.
    if (AOperations.Ecrans.AvecListePrimaire())
        AOperations.Ecrans.ActualiserAffichageCourant(true, false);
}

} // namespace orv
