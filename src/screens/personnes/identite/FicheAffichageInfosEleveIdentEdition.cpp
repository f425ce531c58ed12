/*
 * Edits the identity of the first selected student on a private copy, FEleveModifie, and hands
 * that copy over when the dialog saves. The constructor lays out the rows, ties the controls to
 * fields of the copy, reads the stored student into it and then starts the first display. Control
 * events write into the copy, while Reafficher goes the other way, from the copy to the controls.
 * OnActualise keeps the two directions apart: the combo handlers do nothing while it is true, so
 * the code that fills or sets the combos raises it first. The base class supplies the common rows
 * and reaches the student's own steps through the private overrides.
 */
#include "screens/personnes/identite/FicheAffichageInfosEleveIdentEdition.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include <utility>

namespace orv {

namespace {

// Keeps the default layout except for the panel height, which is the form height less Pas and
// Marge.
TypeDispositionEditionIdentite DispositionEditionEleve()
{
    TypeDispositionEditionIdentite d;
    d.HauteurPanneau = d.Hauteur - d.Pas - d.Marge;
    return d;
}

} // namespace

// FEleveModifie is made after the base class is constructed, so the base cannot take the addresses
// of its fields as constructor arguments; the body hands them over before the first row is
// created.
TFicheAffichageInfosEleveIdentEdition::TFicheAffichageInfosEleveIdentEdition(IMondeIdentiteEleve& AMonde,
                                                                             QWidget* AParent)
    : TFicheEditionIdentite(AParent, QStringLiteral("TFICHEAFFICHAGEINFOSELEVEIDENTEDITION"), DispositionEditionEleve(),
                            AMonde, TypePersonneIdentite::Eleve, TypeRafraichissementIdentite::ApresEnregistrement),
      FMonde(AMonde), FEleveModifie(FairePossede<TypeEleve>())
{
    TypeEleve& c = *FEleveModifie;
    // These addresses point inside the copy. They stay good because LireEleve and Reafficher
    // refill the same object in place; replacing the object FEleveModifie owns would leave them
    // dangling.
    AffecterChamps({&c.NumeroCivilite, &c.Nom, &c.NomJF, &c.Prenom, &c.InfoNaissance.Date, &c.Email, &c.Adresse,
                    &c.Telephone, &c.AvecReceptionSMS});
    const TypeDispositionEditionIdentite& d = Disposition();

    CreerNoms(25);
    QWidget* groupeSexe = ControleNomme<QWidget>(PanelIdentite, "GroupBoxSexe");
    Ligne(TxtOuDefaut(u"EcrAffInfosIdentiteSexe", QStringLiteral("Sexe")), groupeSexe);
    RBFeminin = ControleNomme<TSXSkinRadioButton>(groupeSexe, "RBFeminin");
    RBFeminin->SetCaption(TxtOuDefaut(u"EcrAffInfosEleveIdentFeminin", QStringLiteral("Féminin")));
    // Positions are relative to groupeSexe: the first button covers 0 to 120 and the second starts
    // at 130, which leaves a gap of 10.
    RBFeminin->setGeometry(0, 0, 120, d.HauteurLigne);
    RBMasculin = ControleNomme<TSXSkinRadioButton>(groupeSexe, "RBMasculin");
    RBMasculin->SetCaption(TxtOuDefaut(u"EcrAffInfosEleveIdentMasculin", QStringLiteral("Masculin")));
    RBMasculin->setGeometry(130, 0, 120, d.HauteurLigne);
    CreerDateNaissance();
    CBLieuNaissance = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBLieuNaissance");
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentLieuNaiss", QStringLiteral("Lieu de naissance")), CBLieuNaissance);
    BtnLieuNaissance = Bouton3Points("BtnLieuNaissance", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionLieuNaissance",
                                                                     QStringLiteral("Edition des lieux de naissance")));
    CBNationalite = ControleNomme<TSXbsSkinComboBox>(PanelIdentite, "CBNationalite");
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentNationalite", QStringLiteral("Nationalité")), CBNationalite);
    BtnNationalite = Bouton3Points("BtnNationalite", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionNationalite",
                                                                 QStringLiteral("Edition des nationalités")));
    EditNumeroNational = Edit("EditNumeroNational", 13);
    Ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentNumNational", QStringLiteral("Numéro national")), EditNumeroNational, 140);
    CreerEmail();
    CreerAdresse(TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionVille", QStringLiteral("Edition des villes")));
    CreerTelephones();
    ChkAbsence = ControleNomme<TSXSkinCheckBox>(PanelIdentite, "ChkAbsence");
    ChkAbsence->SetCaption(TxtOuDefaut(u"EcrAffInfosIdentiteDestinataireAbsences",
                                       QStringLiteral("Destinataire des courriers liés aux absences")));
    // Placed by hand at the current row instead of through Ligne, since the box carries its own
    // caption; Y() has to be read after the telephones are laid out.
    ChkAbsence->setGeometry(XChamp(), Y(), d.LargeurChamp, d.HauteurLigne);
    CreerBoutons();

    // The national number is stored on every change, even while the fields are shown.
    QObject::connect(EditNumeroNational, &QLineEdit::textChanged, this,
                     [this] { FEleveModifie->NumeroNational = RognerTextePersonne(EditNumeroNational->text()); });
    // Sexe is true for feminine and false for masculine. Each handler writes only when its own
    // button is checked, so an event from the button being unchecked cannot overwrite the choice.
    RBFeminin->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement() && RBFeminin->Checked())
            FEleveModifie->InfoNaissance.Sexe = true;
    };
    RBMasculin->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement() && RBMasculin->Checked())
            FEleveModifie->InfoNaissance.Sexe = false;
    };
    ChkAbsence->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FEleveModifie->DestinataireEnvoiInfo = ChkAbsence->Checked();
    };
    // The line index means something only against the list that filled the combo, so this must
    // name the same list as RemplirListes and Reafficher do.
    CBLieuNaissance->OnChange = [this] {
        if (!OnActualise)
            FEleveModifie->InfoNaissance.NumeroLieu =
                NumeroReference(FMonde.Liste(TypeListeReference::Lieux), CBLieuNaissance->ItemIndex());
    };
    // The empty line takes the country away; a country chosen is stored, and every list shown again.
    const auto choisirPays = [this](TSXbsSkinComboBox* ACombo, TypeListeReference AListe, uint32_t* AChamp) {
        if (OnActualise)
            return;
        // Covers both -1, no line selected, and 0, the empty first line.
        if (ACombo->ItemIndex() <= 0) {
            *AChamp = 0;
            return;
        }
        *AChamp = NumeroReference(FMonde.Liste(AListe), ACombo->ItemIndex());
        // The new number is already in the copy at this point, which matters because Reafficher
        // finds the line to select in the refilled combos from the copy's numbers.
        RemplirListes();
        Reafficher();
    };
    // choisirPays is local to the constructor, so the handlers capture it by copy and can still
    // call it after the constructor has returned.
    CBNationalite->OnChange = [this, choisirPays] {
        choisirPays(CBNationalite, TypeListeReference::Nationalites, &FEleveModifie->InfoNaissance.Nationalite);
    };
    // The address uses PaysParNom, not Nationalites: the same line index need not name the same
    // country in both lists.
    CBNumPays->OnChange = [this, choisirPays] {
        choisirPays(CBNumPays, TypeListeReference::PaysParNom, &FEleveModifie->Adresse.NumeroPays);
    };
    BtnLieuNaissance->OnClick = [this] {
        EditerListe(TypeListeEditable::Lieux, &FEleveModifie->InfoNaissance.NumeroLieu);
    };
    BtnNationalite->OnClick = [this] {
        EditerListe(TypeListeEditable::Nationalites, &FEleveModifie->InfoNaissance.Nationalite);
    };

    const std::vector<uint32_t> eleves = FMonde.ElevesSelectionnes();
    // 0 stands for no student: it results from an empty selection and also from a record that
    // could not be read.
    FNumero = eleves.empty() ? 0 : eleves.front();
    if (FNumero != 0 && !FMonde.LireEleve(FNumero, *FEleveModifie))
        FNumero = 0;
    // RemplirListes and Reafficher put back the value they found, so the flag must be false before
    // the first display; left true, it would keep the combo handlers silent afterwards.
    OnActualise = false;
    // Called from this constructor and not from the base one, because virtual calls reach this
    // class's overrides only once the base part is complete.
    Actualiser();
}

// Defined here because TypeEleve is complete in this file, while the header merely declares it.
TFicheAffichageInfosEleveIdentEdition::~TFicheAffichageInfosEleveIdentEdition() = default;

QString TFicheAffichageInfosEleveIdentEdition::NomPersonne(uint32_t ANumero)
{
    return FMonde.NomEleve(ANumero);
}

bool TFicheAffichageInfosEleveIdentEdition::DroitModification()
{
    return FMonde.DroitModification();
}

QStringList TFicheAffichageInfosEleveIdentEdition::Preparer()
{
    // Works on the copy without the world, so this step sends no operation.
    return PreparerIdentiteEleve(*FEleveModifie, Now());
}

TBilanIdentite TFicheAffichageInfosEleveIdentEdition::Enregistrer()
{
    return EnregistrerIdentiteEleve(FNumero, *FEleveModifie, FMonde);
}

void TFicheAffichageInfosEleveIdentEdition::RemplirListes()
{
    RemplirListesCommunes();
    // Filling a combo may move its current line; with the flag raised, the handlers cannot store a
    // line of a half-filled list in the copy.
    const bool ancien = std::exchange(OnActualise, true);
    RemplirComboReferences(*CBLieuNaissance, FMonde.Liste(TypeListeReference::Lieux));
    RemplirComboReferences(*CBNationalite, FMonde.Liste(TypeListeReference::Nationalites));
    OnActualise = ancien;
}

void TFicheAffichageInfosEleveIdentEdition::Reafficher()
{
    const bool ancien = std::exchange(OnActualise, true);
    // The national number writes back into the copy as it is set: work on a copy of it.
    const TypeEleve c = *FEleveModifie;
    AfficherChampsCommuns();
    EditNumeroNational->setText(c.NumeroNational);
    // Without a mobile number the box shows unchecked and disabled even when the copy says true;
    // the copy's own AvecReceptionSMS is not cleared by this display.
    const bool portable = !c.Telephone.Portable.Numero.isEmpty();
    CheckBoxSMS->InitialiserChecked(c.AvecReceptionSMS && portable);
    CheckBoxSMS->setEnabled(portable);
    ChkAbsence->InitialiserChecked(c.DestinataireEnvoiInfo);
    // Both buttons are set from the same value, with opposite results, so exactly one is asked to
    // be checked.
    RBFeminin->InitialiserChecked(c.InfoNaissance.Sexe);
    RBMasculin->InitialiserChecked(!c.InfoNaissance.Sexe);
    CBCivilite->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Civilites), c.NumeroCivilite, 0));
    CBLieuNaissance->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Lieux), c.InfoNaissance.NumeroLieu));
    // The town of the address and the birth place are both numbers of the Lieux list.
    CBVille->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Lieux), c.Adresse.Ville));
    CBNationalite->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Nationalites), c.InfoNaissance.Nationalite));
    CBNumPays->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::PaysParNom), c.Adresse.NumeroPays));
    CBProvince->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Provinces), c.Adresse.NumeroProvince));
    // The values the fields show are the copy's, whatever the edits wrote back meanwhile.
    *FEleveModifie = c;
    // Lowered after the copy is put back, and to the value found on entry, so a call made inside a
    // wider refresh does not wake the handlers too early.
    OnActualise = ancien;
}

// The SMS consent needs a mobile number.
void TFicheAffichageInfosEleveIdentEdition::ActualiserCases()
{
    // Changes the enabled state alone; the check mark is worked out again in Reafficher.
    CheckBoxSMS->setEnabled(!FEleveModifie->Telephone.Portable.Numero.isEmpty());
}

} // namespace orv
