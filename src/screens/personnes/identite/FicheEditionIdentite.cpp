/*
 * Provides the frame of an identity dialog, in which a derived class edits a private copy of one
 * person. The derived constructor gives FChamps pointers into its copy, calls the Creer methods in
 * display order, reads the person, sets OnActualise to false and calls Actualiser. User input then
 * goes from the control through a handler into the copy, and Reafficher brings the copy back to
 * the controls. BtnValiderClick asks the derived class to check and save, then hides the dialog;
 * Executer returns whether it was validated. FY is the running height of the next row, and
 * OnActualise keeps display code from being taken for input.
 */
#include "screens/personnes/identite/FicheEditionIdentite.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "domain/ressources/SousEnregistrementsPersonne.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/EnregistrementIdentite.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace orv {

using namespace identite;

TFicheEditionIdentite::TFicheEditionIdentite(QWidget* AParent, const QString& AClasse,
                                             const TypeDispositionEditionIdentite& ADisposition,
                                             IMondeIdentitePersonnes& AMonde, TypePersonneIdentite AGenre,
                                             TypeRafraichissementIdentite ARafraichissement)
    : TSXSkinFormArrondie(AParent, AClasse), FMondeIdentite(AMonde), FDisposition(ADisposition), FGenre(AGenre),
      FRafraichissement(ARafraichissement), FY(ADisposition.Marge)
{
    // Stays true while the derived constructor builds the controls, so that nothing set during
    // creation is written to the copy. The derived class must set it to false once its person is
    // read.
    OnActualise = true;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    // The cross in the title bar takes the same path as the cancel button, so Executer returns
    // false for both.
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };
    Client()->setFixedSize(FDisposition.Largeur, FDisposition.Hauteur);
    PanelIdentite = ControleNomme<QWidget>(Client(), "PanelIdentite");
    PanelIdentite->setGeometry(0, 0, FDisposition.Largeur, FDisposition.HauteurPanneau);
}

TFicheEditionIdentite::~TFicheEditionIdentite()
{
    // The derived part and its copy are already destroyed here, so only the world is used, and it
    // must outlive the dialog. In this mode the refresh also follows a cancelled dialog.
    if (FRafraichissement == TypeRafraichissementIdentite::ALaFermeture)
        FMondeIdentite.RafraichirAffichageCourant(true);
}

int TFicheEditionIdentite::XChamp() const
{
    // With a margin of 10 and a label column of 150, the fields start at 160.
    return FDisposition.Marge + FDisposition.LargeurLabel;
}

// Lays one row at FY and moves FY one step down. The call order is therefore the order on screen:
// with a margin of 10 and a step of 24, the rows are at 10, 34, 58. A width of 0 stands for the
// layout's usual field width.
void TFicheEditionIdentite::Ligne(const QString& ALibelle, QWidget* AChamp, int ALargeur)
{
    const TypeDispositionEditionIdentite& d = FDisposition;
    QLabel* l = CreerLabelIdentite(PanelIdentite, "Label");
    l->setText(ALibelle);
    // Four pixels less than the column keep the label's text off the field.
    l->setGeometry(d.Marge, FY, d.LargeurLabel - 4, d.HauteurLigne);
    AChamp->setGeometry(XChamp(), FY, ALargeur ? ALargeur : d.LargeurChamp, d.HauteurLigne);
    FY += d.Pas;
}

TSXFlatBoutonImage* TFicheEditionIdentite::Bouton3Points(const char* ANom, const QString& AHint)
{
    const TypeDispositionEditionIdentite& d = FDisposition;
    TSXFlatBoutonImage* b = ControleNomme<TSXFlatBoutonImage>(PanelIdentite, ANom);
    b->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
    b->setToolTip(AHint);
    // Ligne has already moved FY, so one step is taken off to come back to the row just laid. The
    // button must be created right after its own row.
    b->setGeometry(XChamp() + d.LargeurChamp + 4, FY - d.Pas, d.LargeurBouton, d.HauteurLigne);
    return b;
}

TSXbsSkinEdit* TFicheEditionIdentite::Edit(const char* ANom, int ALongueur)
{
    TSXbsSkinEdit* e = ControleNomme<TSXbsSkinEdit>(PanelIdentite, ANom);
    // The limit applies to typing and pasting alike: 40 characters pasted into a field of 30 leave
    // 30.
    e->setMaxLength(ALongueur);
    return e;
}

namespace {

// A text field stores its trimmed text in the copy as the user edits it, then AApres runs.
template <class TEdit, class TApres>
void RelierTexte(TFicheEditionIdentite* AFiche, TEdit* AEdit, QString* AChamp, TApres AApres)
{
    // textEdited is emitted for the user's edits and not for setText, so filling the fields does
    // not write to the copy. The lambda keeps the raw AChamp pointer, so the copy must last as
    // long as the control can be edited. The dialog as context ends the connection with it.
    QObject::connect(AEdit, &QLineEdit::textEdited, AFiche, [AEdit, AChamp, AApres] {
        // A masked field is read through Texte(), the counterpart of the SetTexte that fills it.
        if constexpr (std::is_same_v<TEdit, TSXbsSkinMaskEdit>)
            AApres(AChamp, RognerTextePersonne(AEdit->Texte()));
        else
            AApres(AChamp, RognerTextePersonne(AEdit->text()));
    });
}

} // namespace

// FChamps must be set before this call: the text handlers take the pointers' values now, not when
// the user types.
void TFicheEditionIdentite::CreerNoms(int ALongueurPrenoms)
{
    CBCivilite = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBCivilite");
    Ligne(TxtOuDefaut(u"SupConstCivilité2", QStringLiteral("Civilité")), CBCivilite);
    EditNom = Edit("EditNom", 30);
    Ligne(TxtOuDefaut(u"SupConstNom1", QStringLiteral("Nom")), EditNom);
    EditNomJF = Edit("EditNomJF", 30);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaNomJF", QStringLiteral("Nom de jeune fille")), EditNomJF);
    EditPrenoms = Edit("EditPrenoms", ALongueurPrenoms);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentPrenoms", QStringLiteral("Prénoms")), EditPrenoms);

    // The first civility line is the table's empty civility; the other lists' first line is none.
    CBCivilite->OnChange = [this] {
        // The combos test OnActualise alone, unlike the text fields, which go through
        // IgnorerChangement and so also call TerminerSaisieDynamique.
        if (OnActualise)
            return;
        const int i = CBCivilite->ItemIndex();
        // ItemIndex is -1 without a choice and 0 on the first line. Both, like a line whose number
        // is 0, store CiviliteVide(), so the copy does not receive 0 from here.
        const uint32_t n = NumeroReference(FMondeIdentite.Liste(TypeListeReference::Civilites), i);
        *FChamps.NumeroCivilite = i <= 0 || n == 0 ? FMondeIdentite.CiviliteVide() : n;
    };
    const auto stocker = [this](QString* AChamp, const QString& ATexte) {
        if (!IgnorerChangement())
            *AChamp = ATexte;
    };
    RelierTexte(this, EditNom, FChamps.Nom, stocker);
    RelierTexte(this, EditNomJF, FChamps.NomJF, stocker);
    RelierTexte(this, EditPrenoms, FChamps.Prenom, stocker);
}

void TFicheEditionIdentite::CreerDateNaissance()
{
    EditDateNaissance = ControleNomme<TSXbsSkinDateEdit>(PanelIdentite, "EditDateNaissance");
    // The filter lets the dialog see the Delete key before the date field does.
    EditDateNaissance->installEventFilter(this);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentDateNaiss", QStringLiteral("Date de naissance")), EditDateNaissance, 120);
    EditDateNaissance->OnDateChange = [this] {
        if (!IgnorerChangement())
            *FChamps.DateNaissance = EditDateNaissance->Date();
    };
}

void TFicheEditionIdentite::CreerEmail()
{
    EditEmail = Edit("EditEmail", 60);
    Ligne(TxtOuDefaut(u"EcrAffInfosIdentiteEmail", QStringLiteral("E-mail")), EditEmail);
    RelierTexte(this, EditEmail, FChamps.Email, [this](QString* AChamp, const QString& ATexte) {
        if (IgnorerChangement())
            return;
        *AChamp = ATexte;
        // Must come after the address is stored, since the derived class reads it from the copy to
        // enable the e-mail consent.
        ActualiserCases();
    });
}

void TFicheEditionIdentite::CreerAdresse(const QString& AHintVille)
{
    for (int i = 0; i < 4; ++i) {
        EditAdresse[i] = Edit("EditAdresse", 60);
        // The four fields are created under one name, then numbered from 1 to 4 so that each can
        // be found by its own.
        EditAdresse[i]->setObjectName(QStringLiteral("EditAdresse%1").arg(i + 1));
        // The first address row carries the label; the three others have an empty one.
        Ligne(i == 0 ? TxtOuDefaut(u"EcrAffInfosEleveScolaAdresse", QStringLiteral("Adresse")) : QString(), EditAdresse[i]);
    }
    EditCodePostal = ControleNomme<TSXbsSkinMaskEdit>(PanelIdentite, "EditCodePostal");
    EditCodePostal->SetEditMask(QStringLiteral("!99999;1; "));
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaCodePostal", QStringLiteral("Code postal")), EditCodePostal, 80);
    CBVille = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBVille");
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaVille", QStringLiteral("Ville")), CBVille);
    BtnVille = Bouton3Points("BtnVille", AHintVille);
    CBProvince = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBProvince");
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaProvince", QStringLiteral("Province")), CBProvince);
    BtnProvince = Bouton3Points("BtnProvince", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionProvince",
                                                          QStringLiteral("Edition des provinces")));
    // The province combo is created even when provinces are not used, because
    // RemplirListesCommunes fills it without testing.
    const bool provinces = FMondeIdentite.AvecProvinces();
    CBProvince->setVisible(provinces);
    BtnProvince->setVisible(provinces);
    // Takes back the step of the province row, so the country row is laid at that height.
    if (!provinces)
        FY -= FDisposition.Pas;
    CBNumPays = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBNumPays");
    Ligne(TxtOuDefaut(u"EcrAffInfosIdentitePays", QStringLiteral("Pays")), CBNumPays);
    BtnNumPays = Bouton3Points("BtnNumPays", TxtOuDefaut(u"EcrAffInfosIdentiteEditionPays", QStringLiteral("Edition des pays")));

    TypeAdresse& a = *FChamps.Adresse;
    const auto stocker = [this](QString* AChamp, const QString& ATexte) {
        if (!IgnorerChangement())
            *AChamp = ATexte;
    };
    QString* adresses[4] = {&a.Adresse1, &a.Adresse2, &a.Adresse3, &a.Adresse4};
    for (int i = 0; i < 4; ++i)
        RelierTexte(this, EditAdresse[i], adresses[i], stocker);
    RelierTexte(this, EditCodePostal, &a.CodePostal, stocker);
    // An index has meaning only in the list that filled the combo, so Lieux must be used here as
    // in RemplirListesCommunes. The country's OnChange is left to the derived class.
    CBVille->OnChange = [this] {
        if (!OnActualise)
            FChamps.Adresse->Ville = NumeroReference(FMondeIdentite.Liste(TypeListeReference::Lieux), CBVille->ItemIndex());
    };
    CBProvince->OnChange = [this] {
        if (!OnActualise)
            FChamps.Adresse->NumeroProvince =
                NumeroReference(FMondeIdentite.Liste(TypeListeReference::Provinces), CBProvince->ItemIndex());
    };
    // The field's address is taken at the click, and EditerListe writes the chosen number there.
    // The countries are edited through the Nationalites list.
    BtnVille->OnClick = [this] { EditerListe(TypeListeEditable::Villes, &FChamps.Adresse->Ville); };
    BtnProvince->OnClick = [this] { EditerListe(TypeListeEditable::Provinces, &FChamps.Adresse->NumeroProvince); };
    BtnNumPays->OnClick = [this] { EditerListe(TypeListeEditable::Nationalites, &FChamps.Adresse->NumeroPays); };
}

void TFicheEditionIdentite::CreerTelephones()
{
    const TypeDispositionEditionIdentite& d = FDisposition;
    EditTelephone = Edit("EditTelephone", 20);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephone", QStringLiteral("Téléphone")), EditTelephone, 160);
    EditTelephonePort = Edit("EditTelephonePort", 20);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephonePort", QStringLiteral("Portable")), EditTelephonePort, 160);
    EditTelephonePortIndicatif = ControleNomme<TSXbsSkinMaskEdit>(PanelIdentite, "EditTelephonePortIndicatif");
    EditTelephonePortIndicatif->SetEditMask(QStringLiteral("999;0; "));
    // The prefix and the SMS box share the mobile row, hence the step taken off FY. With fields
    // starting at 160, the number ends at 320, the prefix covers 330 to 380 and the box 390 to
    // 460.
    EditTelephonePortIndicatif->setGeometry(XChamp() + 170, FY - d.Pas, 50, d.HauteurLigne);
    CheckBoxSMS = ControleNomme<TSXSkinCheckBox>(PanelIdentite, "CheckBoxSMS");
    CheckBoxSMS->SetCaption(TxtOuDefaut(u"SupConstSMS", QStringLiteral("SMS")));
    CheckBoxSMS->setGeometry(XChamp() + 230, FY - d.Pas, 70, d.HauteurLigne);

    TypeTelephone& t = *FChamps.Telephone;
    const auto stocker = [this](QString* AChamp, const QString& ATexte) {
        if (!IgnorerChangement())
            *AChamp = ATexte;
    };
    RelierTexte(this, EditTelephone, &t.Fixe, stocker);
    // The SMS consent needs a mobile number.
    RelierTexte(this, EditTelephonePort, &t.Portable.Numero, [this](QString* AChamp, const QString& ATexte) {
        if (IgnorerChangement())
            return;
        *AChamp = ATexte;
        // Called once the number is in the copy; before that, the SMS box would be set from the
        // former number.
        ActualiserCases();
    });
    RelierTexte(this, EditTelephonePortIndicatif, &t.Portable.Indicatif, stocker);
    CheckBoxSMS->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            *FChamps.AvecReceptionSMS = CheckBoxSMS->Checked();
    };
}

void TFicheEditionIdentite::CreerBoutons()
{
    const TypeDispositionEditionIdentite& d = FDisposition;
    // Measured from the bottom: 417 high, with a row of 21 and a margin of 10, gives 386. The
    // buttons belong to Client() and not to PanelIdentite, so they still work when the panel is
    // disabled or hidden.
    const int yBoutons = d.Hauteur - d.HauteurLigne - d.Marge;
    BtnAnnuler = CreerBoutonAnnulerIdentite(Client(), "BtnAnnuler", [this] { BtnAnnulerClick(); });
    BtnAnnuler->setGeometry(d.Largeur - 2 * (d.LargeurBoutonValider + d.Marge), yBoutons, d.LargeurBoutonValider,
                            d.HauteurLigne);
    BtnValider = CreerBoutonValiderIdentite(Client(), "BtnValider", [this] { BtnValiderClick(); });
    BtnValider->setGeometry(d.Largeur - d.LargeurBoutonValider - d.Marge, yBoutons, d.LargeurBoutonValider,
                            d.HauteurLigne);
}

bool TFicheEditionIdentite::IgnorerChangement()
{
    // The order matters: while the display is being filled, the first test is enough and
    // TerminerSaisieDynamique is not called. Otherwise it is called for each change, and a true
    // answer drops that change.
    return OnActualise || FMondeIdentite.TerminerSaisieDynamique();
}

// Sets the state of the whole dialog from FNumero. With 0 the panel is hidden and disabled and the
// lists are still filled, but no field is displayed.
void TFicheEditionIdentite::Actualiser()
{
    const bool avecPersonne = FNumero != 0;
    if (avecPersonne)
        SetCaption(NomPersonne(FNumero) + QStringLiteral(" - ") + MsgIdentite());
    PanelIdentite->setVisible(avecPersonne);
    // The three conditions must hold together. BtnValiderClick reads this state again, so a
    // disabled panel also means that nothing is saved.
    PanelIdentite->setEnabled(avecPersonne && DroitModification() && FMondeIdentite.Acces() != TypeAcces::Consultation);
    // The lists come first, because Reafficher selects lines by their index in them.
    RemplirListes();
    if (avecPersonne)
        Reafficher();
}

void TFicheEditionIdentite::RemplirListesCommunes()
{
    // Filling a combo may change its current line; without the flag, OnChange could write that
    // line's number over the copy's. The former value is put back so that nested updates stay
    // protected.
    const bool ancien = std::exchange(OnActualise, true);
    RemplirComboReferences(*CBCivilite, FMondeIdentite.Liste(TypeListeReference::Civilites));
    RemplirComboReferences(*CBVille, FMondeIdentite.Liste(TypeListeReference::Lieux));
    RemplirComboReferences(*CBNumPays, FMondeIdentite.Liste(TypeListeReference::PaysParNom));
    RemplirComboReferences(*CBProvince, FMondeIdentite.Liste(TypeListeReference::Provinces));
    OnActualise = ancien;
}

void TFicheEditionIdentite::AfficherChampsCommuns()
{
    const bool ancien = std::exchange(OnActualise, true);
    EditNom->setText(*FChamps.Nom);
    EditNomJF->setText(*FChamps.NomJF);
    EditPrenoms->setText(*FChamps.Prenom);
    const TDateTime naissance = *FChamps.DateNaissance;
    // A stored value of zero or below is shown as no date.
    EditDateNaissance->InitDate(naissance.Valeur() > 0 ? naissance : TDateTime(0));
    EditEmail->setText(*FChamps.Email);
    const TypeAdresse& a = *FChamps.Adresse;
    const QString* adresses[4] = {&a.Adresse1, &a.Adresse2, &a.Adresse3, &a.Adresse4};
    for (int i = 0; i < 4; ++i)
        EditAdresse[i]->setText(*adresses[i]);
    EditCodePostal->SetTexte(a.CodePostal);
    const TypeTelephone& t = *FChamps.Telephone;
    EditTelephone->setText(t.Fixe);
    EditTelephonePort->setText(t.Portable.Numero);
    // The default prefix is only displayed: the copy keeps its empty prefix until the user edits
    // the field.
    EditTelephonePortIndicatif->SetTexte(t.Portable.Indicatif.isEmpty() ? FMondeIdentite.IndicatifSMSDefaut()
                                                                        : t.Portable.Indicatif);
    OnActualise = ancien;
}

bool TFicheEditionIdentite::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Delete in the date clears the birth date.
    if (AObjet == EditDateNaissance && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete && !IgnorerChangement()) {
        *FChamps.DateNaissance = TDateTime(0);
        // InitDate must not come back through OnDateChange, since the copy has already been
        // cleared above.
        const bool ancien = std::exchange(OnActualise, true);
        EditDateNaissance->InitDate(TDateTime(0));
        OnActualise = ancien;
        // The key stops here; passed on, it would also edit the emptied field.
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

// The date field gives no date while its text is not a complete one: a date typed only in part
// would go as no date, the stored birth date erased.
QString TFicheEditionIdentite::RefusDateIncomplete() const
{
    // For example, « 02/04/19 » has digits but gives no date, so it is refused. An empty field,
    // which may still show its separators, has no digit and is accepted as no birth date.
    const QString texte = EditDateNaissance->displayText().trimmed();
    const bool chiffres = std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.isDigit(); });
    if (!chiffres || EditDateNaissance->Date().Valeur() != 0)
        return QString();
    return TxtOuDefaut(u"EcrAffInfosEleveIdentDateNaiss", QStringLiteral("Date de naissance")) + QStringLiteral(" : « ") +
           texte + QStringLiteral(" » ") + TxtOuDefaut(u"SupAffEleveNEstPasDateValide", QStringLiteral("n'est pas une date valide."));
}

// Lets the user edit a reference list and choose a line in it. AChamp must point into the copy, as
// Reafficher then shows the choice from there.
void TFicheEditionIdentite::EditerListe(TypeListeEditable AListe, uint32_t* AChamp)
{
    if (IgnorerChangement())
        return;
    // 0 means that nothing was chosen, and the field keeps its value.
    if (const uint32_t choix = FMondeIdentite.EditerListe(AListe); choix != 0)
        *AChamp = choix;
    // Done even without a choice: the list itself may have been changed, and refilling the combos
    // requires selecting their lines again.
    RemplirListes();
    Reafficher();
}

void TFicheEditionIdentite::BtnValiderClick()
{
    // With nobody to edit or a disabled panel, the click saves nothing and only closes the dialog,
    // with a result of true.
    if (FNumero != 0 && PanelIdentite->isEnabled()) {
        // A value the services would refuse is told at once, the dialog left open to correct it.
        QStringList refus = Preparer();
        // The partial date needs its own check because the copy holds no trace of it: Preparer
        // would see an absent date. Its message joins the others, so all the refusals are told at
        // once.
        if (const QString date = RefusDateIncomplete(); !date.isEmpty())
            refus << date;
        if (!refus.isEmpty()) {
            FMondeIdentite.Bip();
            FMondeIdentite.Message(refus.join(QLatin1Char('\n')), MsgIdentite());
            return;
        }
        // From here the dialog closes whatever the outcome. A failure is told, but what was
        // accepted stays saved and Executer still returns true.
        const TBilanIdentite bilan = Enregistrer();
        if (bilan.AvecEchec()) {
            FMondeIdentite.Bip();
            FMondeIdentite.Message(TexteBilanIdentite(bilan, FGenre), MsgIdentite());
        }
        // In this mode the refresh follows a save, even one partly refused, and not a cancel. The
        // other mode leaves it to the destructor.
        if (FRafraichissement == TypeRafraichissementIdentite::ApresEnregistrement)
            FMondeIdentite.RafraichirAffichageCourant(true);
    }
    Fermer(true);
}

void TFicheEditionIdentite::BtnAnnulerClick()
{
    Fermer(false);
}

void TFicheEditionIdentite::Fermer(bool AValide)
{
    // Set before hiding, because Executer reads it as soon as Afficher returns.
    FValide = AValide;
    hide();
}

bool TFicheEditionIdentite::Executer()
{
    // Reset at each run, so that a previous validation is not returned again and a dialog closed
    // without going through Fermer counts as cancelled.
    FValide = false;
    Afficher();
    return FValide;
}

} // namespace orv
