/*
 * Shows a modal dialog in which one change of lesson state is picked from five radio rows, and
 * hands the choice back to the caller. ChoisirModificationEtatCours drives it: it creates the
 * dialog, passes the permitted set to SetActionsAutorisees, runs it, then reads
 * GetActionSelectionnee if it was validated. Bouton ties an action to its radio button, and both
 * the setter and the getter go through it, so a new action needs a case there, a row in the
 * constructor and a place in their lists. The permitted set must be applied before Executer, since
 * it decides the initial choice and the enabled rows.
 */
#include "screens/cours/creation/internal/FicheEtatCours.h"

#include "screens/cours/creation/internal/CreationFicheDialogue.h"
#include "screens/cours/creation/internal/DispositionBoutonsDialogues.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace orv {

namespace {

using MEC = TypeModificationEtatCours;

// release() gives up the owning pointer because the parent widget deletes the label. The caller
// must not delete it.
QLabel* ImageEtatCours(const QImage& AImage, QWidget* AParent)
{
    auto* image = FairePossede<QLabel>(AParent).release();
    image->setPixmap(QPixmap::fromImage(AImage));
    return image;
}

} // namespace

TFicheEtatCours::TFicheEtatCours(QWidget* AParent) : TFicheValidee(AParent, Txt_(u"EcrEtatCoursModificationEtatCours"))
{
    SetAide(false);

    FImageDepositionner = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("EtatNonPlace"));
    FImageVerrouiller = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("VerrouRouge"));
    FImageDeverrouiller = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("EtatPlace"));
    FImageRendreNonPlacable = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("EtatNonPlacable"));
    FImageRendrePlacable = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("EtatNonPlace"));

    auto* grille = FairePossede<QGridLayout>(Client()).release();
    // Builds one row, picture in column 0 and radio button in column 1. The button is returned,
    // while the label goes out through the reference AEtiquette, so one call fills two members.
    const auto ligne = [&](int ARang, const char16_t* ACle, const QImage& AImage, QLabel*& AEtiquette) {
        auto* bouton = FairePossede<TSXSkinRadioButton>(Client()).release();
        bouton->SetCaption(Txt_(ACle));
        AEtiquette = ImageEtatCours(AImage, Client());
        grille->addWidget(AEtiquette, ARang, 0);
        grille->addWidget(bouton, ARang, 1);
        return bouton;
    };
    BtnDepositionner = ligne(0, u"EcrMenusDepositionner", FImageDepositionner, ImageDepositionner);
    BtnVerrouiller = ligne(1, u"EcrEtatCoursVerrouillerRouge", FImageVerrouiller, ImageVerrouiller);
    BtnDeverrouiller = ligne(2, u"EcrMenusDeverrouiller", FImageDeverrouiller, ImageDeverrouiller);
    BtnRenreNonPlacable = ligne(3, u"EcrMenusRendreNonPlacable", FImageRendreNonPlacable, ImageRendreNonPlacable);
    BtnRendrePlacable = ligne(4, u"EcrMenusRendrePlacable", FImageRendrePlacable, ImageRendrePlacable);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { Fermer(true); };
    BtnAnnule = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnule->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnule->SetCancel(true);
    BtnAnnule->OnClick = [this] { Fermer(false); };
    boutons->addStretch();
    for (TSXbsSkinButton* b : {BtnAnnule, BtnValider})
        b->setFixedSize(KDispositionBoutonsDialogues.LargeurBouton, KDispositionBoutonsDialogues.HauteurBouton);
    boutons->addWidget(BtnAnnule);
    boutons->addWidget(BtnValider);
    // Row 5 comes just below the radio rows 0 to 4, and the button bar spans both columns.
    grille->addLayout(boutons, 5, 0, 1, 2);
}

TSXSkinRadioButton* TFicheEtatCours::Bouton(TypeModificationEtatCours AAction) const
{
    switch (AAction) {
    case MEC::MEC_Depositionner: return BtnDepositionner;
    case MEC::MEC_Verrouiller: return BtnVerrouiller;
    case MEC::MEC_Deverrouiller: return BtnDeverrouiller;
    case MEC::MEC_RendreNonPlacable: return BtnRenreNonPlacable;
    case MEC::MEC_RendrePlacable: return BtnRendrePlacable;
    }
    // A value that matches no case gets the first row's button, so callers can use the result
    // without a null test.
    return BtnDepositionner;
}

void TFicheEtatCours::SetActionsAutorisees(const TypeSetModificationsEtatCours& AActions)
{
    // Goes from the bottom row to the top one, so the last button checked is the highest permitted
    // row. With Verrouiller and RendrePlacable permitted, RendrePlacable is checked first and
    // Verrouiller ends up as the initial choice.
    for (MEC a : {MEC::MEC_RendrePlacable, MEC::MEC_RendreNonPlacable, MEC::MEC_Deverrouiller, MEC::MEC_Verrouiller,
                  MEC::MEC_Depositionner})
        if (AActions.Contient(a))
            Bouton(a)->SetChecked(true);
    for (MEC a : {MEC::MEC_Depositionner, MEC::MEC_Verrouiller, MEC::MEC_Deverrouiller, MEC::MEC_RendreNonPlacable,
                  MEC::MEC_RendrePlacable})
        Bouton(a)->setEnabled(AActions.Contient(a));
}

TypeModificationEtatCours TFicheEtatCours::GetActionSelectionnee() const
{
    // MEC_Depositionner is not tested here: it is the answer when none of these four buttons is
    // checked.
    for (MEC a : {MEC::MEC_Verrouiller, MEC::MEC_Deverrouiller, MEC::MEC_RendreNonPlacable, MEC::MEC_RendrePlacable})
        if (Bouton(a)->Checked())
            return a;
    return MEC::MEC_Depositionner;
}

// AAction is written only when true is returned. If the dialog could not be created or was
// cancelled, the caller's value stays as it was.
bool ChoisirModificationEtatCours(const TypeSetModificationsEtatCours& AActionsAutorisees,
                                  TypeModificationEtatCours& AAction)
{
    const Possede<TFicheEtatCours> etat = CreerFicheDialogue<TFicheEtatCours>();
    if (!etat)
        return false;
    etat->SetActionsAutorisees(AActionsAutorisees);
    if (!etat->Executer())
        return false;
    AAction = etat->GetActionSelectionnee();
    return true;
}

} // namespace orv
