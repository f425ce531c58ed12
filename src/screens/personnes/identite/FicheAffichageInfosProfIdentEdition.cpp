#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/ListesReferences.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace orv {

using namespace identite;

namespace {

// The dialog's layout: client size, rows, label and field columns.
struct TypeDispositionEditionProf
{
    int Largeur = 513;
    int Hauteur = 417;
    int Marge = 10;
    int HauteurLigne = 21;
    int Pas = 24;
    int LargeurLabel = 150;
    int LargeurChamp = 300;
    int LargeurBouton = 20;
    int LargeurBoutonValider = 90;
};

const TypeDispositionEditionProf KDispositionEditionProf;

} // namespace

TFicheAffichageInfosProfIdentEdition::TFicheAffichageInfosProfIdentEdition(IMondeIdentiteProfesseur& AMonde,
                                                                           QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHEAFFICHAGEINFOSPROFIDENTEDITION")), FMonde(AMonde),
      FProfModifie(FairePossede<TypeRessource>())
{
    const TypeDispositionEditionProf& d = KDispositionEditionProf;
    OnActualise = true;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    OnBoutonFermerTitreClick = [this] { BtnAnnuleClick(); };
    Client()->setFixedSize(d.Largeur, d.Hauteur);
    PanelProfIdent = CreerControleIdentite<QWidget>(Client(), "PanelProfIdent");
    PanelProfIdent->setGeometry(0, 0, d.Largeur, d.Hauteur);

    int y = d.Marge;
    const int xChamp = d.Marge + d.LargeurLabel;
    auto ligne = [&](const QString& ALibelle, QWidget* AChamp, int ALargeur = 0) {
        QLabel* l = CreerControleIdentite<QLabel>(PanelProfIdent, "Label");
        l->setText(ALibelle);
        l->setGeometry(d.Marge, y, d.LargeurLabel - 4, d.HauteurLigne);
        AChamp->setGeometry(xChamp, y, ALargeur ? ALargeur : d.LargeurChamp, d.HauteurLigne);
        y += d.Pas;
    };
    auto bouton = [&](TSXFlatBoutonImage* ABouton, const QString& AHint) {
        ABouton->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
        ABouton->setToolTip(AHint);
        ABouton->setGeometry(xChamp + d.LargeurChamp + 4, y - d.Pas, d.LargeurBouton, d.HauteurLigne);
    };
    auto edit = [&](const char* ANom, int ALongueur) {
        TSXbsSkinEdit* e = CreerControleIdentite<TSXbsSkinEdit>(PanelProfIdent, ANom);
        e->setMaxLength(ALongueur);
        return e;
    };

    CBCivilite = CreerControleIdentite<TSXbsSkinComboBox>(PanelProfIdent, "CBCivilite");
    ligne(TxtOuDefaut(u"SupConstCivilité2", QStringLiteral("Civilité")), CBCivilite);
    EditNom = edit("EditNom", 30);
    ligne(TxtOuDefaut(u"SupConstNom1", QStringLiteral("Nom")), EditNom);
    EditNomJF = edit("EditNomJF", 30);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaNomJF", QStringLiteral("Nom de jeune fille")), EditNomJF);
    EditPrenoms = edit("EditPrenoms", 30);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentPrenoms", QStringLiteral("Prénoms")), EditPrenoms);
    EditDateNaissance = CreerControleIdentite<TSXbsSkinDateEdit>(PanelProfIdent, "EditDateNaissance");
    EditDateNaissance->installEventFilter(this);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveIdentDateNaiss", QStringLiteral("Date de naissance")), EditDateNaissance, 120);
    EditEmail = edit("EditEmail", 60);
    ligne(TxtOuDefaut(u"EcrAffInfosIdentiteEmail", QStringLiteral("E-mail")), EditEmail);
    CBRecevoirEMail = CreerControleIdentite<TSXSkinCheckBox>(PanelProfIdent, "CBRecevoirEMail");
    CBRecevoirEMail->SetCaption(TxtOuDefaut(u"EcrAffInfosProfIdentRecevoirEMail",
                                            QStringLiteral("J'accepte de recevoir des e-mails de la part des étudiants")));
    CBRecevoirEMail->setGeometry(xChamp, y, d.LargeurChamp + d.LargeurBouton, d.HauteurLigne);
    CBRecevoirEMail->setVisible(FMonde.ApplicationClient());
    y += d.Pas;
    for (int i = 0; i < 4; ++i) {
        EditAdresse[i] = edit("EditAdresse", 60);
        EditAdresse[i]->setObjectName(QStringLiteral("EditAdresse%1").arg(i + 1));
        ligne(i == 0 ? TxtOuDefaut(u"EcrAffInfosEleveScolaAdresse", QStringLiteral("Adresse")) : QString(), EditAdresse[i]);
    }
    EditCodePostal = CreerControleIdentite<TSXbsSkinMaskEdit>(PanelProfIdent, "EditCodePostal");
    EditCodePostal->SetEditMask(QStringLiteral("!99999;1; "));
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaCodePostal", QStringLiteral("Code postal")), EditCodePostal, 80);
    CBVille = CreerControleIdentite<TSXbsSkinComboBox>(PanelProfIdent, "CBVille");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaVille", QStringLiteral("Ville")), CBVille);
    BtnVille = CreerControleIdentite<TSXFlatBoutonImage>(PanelProfIdent, "BtnVille");
    bouton(BtnVille, TxtOuDefaut(u"EcrAffInfosProfIdentHintEditionVille", QStringLiteral("Edition des villes")));
    CBProvince = CreerControleIdentite<TSXbsSkinComboBox>(PanelProfIdent, "CBProvince");
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaProvince", QStringLiteral("Province")), CBProvince);
    BtnProvince = CreerControleIdentite<TSXFlatBoutonImage>(PanelProfIdent, "BtnProvince");
    bouton(BtnProvince, TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionProvince", QStringLiteral("Edition des provinces")));
    const bool provinces = FMonde.AvecProvinces();
    CBProvince->setVisible(provinces);
    BtnProvince->setVisible(provinces);
    if (!provinces)
        y -= d.Pas;
    CBNumPays = CreerControleIdentite<TSXbsSkinComboBox>(PanelProfIdent, "CBNumPays");
    ligne(TxtOuDefaut(u"EcrAffInfosIdentitePays", QStringLiteral("Pays")), CBNumPays);
    BtnNumPays = CreerControleIdentite<TSXFlatBoutonImage>(PanelProfIdent, "BtnNumPays");
    bouton(BtnNumPays, TxtOuDefaut(u"EcrAffInfosIdentiteEditionPays", QStringLiteral("Edition des pays")));
    EditTelephone = edit("EditTelephone", 20);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephone", QStringLiteral("Téléphone")), EditTelephone, 160);
    EditTelephonePort = edit("EditTelephonePort", 20);
    ligne(TxtOuDefaut(u"EcrAffInfosEleveScolaTelephonePort", QStringLiteral("Portable")), EditTelephonePort, 160);
    EditTelephonePortIndicatif = CreerControleIdentite<TSXbsSkinMaskEdit>(PanelProfIdent, "EditTelephonePortIndicatif");
    EditTelephonePortIndicatif->SetEditMask(QStringLiteral("999;0; "));
    EditTelephonePortIndicatif->setToolTip(TxtOuDefaut(u"SupConstIndicatif", QStringLiteral("Indicatif")));
    EditTelephonePortIndicatif->setGeometry(xChamp + 170, y - d.Pas, 50, d.HauteurLigne);
    CheckBoxSMS = CreerControleIdentite<TSXSkinCheckBox>(PanelProfIdent, "CheckBoxSMS");
    CheckBoxSMS->SetCaption(TxtOuDefaut(u"SupConstSMS", QStringLiteral("SMS")));
    CheckBoxSMS->setToolTip(TxtOuDefaut(u"SupConstDestinataireDesSMS", QStringLiteral("Destinataire des SMS")));
    CheckBoxSMS->setGeometry(xChamp + 230, y - d.Pas, 70, d.HauteurLigne);

    BtnAnnule = CreerBoutonAnnulerIdentite(Client(), "BtnAnnule", [this] { BtnAnnuleClick(); });
    BtnAnnule->setGeometry(d.Largeur - 2 * (d.LargeurBoutonValider + d.Marge), d.Hauteur - d.HauteurLigne - d.Marge,
                           d.LargeurBoutonValider, d.HauteurLigne);
    BtnValide = CreerBoutonValiderIdentite(Client(), "BtnValide", [this] { BtnValideClick(); });
    BtnValide->setGeometry(d.Largeur - d.LargeurBoutonValider - d.Marge, d.Hauteur - d.HauteurLigne - d.Marge,
                           d.LargeurBoutonValider, d.HauteurLigne);

    // Text edits store their trimmed text in the copy.
    TypeRessource& c = *FProfModifie;
    auto texte = [this](TSXbsSkinEdit* AEdit, QString TypeRessource::*AChamp, bool ACases = false) {
        QObject::connect(AEdit, &QLineEdit::textEdited, this, [this, AEdit, AChamp, ACases] {
            if (IgnorerChangement())
                return;
            (*FProfModifie).*AChamp = RognerTextePersonne(AEdit->text());
            if (ACases)
                ActualiserCases();
        });
    };
    texte(EditNom, &TypeRessource::Nom);
    texte(EditNomJF, &TypeRessource::NomJF);
    texte(EditPrenoms, &TypeRessource::Prenom);
    texte(EditEmail, &TypeRessource::Email, true);
    QString* adresses[4] = {&c.Adresse.Adresse1, &c.Adresse.Adresse2, &c.Adresse.Adresse3, &c.Adresse.Adresse4};
    for (int i = 0; i < 4; ++i)
        QObject::connect(EditAdresse[i], &QLineEdit::textEdited, this, [this, i, champ = adresses[i]] {
            if (!IgnorerChangement())
                *champ = RognerTextePersonne(EditAdresse[i]->text());
        });
    QObject::connect(EditCodePostal, &QLineEdit::textEdited, this, [this] {
        if (!IgnorerChangement())
            FProfModifie->Adresse.CodePostal = RognerTextePersonne(EditCodePostal->Texte());
    });
    QObject::connect(EditTelephone, &QLineEdit::textEdited, this, [this] {
        if (!IgnorerChangement())
            FProfModifie->Telephone.Fixe = RognerTextePersonne(EditTelephone->text());
    });
    QObject::connect(EditTelephonePort, &QLineEdit::textEdited, this, [this] {
        if (IgnorerChangement())
            return;
        FProfModifie->Telephone.Portable.Numero = RognerTextePersonne(EditTelephonePort->text());
        ActualiserCases();
    });
    QObject::connect(EditTelephonePortIndicatif, &QLineEdit::textEdited, this, [this] {
        if (!IgnorerChangement())
            FProfModifie->Telephone.Portable.Indicatif = RognerTextePersonne(EditTelephonePortIndicatif->Texte());
    });
    EditDateNaissance->OnDateChange = [this] {
        if (!IgnorerChangement())
            FProfModifie->InfoNaissance.Date = EditDateNaissance->Date();
    };
    CheckBoxSMS->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FProfModifie->AvecReceptionSMS = CheckBoxSMS->Checked();
    };
    CBRecevoirEMail->OnClick = [this](TSXCustomCBRB&) {
        if (!IgnorerChangement())
            FProfModifie->AvecReceptionEMAIL = CBRecevoirEMail->Checked();
    };
    // The first civility line is the table's empty civility; the other lists' first line is none.
    CBCivilite->OnChange = [this] {
        if (OnActualise)
            return;
        const int i = CBCivilite->ItemIndex();
        const uint32_t n = NumeroReference(FMonde.Liste(TypeListeReference::Civilites), i);
        FProfModifie->NumeroCivilite = i <= 0 || n == 0 ? FMonde.CiviliteVide() : n;
    };
    CBVille->OnChange = [this] {
        if (!OnActualise)
            FProfModifie->Adresse.Ville = NumeroReference(FMonde.Liste(TypeListeReference::Lieux), CBVille->ItemIndex());
    };
    CBProvince->OnChange = [this] {
        if (!OnActualise)
            FProfModifie->Adresse.NumeroProvince =
                NumeroReference(FMonde.Liste(TypeListeReference::Provinces), CBProvince->ItemIndex());
    };
    CBNumPays->OnChange = [this] {
        if (!OnActualise)
            FProfModifie->Adresse.NumeroPays = NumeroReference(FMonde.Liste(TypeListeReference::PaysParNom), CBNumPays->ItemIndex());
    };
    BtnVille->OnClick = [this] { EditerListe(TypeListeEditable::Villes); };
    BtnProvince->OnClick = [this] { EditerListe(TypeListeEditable::Provinces); };
    BtnNumPays->OnClick = [this] { EditerListe(TypeListeEditable::Nationalites); };

    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    FNoProf = profs.empty() ? 0 : profs.front();
    if (FNoProf != 0 && !FMonde.LireProfesseur(FNoProf, *FProfModifie))
        FNoProf = 0;
    OnActualise = false;
    Actualiser();
}

TFicheAffichageInfosProfIdentEdition::~TFicheAffichageInfosProfIdentEdition()
{
    // Whatever the way out, the list and the display show what is stored.
    FMonde.RafraichirAffichageCourant(true);
}

bool TFicheAffichageInfosProfIdentEdition::IgnorerChangement()
{
    return OnActualise || FMonde.TerminerSaisieDynamique();
}

void TFicheAffichageInfosProfIdentEdition::Actualiser()
{
    const bool avecProf = FNoProf != 0;
    if (avecProf)
        SetCaption(FMonde.NomProfesseur(FNoProf) + QStringLiteral(" - ") + MsgIdentite());
    PanelProfIdent->setVisible(avecProf);
    PanelProfIdent->setEnabled(avecProf && FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation);
    RemplirListes();
    if (avecProf)
        Reafficher();
}

void TFicheAffichageInfosProfIdentEdition::RemplirListes()
{
    const bool ancien = std::exchange(OnActualise, true);
    RemplirComboReferences(*CBCivilite, FMonde.Liste(TypeListeReference::Civilites));
    RemplirComboReferences(*CBVille, FMonde.Liste(TypeListeReference::Lieux));
    RemplirComboReferences(*CBNumPays, FMonde.Liste(TypeListeReference::PaysParNom));
    RemplirComboReferences(*CBProvince, FMonde.Liste(TypeListeReference::Provinces));
    OnActualise = ancien;
}

void TFicheAffichageInfosProfIdentEdition::Reafficher()
{
    const bool ancien = std::exchange(OnActualise, true);
    const TypeRessource& c = *FProfModifie;
    EditNom->setText(c.Nom);
    EditNomJF->setText(c.NomJF);
    EditPrenoms->setText(c.Prenom);
    EditDateNaissance->InitDate(c.InfoNaissance.Date.Valeur() > 0 ? c.InfoNaissance.Date : TDateTime(0));
    EditEmail->setText(c.Email);
    const QString* adresses[4] = {&c.Adresse.Adresse1, &c.Adresse.Adresse2, &c.Adresse.Adresse3, &c.Adresse.Adresse4};
    for (int i = 0; i < 4; ++i)
        EditAdresse[i]->setText(*adresses[i]);
    EditCodePostal->SetTexte(c.Adresse.CodePostal);
    EditTelephone->setText(c.Telephone.Fixe);
    EditTelephonePort->setText(c.Telephone.Portable.Numero);
    EditTelephonePortIndicatif->SetTexte(c.Telephone.Portable.Indicatif.isEmpty() ? FMonde.IndicatifSMSDefaut()
                                                                                : c.Telephone.Portable.Indicatif);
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
    const bool portable = !c.Telephone.Portable.Numero.isEmpty();
    CheckBoxSMS->InitialiserChecked(c.AvecReceptionSMS && portable);
    CheckBoxSMS->setEnabled(portable);
    const bool mail = !c.Email.isEmpty();
    CBRecevoirEMail->InitialiserChecked(c.AvecReceptionEMAIL && mail);
    CBRecevoirEMail->setEnabled(mail);
}

bool TFicheAffichageInfosProfIdentEdition::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Delete in the date clears the birth date.
    if (AObjet == EditDateNaissance && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete && !IgnorerChangement()) {
        FProfModifie->InfoNaissance.Date = TDateTime(0);
        const bool ancien = std::exchange(OnActualise, true);
        EditDateNaissance->InitDate(TDateTime(0));
        OnActualise = ancien;
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosProfIdentEdition::EditerListe(TypeListeEditable AListe)
{
    if (OnActualise || FMonde.TerminerSaisieDynamique())
        return;
    const uint32_t choix = FMonde.EditerListe(AListe);
    if (choix != 0) {
        switch (AListe) {
        case TypeListeEditable::Lieux:
        case TypeListeEditable::Villes: FProfModifie->Adresse.Ville = choix; break;
        case TypeListeEditable::Provinces: FProfModifie->Adresse.NumeroProvince = choix; break;
        case TypeListeEditable::Nationalites: FProfModifie->Adresse.NumeroPays = choix; break;
        }
    }
    RemplirListes();
    Reafficher();
}

void TFicheAffichageInfosProfIdentEdition::BtnValideClick()
{
    if (FNoProf != 0 && PanelProfIdent->isEnabled()) {
        // A value the services would refuse is told at once, the dialog left open to correct it.
        if (const QStringList refus = PreparerIdentiteProfesseur(*FProfModifie, Now()); !refus.isEmpty()) {
            FMonde.Bip();
            FMonde.Message(refus.join(QLatin1Char('\n')), MsgIdentite());
            return;
        }
        const TBilanIdentite bilan = EnregistrerIdentiteProfesseur(FNoProf, *FProfModifie, FMonde);
        if (bilan.AvecEchec()) {
            FMonde.Bip();
            FMonde.Message(TexteBilanIdentite(bilan, TypePersonneIdentite::Professeur), MsgIdentite());
        }
    }
    Fermer(true);
}

void TFicheAffichageInfosProfIdentEdition::BtnAnnuleClick()
{
    Fermer(false);
}

void TFicheAffichageInfosProfIdentEdition::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

bool TFicheAffichageInfosProfIdentEdition::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

} // namespace orv
