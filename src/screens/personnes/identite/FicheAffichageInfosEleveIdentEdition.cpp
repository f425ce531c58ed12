#include "screens/personnes/identite/FicheAffichageInfosEleveIdentEdition.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include <QKeyEvent>
#include <QLabel>

namespace orv {

using namespace identite;

namespace {

// The dialog's layout: client size, rows, label and field columns.
struct TypeDispositionEditionEleve
{
    int Largeur = 500;
    int Hauteur = 444;
    int Marge = 8;
    int HauteurLigne = 19;
    int Pas = 21;
    int LargeurLabel = 140;
    int LargeurChamp = 300;
    int LargeurBouton = 20;
    int LargeurBoutonValider = 90;
};

const TypeDispositionEditionEleve KDispositionEditionEleve;

} // namespace

TFicheAffichageInfosEleveIdentEdition::TFicheAffichageInfosEleveIdentEdition(IMondeIdentiteEleve& AMonde,
                                                                             QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHEAFFICHAGEINFOSELEVEIDENTEDITION")), FMonde(AMonde),
      FEleveModifie(FairePossede<TypeEleve>())
{
    const TypeDispositionEditionEleve& d = KDispositionEditionEleve;
    OnActualise = true;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };
    Client()->setFixedSize(d.Largeur, d.Hauteur);
    PanelEleveIdent = CreerControleIdentite<QWidget>(Client(), "PanelEleveIdent");
    PanelEleveIdent->setGeometry(0, 0, d.Largeur, d.Hauteur - d.Pas - d.Marge);

    int y = d.Marge;
    const int xChamp = d.Marge + d.LargeurLabel;
    auto ligne = [&](const QString& ALibelle, QWidget* AChamp, int ALargeur = 0) {
        QLabel* l = CreerLabelIdentite(PanelEleveIdent, "Label");
        l->setText(ALibelle);
        l->setGeometry(d.Marge, y, d.LargeurLabel - 4, d.HauteurLigne);
        AChamp->setGeometry(xChamp, y, ALargeur ? ALargeur : d.LargeurChamp, d.HauteurLigne);
        y += d.Pas;
    };
    auto bouton = [&](const char* ANom, const QString& AHint) {
        TSXFlatBoutonImage* b = CreerControleIdentite<TSXFlatBoutonImage>(PanelEleveIdent, ANom);
        b->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
        b->setToolTip(AHint);
        b->setGeometry(xChamp + d.LargeurChamp + 4, y - d.Pas, d.LargeurBouton, d.HauteurLigne);
        return b;
    };
    auto edit = [&](const char* ANom, int ALongueur) {
        TSXbsSkinEdit* e = CreerControleIdentite<TSXbsSkinEdit>(PanelEleveIdent, ANom);
        e->setMaxLength(ALongueur);
        return e;
    };

    CBCivilite = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBCivilite");
    ligne(TxtOuDefaut(u"SupConstCivilité2", QStringLiteral("Civilité")), CBCivilite);
    OzmPanelNom = edit("OzmPanelNom", 30);
    ligne(TxtOuDefaut(u"SupConstNom1", QStringLiteral("Nom")), OzmPanelNom);
    OzmPanelNomJF = edit("OzmPanelNomJF", 30);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaNomJF", QStringLiteral("Nom de jeune fille")), OzmPanelNomJF);
    OzMPanelPrenoms = edit("OzMPanelPrenoms", 25);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentPrenoms", QStringLiteral("Prénoms")), OzMPanelPrenoms);
    QWidget* groupeSexe = CreerControleIdentite<QWidget>(PanelEleveIdent, "GroupBoxSexe");
    ligne(TxtOuDefaut(u"EcrAffInfosIdentiteSexe", QStringLiteral("Sexe")), groupeSexe);
    RBFeminin = CreerControleIdentite<TSXSkinRadioButton>(groupeSexe, "RBFeminin");
    RBFeminin->SetCaption(TxtOuDefaut(u"EcrAffInfosEleveIdentFeminin", QStringLiteral("Féminin")));
    RBFeminin->setGeometry(0, 0, 120, d.HauteurLigne);
    RBMasculin = CreerControleIdentite<TSXSkinRadioButton>(groupeSexe, "RBMasculin");
    RBMasculin->SetCaption(TxtOuDefaut(u"EcrAffInfosEleveIdentMasculin", QStringLiteral("Masculin")));
    RBMasculin->setGeometry(130, 0, 120, d.HauteurLigne);
    EditDateNaissance = CreerControleIdentite<TSXbsSkinDateEdit>(PanelEleveIdent, "EditDateNaissance");
    EditDateNaissance->installEventFilter(this);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentDateNaiss", QStringLiteral("Date de naissance")), EditDateNaissance, 120);
    CBLieuNaissance = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBLieuNaissance");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentLieuNaiss", QStringLiteral("Lieu de naissance")), CBLieuNaissance);
    BtnLieuNaissance = bouton("BtnLieuNaissance", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionLieuNaissance",
                                                              QStringLiteral("Edition des lieux de naissance")));
    CBNationalite = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBNationalite");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentNationalite", QStringLiteral("Nationalité")), CBNationalite);
    BtnNationalite = bouton("BtnNationalite", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionNationalite",
                                                          QStringLiteral("Edition des nationalités")));
    OzMPanelNumeroNational = edit("OzMPanelNumeroNational", 13);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentNumNational", QStringLiteral("Numéro national")), OzMPanelNumeroNational, 140);
    OzMPanelEmail = edit("OzMPanelEmail", 60);
    ligne(TxtOuDefaut(u"EcrAffInfosIdentiteEmail", QStringLiteral("E-mail")), OzMPanelEmail);
    for (int i = 0; i < 4; ++i) {
        OzMPanelAdresse[i] = edit("OzMPanelAdresse", 60);
        OzMPanelAdresse[i]->setObjectName(QStringLiteral("OzMPanelAdresse%1").arg(i + 1));
        ligne(i == 0 ? TxtOuDefaut(u"EcrAffInfosEleveScolaAdresse", QStringLiteral("Adresse")) : QString(),
              OzMPanelAdresse[i]);
    }
    OzMPanelCodePostal = CreerControleIdentite<TSXbsSkinMaskEdit>(PanelEleveIdent, "OzMPanelCodePostal");
    OzMPanelCodePostal->SetEditMask(QStringLiteral("!99999;1; "));
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaCodePostal", QStringLiteral("Code postal")), OzMPanelCodePostal, 80);
    CBVille = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBVille");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaVille", QStringLiteral("Ville")), CBVille);
    BtnVille = bouton("BtnVille", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionVille", QStringLiteral("Edition des villes")));
    CBProvince = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBProvince");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaProvince", QStringLiteral("Province")), CBProvince);
    BtnProvince = bouton("BtnProvince", TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionProvince",
                                                    QStringLiteral("Edition des provinces")));
    const bool provinces = FMonde.AvecProvinces();
    CBProvince->setVisible(provinces);
    BtnProvince->setVisible(provinces);
    if (!provinces)
        y -= d.Pas;
    CBNumPays = CreerControleIdentite<TSXbsSkinComboBox>(PanelEleveIdent, "CBNumPays");
    ligne(TxtOuDefaut(u"EcrAffInfosIdentitePays", QStringLiteral("Pays")), CBNumPays);
    BtnNumPays = bouton("BtnNumPays", TxtOuDefaut(u"EcrAffInfosIdentiteEditionPays", QStringLiteral("Edition des pays")));
    OzMPanelTelephone = edit("OzMPanelTelephone", 20);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephone", QStringLiteral("Téléphone")), OzMPanelTelephone, 160);
    OzMPanelTelephonePort = edit("OzMPanelTelephonePort", 20);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephonePort", QStringLiteral("Portable")), OzMPanelTelephonePort, 160);
    OzMPanelTelephonePortIndicatif = CreerControleIdentite<TSXbsSkinMaskEdit>(PanelEleveIdent, "OzMPanelTelephonePortIndicatif");
    OzMPanelTelephonePortIndicatif->SetEditMask(QStringLiteral("999;0; "));
    OzMPanelTelephonePortIndicatif->setGeometry(xChamp + 170, y - d.Pas, 50, d.HauteurLigne);
    CheckBoxSMS = CreerControleIdentite<TSXSkinCheckBox>(PanelEleveIdent, "CheckBoxSMS");
    CheckBoxSMS->SetCaption(TxtOuDefaut(u"SupConstSMS", QStringLiteral("SMS")));
    CheckBoxSMS->setGeometry(xChamp + 230, y - d.Pas, 70, d.HauteurLigne);
    ChkAbsence = CreerControleIdentite<TSXSkinCheckBox>(PanelEleveIdent, "ChkAbsence");
    ChkAbsence->SetCaption(TxtOuDefaut(u"EcrAffInfosIdentiteDestinataireAbsences",
                                       QStringLiteral("Destinataire des courriers liés aux absences")));
    ChkAbsence->setGeometry(xChamp, y, d.LargeurChamp, d.HauteurLigne);

    BtnAnnuler = CreerBoutonAnnulerIdentite(Client(), "BtnAnnuler", [this] { BtnAnnulerClick(); });
    BtnAnnuler->setGeometry(d.Largeur - 2 * (d.LargeurBoutonValider + d.Marge), d.Hauteur - d.HauteurLigne - d.Marge,
                            d.LargeurBoutonValider, d.HauteurLigne);
    btnValider = CreerBoutonValiderIdentite(Client(), "btnValider", [this] { BtnValiderClick(); });
    btnValider->setGeometry(d.Largeur - d.LargeurBoutonValider - d.Marge, d.Hauteur - d.HauteurLigne - d.Marge,
                            d.LargeurBoutonValider, d.HauteurLigne);

    // Text edits store their trimmed text in the copy; the national number on every change.
    TypeEleve& c = *FEleveModifie;
    auto texte = [this](QLineEdit* AEdit, QString* AChamp, bool AToujours = false) {
        QObject::connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, AChamp, AToujours] {
            if (!AToujours && IgnorerChangement())
                return;
            const auto* masque = dynamic_cast<TSXbsSkinMaskEdit*>(AEdit);
            *AChamp = RognerTextePersonne(masque ? masque->Texte() : AEdit->text());
        });
    };
    texte(OzmPanelNom, &c.Nom);
    texte(OzmPanelNomJF, &c.NomJF);
    texte(OzMPanelPrenoms, &c.Prenom);
    texte(OzMPanelNumeroNational, &c.NumeroNational, true);
    texte(OzMPanelEmail, &c.Email);
    QString* adresses[4] = {&c.Adresse.Adresse1, &c.Adresse.Adresse2, &c.Adresse.Adresse3, &c.Adresse.Adresse4};
    for (int i = 0; i < 4; ++i)
        texte(OzMPanelAdresse[i], adresses[i]);
    texte(OzMPanelCodePostal, &c.Adresse.CodePostal);
    texte(OzMPanelTelephone, &c.Telephone.Fixe);
    texte(OzMPanelTelephonePort, &c.Telephone.Portable.Numero);
    texte(OzMPanelTelephonePortIndicatif, &c.Telephone.Portable.Indicatif);
    // The SMS consent needs a mobile number.
    QObject::connect(OzMPanelTelephonePort, &QLineEdit::textChanged, this,
                     [this] { CheckBoxSMS->setEnabled(!FEleveModifie->Telephone.Portable.Numero.isEmpty()); });
    EditDateNaissance->OnDateChange = [this] {
        if (!IgnorerChangement())
            FEleveModifie->InfoNaissance.Date = EditDateNaissance->Date();
    };
    RBFeminin->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement() && RBFeminin->Checked())
            FEleveModifie->InfoNaissance.Sexe = true;
    };
    RBMasculin->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement() && RBMasculin->Checked())
            FEleveModifie->InfoNaissance.Sexe = false;
    };
    CheckBoxSMS->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FEleveModifie->AvecReceptionSMS = CheckBoxSMS->Checked();
    };
    ChkAbsence->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FEleveModifie->DestinataireEnvoiInfo = ChkAbsence->Checked();
    };
    // The first civility line is the table's empty civility; the other lists' first line is none.
    CBCivilite->OnChange = [this] {
        if (OnActualise)
            return;
        const int i = CBCivilite->ItemIndex();
        const uint32_t n = NumeroReference(FMonde.Liste(TypeListeReference::Civilites), i);
        FEleveModifie->NumeroCivilite = i <= 0 || n == 0 ? FMonde.CiviliteVide() : n;
    };
    CBLieuNaissance->OnChange = [this] {
        if (!OnActualise)
            FEleveModifie->InfoNaissance.NumeroLieu =
                NumeroReference(FMonde.Liste(TypeListeReference::Lieux), CBLieuNaissance->ItemIndex());
    };
    CBVille->OnChange = [this] {
        if (!OnActualise)
            FEleveModifie->Adresse.Ville = NumeroReference(FMonde.Liste(TypeListeReference::Lieux), CBVille->ItemIndex());
    };
    CBProvince->OnChange = [this] {
        if (!OnActualise)
            FEleveModifie->Adresse.NumeroProvince =
                NumeroReference(FMonde.Liste(TypeListeReference::Provinces), CBProvince->ItemIndex());
    };
    // A country chosen (not the empty line) is stored, and every list shown again.
    CBNationalite->OnChange = [this] {
        if (OnActualise || CBNationalite->ItemIndex() <= 0)
            return;
        FEleveModifie->InfoNaissance.Nationalite =
            NumeroReference(FMonde.Liste(TypeListeReference::Nationalites), CBNationalite->ItemIndex());
        RemplirListes();
        Reafficher();
    };
    CBNumPays->OnChange = [this] {
        if (OnActualise || CBNumPays->ItemIndex() <= 0)
            return;
        FEleveModifie->Adresse.NumeroPays =
            NumeroReference(FMonde.Liste(TypeListeReference::PaysParNom), CBNumPays->ItemIndex());
        RemplirListes();
        Reafficher();
    };
    BtnLieuNaissance->OnClick = [this] { EditerListe(TypeListeEditable::Lieux, CBLieuNaissance); };
    BtnVille->OnClick = [this] { EditerListe(TypeListeEditable::Villes, CBVille); };
    BtnNationalite->OnClick = [this] { EditerListe(TypeListeEditable::Nationalites, CBNationalite); };
    BtnNumPays->OnClick = [this] { EditerListe(TypeListeEditable::Nationalites, CBNumPays); };
    BtnProvince->OnClick = [this] { EditerListe(TypeListeEditable::Provinces, CBProvince); };

    const std::vector<uint32_t> eleves = FMonde.ElevesSelectionnes();
    FNoEleve = eleves.empty() ? 0 : eleves.front();
    if (FNoEleve != 0 && !FMonde.LireEleve(FNoEleve, *FEleveModifie))
        FNoEleve = 0;
    OnActualise = false;
    Actualiser();
}

TFicheAffichageInfosEleveIdentEdition::~TFicheAffichageInfosEleveIdentEdition() = default;

bool TFicheAffichageInfosEleveIdentEdition::IgnorerChangement()
{
    return OnActualise || FMonde.TerminerSaisieDynamique();
}

void TFicheAffichageInfosEleveIdentEdition::Actualiser()
{
    const bool avecEleve = FNoEleve != 0;
    if (avecEleve)
        SetCaption(FMonde.NomEleve(FNoEleve) + QStringLiteral(" - ") + MsgIdentite());
    PanelEleveIdent->setVisible(avecEleve);
    PanelEleveIdent->setEnabled(avecEleve && FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation);
    RemplirListes();
    if (avecEleve)
        Reafficher();
}

void TFicheAffichageInfosEleveIdentEdition::RemplirListes()
{
    const bool ancien = std::exchange(OnActualise, true);
    RemplirComboReferences(*CBCivilite, FMonde.Liste(TypeListeReference::Civilites));
    RemplirComboReferences(*CBLieuNaissance, FMonde.Liste(TypeListeReference::Lieux));
    RemplirComboReferences(*CBVille, FMonde.Liste(TypeListeReference::Lieux));
    RemplirComboReferences(*CBNationalite, FMonde.Liste(TypeListeReference::Nationalites));
    RemplirComboReferences(*CBNumPays, FMonde.Liste(TypeListeReference::PaysParNom));
    RemplirComboReferences(*CBProvince, FMonde.Liste(TypeListeReference::Provinces));
    OnActualise = ancien;
}

void TFicheAffichageInfosEleveIdentEdition::Reafficher()
{
    const bool ancien = std::exchange(OnActualise, true);
    // The edits write back into the copy as they are set: work on a copy of it.
    const TypeEleve c = *FEleveModifie;
    OzmPanelNom->setText(c.Nom);
    OzmPanelNomJF->setText(c.NomJF);
    OzMPanelPrenoms->setText(c.Prenom);
    OzMPanelNumeroNational->setText(c.NumeroNational);
    OzMPanelEmail->setText(c.Email);
    const QString* adresses[4] = {&c.Adresse.Adresse1, &c.Adresse.Adresse2, &c.Adresse.Adresse3, &c.Adresse.Adresse4};
    for (int i = 0; i < 4; ++i)
        OzMPanelAdresse[i]->setText(*adresses[i]);
    OzMPanelCodePostal->SetTexte(c.Adresse.CodePostal);
    OzMPanelTelephone->setText(c.Telephone.Fixe);
    OzMPanelTelephonePort->setText(c.Telephone.Portable.Numero);
    OzMPanelTelephonePortIndicatif->SetTexte(c.Telephone.Portable.Indicatif.isEmpty() ? FMonde.IndicatifSMSDefaut()
                                                                                    : c.Telephone.Portable.Indicatif);
    EditDateNaissance->InitDate(c.InfoNaissance.Date.Valeur() > 0 ? c.InfoNaissance.Date : TDateTime(0));
    const bool portable = !c.Telephone.Portable.Numero.isEmpty();
    CheckBoxSMS->InitialiserChecked(c.AvecReceptionSMS && portable);
    CheckBoxSMS->setEnabled(portable);
    ChkAbsence->InitialiserChecked(c.DestinataireEnvoiInfo);
    RBFeminin->InitialiserChecked(c.InfoNaissance.Sexe);
    RBMasculin->InitialiserChecked(!c.InfoNaissance.Sexe);
    CBCivilite->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Civilites), c.NumeroCivilite, 0));
    CBLieuNaissance->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Lieux), c.InfoNaissance.NumeroLieu));
    CBVille->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Lieux), c.Adresse.Ville));
    CBNationalite->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Nationalites), c.InfoNaissance.Nationalite));
    CBNumPays->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::PaysParNom), c.Adresse.NumeroPays));
    CBProvince->InitIndex(LigneReference(FMonde.Liste(TypeListeReference::Provinces), c.Adresse.NumeroProvince));
    // The values the fields show are the copy's, whatever the edits wrote back meanwhile.
    *FEleveModifie = c;
    OnActualise = ancien;
}

bool TFicheAffichageInfosEleveIdentEdition::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Delete in the date clears the birth date.
    if (AObjet == EditDateNaissance && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete && !IgnorerChangement()) {
        FEleveModifie->InfoNaissance.Date = TDateTime(0);
        const bool ancien = std::exchange(OnActualise, true);
        EditDateNaissance->InitDate(TDateTime(0));
        OnActualise = ancien;
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosEleveIdentEdition::EditerListe(TypeListeEditable AListe, TSXbsSkinComboBox* ACombo)
{
    if (OnActualise || FMonde.TerminerSaisieDynamique())
        return;
    const uint32_t choix = FMonde.EditerListe(AListe);
    if (choix != 0) {
        if (ACombo == CBLieuNaissance)
            FEleveModifie->InfoNaissance.NumeroLieu = choix;
        else if (ACombo == CBVille)
            FEleveModifie->Adresse.Ville = choix;
        else if (ACombo == CBNationalite)
            FEleveModifie->InfoNaissance.Nationalite = choix;
        else if (ACombo == CBNumPays)
            FEleveModifie->Adresse.NumeroPays = choix;
        else if (ACombo == CBProvince)
            FEleveModifie->Adresse.NumeroProvince = choix;
    }
    RemplirListes();
    Reafficher();
}

void TFicheAffichageInfosEleveIdentEdition::BtnValiderClick()
{
    if (FNoEleve != 0 && PanelEleveIdent->isEnabled()) {
        // A value the services would refuse is told at once, the dialog left open to correct it.
        if (const QStringList refus = PreparerIdentiteEleve(*FEleveModifie, Now()); !refus.isEmpty()) {
            FMonde.Bip();
            FMonde.Message(refus.join(QLatin1Char('\n')), MsgIdentite());
            return;
        }
        const TBilanIdentite bilan = EnregistrerIdentiteEleve(FNoEleve, *FEleveModifie, FMonde);
        if (bilan.AvecEchec()) {
            FMonde.Bip();
            FMonde.Message(TexteBilanIdentite(bilan, TypePersonneIdentite::Eleve), MsgIdentite());
        }
        FMonde.RafraichirAffichageCourant(true);
    }
    Fermer(true);
}

void TFicheAffichageInfosEleveIdentEdition::BtnAnnulerClick()
{
    Fermer(false);
}

void TFicheAffichageInfosEleveIdentEdition::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

bool TFicheAffichageInfosEleveIdentEdition::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

} // namespace orv
