#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/CurseursPartages.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/personnes/identite/ChangementRefuse.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

using namespace identite;

namespace {

constexpr int32_t KLargeursProfIdent[7] = {400, 540, 620, 620, 620, 620, 620};
constexpr int KHauteurTitreProf = 24;
constexpr int KHauteurLigneProf = 20;
constexpr int KTailleBouton = 20;
constexpr int KMargeProf = 5;

} // namespace

TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent(QWidget* AProprietaire, IMondeIdentiteProfesseur& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
{
    OnActualise = true;
    PanelTitreProf = CreerControleIdentite<TSXSkinPanelTitre>(this, "PanelTitreProf");
    PanelInfosProf = CreerControleIdentite<QWidget>(this, "PanelInfosProf");
    LabelMessageAucuneSelection = CreerLabelIdentite(PanelInfosProf, "LabelMessageAucuneSelection");
    LabelMessageAucuneSelection->setText(MsgAucunEnseignantSelectionne());
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->hide();
    PanelProf = CreerControleIdentite<QWidget>(PanelInfosProf, "PanelProf");
    IdentitePuceTitreIdentite = CreerLabelIdentite(PanelProf, "IdentitePuceTitreIdentite");
    QFont gras = IdentitePuceTitreIdentite->font();
    gras.setBold(true);
    IdentitePuceTitreIdentite->setFont(gras);
    BtnCrayon = CreerControleIdentite<TSXFlatBoutonImage>(PanelProf, "BtnCrayon");
    BtnCrayon->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    BtnCrayon->OnClick = [this] { EditerIdentite(); };

    PanelGroupBoxIdentite = CreerControleIdentite<QWidget>(PanelProf, "PanelGroupBoxIdentite");
    LabelCivilite = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelCivilite");
    LabelCivilite->setFont(gras);
    ImgBtnAccepteSMS = CreerControleIdentite<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgBtnAccepteSMS");
    ImgBtnAccepteSMS->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireSMS"));
    ImgBtnAccepteSMS->SetGroupIndex(1);
    ImgBtnAccepteSMS->SetAllowAllUp(true);
    ImgBtnAccepteSMS->OnClick = [this] { ImgBtnAccepteSMSClick(); };
    ImgBtnAccepterMail = CreerControleIdentite<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgBtnAccepterMail");
    ImgBtnAccepterMail->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireEmailParent"));
    ImgBtnAccepterMail->SetGroupIndex(2);
    ImgBtnAccepterMail->SetAllowAllUp(true);
    ImgBtnAccepterMail->OnClick = [this] { ImgBtnAccepterMailClick(); };
    LabelNe = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelNe");
    LabelDate = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelDate");

    PanelAdresse = CreerControleIdentite<TSXSkinPanelAdresseVisualisation>(PanelGroupBoxIdentite, "PanelAdresse");
    PanelAdresse->SetNbCaracteresAdresse(32);
    PanelAdresse->SetNbCaracteresCodePostal(8);
    PanelAdresse->SetNbCaracteresVille(19);
    PanelAdresse->SetNbCaracteresPays(10);
    PanelAdresse->SetAvecDepartement(false);
    PanelAdresse->SetGraphiqueEnveloppe(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiCourrier")));
    PanelAdresse->SetHintEnveloppe(MsgEnvoyerCourrier());
    PanelAdresse->SurEditition = [this](TSXSkinPanelAdresseVisualisation&) { EditerIdentite(); };
    PanelAdresse->SurEnveloppeClic = [this](TSXSkinPanelAdresseVisualisation&) {
        FMonde.Publipostage(TypePublipostageIdentite::Courrier);
    };
    PanelTelephone = CreerControleIdentite<TSXSkinPanelTelephonesVisualisation>(PanelGroupBoxIdentite, "PanelTelephone");
    PanelTelephone->SetGenreTelephones({TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable});
    PanelTelephone->SetGestionSMS(true);
    PanelTelephone->SetSMSGraphique(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiSMS")));
    PanelTelephone->SetSMSHint(MsgEnvoyerSMS());
    PanelTelephone->SetMaskEditTelIndicatif(QStringLiteral("999;0; "));
    PanelTelephone->SetMaskEditTelNumero(QString());
    PanelTelephone->SurEdition = [this](TSXSkinPanelTelephonesVisualisation&) { EditerIdentite(); };
    PanelTelephone->SurSMSClic = [this](TSXSkinPanelTelephonesVisualisation&) {
        FMonde.Publipostage(TypePublipostageIdentite::SMS);
    };
    PanelEmail = CreerControleIdentite<TSXSkinPanelEMail>(PanelGroupBoxIdentite, "PanelEmail");
    PanelEmail->SetAccepteEMail(false);
    PanelEmail->SetGraphiqueEMail(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiEmail")));
    PanelEmail->SetHintBtnEMail(MsgEnvoyerEMail());
    PanelEmail->SurEditition = [this](TSXSkinPanelEMail&) { EditerIdentite(); };
    // The panel offers no sending (it accepts none); a request still writes to the list's
    // teachers, unless it only ended an in-place input.
    PanelEmail->SurEnvoieEMail = [this](TSXSkinPanelEMail&) {
        if (!FMonde.TerminerSaisieDynamique())
            FMonde.EnvoyerEmail();
    };

    PanelGroupBoxIdentiteMultiSel = CreerControleIdentite<QWidget>(PanelProf, "PanelGroupBoxIdentiteMultiSel");
    CheckBoxMultiSMS = CreerControleIdentite<TSXSkinCheckBox>(PanelGroupBoxIdentiteMultiSel, "CheckBoxMultiSMS");
    CheckBoxMultiSMS->SetCaption(MsgAcceptentSMS());
    CheckBoxMultiSMS->OnClick = [this](TSXCustomCBRB&) { CheckBoxMultiSMSClick(); };

    for (QWidget* w : {static_cast<QWidget*>(LabelCivilite), static_cast<QWidget*>(LabelDate),
                       static_cast<QWidget*>(LabelNe)})
        w->installEventFilter(this);
    if (FMonde.Acces() == TypeAcces::Modification) {
        for (QWidget* w : {static_cast<QWidget*>(LabelCivilite), static_cast<QWidget*>(LabelDate),
                           static_cast<QWidget*>(PanelTelephone)})
            w->setCursor(CurseurPartage(CurseurDoubleClic));
        PanelTelephone->SetEditionCurseur(CurseurDoubleClic);
    }
    OnActualise = false;
    ActualiserCadre(false);
}

TFicheAffichageInfosProfIdent::~TFicheAffichageInfosProfIdent() = default;

void TFicheAffichageInfosProfIdent::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageInfosProfIdent>(ARegistre, NomClasse, AMonde);
}

bool TFicheAffichageInfosProfIdent::Modifiable()
{
    return FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation;
}

void TFicheAffichageInfosProfIdent::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                       bool& AAffichageFixe)
{
    ATaille.setX(KLargeursProfIdent[std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7) - 1]);
    AAffichageFixe = true;
}

void TFicheAffichageInfosProfIdent::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    Disposer();
}

void TFicheAffichageInfosProfIdent::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

bool TFicheAffichageInfosProfIdent::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick &&
        (AObjet == LabelCivilite || AObjet == LabelDate || AObjet == LabelNe)) {
        EditerIdentite();
        return true;
    }
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosProfIdent::ActualiserCadre(bool)
{
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    const size_t n = profs.size();
    LabelMessageAucuneSelection->setVisible(n == 0);
    PanelTitreProf->setVisible(n > 0);
    PanelProf->setVisible(n > 0);
    PanelProf->setEnabled(Modifiable());
    const QString suffixe = QStringLiteral(" - ") + MsgIdentiteDe();
    if (n == 1) {
        FNumeroProfSelectionne = profs.front();
        Reafficher();
        PanelTitreProf->SetCaption(FMonde.NomProfesseur(FNumeroProfSelectionne) + suffixe);
        IdentitePuceTitreIdentite->setText(MsgIdentite());
        BtnCrayon->show();
        PanelGroupBoxIdentite->show();
        PanelGroupBoxIdentiteMultiSel->hide();
    } else if (n > 1) {
        FNumeroProfSelectionne = 0;
        RemplirMultiSelection(profs);
        const QString nombre = QString::number(n) + u' ' + MsgEnseignantsSelectionnes();
        PanelTitreProf->SetCaption(nombre + suffixe);
        IdentitePuceTitreIdentite->setText(MsgIdentite() + QStringLiteral(" (") + nombre + u')');
        BtnCrayon->hide();
        PanelGroupBoxIdentite->hide();
        PanelGroupBoxIdentiteMultiSel->show();
    } else {
        FNumeroProfSelectionne = 0;
        Effacer();
    }
    Disposer();
}

void TFicheAffichageInfosProfIdent::Effacer()
{
    PanelTelephone->SetAccepteSMS(false);
    FNomComplet.clear();
    LabelCivilite->clear();
    LabelCivilite->setToolTip(QString());
    LabelNe->clear();
    LabelDate->clear();
    PanelTelephone->SetPortableIndicatif(QString());
    PanelTelephone->SetPortableNumero(QString());
    PanelTelephone->SetFixeNumero(QString());
    PanelEmail->SetMail(QString());
    PanelTelephone->Clear();
    PanelAdresse->Clear();
}

void TFicheAffichageInfosProfIdent::Reafficher()
{
    OnActualise = true;
    Effacer();
    TypeRessource p;
    if (FNumeroProfSelectionne == 0 || !FMonde.LireProfesseur(FNumeroProfSelectionne, p)) {
        OnActualise = false;
        return;
    }
    FNomComplet = FMonde.TexteCivilite(p.NumeroCivilite) + u' ' + p.Nom + u' ' + p.NomJF + u' ' + p.Prenom;
    CouperNom();
    if (p.InfoNaissance.Date.Valeur() > 0) {
        LabelNe->setText(MsgNeLe());
        LabelDate->setText(DateToStr(p.InfoNaissance.Date, FormatSettingsFrancais()));
    }

    const bool avecPortable = !p.Telephone.Portable.Numero.isEmpty();
    ImgBtnAccepteSMS->setEnabled(avecPortable);
    ImgBtnAccepteSMS->SetDown(p.AvecReceptionSMS && avecPortable);
    ImgBtnAccepteSMS->setToolTip(!avecPortable ? MsgSMSImpossible()
                                 : ImgBtnAccepteSMS->Down() ? MsgSMSAutorise()
                                                            : MsgSMSInterdit());
    const bool avecMail = !p.Email.isEmpty();
    ImgBtnAccepterMail->setVisible(FMonde.ApplicationClient());
    ImgBtnAccepterMail->setEnabled(avecMail);
    ImgBtnAccepterMail->SetDown(p.AvecReceptionEMAIL && avecMail);
    ImgBtnAccepterMail->setToolTip(!avecMail ? MsgMailImpossible()
                                   : ImgBtnAccepterMail->Down() ? MsgMailAutorise()
                                                                : MsgMailInterdit());

    PanelTelephone->SetFixeNumero(p.Telephone.Fixe);
    PanelTelephone->SetPortableNumero(p.Telephone.Portable.Numero);
    const QString indicatif =
        p.Telephone.Portable.Indicatif.isEmpty() ? FMonde.IndicatifSMSDefaut() : p.Telephone.Portable.Indicatif;
    PanelTelephone->SetPortableIndicatif(QStringLiteral("+ ") + indicatif);
    // The mobile row offers the SMS only where the command applies and the user may send one.
    PanelTelephone->SetGestionSMS(FMonde.EnvoiSMSDisponible());
    PanelTelephone->SetAccepteSMS(p.AvecReceptionSMS);
    PanelEmail->SetMail(p.Email);
    PanelAdresse->SetAdresse({p.Adresse.Adresse1, p.Adresse.Adresse2, p.Adresse.Adresse3, p.Adresse.Adresse4});
    PanelAdresse->SetCodePostal(p.Adresse.CodePostal);
    PanelAdresse->SetVille(p.Adresse.Ville ? FMonde.LibelleLieu(p.Adresse.Ville) : QString());
    PanelAdresse->SetProvince(p.Adresse.NumeroProvince ? FMonde.NomProvince(p.Adresse.NumeroProvince) : QString());
    PanelAdresse->SetPays(p.Adresse.NumeroPays ? FMonde.NomPays(p.Adresse.NumeroPays) : QString());
    PanelAdresse->Actualiser();
    OnActualise = false;
}

// The box is grey whenever only some of the selected teachers accept, whatever it showed before.
void TFicheAffichageInfosProfIdent::RemplirMultiSelection(const std::vector<uint32_t>& AProfesseurs)
{
    OnActualise = true;
    size_t acceptent = 0;
    for (uint32_t n : AProfesseurs) {
        TypeRessource p;
        if (FMonde.LireProfesseur(n, p) && p.AvecReceptionSMS)
            ++acceptent;
    }
    CheckBoxMultiSMS->InitialiserEtat(acceptent == 0                    ? TCheckBoxState::cbUnchecked
                                      : acceptent == AProfesseurs.size() ? TCheckBoxState::cbChecked
                                                                         : TCheckBoxState::cbGrayed);
    OnActualise = false;
}

void TFicheAffichageInfosProfIdent::Disposer()
{
    const int w = width();
    const int h = height();
    PanelTitreProf->setGeometry(0, 0, w, KHauteurTitreProf);
    PanelInfosProf->setGeometry(0, KHauteurTitreProf, w, std::max(0, h - KHauteurTitreProf));
    const int hi = PanelInfosProf->height();
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, hi / 2 - 20), w, 40);
    PanelProf->setGeometry(0, 0, w, hi);
    BtnCrayon->setGeometry(w - KTailleBouton - 7, 2, KTailleBouton, KTailleBouton);
    IdentitePuceTitreIdentite->setGeometry(KMargeProf, 2,
                                           (BtnCrayon->isVisible() ? BtnCrayon->x() - 2 : w) - KMargeProf,
                                           KTailleBouton);
    const int haut = KTailleBouton + 6;
    const int largeur = std::max(0, w - 2 * KMargeProf);
    PanelGroupBoxIdentite->setGeometry(KMargeProf, haut, largeur, std::max(0, hi - haut));
    PanelGroupBoxIdentiteMultiSel->setGeometry(KMargeProf, haut, largeur, KHauteurLigneProf + 2 * KMargeProf);
    CheckBoxMultiSMS->setGeometry(KMargeProf, KMargeProf, std::max(0, largeur - 2 * KMargeProf), KHauteurLigneProf);

    int y = 0;
    const int boutons = 2 * (KTailleBouton + 2);
    LabelCivilite->setGeometry(0, y, std::max(0, largeur - boutons), KHauteurLigneProf);
    ImgBtnAccepteSMS->setGeometry(largeur - boutons, y, KTailleBouton, KTailleBouton);
    ImgBtnAccepterMail->setGeometry(largeur - KTailleBouton - 2, y, KTailleBouton, KTailleBouton);
    CouperNom();
    y += KHauteurLigneProf + 2;
    const int largeurNe = QFontMetrics(LabelNe->font()).horizontalAdvance(LabelNe->text()) + 4;
    LabelNe->setGeometry(24, y, largeurNe, KHauteurLigneProf);
    LabelDate->setGeometry(24 + largeurNe, y, std::max(0, largeur - 24 - largeurNe), KHauteurLigneProf);
    y += KHauteurLigneProf + 4;
    PanelAdresse->setGeometry(0, y, largeur, std::max(PanelAdresse->GetHeight(), KHauteurLigneProf));
    y += PanelAdresse->height() + 4;
    PanelTelephone->setGeometry(0, y, largeur, std::max(PanelTelephone->GetHeight(), KHauteurLigneProf));
    y += PanelTelephone->height() + 4;
    PanelEmail->setGeometry(0, y, largeur, KHauteurLigneProf);
}

// The name as wide as its label allows, the full name as the hint when cut; again at each layout.
void TFicheAffichageInfosProfIdent::CouperNom()
{
    const QString coupe = TexteCoupe(FNomComplet, QFontMetrics(LabelCivilite->font()), LabelCivilite->width());
    LabelCivilite->setText(coupe);
    LabelCivilite->setToolTip(coupe == FNomComplet ? QString() : FNomComplet);
}

void TFicheAffichageInfosProfIdent::EditerIdentite()
{
    if (FNumeroProfSelectionne == 0 || !PanelProf->isEnabled() || !Modifiable())
        return;
    FMonde.EditerIdentite();
}

void TFicheAffichageInfosProfIdent::ImgBtnAccepteSMSClick()
{
    TypeRessource p;
    if (OnActualise || !Modifiable() || !FMonde.LireProfesseur(FNumeroProfSelectionne, p))
        return;
    if (ChangementAccepte(FMonde, FMonde.ModifierReceptionSMS(FNumeroProfSelectionne, !p.AvecReceptionSMS)))
        FMonde.RafraichirAffichageCourant(false);
    Reafficher();
}

void TFicheAffichageInfosProfIdent::ImgBtnAccepterMailClick()
{
    TypeRessource p;
    if (OnActualise || !Modifiable() || !FMonde.LireProfesseur(FNumeroProfSelectionne, p))
        return;
    if (ChangementAccepte(FMonde, FMonde.ModifierReceptionEMAIL(FNumeroProfSelectionne, !p.AvecReceptionEMAIL)))
        FMonde.RafraichirAffichageCourant(false);
    Reafficher();
}

void TFicheAffichageInfosProfIdent::CheckBoxMultiSMSClick()
{
    if (OnActualise || FMonde.TerminerSaisieDynamique())
        return;
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    if (!Modifiable()) {
        RemplirMultiSelection(profs);
        return;
    }
    // The others' change stands: the refused ones' messages are told, and the lines follow.
    const TStatut s = FMonde.ModifierReceptionSMSTableau(profs, CheckBoxMultiSMS->Checked());
    if (!s.Message().isEmpty())
        FMonde.Message(s.Message(), MsgModificationPartielle());
    FMonde.MettreAJourLignesSelection();
    RemplirMultiSelection(profs);
    FMonde.RafraichirAffichageCourant(false);
}

} // namespace orv
