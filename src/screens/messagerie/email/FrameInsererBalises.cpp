/*
 * Builds the list of tags for a course or a booking request, offers it in a menu, inserts the
 * chosen tag into the focused memo and later replaces tags by values. Init must come first: it
 * fills FBalises, from which the menu is built. A tag's position in that list links everything:
 * the menu entries carry it, InsererBalise takes it and RemplacerBalisesDansTexte walks through
 * it. NombreDeBalises() is used throughout as the highest position, so the loops include it and 0
 * means a single tag.
 */
#include "screens/messagerie/email/FrameInsererBalises.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "printing/aides/BalisesImpression.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <QActionGroup>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace orv {

namespace {

using B = TypeImpBalise;
using GB = TypeGenreBalise;

// Property holding a tag's position on its menu entry. Genre titles do not get it, which is how
// CopierPopupMenu tells them from tags.
constexpr const char* ProprieteNumero = "NumeroBalise";

// The parts of the summary tags, in their order.
constexpr B PartiesCours[] = {B::BaliseImpMatiere, B::BaliseMelProfesseursCours, B::BaliseMelPromotionsCours,
                              B::BaliseMelSallesCours, B::BaliseImpPeriode, B::BaliseMelPlace};
// The same seven tags, in the same order, as Init offers one by one for a request. The course
// summary above takes only the first six of the ten offered for a course, leaving out the last
// four.
constexpr B PartiesDemande[] = {B::BaliseImpMatiere,         B::BaliseMelDemandeur, B::BaliseMelPromotionsCours,
                                B::BaliseMelSallesDemandees, B::BaliseImpPeriode,   B::BaliseMelCreneau,
                                B::BaliseMelDureeDemande};

} // namespace

TFrameInsererBalises::TFrameInsererBalises(IMondeEmail& AMonde, QWidget* AParent)
    : TSXSkinFrame(AParent), FMonde(AMonde), FBalises(FairePossede<TImpBaliseListe>())
{
    setObjectName(QStringLiteral("FrameInsererBalises"));
    ButtonInserer = ControleNomme<TSXbsSkinButton>(this, "ButtonInserer");
    ButtonInserer->setGeometry(0, 0, 220, 22);
    ButtonInserer->OnClick = [this] { ButtonInsererClick(); };
    // Released to Qt: the frame, as parent, deletes the menu.
    PopUpInserer = FairePossede<TSXSkinPopupMenu>(this).release();
    setFixedHeight(26);
}

// Defined here because the header only forward-declares TImpBaliseListe, whose full type is needed
// to destroy FBalises.
TFrameInsererBalises::~TFrameInsererBalises() = default;

void TFrameInsererBalises::Init(TypeBalisesEMail AGenreListe, QPlainTextEdit* AObjet, QPlainTextEdit* AContenu)
{
    FMemoEMailObjet = AObjet;
    FMemoEMailContenu = AContenu;
    // Emptied first so that a second Init replaces the tags instead of adding to them.
    FBalises->Vider();
    if (AGenreListe == TypeBalisesEMail::tbeCours) {
        for (const B b : {B::BaliseImpMatiere, B::BaliseMelProfesseursCours, B::BaliseMelPromotionsCours,
                          B::BaliseMelSallesCours, B::BaliseImpPeriode, B::BaliseMelPlace, B::BaliseImpJour,
                          B::BaliseMelHDebut, B::BaliseMelHFin, B::BaliseMelDureeCours}) {
            FBalises->Add(GB::GenreCoursImp, b);
        }
        // The summary tag has a genre of its own. Its value is not asked for directly but put
        // together by ValeurBalise from the single parts.
        FBalises->Add(GB::GenreEnsemble, B::BaliseMelCours);
        ButtonInserer->SetCaption(QStringLiteral("Insérer une rubrique du cours"));
    } else {
        for (const B b : {B::BaliseImpMatiere, B::BaliseMelDemandeur, B::BaliseMelPromotionsCours,
                          B::BaliseMelSallesDemandees, B::BaliseImpPeriode, B::BaliseMelCreneau,
                          B::BaliseMelDureeDemande}) {
            FBalises->Add(GB::GenreDemandeResa, b);
        }
        FBalises->Add(GB::GenreEnsembleResa, B::BaliseMelDemande);
        ButtonInserer->SetCaption(QStringLiteral("Insérer une rubrique de la demande"));
    }
    ConstruirePopup();
    // The button stays disabled until the caller enables it, for instance once a memo can receive
    // a tag.
    ActualiserActivationButtonInserer(false);
}

void TFrameInsererBalises::ConstruirePopup()
{
    PopUpInserer->clear();
    auto* groupe = FairePossede<QActionGroup>(PopUpInserer).release();
    for (int32_t i = 0; i <= FBalises->NombreDeBalises(); ++i) {
        // A title is added where the genre changes, so tags of one genre must follow each other in
        // the list.
        if (FBalises->EstNouveauGenreNumero(i)) {
            PopUpInserer->AjouterTitre(FBalises->TexteGenreNumero(i));
        }
        QAction* a = PopUpInserer->addAction(FBalises->TextePopupNumero(i));
        a->setProperty(ProprieteNumero, i);
        a->setCheckable(true);
        a->setChecked(false);
        // The group is exclusive, as Qt groups are by default: the tick moves to the entry last
        // triggered.
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, this, [this, i] { InsererBalise(i); });
    }
}

void TFrameInsererBalises::ActualiserActivationButtonInserer(bool AActif)
{
    ButtonInserer->setEnabled(AActif);
}

void TFrameInsererBalises::ButtonInsererClick()
{
    MenuOuvert = false;
    if (FBalises->NombreDeBalises() > 0) {
        MenuOuvert = true;
        // Opens 5 pixels below the button: with its height of 22, at y = 27 in the button's
        // coordinates.
        PopUpInserer->Popup(ButtonInserer->mapToGlobal(QPoint(0, ButtonInserer->height() + 5)));
    } else if (FBalises->NombreDeBalises() == 0) {
        InsererBalise(0);
    }
}

void TFrameInsererBalises::InsererBalise(int32_t ANumero)
{
    // The highest position is itself valid, hence ">" and not ">=".
    if (ANumero < 0 || ANumero > FBalises->NombreDeBalises()) {
        return;
    }
    QPlainTextEdit* cible = nullptr;
    if (FMemoEMailObjet && FMemoEMailObjet->hasFocus()) {
        cible = FMemoEMailObjet;
    } else if (FMemoEMailContenu && FMemoEMailContenu->hasFocus()) {
        cible = FMemoEMailContenu;
    }
    // Without the focus in either memo, nothing is inserted.
    if (cible) {
        // textCursor() returns a copy, but inserting through it still edits the document,
        // replacing any selected text.
        cible->textCursor().insertText(FBalises->TexteBaliseNumero(ANumero));
    }
}

// The copy is a snapshot taken from the current menu, so take it after Init: its entries keep
// their positions and are not rebuilt with the original.
QMenu* TFrameInsererBalises::CopierPopupMenu(QWidget* AParent) const
{
    auto* menu = FairePossede<QMenu>(AParent).release();
    menu->setTitle(Txt_(u"EcrEnvoiMessAlerteInserer"));
    auto* groupe = FairePossede<QActionGroup>(menu).release();
    for (QAction* source : PopUpInserer->actions()) {
        QAction* a = menu->addAction(source->text());
        a->setEnabled(source->isEnabled());
        a->setProperty(ProprieteNumero, source->property(ProprieteNumero));
        if (source->property(ProprieteNumero).isValid()) {
            a->setCheckable(true);
            a->setChecked(source->isChecked());
            groupe->addAction(a);
            const int32_t numero = source->property(ProprieteNumero).toInt();
            // The frame is the receiver, so Qt drops the connection if the frame is destroyed
            // before the copied menu. The cast is needed because this method is const and
            // InsererBalise is not.
            QObject::connect(a, &QAction::triggered, const_cast<TFrameInsererBalises*>(this),
                             [self = const_cast<TFrameInsererBalises*>(this), numero] { self->InsererBalise(numero); });
        } else {
            a->setEnabled(false);
        }
    }
    return menu;
}

QString TFrameInsererBalises::ValeurBalise(int32_t ANumero, uint32_t ANumeroRessource) const
{
    const GB genre = FBalises->GenreBaliseNumero(ANumero);
    const B type = FBalises->TypeBaliseNumero(ANumero);
    // Joins the non-empty parts with line ends, so a missing value leaves no blank line: "A", ""
    // and "B" give "A\r\nB". The parts are a generic parameter because the two arrays differ in
    // length.
    const auto resume = [&](GB AGenrePartie, const auto& AParties) {
        QString texte;
        for (const B partie : AParties) {
            const QString v = FMonde.ValeurBalise(AGenrePartie, partie, ANumeroRessource);
            if (!v.isEmpty()) {
                if (!texte.isEmpty()) {
                    texte += QStringLiteral("\r\n");
                }
                texte += v;
            }
        }
        return texte;
    };
    if (type == B::BaliseMelCours) {
        return resume(GB::GenreCoursImp, PartiesCours);
    }
    if (type == B::BaliseMelDemande) {
        return resume(GB::GenreDemandeResa, PartiesDemande);
    }
    return FMonde.ValeurBalise(genre, type, ANumeroRessource);
}

QString TFrameInsererBalises::RemplacerBalisesDansTexte(const QString& ATexte, uint32_t ANumeroRessource,
                                                        bool AInterdireMultiLignes) const
{
    QString texte = ATexte;
    for (int32_t i = 0; i <= FBalises->NombreDeBalises(); ++i) {
        // Tags absent from the text are skipped, so their values are never asked of FMonde.
        if (!FBalises->EstTexteBaliseNumeroPresent(i, texte)) {
            continue;
        }
        QString valeur = ValeurBalise(i, ANumeroRessource);
        if (AInterdireMultiLignes) {
            // Done on the value before insertion, so the text's own line ends stay. A summary
            // "A\r\nB" becomes "A - B".
            valeur.replace(QLatin1String("\r\n"), QLatin1String(" - "));
        }
        // Replaces every occurrence of the tag, with the value fetched once.
        texte.replace(FBalises->TexteBaliseNumero(i), valeur);
    }
    return texte;
}

} // namespace orv
