/*
 * Lets the user tick rubrics in a tree grouped by family and say whether one of them is enough or
 * all are required. FamillesRubriquesDeBase reads the families from the base, and ChoisirRubriques
 * builds the form over them, runs it and copies its state out. The form keeps the families by
 * value, so it no longer needs the base once it is open. Its buttons only record the answer in
 * FExtraire and hide it, which leaves the tree and the radio buttons readable after it closes.
 */
#include "screens/listes/dialogues/FicheSelectionFamille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/skin/IGestionSkin.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"

#include <QResizeEvent>

#include <algorithm>
#include <memory>
#include <set>

namespace orv {

namespace {

const TypeDispositionSelectionFamille& DispositionSelectionFamille()
{
    static const TypeDispositionSelectionFamille d;
    return d;
}

// A strict order, as the sorts require: equal names are not before one another, and stable_sort
// then leaves them in the order they came.
bool AvantParNom(const QString& A, const QString& B)
{
    return CompareTextFr(A, B) < 0;
}

// Made through the skin manager when there is one, so that the form takes the skin.
Possede<TFicheSelectionFamille> CreerFicheSelectionFamille(std::vector<TypeFamilleRubriques> AFamilles)
{
    const TClasseFiche classe = [&AFamilles](QWidget* AProprietaire) {
        return FairePossede<TFicheSelectionFamille>(std::move(AFamilles), AProprietaire).release();
    };
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(classe, forme);
        creee.reset(forme);
    }
    if (!dynamic_cast<TFicheSelectionFamille*>(creee.get()))
        creee.reset(classe(nullptr));
    // Whichever way the form was made, its class is known here, so the static_cast holds.
    // Ownership passes from the general holder to the typed one.
    return Possede<TFicheSelectionFamille>(static_cast<TFicheSelectionFamille*>(creee.release()));
}

} // namespace

// Takes families and rubrics in the order of their tables, since sorting is left to the tree. A
// missing table gives an empty list, and a number whose article can't be read is skipped. A family
// without rubrics is still returned.
std::vector<TypeFamilleRubriques> FamillesRubriquesDeBase(TBaseXiOV& ABase)
{
    std::vector<TypeFamilleRubriques> familles;
    TXiFamille* tf = ABase.XiFamille();
    TXiSousFamille* ts = ABase.XiSousFamille();
    if (!tf || !ts)
        return familles;
    for (const uint32_t n : tf->NumerosArticles()) {
        TypeFamille f;
        if (!tf->TryGet(n, f))
            continue;
        TypeFamilleRubriques famille{n, f.Nom, {}};
        for (const uint32_t s : ts->NumerosArticlesDeFamilleNumero(n)) {
            TypeSousFamille sf;
            if (ts->TryGet(s, sf))
                famille.Rubriques.push_back({s, sf.Nom});
        }
        familles.push_back(std::move(famille));
    }
    return familles;
}

TFicheSelectionFamille::TFicheSelectionFamille(std::vector<TypeFamilleRubriques> AFamilles, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHESELECTIONFAMILLE")), FFamilles(std::move(AFamilles))
{
    const TypeDispositionSelectionFamille& d = DispositionSelectionFamille();
    SetFermer(true);
    SetResizeable(true);
    // The cross in the title band answers like the cancel button.
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
    QWidget* client = Client();
    client->setObjectName(QStringLiteral("PanelExtractionMatiere"));
    FRbAuMoinsUne = FairePossede<TSXSkinRadioButton>(client).release();
    FRbAuMoinsUne->setObjectName(QStringLiteral("rbAuMoinsUne"));
    FRbAuMoinsUne->setGeometry(d.RadioGauche, d.RadioAuMoinsUneHaut, d.RadioLargeur, d.RadioHauteur);
    FRbToutesLesRubriques = FairePossede<TSXSkinRadioButton>(client).release();
    FRbToutesLesRubriques->setObjectName(QStringLiteral("rbToutesLesRubriques"));
    FRbToutesLesRubriques->setGeometry(d.RadioGauche, d.RadioToutesHaut, d.RadioLargeur, d.RadioHauteur);
    FArbre = FairePossede<TSXSkinTreeControl>(client).release();
    FArbre->setObjectName(QStringLiteral("ChoixRubriquesTreeControl"));
    FArbre->SetAvecChoixReduction(true);
    FArbre->SetToutDeploye(false);
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->OnClick = [this] { Fermer(false); };
    FBtnExtraire = FairePossede<TSXbsSkinButton>(client).release();
    FBtnExtraire->setObjectName(QStringLiteral("BtnExtraire"));
    FBtnExtraire->SetDefault(true);
    FBtnExtraire->OnClick = [this] { Fermer(true); };

    SetCaption(QStringLiteral("Extraction ..."));
    FBtnExtraire->setEnabled(true);
    FBtnExtraire->SetCaption(Txt_(u"SupConstExtraire1"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FRbToutesLesRubriques->SetCaption(Txt_(u"ChoixRubriquesToutesLesRubriques"));
    FRbAuMoinsUne->SetCaption(Txt_(u"ChoixRubriquesAuMoinsUne"));
    // "At least one" is the choice the form opens with.
    FRbAuMoinsUne->InitialiserChecked(true);
    FRbToutesLesRubriques->InitialiserChecked(false);
    // The form's frame around the client zone: the borders and the title band.
    const QSize cadre(2 * BorderWidth(), 2 * BorderWidth() + (AvecTitre() ? Titre()->height() + 4 : 0));
    // The minimum is computed from the radio buttons' geometry, so they must be placed before this
    // line. Setting it before the resize below also keeps the starting size from falling under it.
    setMinimumSize(TailleClientMinimale() + cadre);
    resize(d.Client + cadre);
    RemplirArbreRubriques();
    // Called outright because Qt holds back the resize event of a widget that is still hidden, and
    // the controls need their places now.
    Disposer();
}

TFicheSelectionFamille::~TFicheSelectionFamille() = default;

void TFicheSelectionFamille::RemplirArbreRubriques()
{
    // Emptying the tree first allows it to be filled again without doubling the nodes, but the
    // ticks are lost.
    FArbre->EffaceTout();
    // The tree shows families and rubrics by name; a family without a rubric is left out.
    std::vector<const TypeFamilleRubriques*> familles;
    // Pointers are sorted rather than families, which avoids copying their rubric lists. FFamilles
    // must not change while they are in use.
    for (const TypeFamilleRubriques& f : FFamilles)
        if (!f.Rubriques.empty())
            familles.push_back(&f);
    std::stable_sort(familles.begin(), familles.end(),
                     [](const TypeFamilleRubriques* A, const TypeFamilleRubriques* B) { return AvantParNom(A->Nom, B->Nom); });
    for (const TypeFamilleRubriques* f : familles) {
        TNoeudArbre* noeud = FArbre->AjouterLibelle(nullptr, f->Nom);
        std::vector<TypeRubriqueChoix> rubriques = f->Rubriques;
        std::stable_sort(rubriques.begin(), rubriques.end(),
                         [](const TypeRubriqueChoix& A, const TypeRubriqueChoix& B) { return AvantParNom(A.Nom, B.Nom); });
        // Each rubric is an unticked box whose node ident is its article number. RubriquesCochees
        // relies on this to turn ticked nodes back into numbers, and the cast to int32_t and back
        // keeps the value.
        for (const TypeRubriqueChoix& r : rubriques)
            FArbre->AjouterElement(noeud, TypeControlNoeud::cCaseCocher, false, r.Nom, int32_t(r.Numero));
    }
}

QSize TFicheSelectionFamille::TailleClientMinimale() const
{
    const TypeDispositionSelectionFamille& d = DispositionSelectionFamille();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a control at 10 that
    // is 100 wide has right() = 109 and really ends at 110.
    const int largeurRadios = std::max(FRbAuMoinsUne->geometry().right(), FRbToutesLesRubriques->geometry().right()) + 1;
    const int largeur = std::max(largeurRadios + 5, 2 * d.Bouton.width() + 10);
    // The buttons keep their place at the bottom, the tree at least its minimal height.
    const int hauteur = d.ArbreHaut + d.HauteurArbreMinimale + d.EcartArbreBoutons + d.Bouton.height() + d.MargeBoutons;
    return {largeur, hauteur};
}

// Works upwards from the bottom: the buttons sit against the lower right corner, side by side, and
// the tree takes the height left above them. Every control must exist before the first call.
void TFicheSelectionFamille::Disposer()
{
    const TypeDispositionSelectionFamille& d = DispositionSelectionFamille();
    const QSize client = Client()->size();
    const int hautBoutons = client.height() - d.MargeBoutons - d.Bouton.height();
    FBtnExtraire->setGeometry(client.width() - d.MargeBoutons - d.Bouton.width(), hautBoutons, d.Bouton.width(),
                              d.Bouton.height());
    FBtnAnnuler->setGeometry(FBtnExtraire->x() - d.Bouton.width(), hautBoutons, d.Bouton.width(), d.Bouton.height());
    // The max calls keep the tree from getting a negative size when the client area is smaller
    // than its margins and buttons.
    FArbre->setGeometry(d.ArbreGauche, d.ArbreHaut, std::max(0, client.width() - 2 * d.ArbreGauche),
                        std::max(0, hautBoutons - d.ArbreHaut - d.EcartArbreBoutons));
}

void TFicheSelectionFamille::resizeEvent(QResizeEvent* AEvent)
{
    // The base class goes first, so that it can handle the new size before Disposer reads the
    // client area's.
    TSXSkinFormArrondie::resizeEvent(AEvent);
    Disposer();
}

std::vector<uint32_t> TFicheSelectionFamille::RubriquesCochees() const
{
    // The set returns the numbers in ascending order and once each, whatever the order of the
    // nodes on screen.
    std::set<uint32_t> cochees;
    for (const int32_t ident : FArbre->IdentsNoeudsCliquables())
        if (FArbre->GetCheckParIdent(ident))
            cochees.insert(uint32_t(ident));
    return {cochees.begin(), cochees.end()};
}

bool TFicheSelectionFamille::AuMoinsUne() const
{
    return FRbAuMoinsUne->Checked();
}

void TFicheSelectionFamille::Fermer(bool AExtraire)
{
    // The answer is stored before hiding, because Executer reads it as soon as Afficher returns.
    FExtraire = AExtraire;
    hide();
}

bool TFicheSelectionFamille::Executer()
{
    // Starts from a refusal, so a form that goes away without passing through Fermer(true)
    // extracts nothing.
    FExtraire = false;
    // An empty std::function throws when called, hence the test.
    if (SurAffichage)
        SurAffichage();
    Afficher();
    return FExtraire;
}

bool ChoisirRubriques(const QString& ATitre, std::vector<TypeFamilleRubriques> AFamilles,
                      std::vector<uint32_t>& ARubriques, bool& AAuMoinsUne, const std::function<void()>& ASurAffichage)
{
    ARubriques.clear();
    Possede<TFicheSelectionFamille> fiche = CreerFicheSelectionFamille(std::move(AFamilles));
    fiche->SetCaption(ATitre);
    fiche->SurAffichage = ASurAffichage;
    const bool extraire = fiche->Executer();
    // The mode and the ticked rubrics are copied out even after a cancel, so the caller must check
    // the returned value before using them. Both are read before the form is destroyed at the end
    // of this function.
    AAuMoinsUne = fiche->AuMoinsUne();
    ARubriques = fiche->RubriquesCochees();
    return extraire;
}

} // namespace orv
