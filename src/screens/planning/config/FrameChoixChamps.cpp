/*
 * Builds the check boxes, radio buttons and sort buttons of a field-choice frame and keeps them in
 * step with the stored settings. The base constructor makes an empty panel; the derived one adds
 * its controls, sets FOrdreTestsTri and any masks, then calls Initialiser, which sizes the panel
 * and loads it through Charger. From then on a click on a box or sort button first restores what
 * the naming rules require, then the whole set is rebuilt from the controls and written. A refused
 * write leads back to Charger. FEnChargement is raised while code sets the controls, so that a
 * handler run meanwhile returns without writing.
 */
#include "screens/planning/config/FrameChoixChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include <algorithm>

#include <memory>

namespace orv {

namespace {

// Layout of the frames, in pixels.
constexpr int KXBoutonTri = 10;
constexpr int KXCaseAvecTri = 35;
// A grid has no sort: the boxes move to the left edge.
constexpr int KXCaseSansTri = 10;
constexpr int KLargeurCase = 240;
// Also the step between stacked rows: code at 4, name at 4 + 19 = 23.
constexpr int KHauteurCase = 19;
// The sort buttons join this group: pressing one releases the others.
constexpr int KGroupeBoutonsTri = 1;

} // namespace

TFrameChoixChamps::TFrameChoixChamps(QWidget* AOwner, IParametresAffichagePlanning& AParametres,
                                     TypeGenreAffichage AGenre, TypeCategorieRessource ACategorie)
    : TSXSkinFrame(AOwner), FParametres(AParametres), FGenreAffichage(AGenre), FCategorieRessource(ACategorie)
{
    FPanelParent = new QWidget(this);
    FPanelParent->setObjectName(QStringLiteral("PanelParent"));
    FPanelParent->setAttribute(Qt::WA_TranslucentBackground);
}

TFrameChoixChamps::~TFrameChoixChamps()
{
    // The QPointer reads null if the host has already destroyed the panel, so it is not freed
    // twice; otherwise it goes here, whatever its parent is by now.
    const Possede<QWidget> panel(FPanelParent.data());
}

TSXSkinCheckBox* TFrameChoixChamps::AjouterCase(const char* ANom, const char16_t* ACle, const QString& ADefaut,
                                                TypeParametreAffichage AChamp, bool AAuMoinsUn, int AY, int AX)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(FPanelParent, ANom);
    c->SetCaption(TxtOuDefaut(ACle, ADefaut));
    c->SetAutoSize(false);
    // With AX = 10 a box lies at 35 + 10 = 45 in a list and at 10 + 10 = 20 in a grid.
    c->setGeometry((AvecTri() ? KXCaseAvecTri : KXCaseSansTri) + AX, AY, KLargeurCase, KHauteurCase);
    c->OnClick = [this](TSXCustomCBRB& AEmetteur) { CaseCliquee(static_cast<TSXSkinCheckBox&>(AEmetteur)); };
    // The sort button stays null until AjouterBoutonTri finds this entry by its box pointer, so
    // the box has to be added before its button.
    FCases.push_back({c, AChamp, nullptr, {}, AAuMoinsUn});
    return c;
}

void TFrameChoixChamps::AjouterBoutonTri(TSXSkinCheckBox* ACase, const char* ANom, TypeParamChampTri AChampTri)
{
    auto* b = ControleNomme<TSXFlatBoutonImage>(FPanelParent, ANom);
    // The sort is kept for grids too (the room rule applies to it), only the buttons hide.
    b->SetGroupIndex(KGroupeBoutonsTri);
    if (AvecTri()) {
        b->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("TriPourParametres")));
        // Lets a click release the pressed button with no other taking its place; BoutonTriClique
        // then presses it again.
        b->SetAllowAllUp(true);
        b->move(KXBoutonTri, ACase->y());
    } else {
        b->hide();
    }
    b->OnClick = [this, b] { BoutonTriClique(*b); };
    for (TypeCaseChamp& c : FCases)
        if (c.Case == ACase) {
            c.BoutonTri = b;
            c.ChampTri = AChampTri;
        }
}

TSXSkinRadioButton* TFrameChoixChamps::AjouterRadio(const char* ANom, const char16_t* ACle, const QString& ADefaut,
                                                    int AX, int AY)
{
    auto* r = ControleNomme<TSXSkinRadioButton>(FPanelParent, ANom);
    r->SetCaption(TxtOuDefaut(ACle, ADefaut));
    r->SetAutoSize(false);
    r->setGeometry((AvecTri() ? KXCaseAvecTri : KXCaseSansTri) + AX, AY, KLargeurCase, KHauteurCase);
    return r;
}

TFrameChoixChamps::TypeChampsCodeNom TFrameChoixChamps::AjouterCasesCodeNom()
{
    const bool promotion = ChampsDePromotion();
    // The bits are returned because a derived frame needs the same ones for its mask of rebuilt
    // fields.
    const TypeChampsCodeNom champs{promotion ? TypeParametreAffichage::PAI_CodeDiplome : TypeParametreAffichage::PAI_Code,
                                   promotion ? TypeParametreAffichage::PAI_NomDiplome : TypeParametreAffichage::PAI_Nom};
    auto* code = AjouterCase("cbChAffCode", u"SupConstCode", QStringLiteral("Code"), champs.Code, true, 4);
    auto* nom = AjouterCase("cbChAffNom", u"SupConstNom", QStringLiteral("Nom"), champs.Nom, true, 4 + KHauteurCase);
    AjouterBoutonTri(code, "BtnTriCode", TypeParamChampTri::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", TypeParamChampTri::CT_Nom);
    return champs;
}

// Takes three rows: with AY = 42 the box is at 42 and the two forms at 61 and 80, so the next free
// row is 99.
TFrameChoixChamps::TypeChoixPrenom TFrameChoixChamps::AjouterChoixPrenom(int AY)
{
    TypeChoixPrenom choix;
    choix.Case = AjouterCase("cbChPrenom", u"SupConstPrénom2", QStringLiteral("Prénom"), TypeParametreAffichage::PAI_Prenom,
                             false, AY);
    choix.Initiale = AjouterRadio("rbInitialePrenom", u"EcrParametresListeEtudiantsInitialeDuPrenom",
                                  QStringLiteral("Initiale du prénom"), KRetraitSousChoix, AY + KHauteurCase);
    choix.Complet = AjouterRadio("rbPrenomComplet", u"EcrChoixChampsAffichagePrenomComplet",
                                 QStringLiteral("Prénom complet"), KRetraitSousChoix, AY + 2 * KHauteurCase);
    BrancherRadio(choix.Initiale);
    BrancherRadio(choix.Complet);
    return choix;
}

void TFrameChoixChamps::ChargerChoixPrenom(const TypeChoixPrenom& AChoix, const TypeParametresAffichage& AChamps)
{
    // The initial's bit alone decides: a stored set with neither form, or with both, still gives
    // exactly one checked radio button.
    const bool initiale = AChamps.Contient(TypeParametreAffichage::PAI_InitialeDuPrenom);
    AChoix.Initiale->InitialiserChecked(initiale);
    AChoix.Complet->InitialiserChecked(!initiale);
}

void TFrameChoixChamps::ActiverChoixPrenom(const TypeChoixPrenom& AChoix)
{
    AChoix.Initiale->setEnabled(AChoix.Case->Checked());
    AChoix.Complet->setEnabled(AChoix.Case->Checked());
}

// Without the first name the form chosen is still stored, so that it comes back with the box.
void TFrameChoixChamps::AjouterFormePrenom(const TypeChoixPrenom& AChoix, TypeParametresAffichage& AChamps)
{
    AChamps.Inclure(AChoix.Initiale->Checked() ? TypeParametreAffichage::PAI_InitialeDuPrenom
                                               : TypeParametreAffichage::PAI_PrenomComplet);
}

void TFrameChoixChamps::BrancherRadio(TSXCustomCBRB* ARadio)
{
    ARadio->OnClick = [this](TSXCustomCBRB&) {
        // Without this test, a radio button set by Charger could store a set built from controls
        // that are only partly loaded.
        if (!FEnChargement)
            EcrireChamps();
    };
}

// Belongs in the derived constructor's body: Charger calls virtual methods, which reach the
// derived versions only once the base constructor has finished, and these use control pointers
// that must already be set.
void TFrameChoixChamps::Initialiser()
{
    int hauteur = 0;
    // Qt's bottom() is the last row inside the widget, hence the + 1: a box at 136, 19 high, has
    // its bottom at 154 and needs a height of 155.
    for (QWidget* w : FPanelParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        hauteur = std::max(hauteur, w->geometry().bottom() + 1);
    FPanelParent->setGeometry(0, 0, KXCaseAvecTri + KLargeurCase + 20, hauteur + 4);
    resize(FPanelParent->size());
    Charger();
}

void TFrameChoixChamps::Charger()
{
    FEnChargement = true;
    const TypeParametresAffichage champs = FParametres.LireChampsLibelleAffichage(FCategorieRessource, FGenreAffichage);
    for (const TypeCaseChamp& c : FCases)
        c.Case->InitialiserChecked(champs.Contient(c.Champ));
    ChargerSpecifique(champs);
    if (!FOrdreTestsTri.empty()) {
        const TypeParamsChampTri tri = FParametres.DonnerChampsTri(FCategorieRessource, FGenreAffichage);
        // The last field is the fallback and is not tested. With the order {Nom, Code}, a stored
        // set holding Nom presses Nom, even if Code is there too; {Code} or an empty set presses
        // Code.
        TypeParamChampTri presse = FOrdreTestsTri.back();
        for (size_t i = 0; i + 1 < FOrdreTestsTri.size(); ++i) {
            if (tri.Contient(FOrdreTestsTri[i])) {
                presse = FOrdreTestsTri[i];
                break;
            }
        }
        BoutonTri(presse)->SetDown(true);
    }
    // The order matters: this hook sees the button already pressed, and the sort buttons are
    // enabled last because that reads the final state of the boxes.
    ApresChargement();
    MettreAJourDependances();
    MettreAJourBoutonsTri();
    FEnChargement = false;
}

// Charger uses the result unchecked, so each field in FOrdreTestsTri needs a button.
TSXFlatBoutonImage* TFrameChoixChamps::BoutonTri(TypeParamChampTri AChampTri) const
{
    const auto c = std::find_if(FCases.begin(), FCases.end(),
                                [&](const TypeCaseChamp& x) { return x.BoutonTri && x.ChampTri == AChampTri; });
    return c != FCases.end() ? c->BoutonTri : nullptr;
}

bool TFrameChoixChamps::CaseCompte(const TypeCaseChamp& ACase) const
{
    return ACase.Case->Checked();
}

TypeParametresAffichage TFrameChoixChamps::ConstruireChamps() const
{
    TypeParametresAffichage champs;
    if (FMasqueChampsConserves) {
        // Clears the frame's own bits and keeps the rest. With a mask {CodeDiplome, NomDiplome,
        // LibelleLongDiplome} and a stored {Couleur, CodeDiplome, NomDiplome}, Couleur is left,
        // and the checked boxes then add their bits again.
        const uint32_t stocke =
            ParametresAffichageEnCardinal(FParametres.LireChampsLibelleAffichage(FCategorieRessource, FGenreAffichage));
        champs = CardinalEnParametresAffichage(stocke & ~ParametresAffichageEnCardinal(*FMasqueChampsConserves));
    }
    for (const TypeCaseChamp& c : FCases)
        if (CaseCompte(c))
            champs.Inclure(c.Champ);
    AjouterChampsSpecifiques(champs);
    return champs;
}

void TFrameChoixChamps::EcrireChamps()
{
    // A refused set leaves the stored one: the controls show it again.
    if (!FParametres.EcrireChampsLibelleAffichage(FCategorieRessource, FGenreAffichage, ConstruireChamps()))
        Charger();
}

void TFrameChoixChamps::EcrireTri()
{
    TypeParamsChampTri tri;
    // Keeps the stored sort fields outside the mask, looking at values 0 to 7. With a mask {Code,
    // Nom}, a stored {Nom, X} and Code's button pressed, X is kept, Nom is dropped and Code is
    // added below.
    if (FMasqueTriConserve)
        for (uint8_t b = 0; b < 8; ++b) {
            const auto champ = TypeParamChampTri(b);
            if (!FMasqueTriConserve->Contient(champ)
                && FParametres.DonnerChampsTri(FCategorieRessource, FGenreAffichage).Contient(champ))
                tri.Inclure(champ);
        }
    for (const TypeCaseChamp& c : FCases)
        if (c.BoutonTri && c.BoutonTri->Down())
            tri.Inclure(c.ChampTri);
    if (!FParametres.EcrireChampsTri(FCategorieRessource, FGenreAffichage, tri))
        Charger();
}

void TFrameChoixChamps::CaseCliquee(TSXSkinCheckBox& ACase)
{
    if (FEnChargement)
        return;
    FEnChargement = true;
    // Only the clicked box has just changed, so checking it again restores the last naming field.
    // With Code and Nom as naming fields and only Code checked, a click on Code leaves none, and
    // Code comes back.
    if (std::none_of(FCases.begin(), FCases.end(), [](const TypeCaseChamp& c) { return c.AuMoinsUn && c.Case->Checked(); }))
        ACase.InitialiserChecked(true);
    // The field sorted on stays displayed; a grid has no sort, its hidden buttons hold nothing.
    if (AvecTri())
        for (const TypeCaseChamp& c : FCases)
            if (c.BoutonTri && c.BoutonTri->Down())
                c.Case->InitialiserChecked(true);
    MettreAJourDependances();
    // Lowered before the write, since a refusal there runs Charger, which raises and lowers the
    // flag itself. The set is written even when the click was undone above.
    FEnChargement = false;
    EcrireChamps();
    MettreAJourBoutonsTri();
}

void TFrameChoixChamps::BoutonTriClique(TSXFlatBoutonImage& ABouton)
{
    if (FEnChargement)
        return;
    // A click on the button already down releases it and leaves none pressed; it goes down again
    // here, and the same sort is stored once more.
    if (std::none_of(FCases.begin(), FCases.end(), [](const TypeCaseChamp& c) { return c.BoutonTri && c.BoutonTri->Down(); }))
        ABouton.SetDown(true);
    EcrireTri();
}

void TFrameChoixChamps::MettreAJourBoutonsTri()
{
    // isHidden() is true for a box hidden on purpose, not for one whose window is yet to be shown;
    // isVisible() would disable every button while the frame is being built.
    for (const TypeCaseChamp& c : FCases)
        if (c.BoutonTri)
            c.BoutonTri->setEnabled(c.Case->Checked() && !c.Case->isHidden());
}

} // namespace orv
