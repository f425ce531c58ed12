/*
 * Fills the shared identity form for one teacher, on a private TypeRessource copy that the user
 * edits and that is sent on only at validation. The constructor gives the base pointers into that
 * copy, builds the rows from top to bottom, reads the first selected teacher into it and displays
 * it. From then on the base runs the dialog and calls the overrides here to check, save, fill the
 * lists and redisplay. OnActualise is shared with the base: while it is true, the handlers do not
 * take a changed control as input.
 */
#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"

#include <utility>

namespace orv {

namespace {

TypeDispositionEditionIdentite DispositionEditionProf()
{
    TypeDispositionEditionIdentite d;
    d.Largeur = 513;
    d.Hauteur = 417;
    d.HauteurPanneau = d.Hauteur;
    d.Marge = 10;
    d.HauteurLigne = 21;
    d.Pas = 24;
    d.LargeurLabel = 150;
    return d;
}

} // namespace

TFicheAffichageInfosProfIdentEdition::TFicheAffichageInfosProfIdentEdition(IMondeIdentiteProfesseur& AMonde,
                                                                           QWidget* AParent)
    : TFicheEditionIdentite(AParent, QStringLiteral("TFICHEAFFICHAGEINFOSPROFIDENTEDITION"), DispositionEditionProf(),
                            AMonde, TypePersonneIdentite::Professeur, TypeRafraichissementIdentite::ALaFermeture),
      FMonde(AMonde), FProfModifie(FairePossede<TypeRessource>())
{
    // The Creer calls below dereference or capture these pointers, so they must be given first.
    // The copy must then stay the same object, which is why the teacher is read into it in place.
    TypeRessource& c = *FProfModifie;
    AffecterChamps({&c.NumeroCivilite, &c.Nom, &c.NomJF, &c.Prenom, &c.InfoNaissance.Date, &c.Email, &c.Adresse,
                    &c.Telephone, &c.AvecReceptionSMS});
    const TypeDispositionEditionIdentite& d = Disposition();

    CreerNoms(30);
    CreerDateNaissance();
    CreerEmail();
    CBRecevoirEMail = ControleNomme<TSXSkinCheckBox>(PanelIdentite, "CBRecevoirEMail");
    CBRecevoirEMail->SetCaption(TxtOuDefaut(u"EcrAffInfosProfIdentRecevoirEMail",
                                            QStringLiteral("J'accepte de recevoir des e-mails de la part des étudiants")));
    CBRecevoirEMail->setGeometry(XChamp(), Y(), d.LargeurChamp + d.LargeurBouton, d.HauteurLigne);
    CBRecevoirEMail->setVisible(FMonde.ApplicationClient());
    // The step down is taken even when the box is hidden, so the address rows start at the same
    // height in both cases.
    Y() += d.Pas;
    CreerAdresse(TxtOuDefaut(u"EcrAffInfosProfIdentHintEditionVille", QStringLiteral("Edition des villes")));
    CreerTelephones();
    EditTelephonePortIndicatif->setToolTip(TxtOuDefaut(u"SupConstIndicatif", QStringLiteral("Indicatif")));
    CheckBoxSMS->setToolTip(TxtOuDefaut(u"SupConstDestinataireDesSMS", QStringLiteral("Destinataire des SMS")));
    CreerBoutons();

    CBRecevoirEMail->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FProfModifie->AvecReceptionEMAIL = CBRecevoirEMail->Checked();
    };
    // CreerAdresse creates this combo but leaves its OnChange unset. The index is looked up in
    // PaysParNom, the same list that filled the combo; another order would store the wrong
    // country.
    CBNumPays->OnChange = [this] {
        if (!OnActualise)
            FProfModifie->Adresse.NumeroPays = NumeroReference(FMonde.Liste(TypeListeReference::PaysParNom), CBNumPays->ItemIndex());
    };

    // With several teachers selected, the first one is edited. 0 stands for nobody: an empty
    // selection or a failed read ends there, and Actualiser then hides the panel.
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    FNumero = profs.empty() ? 0 : profs.front();
    if (FNumero != 0 && !FMonde.LireProfesseur(FNumero, *FProfModifie))
        FNumero = 0;
    // True since the base constructor. Left so, it would be put back to true after each display
    // and the handlers would drop all that the user enters.
    OnActualise = false;
    Actualiser();
}

// Defined here because the header only forward-declares TypeRessource, which must be complete when
// the copy is destroyed.
TFicheAffichageInfosProfIdentEdition::~TFicheAffichageInfosProfIdentEdition() = default;

QString TFicheAffichageInfosProfIdentEdition::NomPersonne(uint32_t ANumero)
{
    return FMonde.NomProfesseur(ANumero);
}

bool TFicheAffichageInfosProfIdentEdition::DroitModification()
{
    return FMonde.DroitModification();
}

QStringList TFicheAffichageInfosProfIdentEdition::Preparer()
{
    return PreparerIdentiteProfesseur(*FProfModifie, Now());
}

TBilanIdentite TFicheAffichageInfosProfIdentEdition::Enregistrer()
{
    return EnregistrerIdentiteProfesseur(FNumero, *FProfModifie, FMonde);
}

void TFicheAffichageInfosProfIdentEdition::RemplirListes()
{
    RemplirListesCommunes();
}

void TFicheAffichageInfosProfIdentEdition::Reafficher()
{
    // Restoring the former value, rather than false, lets this run inside another update without
    // reopening the handlers too early.
    const bool ancien = std::exchange(OnActualise, true);
    const TypeRessource& c = *FProfModifie;
    AfficherChampsCommuns();
    ActualiserCases();
    CBCivilite->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Civilites), c.NumeroCivilite, 0));
    CBVille->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Lieux), c.Adresse.Ville, 0));
    CBNumPays->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::PaysParNom), c.Adresse.NumeroPays, 0));
    CBProvince->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Provinces), c.Adresse.NumeroProvince, 0));
    OnActualise = ancien;
}

// The two consents can only be given with a mobile number or an e-mail address.
void TFicheAffichageInfosProfIdentEdition::ActualiserCases()
{
    const TypeRessource& c = *FProfModifie;
    // The copy's consent is left as it is: if a consenting teacher's number is emptied, the box is
    // unticked and greyed, and typing a number again ticks it again.
    const bool portable = !c.Telephone.Portable.Numero.isEmpty();
    CheckBoxSMS->InitialiserChecked(c.AvecReceptionSMS && portable);
    CheckBoxSMS->setEnabled(portable);
    const bool mail = !c.Email.isEmpty();
    CBRecevoirEMail->InitialiserChecked(c.AvecReceptionEMAIL && mail);
    CBRecevoirEMail->setEnabled(mail);
}

} // namespace orv
