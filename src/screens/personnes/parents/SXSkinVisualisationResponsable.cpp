/*
 * Shows the parent behind one tie of a student. RafraichirAffichage keeps the numbers it is given,
 * reads the tie and the parent, fills the panels, applies the user's rights, lays everything out
 * and shows the view. The record read stays in FInfosResp, which the rights and the SMS handlers
 * consult later. Only the SMS consent changes from the view itself; the other edits go through the
 * modal form opened by FMonde. The view stays hidden until the first RafraichirAffichage.
 */
#include "screens/personnes/parents/SXSkinVisualisationResponsable.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "platform/rtl/StatutException.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/TextesParents.h"
#include "timetable/tables/RelationEleveResponsable.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

using namespace identite;
using namespace parents;

namespace {

// The view's layout.
struct TypeDispositionVueResponsable
{
    // All sizes are in pixels. Disposer adds Espace after each row, so a plain row takes 20 + 2 =
    // 22.
    int Espace = 2;
    int HauteurLigne = 20;
    int LargeurNom = 300;
    int TailleBouton = 20;
};

const TypeDispositionVueResponsable KDispositionVueResponsable;

} // namespace

TSXSkinVisualisationResponsable::TSXSkinVisualisationResponsable(QWidget* AParent, IMondeParents& AMonde,
                                                                 bool ATitreIdentiteVisible)
    : QWidget(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("SXSkinVisualisationResponsable"));
    PanelTitreIdentite = ControleNomme<QWidget>(this, "PanelTitreIdentite");
    PuceTitreIdentite = CreerLabelIdentite(PanelTitreIdentite, "PuceTitreIdentite");
    QFont gras = PuceTitreIdentite->font();
    gras.setBold(true);
    PuceTitreIdentite->setFont(gras);
    PuceTitreIdentite->setText(MsgIdentite());
    BtnCrayonIdentite = ControleNomme<TSXFlatBoutonImage>(PanelTitreIdentite, "BtnCrayonIdentite");
    BtnCrayonIdentite->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    // The callbacks are set once, here, and read the members when they run, so they follow
    // whichever parent RafraichirAffichage loaded last.
    BtnCrayonIdentite->OnClick = [this] { CallbackEditerInfosResponsable(); };
    PanelTitreIdentite->setVisible(ATitreIdentiteVisible);

    PanelNom = ControleNomme<QWidget>(this, "PanelNom");
    LabelNom = CreerLabelIdentite(PanelNom, "LabelNom");
    LabelNom->setFont(gras);
    BtnAccepteSMS = ControleNomme<TSXFlatBoutonImage>(PanelNom, "BtnAccepteSMS");
    BtnAccepteSMS->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireSMS"));
    // A group index together with AllowAllUp lets this lone button rest either down or up, which
    // is how it displays the consent.
    BtnAccepteSMS->SetGroupIndex(1);
    BtnAccepteSMS->SetAllowAllUp(true);
    BtnAccepteSMS->OnClick = [this] { BtnAccepteSMSClick(); };

    PanelAdresse = ControleNomme<TSXSkinPanelAdresseVisualisation>(this, "PanelAdresse");
    PanelAdresse->SetNbCaracteresAdresse(32);
    PanelAdresse->SetNbCaracteresCodePostal(8);
    PanelAdresse->SetNbCaracteresVille(19);
    PanelAdresse->SetNbCaracteresPays(19);
    PanelAdresse->SetAvecDepartement(false);
    PanelAdresse->SurEditition = [this](TSXSkinPanelAdresseVisualisation&) { CallbackEditerInfosResponsable(); };
    // The envelope asks the letters for the parent shown.
    PanelAdresse->SurEnveloppeClic = [this](TSXSkinPanelAdresseVisualisation&) {
        // The view keeps the number of the tie, not that of the parent, so the parent is looked up
        // at the click. If the tie can no longer be read, nothing is sent.
        TypeRelationEleveResponsable r;
        if (FMonde.LireRelation(FRelEleveResp, r))
            FMonde.PublipostageResponsable(TypePublipostageIdentite::Courrier, r.NumeroResponsable);
    };
    PanelContact = ControleNomme<QWidget>(this, "PanelContact");
    PanelTelephone = ControleNomme<TSXSkinPanelTelephonesVisualisation>(PanelContact, "PanelTelephone");
    PanelTelephone->SetGenreTelephones(
        {TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable, TypeGenreTelephone::TGTBureau});
    PanelTelephone->SetMaskEditTelIndicatif(QStringLiteral("999;0; "));
    PanelTelephone->SetMaskEditTelNumero(QString());
    PanelTelephone->SurEdition = [this](TSXSkinPanelTelephonesVisualisation&) { CallbackEditerInfosResponsable(); };
    PanelTelephone->SurSMSClic = [this](TSXSkinPanelTelephonesVisualisation&) {
        TypeRelationEleveResponsable r;
        // A number or prefix made only of blanks counts as missing, and the click then does
        // nothing.
        if (!FInfosResp.TelephonePortable.Numero.trimmed().isEmpty() &&
            !PanelTelephone->PortableIndicatif().trimmed().isEmpty() && FMonde.LireRelation(FRelEleveResp, r))
            FMonde.PublipostageResponsable(TypePublipostageIdentite::SMS, r.NumeroResponsable);
    };
    PanelEmail = ControleNomme<TSXSkinPanelEMail>(PanelContact, "PanelEmail");
    PanelEmail->SetAccepteEMail(false);
    PanelEmail->SetHintBtnEMail(MsgEnvoyerEMailParent());
    PanelEmail->SurEditition = [this](TSXSkinPanelEMail&) { CallbackEditerInfosResponsable(); };
    PanelProfession = ControleNomme<QWidget>(this, "PanelProfession");
    LabelProfession = CreerLabelIdentite(PanelProfession, "LabelProfession");
    LabelSituation = CreerLabelIdentite(PanelProfession, "LabelSituation");

    // These plain widgets have no edit callback of their own, so eventFilter catches their double
    // clicks. The address, telephone and e-mail panels report theirs through the callbacks set
    // above.
    for (QWidget* w : {PanelNom, static_cast<QWidget*>(LabelNom), PanelProfession, static_cast<QWidget*>(LabelProfession),
                       static_cast<QWidget*>(LabelSituation), PanelContact})
        w->installEventFilter(this);
    BtnCrayonIdentite->setVisible(!Consultation());
    // The double-click cursor announces that editing is possible, so it is set only for a user
    // with modification access.
    if (FMonde.Acces() == TypeAcces::Modification)
        for (QWidget* w : {static_cast<QWidget*>(PanelAdresse), PanelContact, PanelNom, PanelProfession,
                           PanelTitreIdentite})
            w->setCursor(CurseurPartage(CurseurDoubleClic));
    // Nothing is loaded yet; RafraichirAffichage shows the view once it is filled.
    hide();
}

TSXSkinVisualisationResponsable::~TSXSkinVisualisationResponsable() = default;

bool TSXSkinVisualisationResponsable::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

void TSXSkinVisualisationResponsable::SetHintEdition(const QString& AValeur)
{
    // The text is kept even when the user may not modify, but then no control displays it.
    FHintEdition = AValeur;
    if (FMonde.Acces() != TypeAcces::Modification)
        return;
    LabelNom->setToolTip(AValeur);
    PanelTelephone->SetEditionHint(AValeur);
    PanelEmail->SetHintEdition(AValeur);
}

bool TSXSkinVisualisationResponsable::event(QEvent* AEvenement)
{
    // The rights are applied again to the parent already loaded, without reading the base.
    // Returning true marks the event as handled.
    if (AEvenement->type() == EvenementReglages) {
        AppliquerDroits();
        return true;
    }
    return QWidget::event(AEvenement);
}

bool TSXSkinVisualisationResponsable::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick) {
        CallbackEditerInfosResponsable();
        // Consuming the double click keeps it from passing from a label to its panel, which is
        // filtered too and would ask for the form a second time.
        return true;
    }
    return QWidget::eventFilter(AObjet, AEvenement);
}

void TSXSkinVisualisationResponsable::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Disposer ends by resizing the view, which can bring control back here. Reacting to the width
    // alone stops that loop, since a change of height asks for no new layout.
    if (AEvent->size().width() != AEvent->oldSize().width())
        Disposer();
}

// Empties the panels so that nothing of the previous parent remains when the new tie is 0 or
// cannot be read. The address panel is brought up to date later, by the Actualiser call in
// RafraichirAffichage.
void TSXSkinVisualisationResponsable::Effacer()
{
    LabelNom->clear();
    PanelAdresse->ClearSansMAJ();
    PanelAdresse->SetAvecEnveloppe(false);
    PanelTelephone->Clear();
    PanelTelephone->SetAccepteSMS(false);
    PanelEmail->SetMail(QString());
    LabelProfession->clear();
    LabelSituation->clear();
}

void TSXSkinVisualisationResponsable::RafraichirAffichage(uint32_t ANumeroEleve, uint32_t ARelationEleveResp,
                                                          uint32_t ARel2eConjoint, uint32_t ANiveauRelation)
{
    FNumeroEleve = ANumeroEleve;
    FRelEleveResp = ARelationEleveResp;
    FRel2eConjoint = ARel2eConjoint;
    FNiveauRelation = ANiveauRelation;
    // The record is reset along with the controls, because AppliquerDroits reads it even when no
    // parent is loaded. An empty mobile number then leaves the SMS button disabled.
    FInfosResp = TypeResponsable{};
    // Hidden while it is filled and laid out, so the intermediate states are not seen.
    hide();
    BtnCrayonIdentite->setVisible(!Consultation());
    PuceTitreIdentite->setText(MsgIdentite());
    Effacer();
    TypeRelationEleveResponsable relation;
    // The order matters: tie 0 is never looked up, and the parent's number is known only once the
    // tie has been read.
    if (FRelEleveResp != 0 && FMonde.LireRelation(FRelEleveResp, relation) &&
        FMonde.LireResponsable(relation.NumeroResponsable, FInfosResp)) {
        const TypeResponsable& r = FInfosResp;
        const QString lien = relation.NumeroLienParente != 0
                                 ? u'(' + FMonde.LibelleParent(TypeReferenceParent::LienParente,
                                                               relation.NumeroLienParente) + u')'
                                 : QString();
        LabelNom->setText(FMonde.TexteCivilite(r.NumeroCivilite) + u' ' + r.Nom + u' ' + r.Prenoms + u' ' + lien);
        const bool portable = !r.TelephonePortable.Numero.isEmpty();
        // A first setting based on the number alone; AppliquerDroits, called below, also requires
        // modification access.
        BtnAccepteSMS->setEnabled(portable);
        BtnAccepteSMS->SetDown(portable && r.SMSAutorise);
        // Without a mobile number the tip says that SMS is impossible, whatever the stored
        // consent; otherwise it tells whether the consent was given.
        BtnAccepteSMS->setToolTip(!portable ? MsgSMSImpossible() : r.SMSAutorise ? MsgSMSAutorise() : MsgSMSInterdit());
        PanelAdresse->SetLigneAdresse(1, r.Adresse.Adresse1);
        PanelAdresse->SetLigneAdresse(2, r.Adresse.Adresse2);
        PanelAdresse->SetLigneAdresse(3, r.Adresse.Adresse3);
        PanelAdresse->SetLigneAdresse(4, r.Adresse.Adresse4);
        PanelAdresse->SetCodePostal(r.Adresse.CodePostal);
        // Number 0 stands for no reference and gives an empty text without asking FMonde, as for
        // the province and the country below.
        PanelAdresse->SetVille(r.Adresse.Ville ? FMonde.LibelleLieu(r.Adresse.Ville) : QString());
        PanelAdresse->SetProvince(r.Adresse.NumeroProvince ? FMonde.NomProvince(r.Adresse.NumeroProvince) : QString());
        PanelAdresse->SetPays(r.Adresse.NumeroPays ? FMonde.NomPays(r.Adresse.NumeroPays) : QString());
        PanelTelephone->SetFixeNumero(r.TelephoneFixe);
        PanelTelephone->SetPortableNumero(r.TelephonePortable.Numero);
        // A parent without a prefix shows the default one: if that is 33, the panel receives "+
        // 33".
        PanelTelephone->SetPortableIndicatif(
            QStringLiteral("+ ") +
            (r.TelephonePortable.Indicatif.isEmpty() ? FMonde.IndicatifSMSDefaut() : r.TelephonePortable.Indicatif));
        PanelTelephone->SetBureauNumero(r.TelephoneBureau);
        PanelTelephone->SetAccepteSMS(r.SMSAutorise);
        PanelEmail->SetMail(r.EMail);
        LabelProfession->setText(FMonde.LibelleParent(TypeReferenceParent::Profession, r.NumeroProfession));
        LabelSituation->setText(FMonde.LibelleParent(TypeReferenceParent::Situation, r.NumeroSituation));
    }
    PanelAdresse->Actualiser();
    // Tested on the label texts, so it has to follow their filling. Disposer then relies on this
    // visibility to give the panel its rows or none.
    PanelProfession->setVisible(!LabelProfession->text().isEmpty() || !LabelSituation->text().isEmpty());
    AppliquerDroits();
    // The layout comes last because it reads the heights of the address and telephone panels,
    // which must already have their content.
    Disposer();
    show();
}

// Uses only FMonde and FInfosResp, so it can run alone when the settings change, as event() does.
void TSXSkinVisualisationResponsable::AppliquerDroits()
{
    const bool modification = FMonde.Acces() == TypeAcces::Modification;
    BtnAccepteSMS->setEnabled(modification && !FInfosResp.TelephonePortable.Numero.isEmpty());
    PanelAdresse->setEnabled(modification);
    // Both conditions are needed: a user able to send SMS still gets no SMS command for a parent
    // who did not consent.
    if (FMonde.EnvoiSMSDisponible() && FInfosResp.SMSAutorise) {
        PanelTelephone->SetGestionSMS(true);
        PanelTelephone->SetSMSHint(MsgEnvoyerSMS());
    } else {
        PanelTelephone->SetGestionSMS(false);
        PanelTelephone->SetSMSHint(QString());
        // Overrides the consent set by RafraichirAffichage, so a parent who agreed is not marked
        // either when SMS cannot be sent.
        PanelTelephone->SetAccepteSMS(false);
    }
    // The envelope likewise needs the user's right to send letters and a parent who receives them.
    const bool enveloppe = FMonde.DroitCourrier() && FInfosResp.DestinataireEnvoiInfo;
    PanelAdresse->SetAvecEnveloppe(enveloppe);
    PanelAdresse->SetHintEnveloppe(enveloppe ? MsgEnvoyerCourrier() : QString());
}

void TSXSkinVisualisationResponsable::Disposer()
{
    const TypeDispositionVueResponsable& d = KDispositionVueResponsable;
    // The least width is 300 + 20 + 2 * 2 = 324, enough for the name and its SMS button; a wider
    // view uses its own width.
    const int largeur = std::max(width(), d.LargeurNom + d.TailleBouton + 2 * d.Espace);
    int y = 0;
    // isVisibleTo ignores that the view itself is hidden at this point. isVisible would answer
    // false here, and the title would lose its row.
    if (PanelTitreIdentite->isVisibleTo(this)) {
        PanelTitreIdentite->setGeometry(0, 0, largeur, d.HauteurLigne);
        PuceTitreIdentite->setGeometry(0, 0, largeur - d.TailleBouton - d.Espace, d.HauteurLigne);
        BtnCrayonIdentite->setGeometry(largeur - d.TailleBouton, 0, d.TailleBouton, d.HauteurLigne);
        y = d.HauteurLigne + d.Espace;
    }
    PanelNom->setGeometry(0, y, largeur, d.HauteurLigne);
    LabelNom->setGeometry(0, 0, d.LargeurNom, d.HauteurLigne);
    BtnAccepteSMS->setGeometry(d.LargeurNom + d.Espace, 0, d.TailleBouton, d.HauteurLigne);
    y += d.HauteurLigne + d.Espace;
    // An address panel lower than one row still takes a full row.
    const int hauteurAdresse = std::max(PanelAdresse->GetHeight(), d.HauteurLigne);
    PanelAdresse->setGeometry(0, y, largeur, hauteurAdresse);
    y += hauteurAdresse + d.Espace;
    const int hauteurTelephones = std::max(PanelTelephone->GetHeight(), d.HauteurLigne);
    const int largeurTelephones = std::max(PanelTelephone->GetWidth(), d.LargeurNom);
    PanelTelephone->setGeometry(0, 0, largeurTelephones, hauteurTelephones);
    PanelEmail->setGeometry(0, hauteurTelephones + d.Espace, largeurTelephones, d.HauteurLigne);
    // Telephones, then the e-mail row, each followed by a gap: telephones 60 high give 60 + 2 + 20
    // + 2 = 84. The last gap is included, so y needs no other one below.
    const int hauteurContact = hauteurTelephones + d.Espace + d.HauteurLigne + d.Espace;
    PanelContact->setGeometry(0, y, std::max(largeur, largeurTelephones), hauteurContact);
    y += hauteurContact;
    if (PanelProfession->isVisibleTo(this)) {
        int yp = 0;
        // An empty label takes no row. With a situation but no profession, the situation moves up
        // to 0 and the panel is 22 high; with both texts it is 44.
        for (QLabel* l : {LabelProfession, LabelSituation})
            if (!l->text().isEmpty()) {
                l->setGeometry(0, yp, largeur, d.HauteurLigne);
                yp += d.HauteurLigne + d.Espace;
            }
        PanelProfession->setGeometry(0, y, largeur, yp);
        y += yp;
    }
    // y is now the height of the whole content. It becomes the minimum too, so the view cannot be
    // made too low for its rows.
    setMinimumHeight(y);
    resize(std::max(width(), largeur), y);
}

void TSXSkinVisualisationResponsable::MettreAJour()
{
    // Replays the last request with the same four numbers, which reads the tie and the parent
    // again.
    RafraichirAffichage(FNumeroEleve, FRelEleveResp, FRel2eConjoint, FNiveauRelation);
}

void TSXSkinVisualisationResponsable::SaisirInfosResponsable()
{
    // In order: the student, the tie, the other parent's tie, the level, and no copy. With tie 0
    // the form creates a parent at that level.
    FMonde.SaisirResponsable({FNumeroEleve, FRelEleveResp, FRel2eConjoint, FNiveauRelation, false});
    // Runs after the modal form has closed, so the whole current display, not just this view,
    // picks up what was saved.
    FMonde.RafraichirAffichageCourant(true);
}

void TSXSkinVisualisationResponsable::CallbackEditerInfosResponsable()
{
    // The one check on access before the form opens: the pencil, the double clicks and the panels'
    // callbacks all pass through here.
    if (Consultation())
        return;
    SaisirInfosResponsable();
}

// The new consent is the opposite of the one last loaded in FInfosResp, not the position of the
// button.
void TSXSkinVisualisationResponsable::BtnAccepteSMSClick()
{
    TypeRelationEleveResponsable relation;
    if (!FMonde.LireRelation(FRelEleveResp, relation))
        return;
    // The consent is stored, then shown as the base holds it.
    if (const TStatut s = FMonde.ModifierSMSResponsables({relation.NumeroResponsable}, !FInfosResp.SMSAutorise); !s)
        FMonde.Message(RaisonDonnee(s).isEmpty() ? MsgRefusSMS() : MsgRefusSMS() + u'\n' + RaisonDonnee(s), MsgIdentite());
    // Also runs after a refusal: the button is then set again from the stored consent instead of
    // keeping the position the click gave it.
    MettreAJour();
}

} // namespace orv
