/*
 * Builds the dialog's controls from the stored settings, then lets each click write straight back
 * to them. The constructor fixes the order: controls are created with their starting state and
 * visibility, handlers are attached, the curriculum box is enabled or greyed, and the layout comes
 * last because it skips hidden controls. The settings object is the shared state: handlers write
 * it first, and what depends on it is worked out again from there, not from the controls. The list
 * kind never changes after construction, so visibility and layout are settled once, while enabling
 * follows the clicks.
 */
#include "screens/coursressource/FicheParamCoursDeRessource.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "domain/enums/Enumerations.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

using C = TypeParametreChoixColonneAffCoursDeRessource;

// The layout derives its widths from this one: 429 less two margins of 10 gives group boxes of
// 409, and 389 for the controls inside them.
constexpr int KLargeurClient = 429;
constexpr int KBord = 10;
// The group boxes draw their caption over their first pixels: their controls start below it.
constexpr int KHautTitreGroupe = 22;
// Distance from the top of one row to the top of the next, not the gap: with boxes 17 high, 3
// pixels stay free between them.
constexpr int KPas = 20;
constexpr int KHauteurCase = 17;
constexpr int KRetraitCursus = 20;
constexpr int KLargeurLabelEcart = 110;
constexpr int KLargeurBouton = 90;
constexpr int KHauteurBouton = 26;

// AGroupe ties radios that exclude each other. The two radios of a pair get opposite ACoche values
// worked out from one setting, so exactly one starts checked.
TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QString& ATexte, int AGroupe, bool ACoche)
{
    auto* r = ControleNomme<TSXSkinRadioButton>(AParent, ANom);
    r->SetCaption(ATexte);
    r->SetGroupeIndex(AGroupe);
    r->InitialiserChecked(ACoche);
    return r;
}

TSXSkinCheckBox* Case(QWidget* AParent, const char* ANom, const QString& ATexte, bool ACoche)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(AParent, ANom);
    c->SetCaption(ATexte);
    c->InitialiserChecked(ACoche);
    return c;
}

// Places a control APas below the top given when it is shown; a hidden control takes no room and
// answers the top it was given.
int Placer(QWidget* AControle, int AHautPrecedent, int APas, int AGauche, int ALargeur)
{
    // isHidden and not isVisible: the layout runs in the constructor, before the dialog is shown,
    // when isVisible is false for every control. isHidden tells only those switched off by
    // setVisible(false).
    if (AControle->isHidden())
        return AHautPrecedent;
    const int haut = AHautPrecedent + APas;
    AControle->setGeometry(AGauche, haut, ALargeur, KHauteurCase);
    return haut;
}

} // namespace

// The order of the calls matters: Relier and Disposer use the pointers that CreerControles sets,
// and Disposer needs the visibility decided there. Handlers come after the starting states, so
// opening the dialog writes no setting. AParametres is kept by reference and must outlive the
// dialog.
TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(TParametresUtilisateur& AParametres, TypeGenreListe AGenre,
                                                         QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FParametres(AParametres), FGenre(AGenre)
{
    setObjectName(QStringLiteral("FicheParamCoursDeRessource"));
    SetCaption(QStringLiteral(" Options "));
    SetAide(false);
    SetMaximiser(false);
    CreerControles();
    Relier();
    EvaluerCaseCursus();
    Disposer();
}

TFicheParamCoursDeRessource::~TFicheParamCoursDeRessource() = default;

void TFicheParamCoursDeRessource::CreerControles()
{
    TParametresUtilisateur& p = FParametres;
    const bool profs = FGenre == TypeGenreListe::GL_Professeur;
    const bool classes = FGenre == TypeGenreListe::GL_Classe;
    const bool eleves = FGenre == TypeGenreListe::GL_Eleve;
    // Each of these settings is reduced to a yes or no, so a value other than the one tested
    // checks the opposite radio.
    const bool cumul = p.GenreAffichageCoursDeRessource() == TypeGenreAffichageCoursDeRessource::CumulRessource;
    const bool familles = p.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres;
    const TypeParametresChoixColonneAffCoursDeRessource colonnes = p.ChoixColonneAffCoursDeRessource();
    QWidget* client = Client();

    FGB_Colonnes = ControleNomme<TSXSkinGroupBox>(client, "GB_Colonnes");
    FGB_Colonnes->SetCaption(Txt_(u"SupConstPreferencesDAffichage"));
    // Each pair has its own group number: 1 for the presentation, 2 and 3 for the two copies of
    // the grouping choice, 4 for the gap. With one number shared by 2 and 3, checking a radio in
    // one panel could uncheck its twin in the other, and the copies could not agree.
    FRBOrdreChrono = Radio(FGB_Colonnes, "RBOrdreChrono", Txt_(u"EcrParamCoursDeRessourceTrierParOrdreChrono"), 1, !cumul);
    FRBParCumul = Radio(FGB_Colonnes, "RBParCumul", Txt_(u"EcrParamCoursDeRessourceParCumul"), 1, cumul);
    FPanelChoixAffichage1 = ControleNomme<QWidget>(FGB_Colonnes, "PanelChoixAffichage1");
    FLabelAfficher = LibelleNomme(FPanelChoixAffichage1, "LabelAfficher", Txt_(u"EcrParamCoursDeRessourceLabelAfficher"));
    FRBTypologie1 = Radio(FPanelChoixAffichage1, "RBTypologie1", Txt_(u"EcrParamCoursDeRessourceAfficherTypologie"), 2,
                          !familles);
    FRBFamille1 =
        Radio(FPanelChoixAffichage1, "RBFamille1", Txt_(u"EcrParamCoursDeRessourceAfficherFamille"), 2, familles);
    FPanelChoixAffichage2 = ControleNomme<QWidget>(FGB_Colonnes, "PanelChoixAffichage2");
    // Kinds other than teachers and students, so groups as well as classes, take the last text.
    const char16_t* cleFamille = profs    ? u"EcrParamCoursDeRessourceEnseignantFamilleMatiere"
                                 : eleves ? u"EcrParamCoursDeRessourceEtudiantFamilleMatiere"
                                          : u"EcrParamCoursDeRessourceDiplomeFamilleMatiere";
    const char16_t* cleType = profs    ? u"EcrParamCoursDeRessourceEnseignantTypeMatiere"
                              : eleves ? u"EcrParamCoursDeRessourceEtudiantTypeMatiere"
                                       : u"EcrParamCoursDeRessourceDiplomeTypeMatiere";
    FRBTypologie2 = Radio(FPanelChoixAffichage2, "RBTypologie2", Txt_(cleType), 3, !familles);
    FRBFamille2 = Radio(FPanelChoixAffichage2, "RBFamille2", Txt_(cleFamille), 3, familles);
    FLabelColonnes = LibelleNomme(FGB_Colonnes, "LabelColonnes", Txt_(u"EcrParamCoursDeRessourceChoixColonnes"));
    FCheckBoxColSalle =
        Case(FGB_Colonnes, "CheckBoxColSalle", Txt_(u"EcrParamCoursDeRessourceSalle"), colonnes.Contient(C::CACR_ColSalle));
    FCheckBoxColPonderation = Case(FGB_Colonnes, "CheckBoxColPonderation", Txt_(u"EcrParamCoursDeRessourcePonderation"),
                                   colonnes.Contient(C::CACR_ColPond));
    FCheckBoxTotal =
        Case(FGB_Colonnes, "CheckBoxTotal", Txt_(u"EcrParamCoursDeRessourceTotal"), colonnes.Contient(C::CACR_ColTotal));
    // For classes the curriculum box stands among the course-type choices it depends on.
    FCheckBoxCursus = Case(classes ? FPanelChoixAffichage2 : static_cast<QWidget*>(FGB_Colonnes), "CheckBoxCursus",
                           profs ? Txt_(u"SupConstApport1") : Txt_(u"EcrParamCoursDeRessourceCursus"),
                           colonnes.Contient(C::CACR_ColCursus));

    FGB_Options = ControleNomme<TSXSkinGroupBox>(client, "GB_Options");
    FGB_Options->SetCaption(Txt_(u"SupConstPreferencesDeCalcul"));
    FCheckBoxComptabiliserJoursFeries = Case(FGB_Options, "CheckBoxComptabiliserJoursFeries",
                                             Txt_(u"SupConstComptabiliser_les_jours_fériés6"), p.ComptabiliserJoursFeries());
    FCheckBoxComptabiliserCoursNonPlaces =
        Case(FGB_Options, "CheckBoxComptabiliserCoursNonPlaces", Txt_(u"SupConstComptabiliserCoursNonPlacés"),
             p.ComptabiliserCoursNonPlaces());
    FCheckBoxComptabiliserCoursExtrait = Case(FGB_Options, "CheckBoxComptabiliserCoursExtrait",
                                              Txt_(u"SupConstComptabiliserCoursExtrait"), p.ComptabiliserCoursExtrait());
    FCheckBoxRattacherTdOptions =
        Case(FGB_Options, "CheckBoxRattacherTdOptions", Txt_(u"EcrParamCoursDeRessourceRattacherTDOption"),
             p.RattacherCoursTDOptionAvecDiplome());
    FLabelCalculEcart = LibelleNomme(FGB_Options, "LabelCalculEcart", QStringLiteral("Cursus > Ecart = "));
    FRBEcartDepuisDuree = Radio(FGB_Options, "RBEcartDepuisDuree", QStringLiteral("(Cours/Séance > Durée) - (Cursus > Durée)"),
                                4, !p.CalculEcartCursusAvecTotal());
    FRBEcartDepuisTotal = Radio(FGB_Options, "RBEcartDepuisTotal", QStringLiteral("(Cours/Séance > Total) - (Cursus > Durée)"),
                                4, p.CalculEcartCursusAvecTotal());

    FBtnFermer = ControleNomme<TSXbsSkinButton>(client, "BtnFermer");
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    FBtnFermer->SetModalResult(2);
    // Closing has nothing to save, since each click has already reached the settings.
    FBtnFermer->OnClick = [this] { hide(); };

    // Students and groups count no weighting, total or curriculum; only teachers attach TD groups
    // and options; only classes choose how the curriculum gap is computed.
    const bool avecTotaux = profs || classes;
    // Must be settled before Disposer, which gives no room to hidden controls. Hiding a box leaves
    // its stored choice as it is; it is merely not offered for this list kind.
    FCheckBoxColPonderation->setVisible(avecTotaux);
    FCheckBoxTotal->setVisible(avecTotaux);
    FCheckBoxCursus->setVisible(avecTotaux);
    FCheckBoxRattacherTdOptions->setVisible(profs);
    FLabelCalculEcart->setVisible(classes);
    FRBEcartDepuisDuree->setVisible(classes);
    FRBEcartDepuisTotal->setVisible(classes);
}

// Attaches the handlers. They capture this and use the control pointers, so it can run only once
// CreerControles has set them all.
void TFicheParamCoursDeRessource::Relier()
{
    // One handler serves both radios: it looks at the state of FRBParCumul and not at the sender,
    // so either click writes the value the pair now shows.
    auto presentation = [this](TSXCustomCBRB&) {
        FParametres.SetGenreAffichageCoursDeRessource(FRBParCumul->Checked()
                                                          ? TypeGenreAffichageCoursDeRessource::CumulRessource
                                                          : TypeGenreAffichageCoursDeRessource::OrdreChronologique);
        // Comes after the write, because it reads the presentation back from the settings.
        EvaluerCaseCursus();
    };
    FRBOrdreChrono->OnClick = presentation;
    FRBParCumul->OnClick = presentation;
    FRBTypologie1->OnClick = [this](TSXCustomCBRB&) { ChoisirDeploiement(false); };
    FRBTypologie2->OnClick = [this](TSXCustomCBRB&) { ChoisirDeploiement(false); };
    FRBFamille1->OnClick = [this](TSXCustomCBRB&) { ChoisirDeploiement(true); };
    FRBFamille2->OnClick = [this](TSXCustomCBRB&) { ChoisirDeploiement(true); };

    auto colonne = [this](TSXSkinCheckBox* ACase, C AColonne) {
        // AColonne is captured by value: the click comes long after the outer lambda has returned
        // and its parameters are gone.
        ACase->OnClick = [this, AColonne](TSXCustomCBRB& AEmetteur) {
            // The set is read afresh at each click and changed by one member only, so columns
            // ticked since, or hidden for this list kind, keep their state. With room and total
            // stored, unticking the room writes back the total alone.
            TypeParametresChoixColonneAffCoursDeRessource choix = FParametres.ChoixColonneAffCoursDeRessource();
            if (AEmetteur.Checked())
                choix.Inclure(AColonne);
            else
                choix.Exclure(AColonne);
            FParametres.SetChoixColonneAffCoursDeRessource(choix);
        };
    };
    colonne(FCheckBoxColSalle, C::CACR_ColSalle);
    colonne(FCheckBoxColPonderation, C::CACR_ColPond);
    colonne(FCheckBoxTotal, C::CACR_ColTotal);
    colonne(FCheckBoxCursus, C::CACR_ColCursus);

    // Every change of a counting box reaches its setting, from the mouse or the keyboard alike.
    FCheckBoxComptabiliserJoursFeries->OnClick = [this](TSXCustomCBRB& A) {
        FParametres.SetComptabiliserJoursFeries(A.Checked());
    };
    FCheckBoxComptabiliserCoursNonPlaces->OnClick = [this](TSXCustomCBRB& A) {
        FParametres.SetComptabiliserCoursNonPlaces(A.Checked());
    };
    FCheckBoxComptabiliserCoursExtrait->OnClick = [this](TSXCustomCBRB& A) {
        FParametres.SetComptabiliserCoursExtrait(A.Checked());
    };
    FCheckBoxRattacherTdOptions->OnClick = [this](TSXCustomCBRB& A) {
        FParametres.SetRattacherCoursTDOptionAvecDiplome(A.Checked());
    };
    // Reads the total radio whichever of the two was clicked: checked stores true, otherwise
    // false.
    auto ecart = [this](TSXCustomCBRB&) { FParametres.SetCalculEcartCursusAvecTotal(FRBEcartDepuisTotal->Checked()); };
    FRBEcartDepuisDuree->OnClick = ecart;
    FRBEcartDepuisTotal->OnClick = ecart;
}

// Stores what the first level groups by and brings the other panel's pair into line. A click on
// FRBFamille1 stores the families, finds that radio checked already and checks FRBFamille2. Should
// this fire the twin's handler, the nested call stores the same value again, and the test on
// Checked keeps the two from calling each other without end.
void TFicheParamCoursDeRessource::ChoisirDeploiement(bool AFamilles)
{
    FParametres.SetDeploiementCoursDeRessource(AFamilles ? TypeDeploiementCoursDeRessource::FamilleDeMatieres
                                                         : TypeDeploiementCoursDeRessource::TypologieDeCours);
    // Both pairs show the same choice; checking a radio that is already checked fires nothing.
    for (TSXSkinRadioButton* r : {AFamilles ? FRBFamille1 : FRBTypologie1, AFamilles ? FRBFamille2 : FRBTypologie2})
        if (!r->Checked())
            r->SetChecked(true);
    // The grouping is one of the two conditions for the curriculum box, so it is weighed again
    // after the write.
    EvaluerCaseCursus();
}

// Greys or enables the box from the settings alone, so it must follow each write of the
// presentation or the grouping. It touches neither the tick nor the stored column: a class that
// goes to families and back finds its choice again.
void TFicheParamCoursDeRessource::EvaluerCaseCursus()
{
    if (FGenre != TypeGenreListe::GL_Classe) {
        FCheckBoxCursus->setEnabled(true);
        return;
    }
    // Both conditions are needed: course types in chronological order, or families in the
    // cumulated tree, leave the box greyed.
    FCheckBoxCursus->setEnabled(
        FParametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours &&
        FParametres.GenreAffichageCoursDeRessource() == TypeGenreAffichageCoursDeRessource::CumulRessource);
}

// Lays everything out from top to bottom, each block starting from the place of the one before, so
// the order of the statements is part of the result. haut carries the top of the last control
// placed, not its bottom.
void TFicheParamCoursDeRessource::Disposer()
{
    const int largeurGroupe = KLargeurClient - 2 * KBord;
    const int largeur = largeurGroupe - 2 * KBord;
    const bool classes = FGenre == TypeGenreListe::GL_Classe;

    // The display group.
    FRBOrdreChrono->setGeometry(KBord, KHautTitreGroupe, largeur, KHauteurCase);
    const int hautPanel1 = FRBOrdreChrono->y() + KPas;
    const int largeurLabel = 60;
    FLabelAfficher->setGeometry(0, 0, largeurLabel, KHauteurCase);
    FRBTypologie1->setGeometry(largeurLabel, 0, largeur - 2 * KBord - largeurLabel, KHauteurCase);
    FRBFamille1->setGeometry(largeurLabel, KPas, largeur - 2 * KBord - largeurLabel, KHauteurCase);
    FPanelChoixAffichage1->setGeometry(2 * KBord, hautPanel1, largeur - KBord, FRBFamille1->y() + KHauteurCase + 2);
    // QRect::bottom is the last row inside the rectangle, hence the + 1 before the gap. The first
    // panel starts at 42 and is 39 high, so its bottom is 80 and this radio goes to 91.
    FRBParCumul->setGeometry(KBord, FPanelChoixAffichage1->geometry().bottom() + 1 + 10, largeur, KHauteurCase);
    FRBTypologie2->setGeometry(0, 0, largeur - KBord, KHauteurCase);
    int haut = 0;
    // For classes the box slips between the two radios, indented under the course types: it takes
    // 20 and FRBFamille2 moves to 40. For the other kinds FRBFamille2 goes to 20 and the panel is
    // 20 lower in height.
    if (classes)
        haut = Placer(FCheckBoxCursus, haut, KPas, KRetraitCursus, largeur - KBord - KRetraitCursus);
    haut = Placer(FRBFamille2, haut, KPas, 0, largeur - KBord);
    FPanelChoixAffichage2->setGeometry(2 * KBord, FRBParCumul->y() + KPas, largeur - KBord, haut + KHauteurCase + 2);
    FLabelColonnes->setGeometry(KBord, FPanelChoixAffichage2->geometry().bottom() + 1 + 9, largeur, KHauteurCase);
    // Starts again from the label, dropping the value used inside the panel, which was relative to
    // that panel.
    haut = Placer(FCheckBoxColSalle, FLabelColonnes->y(), KPas, KBord, largeur);
    haut = Placer(FCheckBoxColPonderation, haut, KPas, KBord, largeur);
    haut = Placer(FCheckBoxTotal, haut, KPas, KBord, largeur);
    if (!classes)
        haut = Placer(FCheckBoxCursus, haut, KPas, KBord, largeur);
    // From the top of the last box, 25 covers its 17 pixels and a margin of 8. For students, whose
    // last shown box is the room at 179, the group is 204 high; for classes and teachers it is
    // 264.
    FGB_Colonnes->setGeometry(KBord, 4, largeurGroupe, haut + 25);

    // The calculation group: the boxes 20 apart from its top, the gap radios under the last one.
    FCheckBoxComptabiliserJoursFeries->setGeometry(KBord, KHautTitreGroupe, largeur, KHauteurCase);
    haut = FCheckBoxComptabiliserJoursFeries->y();
    haut = Placer(FCheckBoxComptabiliserCoursNonPlaces, haut, KPas, KBord, largeur);
    haut = Placer(FCheckBoxComptabiliserCoursExtrait, haut, KPas, KBord, largeur);
    haut = Placer(FCheckBoxRattacherTdOptions, haut, KPas, KBord, largeur);
    const int largeurRadio = largeur - KLargeurLabelEcart;
    // For classes the hidden TD box leaves haut at 62, so the radios go to 82 and 102; for
    // teachers they are hidden themselves and haut stays at 82.
    haut = Placer(FRBEcartDepuisDuree, haut, KPas, KBord + KLargeurLabelEcart, largeurRadio);
    haut = Placer(FRBEcartDepuisTotal, haut, KPas, KBord + KLargeurLabelEcart, largeurRadio);
    // Half a step below the first radio, so the label stands midway between the two: 92 for radios
    // at 82 and 102. It relies on the first radio having just been placed.
    if (!FLabelCalculEcart->isHidden())
        FLabelCalculEcart->setGeometry(KBord, FRBEcartDepuisDuree->y() + 10, KLargeurLabelEcart, KHauteurCase);
    FGB_Options->setGeometry(KBord, FGB_Colonnes->geometry().bottom() + 1 + 10, largeurGroupe, haut + KPas + 5);

    FBtnFermer->setGeometry(KLargeurClient - KBord - KLargeurBouton, FGB_Options->geometry().bottom() + 1 + 10,
                            KLargeurBouton, KHauteurBouton);
    QWidget* client = Client();
    const int hauteurClient = FBtnFermer->geometry().bottom() + 1 + 10;
    // resize takes the size of the whole dialog while the layout was measured in the client area,
    // so the difference between the two, the frame and caption, is added back. For classes the
    // client height comes to 451.
    resize(KLargeurClient + width() - client->width(), hauteurClient + height() - client->height());
}

} // namespace orv
