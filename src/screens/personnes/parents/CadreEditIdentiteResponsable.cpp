/*
 * Edits one parent and the tie between this parent and a student, both held in FSaisieRec.
 * Initialiser loads that record and the student's other parent, fills the lists and calls
 * Afficher, which writes the record into the controls; LireFormulaire makes the reverse trip
 * before a save, a reference choice or an address copy. The name sits in one of two controls, an
 * edit for a stored parent and a combo for a new one, and NomSaisi reads whichever shows.
 * ValiderChangements checks the record and writes it through FMonde.
 */
#include "screens/personnes/parents/CadreEditIdentiteResponsable.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseEdition.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesEdition.h"
#include "screens/personnes/panneaux/Telephones.h"
#include "screens/personnes/panneaux/TexteRogne.h"
#include "screens/personnes/parents/TextesParents.h"
#include "services/base/Messages.h"
#include "services/base/ValeursSaisies.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace orv {

using namespace parents;

namespace {

// The form's layout: rows, label and field columns.
struct TypeDispositionResponsable
{
    int Largeur = 470;
    int Marge = 8;
    int HauteurLigne = 20;
    // A row of 20 pixels and a gap of 4: a HauteurLigne above this step would make the rows
    // overlap.
    int Pas = 24;
    int LargeurLabel = 190;
    int LargeurChamp = 230;
    // Margin, label, field, a gap of 4 and this button end at 8 + 190 + 230 + 4 + 20 = 452, which
    // has to stay within Largeur.
    int LargeurBouton = 20;
    int HauteurAdresse = 130;
    int HauteurTelephones = 90;
};

const TypeDispositionResponsable KDispositionResponsable;

// A reference list with its empty line first ("none").
TListeReferences AvecLigneVide(TListeReferences AListe)
{
    // AListe is a copy, so the caller's list is untouched. The added entry moves the others one
    // row down: a combo filled with such a list must also be selected and read through such a
    // list, or its numbers would be off by one row.
    AListe.insert(AListe.begin(), TypeEntreeReference{});
    return AListe;
}

TListeChoixAdresse ChoixDe(const TListeReferences& AListe)
{
    TListeChoixAdresse choix;
    for (const TypeEntreeReference& e : AListe)
        choix.push_back({e.Texte, e.Numero});
    return choix;
}

uint32_t NumeroDuTexte(const TListeReferences& AListe, const QString& ATexte)
{
    // The comparison is exact, case included. When two entries share a text the first one wins,
    // and 0 means that the list does not hold the text.
    for (const TypeEntreeReference& e : AListe)
        if (e.Texte == ATexte)
            return e.Numero;
    return 0;
}

} // namespace

TCadreEditIdentiteResponsable::TCadreEditIdentiteResponsable(QWidget* AParent, IMondeParents& AMonde)
    : QWidget(AParent), FMonde(AMonde)
{
    const TypeDispositionResponsable& d = KDispositionResponsable;
    setObjectName(QStringLiteral("CadreEditIdentiteResponsable"));
    // y is the top of the next free row, and each row built moves it down. The calls below
    // therefore have to stay in the order seen on screen, and inserting a row shifts all that
    // follows.
    int y = d.Marge;
    const int xChamp = d.Marge + d.LargeurLabel;
    auto ligne = [&](const char* ANom, const QString& ALibelle, QWidget* AChamp) {
        QLabel* l = CreerLabelIdentite(this, ANom);
        l->setText(ALibelle);
        l->setGeometry(d.Marge, y, d.LargeurLabel - 4, d.HauteurLigne);
        AChamp->setGeometry(xChamp, y, d.LargeurChamp, d.HauteurLigne);
        y += d.Pas;
    };
    auto bouton = [&](const char* ANom, const QString& AImage, const QString& ATexte, const QString& AHint, int AY) {
        TSXFlatBoutonImage* b = ControleNomme<TSXFlatBoutonImage>(this, ANom);
        b->AffecterGlyphDepuisRessourcePng(AImage);
        b->SetCaption(ATexte);
        b->setToolTip(AHint);
        b->setGeometry(xChamp + d.LargeurChamp + 4, AY, d.LargeurBouton, d.HauteurLigne);
        return b;
    };
    auto edit = [&](const char* ANom, int ALongueur) {
        TSXbsSkinEdit* e = ControleNomme<TSXbsSkinEdit>(this, ANom);
        e->setMaxLength(ALongueur);
        return e;
    };

    LabelSaisieObligatoire = CreerLabelIdentite(this, "LabelSaisieObligatoire");
    LabelSaisieObligatoire->setText(MsgSaisieObligatoire());
    LabelSaisieObligatoire->setToolTip(MsgHintSaisieObligatoire());
    LabelSaisieObligatoire->setGeometry(d.Marge, y, d.Largeur - 2 * d.Marge, d.HauteurLigne);
    y += d.Pas;
    ComboBoxCivilite = ControleNomme<TSXbsSkinComboBox>(this, "ComboBoxCivilite");
    ligne("LabelCivilite", MsgCivilite(), ComboBoxCivilite);
    ChampEditNom = edit("ChampEditNom", 30);
    ComboBoxNom = ControleNomme<TSXbsSkinComboBox>(this, "ComboBoxNom");
    ComboBoxNom->setEditable(true);
    // By default an editable QComboBox adds the typed text to its list when Return is pressed; the
    // known names must stay as FMonde gave them.
    ComboBoxNom->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxNom->lineEdit()->setMaxLength(30);
    // The same rectangle as the one ligne gives ChampEditNom just below, so it has to be set
    // before y moves on. Initialiser shows one of the two controls and hides the other.
    ComboBoxNom->setGeometry(xChamp, y, d.LargeurChamp, d.HauteurLigne);
    ligne("LabelNomResp", MsgNom(), ChampEditNom);
    // ligne has already moved y to the next row, so y - d.Pas comes back to the name's: the name
    // is laid at 56, y becomes 80, and the button goes to 80 - 24 = 56.
    BoutonImporterNom = bouton("BoutonImporterNom", QString(), QStringLiteral(">"), MsgRecopierNom(), y - d.Pas);
    BoutonImporterNom->OnClick = [this] { BoutonImporterNomClick(); };
    ChampEditPrenoms = edit("ChampEditPrenoms", 30);
    ligne("LabelPrenoms", MsgPrenom(), ChampEditPrenoms);

    PanelLienParente = ControleNomme<QWidget>(this, "PanelLienParente");
    // The panel starts at x 0 and spans the form, so its children keep the same columns as the
    // other rows while their own y is 0.
    PanelLienParente->setGeometry(0, y, d.Largeur, d.HauteurLigne);
    QLabel* lien = CreerLabelIdentite(PanelLienParente, "LabelLienParente");
    lien->setText(MsgLienParente());
    lien->setGeometry(d.Marge, 0, d.LargeurLabel - 4, d.HauteurLigne);
    ComboBoxLienParente = ControleNomme<TSXbsSkinComboBox>(PanelLienParente, "ComboBoxLienParente");
    ComboBoxLienParente->setGeometry(xChamp, 0, d.LargeurChamp, d.HauteurLigne);
    BtnLienParente = ControleNomme<TSXFlatBoutonImage>(PanelLienParente, "BtnLienParente");
    BtnLienParente->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
    BtnLienParente->SetCaption(QStringLiteral("..."));
    BtnLienParente->setGeometry(xChamp + d.LargeurChamp + 4, 0, d.LargeurBouton, d.HauteurLigne);
    BtnLienParente->OnClick = [this] { ChoisirReference(TypeReferenceParent::LienParente); };
    y += d.Pas;
    ComboBoxProfession = ControleNomme<TSXbsSkinComboBox>(this, "ComboBoxProfession");
    ligne("LabelProfession", MsgProfession(), ComboBoxProfession);
    BtnProfession = bouton("BtnProfession", QStringLiteral("Btn3Points"), QStringLiteral("..."), QString(), y - d.Pas);
    BtnProfession->OnClick = [this] { ChoisirReference(TypeReferenceParent::Profession); };
    ComboBoxSituation = ControleNomme<TSXbsSkinComboBox>(this, "ComboBoxSituation");
    ligne("LabelSituation", MsgSituation(), ComboBoxSituation);
    BtnSituation = bouton("BtnSituation", QStringLiteral("Btn3Points"), QStringLiteral("..."), QString(), y - d.Pas);
    BtnSituation->OnClick = [this] { ChoisirReference(TypeReferenceParent::Situation); };

    PanelAdresse = ControleNomme<TSXSkinPanelAdresseEdition>(this, "PanelAdresse");
    PanelAdresse->SetNbLignesAdresse(4);
    PanelAdresse->SetNbCaracteresAdresse(32);
    PanelAdresse->SetNbCaracteresCodePostal(5);
    PanelAdresse->SetNbCaracteresVille(17);
    PanelAdresse->SetNbCaracteresPays(17);
    PanelAdresse->SetAvecDepartement(false);
    PanelAdresse->SetAvecProvince(FMonde.AvecProvinces());
    PanelAdresse->setGeometry(d.Marge, y, d.LargeurLabel + d.LargeurChamp, d.HauteurAdresse);
    // The address panel was placed without ligne, so y is still its top and the button lines up
    // with it; y moves past the panel only afterwards.
    BoutonImporterAdresse =
        bouton("BoutonImporterAdresse", QString(), QStringLiteral(">"), MsgRecopierAdresse(), y);
    BoutonImporterAdresse->OnClick = [this] { BoutonImporterAdresseClick(); };
    y += d.HauteurAdresse + 4;
    PanelTelephone = ControleNomme<TSXSkinPanelTelephonesEdition>(this, "PanelTelephone");
    PanelTelephone->SetGenreTelephones(
        {TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable, TypeGenreTelephone::TGTBureau});
    PanelTelephone->SetMaskEditTelIndicatif(QStringLiteral("999;0; "));
    PanelTelephone->SetMaskEditTelNumero(QStringLiteral("####################;0; "));
    PanelTelephone->SetGestionSMS(FMonde.DroitSMS());
    PanelTelephone->setGeometry(d.Marge, y, d.LargeurLabel + d.LargeurChamp, d.HauteurTelephones);
    y += d.HauteurTelephones + 4;
    ChampEditEmail = edit("ChampEditEmail", 60);
    ligne("LabelEmail", MsgEmail(), ChampEditEmail);
    PanelRencontres = ControleNomme<QWidget>(this, "PanelRencontres");
    PanelRencontres->setGeometry(0, y, d.Largeur, d.HauteurLigne);
    CheckBoxDestinataire = ControleNomme<TSXSkinCheckBox>(PanelRencontres, "CheckBoxDestinataire");
    CheckBoxDestinataire->SetCaption(MsgDestinataireCourriers());
    CheckBoxDestinataire->setGeometry(xChamp, 0, d.LargeurChamp + 40, d.HauteurLigne);
    y += d.Pas;
    // Nine rows of 24, the blocks of 134 and 94 and two margins of 8 make a height of 460. The box
    // that hosts the form reads this size to place its buttons, so it has to be set before the
    // constructor ends.
    setMinimumSize(d.Largeur, y + d.Marge);
    resize(d.Largeur, y + d.Marge);

    // The address panel's lists and their "..." buttons.
    PanelAdresse->NumeroVilleEnVille = [this](uint32_t n) { return FMonde.LibelleLieu(n); };
    // The list is asked of FMonde at each call instead of being captured, so the answer follows
    // what FMonde holds at that moment. A text that is not in the list gives 0.
    PanelAdresse->VilleEnNumeroVille = [this](const QString& t) {
        return NumeroDuTexte(FMonde.Liste(TypeListeReference::Lieux), t);
    };
    PanelAdresse->NumeroPaysEnPays = [this](uint32_t n) { return FMonde.NomPays(n); };
    PanelAdresse->PaysEnNumeroPays = [this](const QString& t) {
        return NumeroDuTexte(FMonde.Liste(TypeListeReference::PaysParNom), t);
    };
    PanelAdresse->NumeroProvinceEnProvince = [this](uint32_t n) { return FMonde.NomProvince(n); };
    PanelAdresse->ProvinceEnNumeroProvince = [this](const QString& t) {
        return NumeroDuTexte(FMonde.Liste(TypeListeReference::Provinces), t);
    };
    // A "..." list: the entry chosen is shown and the choices filled again.
    auto edition = [this](TypeListeEditable AListe, TypeListeReference AReferences) {
        // Captured by copy, because the panel keeps the returned function and runs it long after
        // this constructor and its parameters are gone.
        return [this, AListe, AReferences](TListeChoixAdresse& AChoix, QString& AValeur) {
            // On this early exit the panel's choices and value are left as they were.
            if (FMonde.TerminerSaisieDynamique())
                return;
            const uint32_t n = FMonde.EditerListe(AListe);
            const TListeReferences liste = FMonde.Liste(AReferences);
            AChoix = ChoixDe(liste);
            // The choices are renewed in each case, but the value changes only when a number was
            // chosen and is found in the new list; with n at 0 the text already shown stays.
            for (const TypeEntreeReference& e : liste)
                if (n != 0 && e.Numero == n)
                    AValeur = e.Texte;
        };
    };
    PanelAdresse->SurEditionVille = edition(TypeListeEditable::Villes, TypeListeReference::Lieux);
    PanelAdresse->SurEditionProvince = edition(TypeListeEditable::Provinces, TypeListeReference::Provinces);
    PanelAdresse->SurEditionPays = edition(TypeListeEditable::Nationalites, TypeListeReference::PaysParNom);

    // Tab order: civility, name (the edit or the combo, whichever shows), first names, profession,
    // situation, the address's fields, the telephones' fields, the e-mail, the parental link, the
    // letters' recipient. The copy and "..." buttons take no focus.
    std::vector<QWidget*> ordre{ComboBoxCivilite, ChampEditNom, ComboBoxNom, ChampEditPrenoms, ComboBoxProfession,
                                ComboBoxSituation};
    // Qt's focus chain is a ring, so the walk stops on coming back to the panel or on leaving its
    // children. Widgets that Tab cannot reach are left out, as are those with a focus proxy, since
    // they hand the focus to another widget.
    for (QWidget* panneau : {static_cast<QWidget*>(PanelAdresse), static_cast<QWidget*>(PanelTelephone)})
        for (QWidget* w = panneau->nextInFocusChain(); w != panneau && panneau->isAncestorOf(w); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && !w->focusProxy())
                ordre.push_back(w);
    ordre.insert(ordre.end(), {ChampEditEmail, ComboBoxLienParente, CheckBoxDestinataire});
    // setTabOrder relinks the very chain walked above, so the whole order is collected before the
    // first call. Each call ties one widget to the one before it, which is why the loop starts at
    // 1.
    for (size_t i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    // These two connections follow each keystroke. The combo's text has none, so a name typed
    // there reaches the button through ProposerResponsable, once its editing ends.
    QObject::connect(ChampEditNom, &QLineEdit::textChanged, this, [this] { ActualiserBoutonValidation(); });
    QObject::connect(ChampEditPrenoms, &QLineEdit::textChanged, this, [this] { ActualiserBoutonValidation(); });
    // Waits for the end of editing, by Return or by leaving the field, since a half-typed name is
    // of no use for finding a stored parent. FAffichage keeps the form's own filling from starting
    // a search.
    QObject::connect(ComboBoxNom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!FAffichage)
            ProposerResponsable();
    });
}

// The name lets go of the form first: a form closed while the name has the focus would otherwise
// propose a parent on leaving it once the form is already half gone.
TCadreEditIdentiteResponsable::~TCadreEditIdentiteResponsable()
{
    QObject::disconnect(ComboBoxNom->lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void TCadreEditIdentiteResponsable::Initialiser(const TypeDemandeSaisieResponsable& ADemande)
{
    FSaisieRec = TypeRecSaisieResp{};
    FSaisieRec.LNumeroRelation = ADemande.Relation;
    FSaisieRec.Relation.NumeroEleve = ADemande.Eleve;
    FFlagProposerCompletion = true;
    if (ADemande.Relation != 0 && FMonde.LireRelation(ADemande.Relation, FSaisieRec.Relation))
        (void)FMonde.LireResponsable(FSaisieRec.Relation.NumeroResponsable, FSaisieRec.Responsable);
    else {
        // Reached for a new tie, and also when the stored one cannot be read. With the number back
        // at 0, ValiderChangements creates a tie instead of changing one, for the student and
        // level of the request.
        FSaisieRec.LNumeroRelation = 0;
        FSaisieRec.Relation.NumeroEleve = ADemande.Eleve;
        FSaisieRec.Relation.Niveau = ADemande.Niveau;
    }
    FNumeroAutreResp = 0;
    FInfosAutreResp = TypeResponsable{};
    TypeRelationEleveResponsable autre;
    // The other parent counts only when both the tie and the parent's record are read. Otherwise
    // FNumeroAutreResp stays 0, which disables the two copy buttons below.
    if (ADemande.RelationAutre != 0 && FMonde.LireRelation(ADemande.RelationAutre, autre) &&
        FMonde.LireResponsable(autre.NumeroResponsable, FInfosAutreResp)) {
        FNumeroAutreResp = autre.NumeroResponsable;
        // The copy goes into the record alone: the call to Afficher below shows it, and nothing is
        // stored before a validation. First names, civility, the other telephones and the e-mail
        // are not taken over.
        if (ADemande.Copie) {
            FSaisieRec.Responsable.Nom = FInfosAutreResp.Nom;
            FSaisieRec.Responsable.Adresse = FInfosAutreResp.Adresse;
            FSaisieRec.Responsable.TelephoneFixe = FInfosAutreResp.TelephoneFixe;
        }
    }
    // The visible name control has to be settled before Afficher, because SetNomSaisi writes into
    // the one that shows.
    const bool connu = FSaisieRec.Relation.NumeroResponsable != 0;
    ChampEditNom->setVisible(connu);
    ComboBoxNom->setVisible(!connu);
    for (QWidget* w : {static_cast<QWidget*>(BoutonImporterNom), static_cast<QWidget*>(BoutonImporterAdresse)}) {
        w->show();
        w->setEnabled(FNumeroAutreResp != 0);
    }
    PanelLienParente->show();
    PanelRencontres->show();
    {
        // Clearing and filling the combo alters its text. The previous flag is put back instead of
        // plain false, so that a filling nested in another display does not lower the flag too
        // early.
        const bool ancien = std::exchange(FAffichage, true);
        ComboBoxNom->clear();
        ComboBoxNom->addItems(FMonde.NomsConnus());
        FAffichage = ancien;
    }
    // The lists come first: Afficher selects rows by index, which means nothing in an empty combo.
    RemplirReferences();
    Afficher();
}

void TCadreEditIdentiteResponsable::RemplirReferences()
{
    const bool ancien = std::exchange(FAffichage, true);
    // Civilities are given as they are, without the empty line added to the three lists below;
    // Afficher and LireFormulaire make the same difference.
    RemplirComboReferences(*ComboBoxCivilite, FMonde.Liste(TypeListeReference::Civilites));
    RemplirComboReferences(*ComboBoxLienParente, AvecLigneVide(FMonde.ListeParent(TypeReferenceParent::LienParente)));
    RemplirComboReferences(*ComboBoxProfession, AvecLigneVide(FMonde.ListeParent(TypeReferenceParent::Profession)));
    RemplirComboReferences(*ComboBoxSituation, AvecLigneVide(FMonde.ListeParent(TypeReferenceParent::Situation)));
    PanelAdresse->SetListeVilles(ChoixDe(FMonde.Liste(TypeListeReference::Lieux)));
    PanelAdresse->SetListeProvince(ChoixDe(FMonde.Liste(TypeListeReference::Provinces)));
    PanelAdresse->SetListePays(ChoixDe(FMonde.Liste(TypeListeReference::PaysParNom)));
    FAffichage = ancien;
}

void TCadreEditIdentiteResponsable::Afficher()
{
    const bool ancien = std::exchange(FAffichage, true);
    const TypeResponsable& r = FSaisieRec.Responsable;
    ComboBoxCivilite->SetItemIndex(LigneReference(FMonde.Liste(TypeListeReference::Civilites), r.NumeroCivilite, -1));
    SetNomSaisi(r.Nom);
    ChampEditPrenoms->setText(r.Prenoms);
    auto choisir = [this](TSXbsSkinComboBox* ACombo, TypeReferenceParent AListe, uint32_t ANumero) {
        // The row is looked up in the list with its empty line, exactly as RemplirReferences
        // filled the combo.
        ACombo->SetItemIndex(LigneReference(AvecLigneVide(FMonde.ListeParent(AListe)), ANumero, 0));
    };
    choisir(ComboBoxLienParente, TypeReferenceParent::LienParente, FSaisieRec.Relation.NumeroLienParente);
    choisir(ComboBoxProfession, TypeReferenceParent::Profession, r.NumeroProfession);
    choisir(ComboBoxSituation, TypeReferenceParent::Situation, r.NumeroSituation);
    RemplirAdresse();
    TTelephones t;
    t.SetFixeNumero(r.TelephoneFixe);
    t.SetMobileNumero(r.TelephonePortable.Numero);
    // A parent without a dialling code is shown the default one. LireFormulaire takes the code
    // back from the panel, so the default can enter the record even if the user did not touch it.
    t.SetMobileIndicatif(r.TelephonePortable.Indicatif.isEmpty() ? FMonde.IndicatifSMSDefaut()
                                                                 : r.TelephonePortable.Indicatif);
    t.SetBureauNumero(r.TelephoneBureau);
    t.SetAccepteSMS(r.SMSAutorise);
    PanelTelephone->SetTelephones(t);
    ChampEditEmail->setText(r.EMail);
    CheckBoxDestinataire->SetChecked(r.DestinataireEnvoiInfo);
    FAffichage = ancien;
    // Asked for explicitly, because textChanged is silent when a text is set to the value it
    // already has, and because a name written into the combo is not watched.
    ActualiserBoutonValidation();
}

// The address has its own method so that BoutonImporterAdresseClick can show it again without
// rewriting the other controls.
void TCadreEditIdentiteResponsable::RemplirAdresse()
{
    const TypeAdresse& a = FSaisieRec.Responsable.Adresse;
    PanelAdresse->SetLigneAdresse(1, a.Adresse1);
    PanelAdresse->SetLigneAdresse(2, a.Adresse2);
    PanelAdresse->SetLigneAdresse(3, a.Adresse3);
    PanelAdresse->SetLigneAdresse(4, a.Adresse4);
    PanelAdresse->SetCodePostal(a.CodePostal);
    PanelAdresse->SetNumeroVille(a.Ville);
    PanelAdresse->SetNumeroProvince(a.NumeroProvince);
    PanelAdresse->SetNumeroPays(a.NumeroPays);
}

QString TCadreEditIdentiteResponsable::NomSaisi() const
{
    // isVisibleTo answers for the control inside the form, even while the form is not on screen
    // yet. isVisible would be false for both controls during Initialiser, and the combo would be
    // taken for a stored parent too.
    return RognerTextePersonne(ChampEditNom->isVisibleTo(this) ? ChampEditNom->text() : ComboBoxNom->currentText());
}

void TCadreEditIdentiteResponsable::SetNomSaisi(const QString& ANom)
{
    if (ChampEditNom->isVisibleTo(this))
        ChampEditNom->setText(ANom);
    else
        ComboBoxNom->setEditText(ANom);
}

void TCadreEditIdentiteResponsable::ActualiserBoutonValidation()
{
    // Both texts are trimmed first, so a name made only of spaces does not allow the validation.
    FAutoriserValidation = !NomSaisi().isEmpty() && !RognerTextePersonne(ChampEditPrenoms->text()).isEmpty();
    // The callback is optional: it is empty until a host sets it, and the host's destructor
    // empties it again.
    if (SurValidationAutorisee)
        SurValidationAutorisee(FAutoriserValidation);
}

void TCadreEditIdentiteResponsable::ProposerResponsable()
{
    const QString nom = NomSaisi();
    // The flag goes down once a stored parent is taken and comes back with the next Initialiser.
    // While no parent is chosen it stays up, so the search runs again each time the name's editing
    // ends.
    if (FFlagProposerCompletion && !nom.isEmpty()) {
        TypeResponsable tape;
        const uint32_t civilite =
            NumeroReference(FMonde.Liste(TypeListeReference::Civilites), ComboBoxCivilite->ItemIndex());
        // The empty civility is no civility typed.
        tape.NumeroCivilite = civilite == FMonde.CiviliteVide() ? 0 : civilite;
        tape.Nom = nom;
        tape.Prenoms = RognerTextePersonne(ChampEditPrenoms->text());
        const uint32_t choisi = FMonde.IdentifierResponsable(tape, FNumeroAutreResp);
        TypeResponsable stocke;
        if (choisi != 0 && FMonde.LireResponsable(choisi, stocke)) {
            // With this number set, a save links the student to the stored parent instead of
            // creating one. The edit replaces the combo before Afficher runs, so that the stored
            // name lands in the control that shows; the stored values replace those typed.
            FSaisieRec.Relation.NumeroResponsable = choisi;
            FSaisieRec.Responsable = stocke;
            ChampEditNom->show();
            ComboBoxNom->hide();
            Afficher();
            FFlagProposerCompletion = false;
        }
    }
    // Needed on both paths: when nothing is chosen, this is the call that takes account of the
    // name typed in the combo.
    ActualiserBoutonValidation();
}

void TCadreEditIdentiteResponsable::BoutonImporterNomClick()
{
    SetNomSaisi(FInfosAutreResp.Nom);
    if (ChampEditNom->isVisibleTo(this))
        ChampEditNom->setFocus();
    else
        ComboBoxNom->setFocus();
    // When the combo shows, its new text triggers none of the connections made in the constructor,
    // so the button is refreshed here.
    ActualiserBoutonValidation();
}

void TCadreEditIdentiteResponsable::BoutonImporterAdresseClick()
{
    // The form is read before the address is replaced; in the other order, the address still on
    // screen would overwrite the copied one in the record.
    LireFormulaire();
    FSaisieRec.Responsable.Adresse = FInfosAutreResp.Adresse;
    RemplirAdresse();
    // The landline goes to the panel alone and enters the record at the next LireFormulaire.
    PanelTelephone->SetFixeNumero(FInfosAutreResp.TelephoneFixe);
}

void TCadreEditIdentiteResponsable::ChoisirReference(TypeReferenceParent AListe)
{
    if (FMonde.TerminerSaisieDynamique())
        return;
    // Afficher rewrites the controls from the record at the end, so what was typed has to be in
    // the record first or it would be lost.
    LireFormulaire();
    // A reference into FSaisieRec, so the assignment below changes the record itself. The parental
    // link belongs to the tie, the profession and situation to the parent.
    uint32_t& numero = AListe == TypeReferenceParent::LienParente  ? FSaisieRec.Relation.NumeroLienParente
                       : AListe == TypeReferenceParent::Profession ? FSaisieRec.Responsable.NumeroProfession
                                                                   : FSaisieRec.Responsable.NumeroSituation;
    // The picker works on a copy: when it answers false, the record keeps its number and the
    // controls are left alone.
    uint32_t choisi = numero;
    if (!FMonde.ChoisirReference(AListe, choisi))
        return;
    // The picker may have changed the list: it is filled again.
    numero = choisi;
    RemplirReferences();
    Afficher();
}

void TCadreEditIdentiteResponsable::LireFormulaire()
{
    TypeResponsable& r = FSaisieRec.Responsable;
    r.EMail = RognerTextePersonne(ChampEditEmail->text());
    r.Nom = NomSaisi();
    r.Prenoms = RognerTextePersonne(ChampEditPrenoms->text());
    r.DestinataireEnvoiInfo = CheckBoxDestinataire->Checked();
    // A combo only knows its row, and the number is found again in the list that FMonde gives now.
    // Rows and numbers agree as long as that list is the one the combo was filled from, so a list
    // that has changed needs RemplirReferences before this method runs.
    r.NumeroCivilite = NumeroReference(FMonde.Liste(TypeListeReference::Civilites), ComboBoxCivilite->ItemIndex());
    auto numero = [this](TSXbsSkinComboBox* ACombo, TypeReferenceParent AListe) {
        return NumeroReference(AvecLigneVide(FMonde.ListeParent(AListe)), ACombo->ItemIndex());
    };
    FSaisieRec.Relation.NumeroLienParente = numero(ComboBoxLienParente, TypeReferenceParent::LienParente);
    r.NumeroProfession = numero(ComboBoxProfession, TypeReferenceParent::Profession);
    r.NumeroSituation = numero(ComboBoxSituation, TypeReferenceParent::Situation);
    r.Adresse.Adresse1 = PanelAdresse->GetLigneAdresse(1);
    r.Adresse.Adresse2 = PanelAdresse->GetLigneAdresse(2);
    r.Adresse.Adresse3 = PanelAdresse->GetLigneAdresse(3);
    r.Adresse.Adresse4 = PanelAdresse->GetLigneAdresse(4);
    r.Adresse.CodePostal = PanelAdresse->CodePostal();
    r.Adresse.Ville = PanelAdresse->NumeroVille();
    r.Adresse.NumeroProvince = PanelAdresse->NumeroProvince();
    r.Adresse.NumeroPays = PanelAdresse->NumeroPays();
    r.TelephoneFixe = PanelTelephone->FixeNumero();
    r.TelephonePortable.Indicatif = PanelTelephone->PortableIndicatif();
    r.TelephonePortable.Numero = PanelTelephone->PortableNumero();
    r.SMSAutorise = PanelTelephone->AccepteSMS();
    r.TelephoneBureau = PanelTelephone->BureauNumero();
}

TStatut TCadreEditIdentiteResponsable::ValiderChangements(bool AValider)
{
    // A cancel reads the form too, but this only touches FSaisieRec: it returns before the e-mail
    // check and before any write.
    LireFormulaire();
    if (!AValider)
        return TStatut::Succes();
    // The parents' store takes any text: an address that cannot receive mail is refused here, as
    // for students and teachers, before anything is written.
    if (!EmailPlausible(FSaisieRec.Responsable.EMail))
        return TStatut::Echec(TxtOuDefaut(u"EcrAffInfosIdentiteEmail", QStringLiteral("E-mail")) + QStringLiteral(" : ") +
                              servicesbase::MsgEmailInvalide());
    TypeRelationEleveResponsable& rel = FSaisieRec.Relation;
    // For a stored tie, the tie is written first and the parent second. A refusal of the tie
    // leaves the parent unwritten; a refusal of the parent is returned with the tie already
    // changed.
    if (FSaisieRec.LNumeroRelation != 0) {
        if (TStatut s = FMonde.ModifierRelation(FSaisieRec.LNumeroRelation, rel); !s)
            return s;
        return FMonde.ModifierResponsable(rel.NumeroResponsable, FSaisieRec.Responsable);
    }
    if (rel.NumeroResponsable != 0) {
        // A stored parent was chosen (or created by an earlier attempt): the form's values go onto
        // it. (void): the tie is made with that parent whatever becomes of these values; the parent
        // as stored stays a valid one to link.
        (void)FMonde.ModifierResponsable(rel.NumeroResponsable, FSaisieRec.Responsable);
    } else {
        TStatutOu<uint32_t> parent = FMonde.CreerResponsable(FSaisieRec.Responsable);
        if (!parent)
            return std::move(parent).Statut();
        // The number is kept at once. If CreerRelation then fails and the user validates again,
        // the branch above finds this parent and updates it, instead of creating a second one.
        rel.NumeroResponsable = parent.Valeur();
        FMonde.ExtraireResponsable(rel.NumeroResponsable);
    }
    // The tie comes last because it carries the parent's number, which for a new parent exists
    // only after its creation.
    TStatutOu<uint32_t> cree = FMonde.CreerRelation(rel);
    if (!cree)
        return std::move(cree).Statut();
    // From here the record stands for a stored tie, so validating the same form again changes this
    // tie and does not add another.
    FSaisieRec.LNumeroRelation = cree.Valeur();
    return TStatut::Succes();
}

} // namespace orv
