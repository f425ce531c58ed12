/*
 * Hosts the parent form in a box and turns its two buttons into a save or a cancel. The
 * constructor creates the form, ties its permission callback to the confirm button, loads the
 * request and then sizes the box around the form. Executer shows the box and answers FValide,
 * which the click handlers set just before they hide it.
 */
#include "screens/personnes/parents/BoiteIdentiteResponsable.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/parents/CadreEditIdentiteResponsable.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/TextesParents.h"

namespace orv {

using namespace parents;

namespace {

struct TypeDispositionBoiteResponsable
{
    int Marge = 8;
    int LargeurBouton = 90;
    int HauteurBouton = 21;
};

const TypeDispositionBoiteResponsable KDispositionBoiteResponsable;

} // namespace

TBoiteIdentiteResponsable::TBoiteIdentiteResponsable(IMondeParents& AMonde, const TypeDemandeSaisieResponsable& ADemande,
                                                     QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TCADREEDITIDENTITERESPONSABLE")), FMonde(AMonde)
{
    const TypeDispositionBoiteResponsable& d = KDispositionBoiteResponsable;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    SetCaption(MsgIdentiteParent(ADemande.Niveau));
    // The title's close button takes the cancel path, so both ways out leave FValide false.
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };
    Cadre = FairePossede<TCadreEditIdentiteResponsable>(Client(), AMonde).release();
    BtnValider = CreerBoutonValiderIdentite(Client(), "BtnValider", [this] { BtnValiderClick(); });
    BtnAnnuler = CreerBoutonAnnulerIdentite(Client(), "BtnAnnuler", [this] { BtnAnnulerClick(); });
    // Set before Initialiser, which reports the permission through this callback: the button then
    // starts in the state that the loaded names call for.
    Cadre->SurValidationAutorisee = [this](bool AAutorise) { BtnValider->setEnabled(AAutorise); };
    Cadre->Initialiser(ADemande);
    // The box fits the form, the buttons below it.
    const int largeur = Cadre->width();
    const int bas = Cadre->height();
    Cadre->move(0, 0);
    // With the form's 470 pixels, Annuler starts at 274 and Valider at 372, each 90 wide: 8 pixels
    // remain between them and 8 at the right edge.
    BtnAnnuler->setGeometry(largeur - 2 * (d.LargeurBouton + d.Marge), bas, d.LargeurBouton, d.HauteurBouton);
    BtnValider->setGeometry(largeur - d.LargeurBouton - d.Marge, bas, d.LargeurBouton, d.HauteurBouton);
    Client()->setFixedSize(largeur, bas + d.HauteurBouton + d.Marge);
}

// The form no longer tells the box, whose button goes before the form does.
TBoiteIdentiteResponsable::~TBoiteIdentiteResponsable()
{
    Cadre->SurValidationAutorisee = {};
}

void TBoiteIdentiteResponsable::BtnValiderClick()
{
    // This method is public and can run while the button is disabled, so the form is asked again.
    if (!Cadre->AutoriserValidation())
        return;
    if (const TStatut s = Cadre->ValiderChangements(true); !s) {
        // The box stays open on what was typed; the user learns why.
        FMonde.Message(RaisonDonnee(s).isEmpty() ? MsgEnregistrementRefuse()
                                                 : MsgEnregistrementRefuse() + u'\n' + RaisonDonnee(s),
                       MsgIdentiteParent(Cadre->Saisie().Relation.Niveau));
        return;
    }
    FValide = true;
    hide();
}

void TBoiteIdentiteResponsable::BtnAnnulerClick()
{
    // (void): a cancel writes nothing, it cannot be refused.
    (void)Cadre->ValiderChangements(false);
    FValide = false;
    hide();
}

bool TBoiteIdentiteResponsable::Executer()
{
    // Reset at each showing, so that a second call cannot answer with the result of the first.
    FValide = false;
    Afficher();
    return FValide;
}

void PromptIdentiteResponsable(IMondeParents& AMonde, const TypeDemandeSaisieResponsable& ADemande)
{
    TBoiteIdentiteResponsable boite(AMonde, ADemande);
    (void)boite.Executer();
}

} // namespace orv
